// The sea hub's windows over a model filled by hand, without the sea server: what they show and what they refuse.
#include <map>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/SeaConfig.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/exchange/SeaExchangeView.h"
#include "game/modules/mainscene/sea/gem/GemDialogs.h"
#include "game/modules/mainscene/sea/gem/GemVO.h"
#include "game/modules/mainscene/sea/gem/GemView.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/modules/mainscene/sea/gun/GunView.h"
#include "game/modules/mainscene/sea/gun/GunWidgets.h"
#include "game/modules/mainscene/sea/main/GameLevelView.h"
#include "game/modules/mainscene/sea/main/SeaMainView.h"
#include "game/modules/mainscene/sea/main/SeaScoreView.h"
#include "game/modules/mainscene/sea/shell/SeaShellShop.h"
#include "game/utils/GameMathUtil.h"
#include "game/utils/Utils.h"
#include "runtime/ui/List.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using namespace Farm_DataIFC;

// The windows are made without being handed a model and find it through SeaDialog, so the fixture
// puts its own there. The phone's measures are a constructor argument, which lets a derived
// fixture run the same windows on another screen.
class SeaWindows : public GameTest {
 protected:
  explicit SeaWindows(const desktop::PhoneOptions& phone) : GameTest(phone) {}
  SeaWindows() : SeaWindows(desktop::PhoneOptions{}) {}

  // The farm has to be up before the model is made and shared, and the model has to be filled
  // before a window opens. The data is chosen so that the windows show their different states:
  // owned and locked guns, a used and an empty slot, and friends with and without something to
  // collect.
  void SetUp() override {
    play("include common/farm.journey");
    model_ = make<SeaModel>(app());
    SeaDialog::setModel(model_);
    model_->seaLevel = 3;
    model_->seaExp = 120;
    model_->hostHp = 46;
    model_->hostShell = 500;
    // Level 0 marks a gun that is not bought. All six start that way, and the record parsed below
    // turns the first into an owned gun of level 5.
    for (int id = 1; id <= 6; ++id) {
      auto gun = make<GunVO>();
      gun->setId(id);
      gun->setLevel(0);
      model_->guns.push_back(gun);
    }
    WeaponData first{.weaponId = 1,
                     .level = 5,
                     .mWpattr = std::map<int32_t, WeaponAttr>{{2, {.attrid = 2, .attrlevel = 2}},
                                                              {3, {.attrid = 3, .attrlevel = 2}},
                                                              {6, {.attrid = 6, .attrlevel = 1}}}};
    model_->parseWeapon(*model_->guns[0], first);
    model_->weaponID = 1;
    model_->curGun = model_->guns[0];
    // The keys follow the server's form, id * 100000 + level: gem 1 at level 2 stands under
    // 100002.
    model_->updateGems({{6 * 100000 + 1, {.stoneId = 6, .level = 1, .num = 6}},
                        {1 * 100000 + 2, {.stoneId = 1, .level = 2, .num = 2}},
                        {4 * 100000 + 1, {.stoneId = 4, .level = 1, .num = 1}}});
    // Two entries mean two open slots, the second without a gem; the slots after them are locked.
    model_->gemSlots = {Slot{.stone = Stone{.stoneId = 1, .level = 1, .num = 1}}, Slot{.stone = Stone{}}};
    // The player's own row, 10001, has no name here and stands among the friends. The rows are not
    // in order of score, so updateSortList() has to sort them.
    for (const auto& [uin, name, score] : std::vector<std::tuple<const char*, const char*, uint32_t>>{
             {"10001", "", 420}, {"20001", "阿青", 980}, {"20002", "", 640}, {"20003", "渔夫老王", 300}}) {
      auto player = make<SeaPlayer>();
      player->uin = uin, player->name = name, player->score = score, player->gunId = 2, player->gunLevel = 7;
      // uin is a plain character pointer. It is made a std::string first, since comparing it with
      // a literal directly would compare addresses and not text.
      player->harvest = std::string(uin) == "20001" ? 1 : 0;
      player->present = std::string(uin) == "20003" ? 1 : 0;
      model_->sortList.push_back(player);
    }
    model_->updateSortList();
  }

  // TearDown runs even when SetUp has ended in a fatal failure, so the model may not exist yet.
  void TearDown() override {
    if (model_) model_->destory();
  }

  // Shows a window as the game does, scaled and over a modal layer, and waits until it has come
  // in. It returns the same window in its own type, so that opening and keeping it is one
  // expression.
  template <class Window>
  Ref<Window> open(const Ref<Window>& window) {
    window->setScale(Consts::GLINT_SCREEN_SCALE_V);
    app().popUpWin(window, Utils::createGltModal);
    play("wait 800");
    return window;
  }

  // Takes pictures of the hub's windows one after the other, named by the prefix and the window,
  // such as "wide-hub". The model's fields are changed between the windows, each time before the
  // window that reads them is made or the event that announces them is dispatched.
  void shoot(const std::string& prefix) {
    // Gives the window time to settle, takes the picture, and removes the window with a pause
    // after it, so that no picture shows the window before.
    const auto shot = [&](const Ref<DisplayObject>& window, const std::string& name) {
      play("wait 500\nshot " + prefix + "-" + name);
      window->removeFromParent(true);
      play("wait 500");
    };
    // The hub does not build its ranking by itself; createSortList() has to be called before the
    // picture.
    auto hub = open(make<SeaMainView>(924, 527));
    hub->createSortList();
    shot(hub, "hub");
    shot(open(make<GameLevelView>(620, 400, model_->seaLevel)), "level");
    shot(open(make<GunView>(900, 580)), "gun");
    auto gems = open(make<GemView>(app(), 850, 530));
    // A gem is selected first because the composition dialog is made from the selected entry.
    gems->gemList->list()->setSelectedIndex(2);
    play("wait 300");
    auto compose = make<CompositionDialog>(gems->curGemItem);
    compose->setScale(Consts::GLINT_SCREEN_SCALE_V);
    app().popUpWin(compose, Utils::createGltModal);
    play("wait 800\nshot " + prefix + "-compose");
    // This dialog lies over the gem window and has to go first, or it would cover the picture
    // taken next.
    compose->removeFromParent(true);
    shot(gems, "gem");
    shot(open(make<SeaCommonCostDialog>(SeaCommonCostDialog::BUY_HP, "补充60点体力", 10)), "cost");
    model_->scoreLevel = 4;
    model_->awads = {{90, 2000, 30}, {6, 0, 800}, {30, 0, 24}};
    auto score = open(make<SeaScoreView>(760, 520));
    score->setScore(1380);
    score->setHighScore(2100);
    score->setItem(&model_->awads);
    // The item and the number of the chosen card are set before the event, as the window takes
    // both from the model when it is told.
    model_->paiItems = {{.id = 2000, .type = 90, .num = 50}};
    model_->fanPaiID = 2;
    model_->dispatch(SeaModel::FAN_PAI);
    shot(score, "result");
    // The eight offers mix what is given and what is paid with. The second one carries a limit of
    // one purchase, and its button is dead, as checked below.
    model_->exchageItems = {{.itemid = 1000, .itemtype = 90, .itemnum = 20, .extype = 90, .exnum = 150},
                            {.itemid = 6, .itemtype = 90, .itemnum = 1, .extype = 90, .exnum = 400, .buylimit = 1},
                            {.itemid = 0, .itemtype = 6, .itemnum = 5000, .extype = 90, .exnum = 300},
                            {.itemid = 0, .itemtype = 39, .itemnum = 5, .extype = 42, .exnum = 10},
                            {.itemid = 2, .itemtype = 90, .itemnum = 1, .extype = 90, .exnum = 500},
                            {.itemid = 9, .itemtype = 90, .itemnum = 1, .extype = 42, .exnum = 20},
                            {.itemid = 1000, .itemtype = 90, .itemnum = 40, .extype = 42, .exnum = 15},
                            {.itemid = 0, .itemtype = 6, .itemnum = 20000, .extype = 42, .exnum = 30}};
    model_->refTimes = 1;
    auto exchange = open(make<SeaExchangeView>(860, 580));
    // The price of a refresh is written in the button's name: 40 with refTimes at 1.
    EXPECT_EQ(exchange->refBtn->name(), "40");
    EXPECT_FALSE(exchange->itemRenders[1]->buyBtn->touchable());
    shot(exchange, "exchange");
    auto shells = open(make<SeaShellShop>(760, 520));
    EXPECT_EQ(shells->items[1]->numLabel->text(), "x1100");
    shot(shells, "shells");
  }

  Ref<SeaModel> model_;
};

// However long a friend's name, the gun cell after it stays clear of it and of the get cell: the name is cut short.
TEST_F(SeaWindows, RankingRowCutsANameTooLongForItsGunCell) {
  // Index 3 is friend 20003, whose score of 300 is the lowest. The ranking is then updated so that
  // the hub opens with the long name.
  model_->sortList[3]->name = "一二三四五六七八九十";
  model_->updateSortList();
  auto hub = open(make<SeaMainView>(924, 527));
  hub->createSortList();
  play("wait 800");
  for (const auto& [uin, whole] :
       {std::pair<std::string, std::string>{"20001", "阿青"}, {"20003", "一二三四五六七八九十"}}) {
    SCOPED_TRACE(uin);
    const Ref<SeaMainListItemRenderer> row = find("player" + uin).as<SeaMainListItemRenderer>();
    ASSERT_TRUE(row);
    const std::string shown = row->nameTF->text();
    if (uin == "20001") {
      EXPECT_EQ(shown, whole);
    } else {
      // The ellipsis takes three bytes in UTF-8. Without them the text has to be a beginning of
      // the full name, which also shows that no character was cut in half.
      EXPECT_TRUE(shown.ends_with("…") && whole.starts_with(shown.substr(0, shown.size() - 3))) << shown;
    }
    EXPECT_GE(row->gunElement->x(), row->nameTF->x() + row->nameTF->width());
    EXPECT_LE(row->gunElement->x() + row->gunElement->width(), row->getElement->x());
  }
  hub->removeFromParent(true);
}

// The ignore, head, get and send cells are squares of one size side by side; a ranking that changes before the list
// is built builds none.
TEST_F(SeaWindows, RankingRowCellsAndTheListThatIsNotYetBuilt) {
  auto hub = open(make<SeaMainView>(924, 527));
  // The event reaches a hub that has no list yet. It must neither build one nor fail.
  model_->dispatch(SeaModel::UPDATE_ALL_SORT_LIST);
  EXPECT_FALSE(hub->scroller);
  hub->createSortList();
  play("wait 800");
  const Ref<SeaMainListItemRenderer> row = find("player20001").as<SeaMainListItemRenderer>();
  ASSERT_TRUE(row);
  // The right edge of the cell before. The cells are compared by the room they are given, 58
  // units, and not by the size of the picture in them, which may be smaller.
  double right = 0;
  for (const Ref<ItemElement>& cell :
       std::vector<Ref<ItemElement>>{row->ignoreSortElement, row->headElement, row->getElement, row->sendElement}) {
    EXPECT_EQ(cell->maxWidth, 58);
    EXPECT_EQ(cell->maxHeight, 58);
    EXPECT_GE(cell->x(), right) << "the cells do not overlap";
    right = cell->x() + cell->maxWidth;
  }
  // Holding on to the old list keeps it alive, so the new one cannot take its address and the
  // comparison below means a new object.
  const Ref<SeaMainItemScroller> built = hub->scroller;
  model_->dispatch(SeaModel::UPDATE_ALL_SORT_LIST);
  EXPECT_TRUE(hub->scroller && hub->scroller != built) << "a built list is built anew";
  hub->removeFromParent(true);
}

TEST_F(SeaWindows, GunWindowAnnouncesTheNextPropertyInTurn) {
  const auto view = open(make<GunView>(900, 580));
  // Gun 1 at level 5, its properties sorted by type (2, 3, 6), none full: the next is open[5 mod 3], of type 6.
  EXPECT_EQ(view->nextUpdatePropertyIndex(), 2);
  // The third property, of type 6, has its text under "dot". The tip names what the next level
  // adds to it.
  EXPECT_EQ(view->tipTF->text(), "下一级\n" + GameMathUtil::getGunPropteryStrByType("dot", 1));
  EXPECT_EQ(view->upBtn->label->text(), "升 级");
  // Type 0 is a price in shells. The same bar serves for upgrading an owned gun and for buying
  // another.
  EXPECT_EQ(view->shellBar->type, 0);
  EXPECT_EQ(view->shellBar->label->text(), "40");

  // A gun not bought shows its price in shells and can be bought while locked.
  view->gunListScroller->list()->setSelectedIndex(1);
  EXPECT_EQ(model_->curGun, model_->guns[1]);
  EXPECT_EQ(view->upBtn->label->text(), "购 买");
  EXPECT_EQ(view->shellBar->label->text(), "800");
  EXPECT_TRUE(view->upBtn->touchable());
  play("shot gun");
}

// The gun list is 220 x 380, its tiles of 94 x 116 stand 15 apart, and a locked row's lock stands centred on the
// row's top right corner.
TEST_F(SeaWindows, GunRowsStandApartWithTheirLocksOnTheirCorners) {
  const auto view = open(make<GunView>(900, 580));
  // Measured in the window's units.
  const Rect list = view->gunListScroller->getBounds(view.get());
  EXPECT_NEAR(list.width, 220, 1);
  EXPECT_NEAR(list.height, 380, 1);
  // Kept beyond the loop to measure the gaps: gun 2 stands to the right of gun 1, and gun 3 below
  // it, so the list has two columns.
  std::map<int, Rect> boxes;
  for (int id = 1; id <= 3; ++id) {
    SCOPED_TRACE("gun " + std::to_string(id));
    const Ref<GunItemListRenderer> row = find("gun" + std::to_string(id)).as<GunItemListRenderer>();
    ASSERT_TRUE(row);
    // The tile is the row's first child. It is measured instead of the row because the lock
    // reaches half its size over the corner and would widen the row's bounds.
    const Rect box = boxes[id] = row->getChildAt(0)->getBounds(view.get());
    EXPECT_NEAR(box.width, GunItemListRenderer::ITEM_WIDTH, 1);
    EXPECT_NEAR(box.height, GunItemListRenderer::ITEM_HEIGHT, 1);
    // Gun 1 is owned, so it has no lock to measure.
    if (id == 1) continue;
    ASSERT_TRUE(row->lockIcon && row->lockIcon->visible());
    const Rect lock = row->lockIcon->getBounds(view.get());
    EXPECT_NEAR(lock.x + lock.width / 2, box.right(), 1);
    EXPECT_NEAR(lock.y + lock.height / 2, box.y, 1);
  }
  EXPECT_NEAR(boxes[2].x - boxes[1].right(), 15, 1);
  EXPECT_NEAR(boxes[3].y - boxes[1].bottom(), 15, 1);
}

TEST_F(SeaWindows, BackOnTheEquippedGunItsOwnValuesHoldAgain) {
  const auto view = open(make<GunView>(900, 580));
  // Works out the equipped gun's values once, to have something to compare with after the way
  // there and back.
  model_->updateAttack();
  const double own = model_->attack();
  // Another gun is shown, and the model works out its values, as the reply to an upgrade of that gun does.
  view->gunListScroller->list()->setSelectedIndex(1);
  model_->updateAttack();
  ASSERT_NE(model_->attack(), own);
  view->gunListScroller->list()->setSelectedIndex(0);
  EXPECT_EQ(model_->curGun, model_->guns[0]);
  EXPECT_EQ(model_->attack(), own);
}

// Gains are given relative to level 1: with 5 there, a record of 12 gives (12 - 5) / 5 = 140 %.
// The size of the difference counts, not its sign. The score is not compared but read in tenths of
// a percent, so 15 is 1.5 %. A base of none gives 0 % rather than a division by zero, and a field
// that the record lacks gives an empty text.
TEST_F(SeaWindows, LevelWindowMeasuresAgainstLevelOne) {
  const Value first = SeaConfig::seaLevelCfgs.at(1);
  const Value record = Value::map({{"money", 12}, {"getExp", 6}, {"score", 15}, {"coupon", 3}});
  EXPECT_EQ(GameLevelView::bonusText("money", record, first), "金币获得 + 140%");
  EXPECT_EQ(GameLevelView::bonusText("getExp", record, first), "经验获得 + 50%");  // Below level 1: still positive.
  EXPECT_EQ(GameLevelView::bonusText("score", record, first), "得分加成 + 1.5%");
  EXPECT_EQ(GameLevelView::bonusText("coupon", record, first), "点券获得 + 0%");  // Level 1 has none.
  EXPECT_EQ(GameLevelView::bonusText("openGunLevel", record, first), "");
  // The frames do not follow the levels evenly, and a level beyond 10 keeps the frame of 10.
  for (const auto& [level, frame] :
       std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {5, 3}, {6, 5}, {8, 7}, {10, 9}, {12, 9}})
    EXPECT_EQ(GameLevelView::difficultyFrame(level), frame) << level;

  // Level 12 is shown as 10, the highest there is.
  const auto view = open(make<GameLevelView>(620, 400, 12));
  EXPECT_EQ(view->levelLabel->text(), Consts::COPYRIGHT_VERSION ? "等级:10" : "Lv.10");
  EXPECT_EQ(view->panels.size(), 6u);
  EXPECT_EQ(view->tipLabel->text(), "权限：可开启 6级 捕鱼枪");
  EXPECT_TRUE(view->openBtn->visible());
  play("shot level");
}

// Each refusal is shown by the window itself, and the model is not busy afterwards: no command
// went out. With nothing selected, equipping asks for a choice first.
TEST_F(SeaWindows, GemWindowRefusesBeforeItSends) {
  const auto view = open(make<GemView>(app(), 850, 530));
  play("shot gem\ntap equipBtn\nuntil \"请先选择宝石!\"");
  // Slot 1 holds a gem of kind 1 already, at another level.
  view->gemList->list()->setSelectedIndex(0);
  ASSERT_EQ(model_->curGem->id(), 1);
  play("tap equipBtn\nuntil \"您已装备了此种属性的宝石!\"");
  EXPECT_FALSE(model_->busy());
  // At sea level 3 the third slot can be opened while the fourth still asks for level 6. The first
  // two show the other states: a gem that can be taken out, and an empty place that can be
  // clicked.
  play("tap slot4\nuntil \"鱼塘需要达到6级才能开启!\"");
  EXPECT_TRUE(view->slots[2]->canUnlock());
  EXPECT_FALSE(view->slots[3]->canUnlock());
  EXPECT_EQ(view->slots[3]->label->text(), Consts::COPYRIGHT_VERSION ? "等级:6" : "Lv.6");
  EXPECT_TRUE(view->slots[1]->canClick());
  EXPECT_TRUE(view->slots[0]->canUnEqui());

  // An exhausted entry stays selected with a bare frame; composing it shows none of five.
  const Ref<GemVO> last = model_->gems[1].as<GemVO>();
  last->num = 0;
  view->gemList->list()->setSelectedIndex(1);
  EXPECT_EQ(view->curGemItem->data(), last);
  EXPECT_FALSE(view->curGemItem->icon);
  play("tap equipBtn\nuntil \"请先选择宝石!\"");
  // The dialog is made but not opened; its contents are there from the start. Composing takes five
  // gems, hence 0/5.
  const auto compose = make<CompositionDialog>(view->curGemItem);
  EXPECT_EQ(compose->numLabel->text(), "0/5");
  EXPECT_FALSE(compose->curGemIcon);
}

TEST_F(SeaWindows, SlotDialogChargesTheSlotThatOpens) {
  // Two slots are open; whichever locked slot is tapped, the third opens, for its 800 shells.
  auto slot = make<SlotGemItem>(5, model_);
  // The price passed in is 0 and is not used for a slot: the dialog works out the 800 itself from
  // the slots already open.
  const auto dialog =
      open(make<SeaCommonCostDialog>(SeaCommonCostDialog::OPEN_GEM, " 您确定要开启此宝石栏吗?", 0, slot));
  EXPECT_EQ(dialog->costValue, 800);
  EXPECT_EQ(dialog->costType, 0);
  EXPECT_EQ(dialog->tipLabel->text(), " 您确定要开启此宝石栏吗?");
  play("shot cost");
}

// A slot that opens is empty when its sparkle ends; a gem that comes before that stays in it.
TEST_F(SeaWindows, AnOpeningSlotKeepsAGemThatComesFirst) {
  // The fourth slot needs level 6, and the second half of the test opens it.
  model_->seaLevel = 6;
  const auto view = open(make<GemView>(app(), 850, 530));
  const auto slot = find("GemView/slot3").as<SlotGemItem>();
  ASSERT_TRUE(slot);
  ASSERT_TRUE(slot->canUnlock());
  // A new entry in gemSlots alone changes nothing on the screen; updateSlots() makes the view
  // notice it and start the opening.
  model_->gemSlots.push_back(Slot{.stone = Stone{}});
  model_->updateSlots();
  play("wait 850");  // The lock has shaken, and the sparkle plays.
  // shaking() covers the whole opening, the sparkle after the lock included, and the level's label
  // is already gone by then.
  EXPECT_TRUE(slot->shaking());
  EXPECT_EQ(slot->label->text(), "");
  // The gem arrives in the middle of the opening. The end of the sparkle must not reset the slot
  // to empty, or the equipped gem would vanish from view.
  model_->gemSlots.back() = Slot{.stone = Stone{.stoneId = 4, .level = 1, .num = 1}};
  model_->updateSlots();
  play("wait 3000");
  EXPECT_FALSE(slot->shaking());
  EXPECT_TRUE(slot->canUnEqui());
  EXPECT_EQ(slot->gem()->id(), 4);
  ASSERT_TRUE(slot->icon);
  EXPECT_NEAR(std::max(slot->icon->width(), slot->icon->height()), 48, 0.01);  // Any gem's picture.

  // Left alone, the opening ends as an empty slot.
  model_->gemSlots.push_back(Slot{.stone = Stone{}});
  // The model already has the fourth entry here, yet the slot still shows as locked, since its
  // state changes with updateSlots().
  const auto fourth = find("GemView/slot4").as<SlotGemItem>();
  ASSERT_TRUE(fourth);
  ASSERT_TRUE(fourth->canUnlock());
  model_->updateSlots();
  play("wait 850");
  EXPECT_TRUE(fourth->shaking());
  play("wait 3000");
  EXPECT_FALSE(fourth->shaking());
  EXPECT_TRUE(fourth->canClick());
  view->removeFromParent(true);
}

// One event serves both steps. It comes first with a single item for the chosen card, number 2,
// and then with the items for the rest. Cards 1, 3 and 4 take the three items in order, card 5
// gets none, and the button for taking all goes dead.
TEST_F(SeaWindows, ResultCardsTurnInOrder) {
  model_->scoreLevel = 4;
  model_->awads = {{90, 2000, 30}, {6, 0, 800}, {30, 0, 24}};
  auto score = open(make<SeaScoreView>(760, 520));
  model_->paiItems = {{.id = 2000, .type = 90, .num = 50}};
  model_->fanPaiID = 2;
  model_->dispatch(SeaModel::FAN_PAI);
  EXPECT_TRUE(score->cards[2]->hasData);
  EXPECT_TRUE(score->getAllBtn->touchable());
  model_->paiItems = {
      {.id = 1000, .type = 90, .num = 5}, {.id = 0, .type = 6, .num = 500}, {.id = 3, .type = 90, .num = 1}};
  model_->dispatch(SeaModel::FAN_PAI);
  // The other cards turn in order, each taking the next item; the last has none left, and turns all the same.
  EXPECT_TRUE(score->cards[1]->hasData);
  EXPECT_TRUE(score->cards[4]->hasData);
  EXPECT_FALSE(score->cards[5]->hasData);
  EXPECT_FALSE(score->getAllBtn->touchable());
}

// There is little to compare here: the run shows that the windows open one after another on the
// wide screen, and leaves the pictures.
TEST_F(SeaWindows, Screens) { shoot("wide"); }

// The same windows on a 4:3 screen, where the hub has less width for its height. The prefix
// "square" keeps these pictures apart from the wide ones.
class SeaWindowsOn4By3 : public SeaWindows {
 protected:
  SeaWindowsOn4By3() : SeaWindows({.width = 1024, .height = 768}) {}
};

TEST_F(SeaWindowsOn4By3, Screens) { shoot("square"); }

}  // namespace
}  // namespace tillora
