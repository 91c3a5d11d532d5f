// The player-information and report dialogs that several features show, and the lookups they share.
#include "game/configs/Addon.h"
#include "game/modules/common/FriendService.h"
#include "game/modules/common/GroupSelectBoxCtrl.h"
#include "game/modules/common/JuBaoPanel.h"
#include "game/modules/common/PlayerInfoPanel.h"
#include "runtime/core/Json.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class PlayerDialogsTest : public GameTest {
 protected:
  void SetUp() override { play("include common/farm.journey"); }
};

TEST_F(PlayerDialogsTest, TheInformationPanelShowsWhatIsKnown) {
  const auto panel = make<PlayerInfoPanel>(app());
  panel->show();
  // An empty uin must send nothing, and with no player known the report button must not open the
  // report dialog.
  panel->getPlayerDataByUin("");
  play("tap reportBt \n unsent getFriendList \n absent ui.JuBao.PlayerPanel");
  // The service knows no such player: the list is asked for, but the region is not. The answer
  // prepared below is therefore still waiting when setData asks for the region of player 5.
  panel->getPlayerDataByUin("404");
  play(R"(sent getFriendList uinlist=404
          unsent ip_real_addr
          answer ip_real_addr json {"ecode":0,"country":"a","province":"b","city":""})");
  panel->setData(Value::map({{"uin", 5}, {"userName", "无名"}}));
  play(R"(until "归属地:未知")");
  // Level and experience are missing from the data and show as a dash rather than as 0.
  EXPECT_EQ(panel->view->text("lvTf").text(), "-");
  EXPECT_EQ(panel->view->text("expTf").text(), "-");

  play("tap closeBt \n absent ui.PlayerInfo.InfoPanel");
  // With the switch off the region is still requested but its line is not shown.
  Addon::xml().child("openPlayerIP").setAttribute("open", "0");
  panel->show();
  panel->getPlayerDataByUin("30003");
  play(R"(sent ip_real_addr uin=30003
          until "赶集人"
          absent "归属地")");

  // The answer comes after the panel has gone.
  panel->getPlayerDataByUin("30004");
  panel->closeView();
  play(R"(absent "牧羊姑娘")");
}

TEST_F(PlayerDialogsTest, ATeamIsReportedThroughItsHeadAndARefusalKeepsTheChoices) {
  const auto report = make<JuBaoPanel>(JuBaoPanel::Type::Team);
  report->show();
  report->setData(Value::map({{"name", "麦浪之家"}, {"patriarch", 20001}}));
  report->view->text("detailTf").setText("广告");
  // The report goes to the patriarch's number with the reasons joined by underscores. After the
  // refusal the second tap on reportBt sends the same three reasons and text, without ticking
  // anything again.
  play(R"(until "麦浪之家"
          tap "名称违规"
          tap "公告违规"
          tap "其他"
          answer ios_report json {"ecode":-1,"direction":"太频繁"}
          tap reportBt
          until "太频繁"
          shot team
          tap reportBt
          sent ios_report fuin=20001 reason=801_802_899 scene=7 category=8 desc=广告
          absent ui.JuBao.TeamPanel)");

  const auto playerReport = make<JuBaoPanel>(JuBaoPanel::Type::Player);
  playerReport->show();
  playerReport->getPlayerDataByUin("30001");
  play("until =远山 \n tap sel1 \n tap reportBt \n sent ios_report fuin=30001 reason=902");
}

TEST_F(PlayerDialogsTest, ASingleChoiceGroupHasAtMostOneTick) {
  const auto panel = art::clip("ui.JuBao.PlayerPanel");
  const std::vector<Ref<MovieClip>> clips = {&panel->clip("sel0"), &panel->clip("sel1"), &panel->clip("sel2")};
  const auto single = make<GroupSelectBoxCtrl>(clips, GroupSelectBoxCtrl::Mode::Single);
  // Ticking box 0 gives 0, box 1 replaces it and gives 1, and a second click on box 1 unticks it,
  // so the result is -1 for none.
  for (const auto& [box, result] : {std::pair(0, 0), {1, 1}, {1, -1}}) {
    clips[box]->dispatchEvent(MouseEvent(MouseEvent::CLICK, {}));
    EXPECT_EQ(single->getResult()["result"], result);
  }
  // The next group uses the same clips, so this one has to let go of them first or both would
  // answer the clicks.
  single->destory();

  const auto several = make<GroupSelectBoxCtrl>(clips, GroupSelectBoxCtrl::Mode::Several);
  // The list is shorter than the group: box 0 is ticked and the others count as false. The click
  // then adds box 2.
  several->setSelect({true});
  clips[2]->dispatchEvent(MouseEvent(MouseEvent::CLICK, {}));
  EXPECT_EQ(several->getResult()["result"].toText(), "true,false,true");
}

TEST(FriendServiceTest, ARegionLineNeedsAllThreePlacesOfASuccessfulAnswer) {
  // The code may be the number 0 or the text "0". An empty or missing place makes the whole line
  // unknown instead of shortening it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"ecode":0,"country":"甲","province":"乙","city":"丙"})", "归属地:甲.乙.丙"},
      {R"({"ecode":"0","country":"甲","province":"乙","city":"丙"})", "归属地:甲.乙.丙"},
      {R"({"ecode":0,"country":"甲","province":"乙","city":""})", "归属地:未知"},
      {R"({"ecode":0,"country":"甲","city":"丙"})", "归属地:未知"},
      {R"({"ecode":-1,"country":"甲","province":"乙","city":"丙"})", "归属地:未知"},
      {"{}", "归属地:未知"},
  };
  for (const auto& [answer, line] : cases) EXPECT_EQ(friends::regionLine(*parseJson(answer)), line) << answer;
}

}  // namespace
}  // namespace tillora
