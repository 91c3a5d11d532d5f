// A profile folder that is full or read-only, and what must never be written into it.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/Profile.h"
#include "game/model/LoginStore.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "tests/faults/Disk.h"
#include "tests/faults/FaultTest.h"

namespace tillora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char kWarning[] = "存储空间已满或不可写入";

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
  play(R"(tap plot0
          sent act=harvest
          key background
          key foreground
          restart
          include common/loaded.journey
          key background
          key foreground)");
  const std::string token = LoginStore::cached().value().token;
  ASSERT_GE(token.size(), 16u);
  rig_.restart(/*cleanly=*/true);

  std::map<std::string, std::string> kept;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(rig_.folder() + "/profile")) {
    if (entry.is_regular_file())
      kept[entry.path()] = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
  }
  for (const char* report : {"cgi_mobile_log_report", "cgi_app_report", "/v.cgi"}) {
    for (const play::Exchange& exchange : requests(report))
      kept[report] += exchange.request.url + exchange.request.body;
  }
  EXPECT_THAT(kept[rig_.folder() + "/profile/trace.log"], HasSubstr("cgi_ios_checklogin")) << "the log must be on";
  for (const auto& [name, content] : kept) {
    for (const std::string& form : {token, percentEncode(token), base64Encode(token)}) {
      EXPECT_FALSE(contains(content, form)) << name;
    }
  }
}

}  // namespace
}  // namespace tillora
