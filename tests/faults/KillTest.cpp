// The game dies without warning, and the next start must reach the farm with everything that the service confirmed.
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "desktop/Options.h"
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "runtime/core/Text.h"
#include "runtime/storage/File.h"
#include "server/Sea.h"
#include "server/Service.h"
#include "tests/faults/FaultTest.h"
#include "tools/play/Journey.h"

namespace tillora {
namespace {

constexpr char kAskToJoin[] = "\"您是否愿意参加游戏排名?\"";

class KillTest : public FaultTest, public testing::WithParamInterface<unsigned> {
 protected:
  unsigned below(size_t limit) { return dice_() % limit; }

  int64_t gold() {
    int64_t gold = 0;
    withPlayer([&](const server::Player& player) { gold = player.balance(server::Currency::Gold); });
    return gold;
  }

  // From a start on the farm, what the service holds shows: the gold and the diamonds there, and in the sea hub the
  // stamina, the shells and the diamonds. It ends in the hub, with the ranking read.
  void expectWhatTheServiceHolds() {
    int64_t diamonds = 0;
    withPlayer([&](const server::Player& player) { diamonds = player.balance(server::Currency::Diamonds); });
    play(
        fmt::format("until hostPanel/MoneyBar/={}\nuntil CashBar/={}\ntap seaEnter\nuntil SeaMainView/startBtn 30000\n"
                    "wait 1000",
                    gold(), diamonds));
    // The consent to the ranking is kept on the device when the game goes to the background or ends, not at a death.
    if (find(kAskToJoin)) play("tap okBtn\nuntil player20012\nwait 1000");
    // The hub's index has brought the stamina up to date.
    Value sea;
    withPlayer([&](const server::Player& player) { sea = player.record("sea"); });
    play(fmt::format("until shellBar/={}\nuntil \"{}/{}\"\nuntil cashBar/={}", sea["beike"].toInt64(),
                     sea["health"].toInt64(), server::sea::maxHealth(sea["level"].toInt()), diamonds));
  }

  std::mt19937 dice_{GetParam()};
};

// Each death comes on top of what the one before left behind.
TEST_P(KillTest, DuringStartUp) {
  constexpr unsigned kStartUpTime = 22'000;
  play(GetParam() % 2 ? "account newcomer" : "account farmer");
  for (int death = 0; death < 3; ++death) {
    const double moment = loop().now() + below(kStartUpTime);
    findTheFarm([&] { return loop().now() >= moment; });
    play(fmt::format("wait {}\nkill", below(250)));
  }
  requireLiveFarm();
}

TEST_P(KillTest, DuringADownload) {
  const std::string kDownloads[] = {"addon_m_v_", "data_zh_CN_m_v_",    "activity_info_m_v_", "cooperativeInfo_v_",
                                    "ScptMain",   "/allcrops/Crop_10_", "/headframe/",        "/nimbra/10001/"};
  // What comes early is never asked for twice, so the second one is a later one.
  for (const std::string& path : {kDownloads[below(4)], kDownloads[4 + below(4)]}) {
    SCOPED_TRACE(path);
    spoil(path, Spoilt::Stall);
    findTheFarm([&] { return !requests(path).empty(); });
    ASSERT_THAT(rig_.wiretap().clearFaults(), testing::IsEmpty());
    play("kill");
  }
  requireLiveFarm();
  play("until crop0.Crop_6_5");
}

TEST_P(KillTest, DuringPlay) {
  play("include common/farm.journey\ntap bubble0.harvest\nsent act=harvest");
  for (int death = 0; death < 2; ++death) {
    play(fmt::format("monkey {} {}", below(60), dice_()));
    int64_t gold = 0;
    withPlayer([&](const server::Player& player) { gold = player.balance(server::Currency::Gold); });
    play("kill");
    requireLiveFarm();
    play(fmt::format("until hostPanel/MoneyBar/={}\nabsent bubble0.harvest", gold));
  }
}

// Deaths inside the mine: what the service holds of it shows when the farmer goes in again.
TEST_P(KillTest, InTheMine) {
  constexpr char kIn[] = "tap mineEntrance\nuntil mineView 30000";
  play(std::string("include common/farm.journey\n") + kIn);
  for (int death = 0; death < 2; ++death) {
    play(fmt::format("monkey {} {}", below(60), dice_()));
    int64_t gems = 0, ingots = 0;
    withPlayer([&](const server::Player& player) {
      const Value mine = player.record("mine");
      gems = mine["baoshi"].toInt64();
      ingots = mine["kd"].toInt64();
    });
    play("kill");
    requireLiveFarm();
    play(fmt::format("{}\nuntil gemVisual/={}\nuntil kdVisual/={}", kIn, gems, ingots));
  }
}

// Deaths at any moment of a sea round, from the loading of its art to its time-out: the stamina that its start took
// stays taken, and nothing else changes.
TEST_P(KillTest, DuringASeaRound) {
  constexpr unsigned kLoadingPlayAndTimeOut = 100'000;
  play("include common/sea.journey");
  for (int death = 0; death < 2; ++death) {
    play(fmt::format("tap SeaMainView/startBtn\nsent gateway:105\nwait {}\nkill", below(kLoadingPlayAndTimeOut)));
    requireLiveFarm();
    expectWhatTheServiceHolds();
  }
}

// A death between the round's end and its report's answer. A report that the service never saw pays nothing; one that
// it answered pays, and the farmer sees that on the next start.
TEST_P(KillTest, BeforeTheReportIsAnswered) {
  constexpr unsigned kWaitAndResendDialog = 12'000;
  play("include common/sea.journey");
  for (const bool served : {false, true}) {
    SCOPED_TRACE(served ? "answered" : "unseen");
    play("tap SeaMainView/startBtn\nuntil SeaDelayUI 120000");
    served ? spoilAnswer("gateway:106", Spoilt::Stall) : spoil("gateway:106", Spoilt::Stall);
    const int64_t before = gold();
    play(fmt::format("tap SeaDelayUI/exitBtn\nsent gateway:106\nwait {}\nkill", below(kWaitAndResendDialog)));
    if (served) {
      EXPECT_GT(gold(), before);
    } else {
      EXPECT_EQ(gold(), before);
    }
    requireLiveFarm();
    expectWhatTheServiceHolds();
  }
}

// The service pays a report whose answer is lost; the player sends it again, the answer comes, and it pays once.
TEST_P(KillTest, AReportSentAgainPaysOnce) {
  play("include common/sea.journey\ntap SeaMainView/startBtn\nuntil SeaDelayUI 120000");
  const int64_t before = gold();
  spoilAnswer("gateway:106", GetParam() % 2 ? Spoilt::Drop : Spoilt::Stall);
  play("tap SeaDelayUI/exitBtn\nuntil \"游戏数据上报失败了，是否重新提交?\" 30000");
  const int64_t paid = gold();
  ASSERT_GT(paid, before);
  play("tap okBtn\nsent gateway:106\nuntil SeaScoreView");
  EXPECT_EQ(gold(), paid);
  EXPECT_EQ(app().hostPlayerMoney(), paid);
  play("tap SeaScoreView/closeBtn\ntap okBtn\nuntil uitools.buttons.view.ShopIcon 30000");
  requireLiveFarm();
  EXPECT_EQ(gold(), paid);
  expectWhatTheServiceHolds();
}

// A death while the wheel spins: a roll that the service has taken is not offered again.
TEST_P(KillTest, WhileTheWheelSpins) {
  const auto rolls = [this] {
    int64_t count = 0;
    withPlayer([&](const server::Player& player) { count = player.record("skywheel")["rolls"].toInt64(); }, "veteran");
    return count;
  };
  play(R"(account veteran
          clock +259200
          include common/consent.journey
          tap Policy/checkBox
          tap enterLumoBtn
          until SuperSkyWheelDialogView 30000
          until rc1/=1
          tap againBtn
          wait 1200)");
  const int64_t before = rolls();
  play(fmt::format("drag 1100,200 1100,450 200\nwait {}\nkill", below(6000)));
  const int64_t taken = rolls();
  requireLiveFarm();
  if (taken == before) return;  // Died before the roll was asked for: the next start offers it again.
  EXPECT_EQ(rolls(), taken);
  play("restart\ninclude common/loaded.journey\nabsent SuperSkyWheelDialogView");
}

// The store of downloaded art is the one file that is appended to, so a death can leave half a record.
TEST_P(KillTest, InTheMiddleOfAnAppend) {
  play("include common/farm.journey");
  const std::string store =
      File::storage(fmt::format("Caches/version/update_{}.vfs", Consts::VFS_VERSION)).nativePath();
  const size_t whole = std::filesystem::file_size(store), fetched = requests("/allcrops/").size();
  play("kill");
  std::filesystem::resize_file(store, below(whole / 2));

  requireLiveFarm();
  play("until crop0.Crop_6_5");
  EXPECT_GT(requests("/allcrops/").size(), fetched);
  play(R"(restart
          include common/loaded.journey
          until crop0.Crop_6_5
          unsent /allcrops/)");
}

INSTANTIATE_TEST_SUITE_P(Seed, KillTest, testing::Range(0u, 2u));

// ---- The shipped game, which runs its service inside its own process, killed from outside.

namespace fs = std::filesystem;

// The first request that the farm itself sends once it is built.
constexpr char kFarmIsBuilt[] = "cgi_farm_hive_index";

class ShippedGame {
 public:
  explicit ShippedGame(const std::string& profile) : log_(profile + "/trace.log") {
    fs::remove(log_);
    const std::string program = desktop::applicationFolder() + "/bin/tillora";
    const std::string output = profile + "/../output.txt";
    std::vector<std::string> words = {program, "--profile", profile};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::vector<std::string> settings = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** each = environ; *each; ++each) settings.emplace_back(*each);
    std::vector<char*> environment;
    for (std::string& setting : settings) environment.push_back(setting.data());
    environment.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    const int failure = posix_spawn(&process_, program.c_str(), &files, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw std::runtime_error("cannot start " + program);
  }

  ~ShippedGame() { kill(); }

  // Whether the farm has been built, by the game's own log.
  bool hasReachedTheFarm() const {
    return contains((std::ostringstream() << std::ifstream(log_).rdbuf()).str(), kFarmIsBuilt);
  }
  bool hasEnded() { return waitpid(process_, &status_, WNOHANG) == process_ && (ended_ = true); }

  void kill() {
    if (ended_) return;
    ::kill(process_, SIGKILL);
    waitpid(process_, &status_, 0);
    ended_ = true;
  }

 private:
  std::string log_;
  pid_t process_ = 0;
  int status_ = 0;
  bool ended_ = false;
};

using Clock = std::chrono::steady_clock;

// Answers how long it took, or nothing when the game ended or the time ran out first.
std::optional<Clock::duration> awaitTheFarm(ShippedGame& game, Clock::duration limit) {
  const auto start = Clock::now();
  while (Clock::now() - start < limit) {
    if (game.hasReachedTheFarm()) return Clock::now() - start;
    if (game.hasEnded()) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

class ShippedGameKillTest : public FaultTest, public testing::WithParamInterface<unsigned> {};

// It starts from a profile that a player has signed in with, whose downloads are gone.
TEST_P(ShippedGameKillTest, ReachesTheFarmAfterDeathsAtRandomMoments) {
  constexpr auto kLongestStart = std::chrono::seconds(90);
  std::mt19937 dice(GetParam());
  // The shipped game goes by the real calendar, so the sign-in must not be months old for it.
  rig_.shiftClock(
      std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count() -
      play::Rig::kStartTime);
  findTheFarm();  // By way of the wheel that a new day's sign-in shows.
  int64_t gold = 0;
  withPlayer([&](const server::Player& player) { gold = player.balance(server::Currency::Gold); });
  rig_.switchOff();
  const std::string profile = rig_.folder() + "/shipped";
  fs::remove_all(profile);
  fs::copy(rig_.folder() + "/profile", profile, fs::copy_options::recursive);
  for (const char* left : {"lock", "made-by-a-journey", "storage/Caches"}) fs::remove_all(profile + "/" + left);

  Clock::duration toTheFarm{};
  {
    ShippedGame first(profile);
    const auto took = awaitTheFarm(first, kLongestStart);
    ASSERT_TRUE(took) << "the first start does not reach the farm; see " << profile;
    toTheFarm = *took;
    std::this_thread::sleep_for(std::chrono::milliseconds(dice() % 2000));
  }
  // Each death comes on top of what the one before left behind, from the first moments to the farm.
  for (int death = 0; death < 3; ++death) {
    ShippedGame game(profile);
    std::this_thread::sleep_for(toTheFarm * (dice() % 1200) / 1000);
  }
  ShippedGame last(profile);
  EXPECT_TRUE(awaitTheFarm(last, kLongestStart)) << "no start reaches the farm after the deaths; see " << profile;
  last.kill();

  server::Service service({.stateFolder = profile + "/service", .applicationFolder = desktop::applicationFolder()});
  service.transact([&](server::World& world) {
    EXPECT_EQ(server::Player::byAccount(world, "farmer")->balance(server::Currency::Gold), gold);
  });
}

INSTANTIATE_TEST_SUITE_P(Seed, ShippedGameKillTest, testing::Range(0u, 2u));

// ---- The service dies while the game plays against it, in a process of their own, after confirming sales.

class ServiceKillTest : public testing::TestWithParam<unsigned> {
 protected:
  static constexpr int64_t kPrice = 10;

  // Sells one turnip after another and tells `report` the gold that the service has confirmed for each. Never returns.
  [[noreturn]] static void sellInAChild(const std::string& folder, int report) {
    try {
      play::Rig rig({}, folder, /*durableService=*/true);
      play::Driver driver(rig);
      const auto play = [&](std::string_view lines) {
        driver.play(play::parseJourney(lines, "line", "tests/journeys"));
      };
      play("include common/farm.journey\ntap uitools.buttons.view.DepotIcon");
      for (;;) {
        int64_t gold = 0;
        rig.service().transact([&](server::World& world) {
          gold = server::Player::byAccount(world, "farmer")->balance(server::Currency::Gold);
        });
        play(fmt::format("tap 白萝卜\ntap okBtn\nuntil \"{}\"", gold + kPrice));
        gold += kPrice;
        if (write(report, &gold, sizeof gold) != sizeof gold) break;
      }
    } catch (const std::exception& error) {
      fmt::print(stderr, "the child failed: {}\n", error.what());
    }
    _exit(1);
  }
};

TEST_P(ServiceKillTest, KeepsEverySaleThatItConfirmed) {
  std::mt19937 dice(GetParam());
  const std::string folder = desktop::applicationFolder() + "/game-tests/ServiceKillTest/" + std::to_string(GetParam());
  fs::remove_all(folder);
  fs::create_directories(folder);
  int reports[2];
  ASSERT_EQ(pipe(reports), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(reports[0]);
    sellInAChild(folder, reports[1]);
  }
  close(reports[1]);

  // It dies some time after one of its first sales.
  const unsigned confirmations = 1 + dice() % 4;
  int64_t confirmed = 0;
  for (unsigned heard = 0; heard < confirmations; ++heard) {
    if (read(reports[0], &confirmed, sizeof confirmed) != sizeof confirmed) break;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(dice() % 1500));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  for (int64_t later = 0; read(reports[0], &later, sizeof later) == sizeof later;) confirmed = later;
  close(reports[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before its death, with status " << WEXITSTATUS(status);
  ASSERT_GT(confirmed, 0) << "the child confirmed no sale";

  // The service starts again on what it left behind. A sale that it had not yet confirmed may be there or not.
  server::Service service({.stateFolder = folder + "/profile/service",
                           .applicationFolder = desktop::applicationFolder(),
                           .clock = [] { return int64_t{1781524800}; }});
  service.transact([&](server::World& world) {
    const int64_t gold = server::Player::byAccount(world, "farmer")->balance(server::Currency::Gold);
    EXPECT_THAT(gold, testing::AnyOf(confirmed, confirmed + kPrice));
  });
}

INSTANTIATE_TEST_SUITE_P(Seed, ServiceKillTest, testing::Range(0u, 3u));

}  // namespace
}  // namespace tillora
