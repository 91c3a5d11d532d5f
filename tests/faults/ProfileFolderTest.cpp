// A profile folder that is full or read-only, and what must never be written into it.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "desktop/Profile.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/model/LoginStore.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"
#include "server/Farm.h"
#include "server/Service.h"
#include "tests/faults/Disk.h"
#include "tests/faults/FaultTest.h"

namespace tillora {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr char kWarning[] = "存储空间已满或不可写入";
// The log is saved in the background, uploaded at the next start and saved again.
constexpr char kSaveAndSendTheLog[] = R"(key background
                                         key foreground
                                         restart
                                         include common/loaded.journey
                                         key background
                                         key foreground)";

class ProfileFolderTest : public FaultTest {
 protected:
  void harvestAndSell() {
    play(R"(tap plot0
            sent act=harvest place=0
            tap uitools.buttons.view.DepotIcon
            tap 白萝卜
            tap okBtn
            until "120010")");
  }

  // Every file of the profile, and every log or report that the game uploaded, by name.
  std::map<std::string, std::string> keptTexts() {
    std::map<std::string, std::string> kept;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(rig_.folder() + "/profile")) {
      if (entry.is_regular_file())
        kept[entry.path()] = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
    }
    for (const char* report : {"cgi_mobile_log_report", "cgi_app_report", "/v.cgi"}) {
      for (const play::Exchange& exchange : requests(report)) {
        kept[report] += exchange.request.url + exchange.request.body;
        // The log goes up compressed.
        if (const auto log = uncompress(exchange.request.body)) kept[report] += std::string(log->begin(), log->end());
      }
    }
    EXPECT_THAT(kept[rig_.folder() + "/profile/trace.log"], HasSubstr("cgi_ios_checklogin")) << "the log must be on";
    return kept;
  }

  void expectNothingLost() {
    play("kill");
    requireLiveFarm();
    play("until hostPanel/MoneyBar/=120010\nabsent bubble0.harvest\nuntil crop1.Crop_10_5");
  }
};

TEST_F(ProfileFolderTest, IsRefusedAtTheStartWhenReadOnlyOrFull) {
  const std::string folder = rig_.folder() + "/other";
  const auto open = [&] { desktop::Profile{folder}; };
  open();
  {
    const ReadOnlyFolder readOnly(folder);
    EXPECT_THAT(open,
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to " + folder + " (Permission denied)")));
  }

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit tight{1000, before.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  std::string message;
  try {
    open();
  } catch (const std::runtime_error& error) {
    message = error.what();
  }
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_THAT(message, HasSubstr("cannot write to " + folder + " (File too large)"));
  EXPECT_NO_THROW(open());
}

TEST_F(ProfileFolderTest, TurningReadOnlyIsReportedAndLosesNothing) {
  findTheFarm();
  {
    const ReadOnlyFolder readOnly(rig_.folder() + "/profile/storage");
    play("key background\nkey foreground");
    EXPECT_TRUE(watch(1000, [this] { return hasRead(kWarning); }));
    play("wait 1000\nshot warning");
    harvestAndSell();
    findTheFarm();
    play("include common/log-out.journey");
    requireLiveFarm();
  }
  expectNothingLost();
}

class FullDiskTest : public ProfileFolderTest, public testing::WithParamInterface<size_t> {};

TEST_P(FullDiskTest, IsReportedAndLosesNothing) {
  {
    const FullDisk disk(GetParam());
    requireLiveFarm();
    ASSERT_TRUE(disk.hasRunOut());
    EXPECT_TRUE(hasRead(kWarning));
    play("until crop0.Crop_6_5");
    harvestAndSell();
  }
  expectNothingLost();
}

// It runs out at once, around the sign-in, among the configuration files, and among the pictures.
INSTANTIATE_TEST_SUITE_P(Room, FullDiskTest, testing::Values(0, 1'500, 40'000, 100'000));

// The service keeps its farms under the profile too. What it cannot write down it must not confirm.
class ServiceStorageTest : public FaultTest, public testing::WithParamInterface<int> {
 protected:
  ServiceStorageTest() : FaultTest({}, /*durableService=*/true) {}

  int64_t gold() {
    int64_t gold = 0;
    withPlayer([&](const server::Player& player) { gold = player.balance(server::Currency::Gold); });
    return gold;
  }

  bool offersPlotZero() {
    bool offers = false;
    withPlayer([&](const server::Player& player) {
      server::Farm farm(player);
      offers = farm.offers(farm.plot(0), player);
    });
    return offers;
  }
};

TEST_P(ServiceStorageTest, ConfirmsNothingThatItCouldNotKeepAndSaysSo) {
  constexpr char kNotKept[] = "服务器的存储空间已满或不可写入，这一步没有保存，请稍后再试。";
  play("include common/farm.journey");
  const int64_t before = gold();
  {
    const UnwritableDatabase database(GetParam());
    rig_.setAside("the service could not keep");
    for (const char* attempt : {"tap bubble0.harvest", "tap uitools.buttons.view.DepotIcon\ntap 白萝卜\ntap okBtn"}) {
      SCOPED_TRACE(attempt);
      findTheFarm();
      forgetReading();
      play(attempt);
      EXPECT_TRUE(watch(2000, [&] { return hasRead(kNotKept); })) << "the toasts: " << toastsRead();
      play("shot not-kept");
      EXPECT_TRUE(watch(1000, [this] { return !isLoading(); })) << "a loading indicator stays";
    }
    EXPECT_GT(database.failedWrites(), 0);
    EXPECT_THAT(rig_.takeSetAside(), testing::Contains(HasSubstr("could not keep /cgi-bin/cgi_farm_sale")));
    rig_.setAside("");
  }
  EXPECT_EQ(gold(), before);
  EXPECT_TRUE(offersPlotZero());

  // With room again the same works, and is kept.
  play("kill");
  requireLiveFarm();
  play(fmt::format("until hostPanel/MoneyBar/={}\ntap bubble0.harvest\nsent act=harvest place=0\nwait 1000", before));
  EXPECT_FALSE(offersPlotZero());
}

TEST_F(ProfileFolderTest, AServiceThatCannotWriteDoesNotStart) {
  const std::string folder = rig_.folder() + "/other-service";
  const UnwritableDatabase database(ENOSPC);
  EXPECT_THAT([&] { server::Service({.stateFolder = folder, .applicationFolder = desktop::applicationFolder()}); },
              ThrowsMessage<std::runtime_error>(
                  HasSubstr("cannot write to " + folder + " (database: database or disk is full)")));
}

// A database that may not be written is no full disk: the message names the file, and no room would help.
TEST_F(ProfileFolderTest, AServiceWhoseDatabaseIsReadOnlyDoesNotStart) {
  const std::string folder = rig_.folder() + "/read-only-service";
  const auto start = [&] {
    server::Service({.stateFolder = folder, .applicationFolder = desktop::applicationFolder()});
  };
  start();
  const ReadOnlyFolder readOnly(folder);
  std::string message;
  try {
    start();
  } catch (const std::runtime_error& error) {
    message = error.what();
  }
  EXPECT_THAT(message, HasSubstr("cannot write to " + folder + "/farms.sqlite ("));
  EXPECT_THAT(message, HasSubstr("the file cannot be written"));
  EXPECT_THAT(message, Not(HasSubstr("make room")));
}

INSTANTIATE_TEST_SUITE_P(, ServiceStorageTest, testing::Values(ENOSPC, EROFS),
                         [](const auto& info) { return info.param == ENOSPC ? "Full" : "ReadOnly"; });

TEST_F(ProfileFolderTest, HoldsNoAccessToken) {
  // The console is opened first, so that the game's own log is kept, saved and uploaded as well.
  play(R"(include app/debug-console.journey
          include common/loaded.journey
          tap CashBar
          tap 320星钻
          tap playMoneyConfirm
          until "充值成功。")");
  findTheFarm();
  spoil("act=harvest", Spoilt::Garbage);
  play("tap plot0\nsent act=harvest");
  play(kSaveAndSendTheLog);
  const std::string token = LoginStore::cached().value().token;
  ASSERT_GE(token.size(), 16u);
  rig_.restart(/*cleanly=*/true);

  for (const auto& [name, content] : keptTexts()) {
    for (const std::string& form : {token, percentEncode(token), base64Encode(token)}) {
      EXPECT_FALSE(contains(content, form)) << name;
    }
  }
}

// What signs a sea round's report is kept in the settings and in the service's keys, and nowhere else: not in the
// game's log, which a failed report writes to, nor in anything that it stores or uploads. The addend alone is a short
// number, which is looked for as part of the round's signed time.
TEST_F(ProfileFolderTest, HoldsNoSecretOfTheSeaReport) {
  play(R"(include app/debug-console.journey
          include common/loaded.journey
          tap seaEnter
          until "您是否愿意参加游戏排名?"
          tap okBtn
          until SeaMainView/startBtn
          wait 1000
          tap SeaMainView/startBtn
          until SeaDelayUI 120000
          answer gateway:106 drop
          tap SeaDelayUI/exitBtn
          until "游戏数据上报失败了，是否重新提交?"
          tap okBtn
          until SeaScoreView
          wait 1000)");
  const std::string text = setting("sea.report_text"), addend = setting("sea.report_addend");
  ASSERT_EQ(text.size(), 16u);
  ASSERT_FALSE(addend.empty());
  const std::string signedTime = std::to_string(static_cast<int64_t>(app().appData().gameSvrTime) + std::stoll(addend));
  const std::string token = LoginStore::cached().value().token;
  play("tap SeaScoreView/closeBtn\ntap okBtn\nuntil uitools.buttons.view.ShopIcon 30000");
  play(kSaveAndSendTheLog);
  rig_.restart(/*cleanly=*/true);

  const std::string profile = rig_.folder() + "/profile/";
  const std::set<std::string> holders = {profile + "settings.toml", profile + "service/settings.toml",
                                         profile + "service/sea_report_text.key",
                                         profile + "service/sea_report_addend.key"};
  const std::map<std::string, std::string> kept = keptTexts();
  EXPECT_THAT(kept.at(profile + "trace.log"), HasSubstr("sea command failed, 106")) << "the round must be in the log";
  for (const auto& [name, content] : kept) {
    if (holders.contains(name)) continue;
    for (const std::string& secret : {text, signedTime, token, base64Encode(token), percentEncode(token)}) {
      EXPECT_FALSE(contains(content, secret)) << name << " holds " << secret;
    }
  }
}

}  // namespace
}  // namespace tillora
