// The game dies without warning, and the next start must reach the farm with everything that the service confirmed.
#include <fmt/core.h>

#include <filesystem>
#include <random>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "runtime/storage/File.h"
#include "tests/faults/FaultTest.h"

namespace tillora {
namespace {

class KillTest : public FaultTest, public testing::WithParamInterface<unsigned> {
 protected:
  unsigned below(size_t limit) { return dice_() % limit; }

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

}  // namespace
}  // namespace tillora
