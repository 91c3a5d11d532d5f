// The family window against answers that the service does not give: the nickname cache, paging, the ranking filled
// in blocks, and the home's texts.
#include <fmt/format.h>

#include <map>

#include "game/app/IFarmApplication.h"
#include "game/control/NMXCtrlr.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/DynamicNativeIcon.h"
#include "game/modules/windows/family/FamilyModuleCtrlr.h"
#include "game/modules/windows/family/FamilyTables.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "tests/support/GameTest.h"

namespace tillora {

// Drives the controller from two sides: the journeys given to play() tap, wait and check what is
// shown and what was sent, while the wrappers here call single controller methods and read or set
// its fields. The test bodies touch the controller through these wrappers alone. They share the
// one controller that the manager hands out, so a step sees what earlier steps of its test left in
// it. An answer is queued before the tap whose request it serves; the other way round, the request
// would go out with nothing prepared for it.
class FamilyModuleCtrlrTest : public GameTest {
 protected:
  // The result of app() is dropped: the call stands first so that the application is there before
  // the manager is asked for its controller.
  FamilyModuleCtrlr& ctrl() {
    app();
    return *NMXCtrlrManager::instance().getCtrlrByKey("FamilyModuleCtrlr").as<FamilyModuleCtrlr>();
  }
  static std::string timeToStr(int64_t seconds) { return FamilyModuleCtrlr::timeToStr(seconds); }
  static std::string masked(uint64_t uin) { return FamilyModuleCtrlr::getUinNick(uin); }
  void saveNick(uint64_t uin, const std::string& nick) { ctrl().saveNick(uin, nick); }
  std::optional<std::string> nick(uint64_t uin) { return ctrl().getNick(uin); }
  // Pages here hold two entries and count from 1, so page 2 of a list covers its third and fourth
  // entries. The result tells whether a request was needed.
  bool askForNicks(const Value& list, int page) { return ctrl().checkNeedRequestPageNick(list, "uin", page, 2); }
  std::string pkgText(const Value& entries) { return ctrl().analysisPkg(entries); }
  Value& family() { return ctrl()._familyData; }
  Ref<MovieClip> content(const std::string& name) { return ctrl().getViewContent("ui.familyModule." + name); }
  // Lays the list out on six slots. The callback runs for a slot with or without a record, and
  // adds true to filled when the slot got one. Entries are appended, so a caller that lays out
  // twice clears filled in between.
  std::pair<int, int> page(MovieClip& clip, const Value& list, int wanted, std::vector<bool>& filled) {
    const auto shown = ctrl().initPage(
        clip, list, 6, wanted, [&](int, MovieClip&, const Value& record) { filled.push_back(record.isMap()); },
        "btntzLess", "btntzNext");
    return {shown.shown, shown.count};
  }
  // Hands a successful answer straight to the handler, with no request before it. What was posted
  // travels in postParam, which lets a test make it differ from what the controller holds at that
  // moment.
  void answerModify(const Value& posted) {
    RequestResultEvent answer(Value::map({{"ecode", 0}}));
    answer.postParam = posted;
    ctrl().onRespUpdateFamilySuccess(answer);
  }
  void setPendingName(const std::string& name) { ctrl()._tempFamilyName = name; }
  void buy(int kind) { ctrl().requestBuyProp(kind); }
  void drawHome() { ctrl().onUpdateMainFamilyInfoPanel(); }
  void press(const Ref<DisplayObject>& control) { ctrl().clickEff(control); }
  Ref<MovieClip> editWindow() { return ctrl()._familyInfoUpdatePanel; }
  Ref<MovieClip> createWindow() { return ctrl()._createFamilyPanel; }
  void setNameCards(int cards) { ctrl()._nameCardNum = cards; }
  Ref<DisplayObject> itemIcon(int type, int id) { return ctrl().createItemIcon(type, id, 45); }
  size_t drawnPictures() { return ctrl()._bmpDataDict.size(); }
  // Sets the field in one go, so that tabs, line breaks and outer spaces reach the controller
  // exactly as written.
  static void typeInto(const Ref<MovieClip>& window, std::string_view field, std::string_view text) {
    window->text(field).setText(text);
  }

  // Opens the window on an index answer of a member of office `level` in a family that the fields describe.
  // The farm must be on screen.
  void openHome(const std::string& familyFields, int level = 1, const std::string& myFields = "") {
    // Doubled braces are literal ones for fmt; the three single pairs take the arguments in order.
    // familyFields lands behind a comma, so it must hold at least one field and no trailing comma.
    // myFields follows a value directly, so it is either empty or begins with a comma. A field
    // given here already may be given again: the tests count on the later one winning, as with
    // name or task_num.
    const std::string answer = fmt::format(
        R"({{"ecode":0,"rankNum":0,"createCard":0,"nameCard":0,"family":{{"family_id":77,"name":"家","comment":"说明",)"
        R"("lv":1,"rep_lv":0,"shop_lv":1,"coin":100,"curr_num":3,"patriarch":10001,"huawen_id":2,"huawen_color":3,)"
        R"("icon_color":1,{}}},"my":{{"level":{},"contribution":5,"task_num":2{}}}}})",
        familyFields, level, myFields);
    play("answer cgi_farm_family json " + answer + "\ntap uitools.buttons.view.FamilyIcon\nuntil btnNorSign");
  }

  // Builds records with the ids first to first + count - 1 and puts the id into the name, so that
  // a journey can tell which record is on screen: families(25, 3) ends with 家27.
  Value families(int first, int count) {
    const Value list = Value::list();
    for (int id = first; id < first + count; ++id) {
      list.push(Value::map({{"family_id", id}, {"name", "家" + std::to_string(id)}, {"lv", 3}, {"patriarch", 10001}}));
    }
    return list;
  }
};

namespace {

// Pins the edges of the tables as well as their middle. Arguments of 20 and 9 give the same 150
// members as 15 and 5, level 0 gives none, an unknown office has an empty name, and a missing
// building level is a null pointer, which callers have to check before reading needTime.
TEST(FamilyTables, MemberCapsAndOffices) {
  EXPECT_EQ(family::memberMax(1, 0), 50);
  EXPECT_EQ(family::memberMax(1, 2), 60);
  EXPECT_EQ(family::memberMax(15, 5), 150);
  EXPECT_EQ(family::memberMax(0, 0), 0);
  EXPECT_EQ(family::memberMax(20, 9), 150);
  EXPECT_EQ(family::jobName(1), "族长");
  EXPECT_EQ(family::jobName(5), "成员");
  EXPECT_EQ(family::jobName(6), "");
  EXPECT_EQ(family::getMainBuildingConfigAt(14)->needTime, 184);
  EXPECT_EQ(family::getShopConfigAt(7), nullptr);
}

// The family draws these 23 items itself, each from its frame; any other item, the mine's alchemist stones (110_6)
// among them, is the game's shared item icon.
TEST(FamilyTables, TheFamilyDrawsItsOwnItemsOnly) {
  // Keyed by type and id together, because an id means nothing without its type. Two items may
  // share a frame: 111_106 and 111_108 both use 6.
  const std::map<std::pair<int, int>, int> frames = {
      {{110, 1}, 4},    {{110, 2}, 1},   {{110, 3}, 8},   {{110, 5}, 5},   {{111, 106}, 6},  {{111, 108}, 6},
      {{111, 109}, 3},  {{37, 853}, 13}, {{111, 18}, 24}, {{111, 19}, 21}, {{111, 201}, 22}, {{111, 211}, 23},
      {{111, 1111}, 7}, {{97, 3}, 17},   {{97, 4}, 14},   {{97, 5}, 15},   {{97, 6}, 16},    {{97, 7}, 12},
      {{97, 8}, 18},    {{97, 9}, 19},   {{97, 10}, 9},   {{97, 11}, 10},  {{97, 12}, 11},
  };
  for (const auto& [item, frame] : frames) {
    EXPECT_EQ(family::itemIconFrame(item.first, item.second), frame) << item.first << "_" << item.second;
  }
  // 0 is the answer for an item that is not the family's own; it cannot be mistaken for a picture,
  // since a clip's frames count from 1. The pairs include near neighbours such as 110_4 and 97_13.
  // Naming std::pair on the first entry gives the whole list its element type.
  for (const auto& [type, id] : {std::pair{110, 4}, {110, 6}, {110, 7}, {110, 8}, {111, 5}, {97, 13}, {37, 1}}) {
    EXPECT_EQ(family::itemIconFrame(type, id), 0) << type << "_" << id;
  }
}

// Two calls for one item must return two display objects, as an object can hang in one place of
// the display tree at a time, but they share one drawn picture. Shared icons leave the count of
// pictures at 1.
TEST_F(FamilyModuleCtrlrTest, AnOwnItemIsDrawnOnceAndAnyOtherIsTheSharedIcon) {
  play("include common/farm.journey");
  const Ref<DisplayObject> first = itemIcon(110, 1);
  const Ref<DisplayObject> again = itemIcon(110, 1);
  EXPECT_FALSE(first.as<DynamicNativeIcon>());
  EXPECT_NE(first, again);
  EXPECT_EQ(drawnPictures(), 1u);
  EXPECT_TRUE(itemIcon(111, 5).as<DynamicNativeIcon>());
  EXPECT_TRUE(itemIcon(110, 6).as<DynamicNativeIcon>());
  EXPECT_EQ(drawnPictures(), 1u);
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours run on past a day and may take three
// digits. A masked number keeps two digits at either end, and one of four digits gives an empty
// text. 5000000001 does not fit into 32 bits, so it also shows that the number is not narrowed on
// the way.
TEST_F(FamilyModuleCtrlrTest, TimesAndMaskedNumbers) {
  EXPECT_EQ(timeToStr(0), "00:00:00");
  EXPECT_EQ(timeToStr(3725), "01:02:05");
  EXPECT_EQ(timeToStr(86399), "23:59:59");
  EXPECT_EQ(timeToStr(360000), "100:00:00");
  EXPECT_EQ(masked(1234), "");
  EXPECT_EQ(masked(12345), "12****45");
  EXPECT_EQ(masked(5000000001ull), "50****01");
}

TEST_F(FamilyModuleCtrlrTest, NicknamesAreCutForShowAndAskedForOnce) {
  play("include common/farm.journey");
  // Eight characters are cut to six and three dots, while seven stay whole. The third name has
  // twelve characters and stays whole too, so the cut does not go by the plain number of
  // characters. An unknown number gives nullopt rather than an empty name.
  saveNick(1, "一二三四五六七八");
  saveNick(2, "一二三四五六七");
  saveNick(3, "12****345678");
  EXPECT_EQ(nick(1), "一二三四五六...");
  EXPECT_EQ(nick(2), "一二三四五六七");
  EXPECT_EQ(nick(3), "12****345678");
  EXPECT_EQ(nick(4), std::nullopt);

  // Page 1 holds a known number and an empty slot, page 2 two unknown numbers, one of them kept as
  // text. Both kinds have to end up in the same request.
  const Value list = Value::list(
      {Value::map({{"uin", 1}}), Value(), Value::map({{"uin", 40001}}), Value::map({{"uin", "5000000001"}})});
  EXPECT_FALSE(askForNicks(list, 1)) << "1 is known and the slot beside it is empty";
  EXPECT_TRUE(askForNicks(list, 2));
  // No answer has come yet, so the controller must remember the asking itself, not just the names
  // it received.
  EXPECT_FALSE(askForNicks(list, 2)) << "asked for already";
  play("sent act=2010029 uinlist=40001,5000000001");
}

// Whatever the answer, a patriarch's number is asked for once, also one that masks to nothing; a family without one
// asks for nothing and shows no name.
TEST_F(FamilyModuleCtrlrTest, ThePatriarchsNameIsAskedForOnce) {
  play("include common/farm.journey");
  openHome(R"("sign_num":0)");
  play("wait 1000");
  // Opening the home may already have asked for the patriarch 10001, so the count starts after
  // that.
  const size_t asked = requests("2010029").size();
  // The order matters: 1234 accounts for the single extra request, and the null and the 0 after it
  // must leave the count there.
  for (const Value& patriarch : {Value(1234), Value(), Value(0)}) {
    family().set("patriarch", patriarch);
    play(R"(answer act=2010029 json {"ecode":0,"name":[]})");
    // Drawing three times with a second between gives a repeated request the time to show up in
    // the count.
    for (int redraw = 0; redraw < 3; ++redraw) {
      drawHome();
      play("wait 1000");
    }
    EXPECT_EQ(requests("2010029").size(), asked + 1) << patriarch.toText();
    EXPECT_EQ(find("masterNameT").as<TextField>()->text(), "");
  }
  // The last request still names 1234, so neither the null nor the 0 was sent as a number.
  EXPECT_EQ(requests("2010029").back().request.form.at("uinlist"), "1234");
}

// A pressed control shrinks at once and tweens back in a tenth of a second; pressed again on its way back, it starts
// from its former scale.
TEST_F(FamilyModuleCtrlrTest, APressedControlTweensBack) {
  play("include common/farm.journey");
  openHome(R"("sign_num":0)");
  const Ref<DisplayObject> link = find("btnSignLink");
  ASSERT_TRUE(link);
  const double former = link->scaleX();
  press(link);
  EXPECT_NEAR(link->scaleX(), former * 0.9, 1e-9);
  // Half of the tween's tenth of a second, so the scale must lie strictly between the two ends.
  play("wait 50");
  EXPECT_GT(link->scaleX(), former * 0.9);
  EXPECT_LT(link->scaleX(), former);
  // Pressed in mid-tween. Were the current scale taken as the start, the result would fall below
  // 0.9 of the former one, and the control would shrink for good with each quick press.
  press(link);
  EXPECT_NEAR(link->scaleY(), former * 0.9, 1e-9);
  play("wait 200");
  EXPECT_NEAR(link->scaleX(), former, 1e-9);
  EXPECT_NEAR(link->scaleY(), former, 1e-9);
}

TEST_F(FamilyModuleCtrlrTest, APageIsHeldWithinTheList) {
  play("include common/farm.journey");
  const Ref<MovieClip> lobby = content("WndtzFamilyList");
  std::vector<bool> filled;
  // Thirteen records at six a page make three pages, so a wish for page 5 is held to 3. That page
  // starts at the thirteenth record, which fills one slot and leaves five to be drawn empty.
  EXPECT_EQ(page(*lobby, families(1, 13), 5, filled), std::make_pair(3, 3));
  EXPECT_EQ(filled, (std::vector<bool>{true, false, false, false, false, false}));
  EXPECT_EQ(lobby->text("pageT").text(), "3/3");
  EXPECT_TRUE(lobby->child("btntzLess").mouseEnabled());
  EXPECT_FALSE(lobby->child("btntzNext").mouseEnabled());
  filled.clear();
  // An empty list has no pages, yet the page shown stays 1, hence the text 1/0.
  EXPECT_EQ(page(*lobby, Value::list(), 1, filled), std::make_pair(1, 0));
  EXPECT_EQ(lobby->text("pageT").text(), "1/0");
}

// A block that comes back short ends the ranking there, so that the page does not ask for it again and again.
TEST_F(FamilyModuleCtrlrTest, TheRankingIsFilledInBlocksAndCutWhereItEnds) {
  // The announced 30 families make five pages of six before a single record of the ranking is
  // there.
  play(R"(include common/farm.journey
          answer cgi_farm_family json {"ecode":0,"rankNum":30,"recommend":[]}
          tap uitools.buttons.view.FamilyIcon
          until "1/0")");
  // The first block of 24 records covers pages 1 to 4, so paging up to 4/5 needs no further
  // request.
  play("answer cgi_farm_family json " + toJson(Value::map({{"ecode", 0}, {"rank", families(1, 24)}})) +
       R"(
          tap btntzFamilyTab2
          sent cgi_farm_family act=rank min=0 max=23
          until "1/5"
          tap btntzNext
          tap btntzNext
          tap btntzNext
          until "4/5")");
  // Page 5 needs the records 24 to 29, the end coming from the announced 30. Three arrive, which
  // makes 27 in all and still five pages. The next tap must send nothing, and the fourth slot has
  // no button because no record stands behind it.
  play("answer cgi_farm_family json " + toJson(Value::map({{"ecode", 0}, {"rank", families(25, 3)}})) + R"(
          tap btntzNext
          sent cgi_farm_family act=rank min=24 max=29
          until "家27"
          until "5/5"
          tap btntzNext
          unsent act=rank
          until "5/5"
          until btntzLook3
          absent btntzLook4)");
}

// With a rankNum of 0 the tab still asks for its first block, and the five records received set
// the page count. A further tap on the next button finds the ranking complete.
TEST_F(FamilyModuleCtrlrTest, ARankingUnannouncedByTheIndexIsMadeByItsFirstBlock) {
  play(R"(include common/farm.journey
          answer cgi_farm_family json {"ecode":0,"rankNum":0,"recommend":[]}
          tap uitools.buttons.view.FamilyIcon
          until "1/0")");
  play("answer cgi_farm_family json " + toJson(Value::map({{"ecode", 0}, {"rank", families(1, 5)}})) + R"(
          tap btntzFamilyTab2
          sent cgi_farm_family act=rank min=0 max=23
          until "家5"
          until "1/1"
          tap btntzNext
          unsent act=rank
          until "1/1")");
}

// The service's texts are stored escaped and shown unescaped. The edit window therefore holds A&B
// while the family holds A&amp;B; an untouched field has to be compared in the same form, or it
// would pass for a new name and bring up the confirmation.
TEST_F(FamilyModuleCtrlrTest, KeptTextsShowUnescapedAndAnUntouchedNameIsNoRename) {
  play("include common/farm.journey");
  openHome(R"("name":"A&amp;B","comment":"&lt;b&gt;")", 1);
  play(R"(until ui.familyModule.WndMain/=A&B
          until ui.familyModule.WndMain/=<b>
          tap btnOpenFamilyUpdate
          until ui.familyModule.WndFamilyInfoUpdate/=A&B
          tap btnNameUpdate
          until "请修改家族名。"
          absent "确认要修改么？"
          tap btnDescUpdate
          until "请修改家族说明。"
          unsent act=modify)");
}

// The name and the notice lose the white space at both ends before they are escaped, counted and sent.
TEST_F(FamilyModuleCtrlrTest, TypedTextsLoseTheirOuterWhiteSpaceBeforeEscaping) {
  play("include common/farm.journey");
  openHome(R"("name_ts":0,"comment_ts":0)", 1);
  // The index answer of openHome carries a nameCard of 0, so the count is set by hand for the
  // rename further down.
  setNameCards(1);
  play("tap btnOpenFamilyUpdate\nuntil btnNameUpdate");
  const Ref<MovieClip> edit = editWindow();
  // White space alone counts as no text: the request to set a notice appears, not the one to
  // change it.
  typeInto(edit, "descT", " \t ");
  play(R"(tap btnDescUpdate
          until "请设置家族说明。"
          absent "确认要修改么？"
          unsent act=modify)");
  // Between the outer spaces stand 17 characters, which become 20 once < is written as &lt;.
  // Counted with both spaces it would be 22, so the trimming has to come before the count.
  typeInto(edit, "descT", " 一二三四五六七八九十一二三四五<b ");
  play(R"(answer cgi_farm_family json {"ecode":0}
          tap btnDescUpdate
          until "确认要修改么？"
          tap btnOK
          sent cgi_farm_family act=modify id=2 data=一二三四五六七八九十一二三四五&lt;b
          until "修改成功。")");
  // The line break and the space go, and the three characters left become six by escaping. The
  // posted id is 1 for the name and 2 for the notice.
  typeInto(edit, "nameT", "\n新<家 ");
  play(R"(answer cgi_farm_family json {"ecode":0}
          tap btnNameUpdate
          until "确认要修改么？"
          tap btnOK
          sent cgi_farm_family act=modify id=1 data=新&lt;家
          until ui.familyModule.WndMain/=新<家)");
  // What is kept is the escaped text that was sent, while the home shows it unescaped.
  EXPECT_EQ(family()["name"], Value("新&lt;家"));
  EXPECT_EQ(family()["comment"], Value("一二三四五六七八九十一二三四五&lt;b"));
}

TEST_F(FamilyModuleCtrlrTest, ANewFamilysTextsAreCountedWithoutTheirOuterWhiteSpace) {
  play(R"(include common/farm.journey
          answer cgi_farm_family json {"ecode":0,"rankNum":0,"createCard":1,"recommend":[]}
          tap uitools.buttons.view.FamilyIcon
          tap btnOpenCreateFamily
          tap btnOpenChooseLogo
          tap btnLogoChooseOK)");
  const Ref<MovieClip> create = createWindow();
  // Six and twenty characters remain after trimming; with the white space they would be eight and
  // twenty-three. Both texts have to be sent in their short form.
  typeInto(create, "nameT", " 一二三四五六 ");
  typeInto(create, "descT", "  一二三四五六七八九十一二三四五六七八九十\t");
  // A refusal is enough here: the request has gone out by then, and the text in direction is what
  // the player sees.
  play(R"(answer cgi_farm_family json {"ecode":1,"direction":"名字已被使用"}
          tap btnCreateFamily
          sent cgi_farm_family act=create name=一二三四五六 comment=一二三四五六七八九十一二三四五六七八九十
          until "名字已被使用")");
}

TEST_F(FamilyModuleCtrlrTest, AModifyAnswerKeepsWhatWasPosted) {
  play("include common/farm.journey");
  openHome(R"("name_ts":0)", 1);
  // Stands for a name typed while the request was on its way. The answer has to confirm the posted
  // name, not the one waiting in the controller.
  setPendingName("后来输入");
  answerModify(Value::map({{"id", 1}, {"data", "发出的&amp;名"}}));
  EXPECT_EQ(family()["name"], Value("发出的&amp;名"));
  play("until ui.familyModule.WndMain/=发出的&名");
}

TEST_F(FamilyModuleCtrlrTest, TheTreesBarFillsInProportion) {
  play("include common/farm.journey");
  openHome(R"("sign_num":0)", 5);
  play(
      R"(answer cgi_farm_family json {"ecode":0,"tree_lv":2,"tree_exp":400,"shake_num":100,"shake_ts":0,"lucky_rank":[[10001,30]]}
          tap main_tab3
          tap btnEnterMoneyTree
          until "500/1000")");
  const Ref<MovieClip> bar = find("treeExpBar").as<MovieClip>();
  ASSERT_TRUE(bar);
  // 500 of 1000 is half of the way from the first frame to the last. Frame 1 is the empty bar,
  // hence the 1 outside the division: a bar of 101 frames would stand at 51.
  EXPECT_EQ(bar->currentFrame(), 1 + (bar->totalFrames() - 1) / 2);
}

TEST_F(FamilyModuleCtrlrTest, TheSuccessorsNameIsNoMarkup) {
  play("include common/farm.journey");
  // The cast makes fmt write whole seconds. A handover that began this very second shows its full
  // countdown of 168 hours, which is seven days.
  openHome(fmt::format(R"("next_patriarch":20007,"out_patriarch_ts":{})", static_cast<int64_t>(app().serverTime())));
  saveNick(20007, "<i>坏");
  play(R"(answer cgi_farm_family json {"ecode":0,"member":[{"uin":10001,"level":1},{"uin":20007,"level":2}]}
          tap main_tab5
          until "168:00:00")");
  // The tag must survive as visible characters; read as markup, it would be gone from the text.
  EXPECT_TRUE(find("demiseT").as<TextField>()->text().ends_with("<i>坏"));
}

TEST_F(FamilyModuleCtrlrTest, TheSignInMarksAndATaskCount) {
  play("include common/farm.journey");
  // The 5 of task_info is 101 in binary: the first and third of three tasks are done, which gives
  // 2/3 and leaves the second with its button. task_num overrides the 2 that openHome writes. The
  // 50 beside the sign-ins is the member limit of a level 1 family.
  openHome(R"("sign_num":20)", 5, R"(,"task_info":5,"task_num":3)");
  play(R"(until "20/50"
          until "32人"
          until "45人"
          until "2/3"
          until btnGoto2
          tap sign_proress3
          until "奖励资金x600")");
  EXPECT_TRUE(find("sign_proress2")->filters().empty());
  EXPECT_FALSE(find("sign_proress3")->filters().empty());
  EXPECT_FALSE(find("btnOpenFamilyUpdate")->mouseEnabled()) << "a plain member";
}

TEST_F(FamilyModuleCtrlrTest, AFinishedUpgradeIsShownAtOnce) {
  play("include common/farm.journey");
  // The upgrade from level 3 began eight hours ago and is over, though the service still reports
  // its start. The window must show level 4 with the time of the next upgrade, and clear the
  // start.
  openHome(fmt::format(R"("lv":3,"upfamily_ts":{})", static_cast<int64_t>(app().serverTime()) - 8 * 3600));
  play(R"(tap main_tab6
          until building1/=等级：4级
          until building1/=消耗时间：
          until building1/=14:00:00)");
  EXPECT_EQ(family()["upfamily_ts"].toInt(), 0);
}

// A tap between the end of an upgrade and the next second of the countdown draws that upgrade as done, also when the
// tap itself is refused.
TEST_F(FamilyModuleCtrlrTest, ATapDrawsAnUpgradeThatHasJustEnded) {
  play("include common/farm.journey");
  // Starts the upgrade ten hours less 100 seconds ago, so that it is still running when the tab
  // opens and over once the clock moves on by 200.
  openHome(fmt::format(R"("shop_lv":1,"shop_ts":{})", static_cast<int64_t>(app().serverTime()) - 10 * 3600 + 100));
  // The tap goes to another building, which the family's 100 coins cannot pay for, and building 3
  // still has to change to level 2. The wait at the end lets the countdown's next second pass,
  // which must not bring the old text back.
  play(R"(tap main_tab6
          until building3/=剩余时间：
          clock +200
          tap btnBuildingLvUp1
          until "家族资金不足。"
          until building3/=等级：2级
          until building3/=消耗时间：
          wait 1500
          until building3/=消耗时间：)");
  EXPECT_EQ(family()["shop_ts"].toInt(), 0);
}

TEST_F(FamilyModuleCtrlrTest, RewardsAreNamedAndCredited) {
  play("include common/farm.journey");
  const double gold = app().hostPlayerMoney();
  const double coupons = app().hostCoupon();
  // Naming a package also pays it out, so the balances are read beforehand and a second call would
  // credit it again. The names follow from the type: the x sent along with type 6 is not used. A
  // null package gives an empty text.
  EXPECT_EQ(pkgText(Value::list({Value::map({{"type", 6}, {"num", 100}, {"name", "x"}}),
                                 Value::map({{"type", 39}, {"num", 5}, {"name", ""}})})),
            "金币x100、点券x5");
  EXPECT_EQ(app().hostPlayerMoney(), gold + 100);
  EXPECT_EQ(app().hostCoupon(), coupons + 5);
  EXPECT_EQ(pkgText(Value()), "");
}

TEST_F(FamilyModuleCtrlrTest, ACardNeedsItsStarDiamonds) {
  play("include common/farm.journey");
  app().setHostPlayerCash(499);
  // Counting requests before and after shows that the purchase is refused in the client, before
  // anything is sent.
  const size_t before = requests("cgi_farm_family").size();
  buy(1);
  play(R"(until "您的星钻不足。")");
  EXPECT_EQ(requests("cgi_farm_family").size(), before);
}

}  // namespace
}  // namespace tillora
