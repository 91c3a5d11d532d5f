// The rows of the remote-mine hub, in lists that a hub of the test's own shows.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollHosts.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/modules/mainscene/mine/scrolls/RemoteMinesRows.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/Utils.h"
#include "runtime/gpu/Image.h"
#include "runtime/ui/List.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

// Drives the remote-mine rows with scripted taps and canned server answers, on the screens the
// suite is instantiated for. The fixture builds a list from hand-made rows and shows it in a popup
// over a host that counts its refreshes; play() then taps rows by name and checks the requests.
// The piece rows share their entries with the warehouse, so counts set between steps decide which
// message or request a tap gives. An answer must be registered before the tap that sends its
// request.
class Hub final : public GlintMainViewBase, public IRemoteMinesPanel {
 public:
  void refresh() override { ++refreshed; }
  int refreshed = 0;
};

class MineRemoteRowsTest : public MineRowsTest<Hub> {
 protected:
  void enterMine() {
    MineRowsTest::enterMine();
    model_->_remoteMinesList = RemoteMineHub(Value::map({{"common_list", Value::list()}}));
  }

  template <class List>
  Ref<List> show(Value rows, double width, double height) {
    const double s = Consts::GLINT_SCREEN_SCALE;
    newHost();
    host_->addChild(paperUnder(40 * s, 100 * s, width * s, height * s));
    auto list = host_->addChild(
        make<List>(host_, scene_, app(), model_, std::move(rows), width * s, height * s, 40 * s, 100 * s));
    list->createList();
    app().popUpWin(host_, Utils::createGltModal);
    play("wait 800");
    return list;
  }

  // The warehouse's own entry of a piece, so that the rows see the counts change.
  Value piece(int id, int num) {
    model_->setItemNum(id, num);
    for (const Value& entry : model_->_homeData.rep().values()) {
      if (entry["id"].toInt() == id) return entry;
    }
    return {};
  }
};

TEST_P(MineRemoteRowsTest, AMineRowNamesItsKindOwnerAndTimeLeft) {
  enterMine();
  const double now = app().serverTime();
  struct Case {
    Value entry;
    const char* text;
    int own;
  };
  // The second entry is 17700 s old; out of 28800 s that leaves 11100 s, written 3:5 without
  // padding. The third has 40 s left of 43200, under a minute. The fourth has outlived its kind's
  // time and stops at 0:0 instead of going negative. Kind 999 is unknown: no text, and own is 0
  // even though the uin is the player's 10001.
  const Case cases[] = {
      {Value::map({{"uin", 20001}, {"mineId", 1300}}), "浅层遗迹1级(公开) ", 0},
      {Value::map({{"uin", 10001}, {"mineId", 1301}, {"cpTime", now - (28800 - 3 * 3600 - 5 * 60)}}),
       "浅层遗迹2级(自己) (3:5后消失)", 1},
      {Value::map({{"uin", 20002}, {"mineId", 1302}, {"cpTime", now - 43200 + 40}}),
       "浅层遗迹3级(社团) (小于一分钟后消失)", 0},
      {Value::map({{"uin", 10001}, {"mineId", 1300}, {"cpTime", now - 20000}}), "浅层遗迹1级(自己) (0:0后消失)", 1},
      {Value::map({{"uin", 10001}, {"mineId", 999}, {"cpTime", now}}), "", 0},
  };
  Value rows = Value::list();
  for (const Case& one : cases) {
    // Neither expected value, so a call that leaves own unwritten fails, the unknown kind
    // included.
    int own = -1;
    EXPECT_EQ(RemoteMinesPanelScrollItemRenderer::mineText(one.entry, now, 10001, own), one.text);
    EXPECT_EQ(own, one.own) << one.text;
    rows.push(one.entry);
  }
  const auto list = show<RemoteMinesPanelScroll>(rows, 332, 280);
  const double s = Consts::GLINT_SCREEN_SCALE;
  play(R"J(
    until "浅层遗迹2级(自己) (3:5后消失)"
    shot mines
  )J");
  // The clip is the button, centred on the list; the text over it takes the touch and opens nothing.
  const Rect clip = find("remoteMine2/KsBtn")->getBounds(nullptr);
  EXPECT_NEAR(clip.width, 300 * s, 0.5);
  EXPECT_NEAR(clip.height, 57 * s, 0.5);
  EXPECT_NEAR(clip.center().x, list->localToGlobal({(40 + 332.0 / 2) * s, 0}).x, 0.5);
  // Row names count from 1, so remoteMine2 is the second entry, whose uin and mineId must come
  // back as fuin and mineid.
  play(R"J(
    tap remoteMine2/mineText
    unsent cgi_distant_mine?act=visit
    answer cgi_distant_mine?act=visit json {"ecode":0,"holeList":[]}
    tap remoteMine2/KsBtn
    sent cgi_distant_mine?act=visit fuin=10001 mineid=1301
  )J");
}

TEST_P(MineRemoteRowsTest, PiecesAreCombinedIntoAMapOrUpgradedForIngots) {
  enterMine();
  // A map takes 100 pieces: 99 is one short and 100 just enough. 1302 starts one short of the 3
  // that an upgrade takes.
  const Value rows = Value::list({Value::list({piece(1300, 99), piece(1301, 100)}), Value::list({piece(1302, 2)})});
  const auto list = show<RemoteMinesFragmentScroll>(rows, 350, 270);
  play(R"J(
    until synthesisBtn1
    shot pieces
  )J");
  // Tiles 110 apart, the first 6 right of the list's centre line; each button stands under its tile.
  const double s = Consts::GLINT_SCREEN_SCALE;
  // 40 + 175 puts the centre line at 215 units, so the two buttons are expected at 221 and 331.
  const double middle = list->localToGlobal({(40 + 350.0 / 2) * s, 0}).x;
  EXPECT_NEAR(find("remoteMinesFragment1/synthesisBtn0")->getBounds(nullptr).center().x, middle + 6 * s, 0.5);
  EXPECT_NEAR(find("remoteMinesFragment1/synthesisBtn1")->getBounds(nullptr).center().x, middle + 116 * s, 0.5);
  play(R"J(
    tap remoteMinesFragment1/synthesisBtn0
    until "碎片数量不足。"
    unsent cgi_distant_mine?act=compound
    tap remoteMinesFragment1/synthesisBtn1
    until "您是否要合成浅层遗迹2级？"
    answer cgi_distant_mine?act=compound json {"ecode":0}
    tap btnOK
    sent cgi_distant_mine?act=compound type=1 id=1301
    until "合成成功。"
  )J");
  // The answer carries only an ecode, so the game itself spends the 100 pieces, records 1301 as
  // the own mine and stamps the time; 2 s allow for the clock moving on.
  EXPECT_EQ(model_->getItemNum(1301), 0);
  EXPECT_EQ(model_->_remoteMinesList.self_mine(), 1301);
  EXPECT_NEAR(double(model_->_remoteMinesList.self_cpTime()), app().serverTime(), 2);
  EXPECT_EQ(host_->refreshed, 1);
  EXPECT_FALSE(model_->l_alertHFlag);

  // Upgrading, with the confirmation that the combination has already switched off.
  model_->UpgradeMapflag = true;
  // Raised again so that the false expected after the upgrade's OK is a change made there, not
  // what the combination left behind.
  model_->l_alertHFlag = true;
  show<RemoteMinesFragmentScroll>(rows, 350, 270);
  play(R"J(
    tap remoteMinesFragment2/upgradeBtn0
    until "碎片不足。"
  )J");
  model_->setItemNum(1302, 3);
  // With 3 pieces the first check passes, so 199 ingots, one short of the price of 200, bring up
  // the second message.
  model_->_homeData.set("kd", 199);
  play(R"J(
    tap remoteMinesFragment2/upgradeBtn0
    until "铁锭不足。"
  )J");
  model_->_homeData.set("kd", 200);
  const int next = model_->getItemNum(1303);
  play(R"J(
    tap remoteMinesFragment2/upgradeBtn0
    until "升级"
    answer cgi_distant_mine?act=compound json {"ecode":0}
    tap btnOK
    sent cgi_distant_mine?act=compound type=2 id=1302
    until "升级成功。"
  )J");
  EXPECT_EQ(model_->getItemNum(1302), 0);
  EXPECT_EQ(model_->getItemNum(1303), next + 1);
  EXPECT_EQ(model_->getHomeKd(), 0);
  EXPECT_FALSE(model_->l_alertHFlag);
  // Now without asking; a refusal changes nothing.
  model_->setItemNum(1300, 3);
  // Pieces and ingots are enough for the request to leave, so the refusal comes from the answer,
  // and both must survive it.
  model_->_homeData.set("kd", 50);
  play(R"J(
    answer cgi_distant_mine?act=compound json {"ecode":-1,"direction":"宝图碎片不足"}
    tap remoteMinesFragment1/upgradeBtn0
    sent cgi_distant_mine?act=compound type=2 id=1300
    until "宝图碎片不足"
  )J");
  EXPECT_EQ(model_->getItemNum(1300), 3);
  EXPECT_EQ(model_->getHomeKd(), 50);
  // show() asked for a new host before the upgrades, so this refresh belongs to the accepted
  // upgrade; the refused one adds none.
  EXPECT_EQ(host_->refreshed, 1);
}

INSTANTIATE_MINE_SCREENS(MineRemoteRowsTest);

}  // namespace
}  // namespace tillora
