#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "runtime/core/Numbers.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

// A dispatch that the owner of the mine turns down tells why in the mine's message popup, which closes on its button
// and leaves the mine as it was.
using MineWorkTest = MineScreenTest;

TEST_P(MineWorkTest, ARefusedDispatchShowsTheOwnersReason) {
  play(R"(
    include common/farm.journey
    until mine_entrance
    tap mineEntrance
    until mineView 30000
    until gemVisual/=800
  )");
  const Ref<MineModel> model = app().getMineAPI()->getMineModel();
  ASSERT_TRUE(model);
  play(R"(answer cgi_ios_mine?act=work json {"ecode":-1,"code":0,"direction":"南瓜大叔的矿山只允许好友开采"})");
  bool sent = false;
  model->work(20002, 3, 2, 0, [&] { sent = true; });
  play(R"(
    until pkResultPanel
    until "南瓜大叔的矿山只允许好友开采"
    wait 600
    shot refused
    tap pkResultPanel/closeBtn
    absent pkResultPanel
    tap tipArea3
    until "这个位置只能别人来你家开采哟"
  )");
  EXPECT_FALSE(sent);
  EXPECT_TRUE(model->getMinerInfo(2).isIdle());
}

INSTANTIATE_MINE_SCREENS(MineWorkTest);

}  // namespace
}  // namespace tillora
