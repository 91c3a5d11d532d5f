// The host's panel, the level-up pop-up and the head-frame picker.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/model/PlayerData.h"
#include "game/modules/personinfo/HeadFrameData.h"
#include "runtime/display/Stage.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class PersonInfoTest : public GameTest {
 protected:
  void SetUp() override { play("include common/farm.journey"); }

  // At once, with no time for an answer to arrive.
  void tapNow(const std::string& target) { stage().tap(find(target)->getBounds(nullptr).center()); }
};

// The first update changes the balance only, so no pop-up may follow it, even though the module
// has just been loaded again. The second update jumps to level 32, and a single tap must clear the
// screen: one queued pop-up for each level passed would leave a LevelUP behind and fail the last
// line.
TEST_F(PersonInfoTest, SeveralLevelsAtOnceShowOnePopUpAlsoAfterAReload) {
  app().unloadModule(Consts::MODULE_PERSONINFO);
  app().loadModule(Consts::MODULE_PERSONINFO);
  app().updateHostAccount(7, 1);
  play(R"(until "120007"
          absent LevelUP)");

  app().updateHostAccount(1, 11'000, 1, 1);
  play(R"(until "32级"
          wait 600
          shot level-up
          tap 640,360
          absent LevelUP)");
}

TEST_F(PersonInfoTest, TheVisitedPlayersInformationGoesWithTheModule) {
  play(R"(drag 640,690 900,690 100
          until visitedPanel
          tap visitedPanel
          until ui.PlayerInfo.InfoPanel)");
  // The module is unloaded while the information panel is still open. After the reload only the
  // host's panel may return, so an open panel must not be remembered across the two calls.
  app().unloadModule(Consts::MODULE_PERSONINFO);
  play("absent ui.PlayerInfo.InfoPanel\nabsent hostPanel");
  app().loadModule(Consts::MODULE_PERSONINFO);
  play("until hostPanel\nabsent ui.PlayerInfo.InfoPanel");
}

TEST_F(PersonInfoTest, ABalanceChangeFetchesNoPictureAndShowsNoDebt) {
  // Counts picture requests by their two paths. It is called once before the change and once after
  // the 500 ms wait, so a picture fetched with a slight delay is counted too.
  const auto pictures = [this] { return requests("/nimbra/").size() + requests("/headframe/").size(); };
  const size_t before = pictures();
  // The debt is written straight into the model, and the views learn of it only through the event.
  // Since lumocash is read back as 0 below, handling the event corrects the model itself and not
  // just the label.
  app().hostPlayer()->lumocash = -5;
  // Seven characters are too many for the label, which keeps four and adds two dots.
  app().hostPlayer()->userName = "一二三四五六七";
  app().dispatch(Consts::EVENT_CHANGE_HOSTPLAYER);
  play(R"(until "一二三四.."
          absent "-5"
          wait 500)");
  EXPECT_EQ(app().hostPlayer()->lumocash, 0);
  EXPECT_EQ(pictures(), before);
}

TEST_F(PersonInfoTest, TheFrameThatWasSentIsWornWhateverIsSelectedMeanwhile) {
  play("tap hostPanel/portrait \n wait 1000 \n tap item_1");
  // tapNow leaves the request unanswered, so item_4 can be selected while the change to item_1 is
  // on its way. The check of selMc proves that the selection moved first. When the answer comes,
  // frame 2 of item_1 must be worn, not the frame of the later selection.
  tapNow("changeBt");
  find("item_4")->dispatch("click");
  ASSERT_TRUE(find("item_4/selMc"));
  play("until hostPanel/frame_2 \n until item_1/usingMc \n absent selMc");
  EXPECT_EQ(app().hostPlayer()->headFrame, 2);
}

TEST_F(PersonInfoTest, ThePickerBearsRefusalsAndAnIncompleteRegion) {
  // An empty city makes the whole place unknown, although country and province are given. The
  // refused nickicon request must show its own text in place of the items.
  play(R"(answer ip_real_addr json {"ecode":0,"country":"甲","province":"乙","city":""}
          answer nickicon json {"ecode":-1,"direction":"维护中"}
          tap hostPanel/portrait
          until "归属地:未知"
          until "维护中"
          absent item_0
          tap tabBtn1
          until item_0/lockMc
          tap item_0
          absent selMc
          tap selBox
          tap totalBtn
          until "1/0")");
}

TEST_F(PersonInfoTest, TheCatalogueListsOnlySelectableFrames) {
  Xml section = Addon::xml().child("headFrame");
  // The last entry has its numbers as text, and looking up the number 3 must still find it.
  section.setText(R"({"headFrame": [{"id": 1, "type": 2, "showtype": 3}, {"id": 2, "type": 1, "showtype": 0},
                                    {"id": "3", "type": "1", "showtype": "5"}]})");
  const HeadFrameData data;
  EXPECT_EQ(data.getDataListByShowType(0, false).size(), 1);
  EXPECT_TRUE(data.getDataByID(3));

  // The list is built anew because data has already read the earlier text. Broken JSON must give
  // an empty catalogue and no exception.
  section.setText("{broken");
  EXPECT_TRUE(HeadFrameData().allHeadFrameArr.empty());
}

}  // namespace
}  // namespace tillora
