/*
 * Runs the account cache, the play time reporter and the texture download helper inside a started
 * application. The fixture first waits for the server service; the tests then move time with
 * play() or wait for callbacks, and check files, requests and textures.
 */
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/gpu/SingleTexture.h"
#include "game/model/PlayerData.h"
#include "game/utils/FcmController.h"
#include "game/utils/LocalCache.h"
#include "game/utils/Utils.h"
#include "runtime/core/Codecs.h"
#include "runtime/device/Settings.h"
#include "runtime/storage/File.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class ApplicationHelpersTest : public GameTest {
 protected:
  ApplicationHelpersTest() {
    waitUntil([this] { return bool(app().serverService()); });
  }

  // The cache is opened for the current host player, so the player has to be set first.
  void openCacheOf(int uin) {
    app().setHostPlayer(make<PlayerData>(Value::map({{"uin", uin}})));
    LocalCache::initLocalCache(app());
  }
};

TEST_F(ApplicationHelpersTest, TheLocalCacheIsPerAccountAndExpiresByServerTime) {
  const File file = File::storage("Caches/fsbcda.bin");
  // Unreadable content must not stop the cache from opening and saving. The file belongs to
  // account 1230.
  file.write("damaged");
  openCacheOf(1230);
  LocalCache::save("short", "a", 100);
  LocalCache::save("long", "b");
  openCacheOf(77);
  EXPECT_EQ(LocalCache::getValue("long"), "");

  openCacheOf(1230);
  app().setServerTime(100);
  // The third argument of save() is an absolute server time, and the entry is still valid at
  // exactly 100. One second later it has expired.
  EXPECT_EQ(LocalCache::getValue("short"), "a");
  play("wait 1000");
  EXPECT_EQ(LocalCache::getValue("short"), "");
  EXPECT_EQ(LocalCache::getValue("long"), "b");
  // Reading the expired entry also removed it and its time from the file.
  EXPECT_THAT(amf3Decode(*file.read())->keys(), testing::ElementsAre("long", "long_vaildtime"));

  file.remove();
  // Saving an unchanged value, or an empty one under an unknown key, writes nothing, so the
  // removed file stays away. A new expiry time alone is enough to write.
  LocalCache::save("long", "b");
  LocalCache::save("missing", "");
  EXPECT_FALSE(file.exists());
  LocalCache::save("long", "b", 500);
  EXPECT_TRUE(file.exists());
}

TEST_F(ApplicationHelpersTest, PlayTimeIsReportedAtIntervalsAndInstructionsAreConfirmed) {
  Addon::setXml(Xml::parse(R"(<addon><fcm gap_t="3"/></addon>)"));
  play(R"(answer cgi_ios_zk json {"result":{"traceId":"t1","instructions":[{"ruleName":"night"}]}})");
  const auto reporter = make<FcmController>(app());
  reporter->start();
  play("wait 2500");
  // Request 0 is the report and request 1 confirms the instruction its answer carried.
  auto confirmation = requests("cgi_ios_zk").at(1).request.form;
  EXPECT_EQ(confirmation["id"] + confirmation["ruleName"] + confirmation["instrTraceId"] + confirmation["osSystem"],
            "3nightt1android");

  // Starting again sends nothing at once. The next report falls due 3 seconds after this call, so
  // 2 seconds are too few and 3 are enough.
  reporter->start();
  play("wait 2000");
  EXPECT_EQ(requests("cgi_ios_zk").size(), 2u);
  play("wait 1000");
  EXPECT_EQ(requests("cgi_ios_zk").size(), 3u);
  reporter->destory();
  // Longer than one interval, so a timer still running would show up.
  play("wait 4000");
  EXPECT_EQ(requests("cgi_ios_zk").size(), 3u);
}

TEST_F(ApplicationHelpersTest, EachTextureRequestGetsItsOwnTextureAndHoldsIt) {
  std::vector<Ref<SingleTexture>> textures(2);
  for (const int i : {0, 1}) {
    Utils::getTexture("https://" + setting("hosts.asset") + "/avatars/" + toText(i + 1) + ".png",
                      [&textures, i](const auto& texture) { textures[i] = texture; });
  }
  waitUntil([&] { return textures[0] && textures[1]; });
  // Both requests are open at the same time, and the index captured by value ties each answer to
  // its slot.
  EXPECT_THAT(textures[0]->name(), testing::EndsWith("/1.texture"));
  EXPECT_THAT(textures[1]->name(), testing::EndsWith("/2.texture"));
  EXPECT_EQ(textures[0]->useCount(), 1);
  EXPECT_TRUE(textures[0]->uploaded());
}

}  // namespace

}  // namespace tillora
