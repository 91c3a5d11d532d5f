/*
 * Trains miners with tool books and combines books into higher ones, in two pop-ups that share one
 * way of listing the books. Each pop-up owns a shelf whose pager callback records which book a
 * cell holds, and a single click listener turns the clicked cell back into that book id. Counts
 * and ingots are read from the shared mine model, so after a server answer the rows, counts and
 * pages are redrawn from it. When the combine pop-up closes after a success, it makes a training
 * pop-up still on stage rebuild its own shelf.
 */
#include "game/modules/mainscene/mine/popups/worker/WorkerLevelUpPanel.h"

#include <algorithm>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/modules/common/DynamicNativeIcon.h"
#include "game/modules/mainscene/mine/MineConsts.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/services/resource/NatImage.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/StyleUtil.h"
#include "game/widgets/NMXPage.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kBookIcon = 70;
constexpr int kMinerBox = 100;
constexpr int kMinerPicture = 150;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr char kBookCell[] = "bookCell";

// The nearest of the target and its parents that has one of the names, or that is a book cell.
Ref<DisplayObject> clicked(const Event& click, std::initializer_list<std::string_view> names) {
  // A target that is no display object makes the cast null, so the loop is skipped and the result
  // is empty, just as when the walk passes the topmost parent.
  for (DisplayObject* at = dynamic_cast<DisplayObject*>(click.target().get()); at; at = at->parent()) {
    // Cells are recognised here for both pop-ups, so callers list just their buttons.
    if (at->name() == kBookCell) return Ref<DisplayObject>(at);
    for (const std::string_view name : names) {
      if (at->name() == name) return Ref<DisplayObject>(at);
    }
  }
  return {};
}

// The holder is emptied first, so a new choice replaces the old icon instead of covering it; an id
// of 0 leaves it empty.
void putIcon(Container& holder, int bookId) {
  holder.removeChildren(true);
  if (bookId > 0) holder.addChild(make<DynamicNativeIcon>(99, bookId, kBookIcon));
}

}  // namespace

// ---- The book pager.

std::vector<int> ToolBookShelf::bookIds(const MineModel& model) {
  std::vector<int> ids;
  for (const Value& entry : model._homeData.rep().values()) {
    const int id = entry["id"].toInt();
    // A book counts as a tool book when its configured experience is above 0. Entries with a count
    // of 0 are skipped, which is why a rebuild makes a used-up book disappear.
    if (entry["num"].toInt() > 0 && MineCfg::getExpBookAddExp(id) > 0) ids.push_back(id);
  }
  return ids;
}

// May be called again at any time, but `model` and `owner` are bound into the cell callback by the
// first call; later calls take just the ids from `model`. The shelf must be a member of `owner`,
// because the callback uses the shelf through a bare `this`.
void ToolBookShelf::build(Sprite& skin, const MineModel& model, Ref<Object> owner) {
  const std::vector<int> ids = bookIds(model);
  skin.child("noTipsT").setVisible(ids.empty());
  Value entries = Value::list();
  for (const int id : ids) entries.push(id);
  if (pager_) {
    // Emptied before the refresh, since the cell callback writes the new pairs into this map;
    // clearing afterwards would lose them.
    cells_.clear();
    pager_->refresh(entries);
    return;
  }
  pager_ = make<NMXPage>();
  skin.child<Container>("bookListMc").addChild(pager_);
  pager_->initUI({}, {}, &skin.child("leftBtn2"), &skin.child("rightBtn2"));
  // The callback holds its own reference, so the model lives as long as the callback does. The
  // cast is needed because the reference type is not const; the callback just reads counts.
  const Ref<MineModel> held(const_cast<MineModel*>(&model));
  pager_->initData(
      entries, [] { return Ref<Object>(make<Sprite>()); }, 1, COLUMNS, CELL, CELL,
      weak(owner.get(),
           [this, held](const Ref<Object>& item, const Value& entry) {
             auto* cell = dynamic_cast<Sprite*>(item.get());
             if (!cell) return;
             const int id = entry.toInt();
             // A cell can be filled again for another book, so its old content goes first and its
             // map entry below is overwritten.
             cell->removeChildren(true);
             cell->setName(kBookCell);
             cell->setMouseChildren(false);
             // This clip must be the cell's first child: drawCounts finds the count text through
             // child 0.
             const Ref<MovieClip> skin = cell->addChild(art::clip("mine.mineView.CellItem"));
             auto icon = skin->addChild(make<DynamicNativeIcon>(99, id, kBookIcon));
             icon->setPosition(CELL / 2.0, CELL / 2.0);
             TextField& count = skin->text("numT");
             // Adding the text again puts it above the icon that was just added.
             skin->addChild(Ref<TextField>(&count));
             count.setText("x" + toText(held->getItemNum(id)));
             cells_[cell] = id;
           }),
      GAP, GAP);
}

// Changes texts alone and leaves the cells in place. A true result tells the caller that a cell
// now reads x0 and that the pages need a rebuild to drop it.
bool ToolBookShelf::drawCounts(const MineModel& model) {
  bool emptied = false;
  if (!pager_) return emptied;
  for (const Ref<Object>& item : pager_->getItems()) {
    auto* cell = dynamic_cast<Sprite*>(item.get());
    const int id = bookOf(cell);
    // Skips cells that have not been filled with a book. A null cell is covered too, as bookOf
    // finds no entry for it and gives 0.
    if (!cell || id <= 0 || cell->numChildren() == 0) continue;
    const int count = model.getItemNum(id);
    if (count <= 0) emptied = true;
    if (auto* skin = dynamic_cast<MovieClip*>(cell->getChildAt(0).get()))
      skin->text("numT").setText("x" + toText(count));
  }
  return emptied;
}

int ToolBookShelf::bookOf(const DisplayObject* cell) const {
  const auto found = cells_.find(cell);
  return found == cells_.end() ? 0 : found->second;
}

// ---- The training pop-up.

WorkerLevelUpPanel::WorkerLevelUpPanel(int minerId, Weak<MineView> mineView, IFarmApplication& app,
                                       Ref<MineModel> mineModel)
    : NativeFarmPopUp(art::clip("mine.mineView.WorkerLevelUp")),
      minerId_(minerId),
      mineView_(std::move(mineView)),
      app_(app),
      mineModel_(std::move(mineModel)) {}

// Works out the rows from the miner's record, its type's limits and its worn equipment. Both
// drawRows and useBook call it, so what is shown and what is refused rest on the same numbers.
std::array<TrainingRow, 5> WorkerLevelUpPanel::rows(const MineModel& model, const MinerRecord& miner) {
  std::array<TrainingRow, 5> rows{};
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.id());
  // Without a type entry the rows stay all zero. drawRows then writes 0/0(0) and shows the limit
  // label, because 0 < 0 is false.
  if (!type) {
    Debugger::log("tool-book training: miner type " + toText(miner.id()) + " has no entry", LogType::SYSTEM);
    return rows;
  }
  const std::array<double, 10> worn = model.getMinerEquipListAttr(miner);
  struct Source {
    const char* value;
    const char* raise;
    const char* counter;
    int pid;
    int maximum;
    int ceiling;
    int fullScale;
  };
  // The order is fixed by two partners: entry n is paired with worn[n] below, and drawRows puts it
  // into the skin parts numbered n + 1. The pid is separate from that order and matches a row to
  // its books.
  const Source sources[5] = {
      {"pk", "ex_f_rate", "ex3", 3, type->pkMax, type->pkMax_new, MineConsts::PK_LIMIT},
      {"rate", "ex_rate", "ex2", 2, type->treasureMax, type->treasureMax_new, MineConsts::TREASURE_LIMIT},
      {"power", "ex_power", "ex4", 4, type->powerMax, type->powerMax_new, MineConsts::POWER_LIMIT},
      {"v", "ex_v", "ex5", 5, type->eficiencyMax, type->eficiencyMax_new, MineConsts::EFICIENCY_LIMIT},
      {"max_load", "ex_max_load", "ex1", 1, type->loadMax, type->loadMax_new, MineConsts::LOAD_LIMIT}};
  for (size_t n = 0; n < rows.size(); ++n) {
    const Source& source = sources[n];
    TrainingRow& row = rows[n];
    // The record's value includes what the equipment adds, so that part is taken off before
    // rounding down: 57 with 12.5 worn gives 44.5 and shows 44.
    row.trained = toInt(std::floor(miner.num(source.value) - worn[n]));
    row.uncapped = source.maximum + miner.num(source.raise);
    row.ceiling = source.ceiling;
    // With a maximum of 80, a raise of 15 and a ceiling of 90, uncapped is 95 and the cap is 90.
    // The uncapped sum is kept for the check in useBook.
    row.cap = std::min(row.uncapped, row.ceiling);
    row.fullScale = source.fullScale;
    row.experience = miner.num(source.counter);
    row.pid = source.pid;
  }
  return rows;
}

void WorkerLevelUpPanel::onInit() {
  NativeFarmPopUp::onInit();
  Sprite& skin = *view();
  auto& tip = skin.child<Container>("bookTips");
  tip.setVisible(false);
  auto& use = tip.child<Container>("btnUse");
  addButtonMode(use);
  use.setMouseChildren(false);
  for (const char* name : {"btnRule", "btnCompose"}) addButtonMode(skin.child(name));

  // Filling the pager runs showMiner, which overwrites minerId_, so the miner asked for is
  // remembered first.
  const int wanted = minerId_;
  Value miners = Value::list();
  for (const Value& miner : mineModel_->_homeData.miner().values()) miners.push(miner["id"].toInt());
  minerPager_ = make<NMXPage>();
  skin.child<Container>("minerMc").addChild(minerPager_);
  minerPager_->initUI({}, {}, &skin.child("leftBtn"), &skin.child("rightBtn"));
  // One miner fills a page, so drawing a page also selects its miner: the callback ends in
  // showMiner, even when the type has no picture.
  minerPager_->initData(
      miners, [] { return Ref<Object>(make<Sprite>()); }, 1, 1, kMinerBox, kMinerBox,
      weak(this, [this](const Ref<Object>& item, const Value& entry) {
        auto* holder = dynamic_cast<Sprite*>(item.get());
        if (!holder) return;
        holder->removeChildren(true);
        const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(entry.toInt());
        if (type && !type->imgURL.empty()) {
          auto picture = make<NatImage>(&app_);
          picture->setLink(type->imgURL, kMinerPicture, kMinerPicture);
          holder->addChild(picture);
        }
        showMiner(entry.toInt());
      }));
  shelf_.build(skin, *mineModel_, Ref<Object>(this));
  skin.addEventListener(MouseEvent::CLICK, this, &WorkerLevelUpPanel::onClick);
  // Done last, when the pages exist. Pages count from 1, so the miner at index 2 is on page 3; an
  // id that is not in the list leaves the pager where it is.
  if (wanted > 0) {
    const Value list = mineModel_->_homeData.miner();
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i]["id"].toInt() == wanted) minerPager_->setCurrentPage(static_cast<int>(i) + 1);
    }
  }
}

void WorkerLevelUpPanel::showMiner(int minerId) {
  // Stored before the view check, so the choice is kept even when there is nothing to draw on.
  minerId_ = minerId;
  if (!view()) return;
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(minerId);
  view()->text("nameT").setText(type ? type->name : std::string());
  // A miner without a type entry gets an empty name and the first star frame.
  view()->clip("star").gotoAndStop(type ? type->star : 1);
  drawRows();
}

void WorkerLevelUpPanel::drawRows() {
  if (!view()) return;
  const MinerRecord miner = mineModel_->getMinerInfo(minerId_);
  // An unknown miner leaves the rows as they were drawn last.
  if (!miner) return;
  Sprite& skin = *view();
  const std::array<TrainingRow, 5> all = rows(*mineModel_, miner);
  for (int n = 1; n <= 5; ++n) {
    const TrainingRow& row = all[static_cast<size_t>(n - 1)];
    const std::string at = toText(n);
    // Both bars use the same full scale, so the trained part can be compared directly with the cap
    // behind it.
    skin.clip("progress" + at + "/progress1").gotoAndStop(MineConsts::barFrame(row.trained, row.fullScale));
    skin.clip("progress" + at + "/progress2").gotoAndStop(MineConsts::barFrame(row.cap, row.fullScale));
    skin.text("value" + at).setText(toText(row.trained) + "/" + toText(row.cap) + "(" + toText(row.ceiling) + ")");
    // While the cap is below the ceiling the experience bar shows; once they meet, the limit label
    // takes its place. A row with 45 trained, cap 80 and ceiling 90 reads 45/80(90) and stays
    // open.
    const bool open = row.cap < row.ceiling;
    skin.child("exp" + at).setVisible(open);
    skin.child("maxLimitT" + at).setVisible(!open);
    const int frame = MineConsts::barFrame(row.experience, 100);
    skin.clip("exp" + at + "/expBar/progress1").gotoAndStop(frame);
    skin.clip("exp" + at + "/expBar/progress2").gotoAndStop(frame);
    skin.text("exp" + at + "/expT").setText(toText(row.experience) + "/100");
  }
}

void WorkerLevelUpPanel::onRefreshItemPage() {
  if (view()) shelf_.build(*view(), *mineModel_, Ref<Object>(this));
}

// Rewriting the texts is enough while each book shown is still held. When one reaches 0 the shelf
// is rebuilt, so its cell goes away.
void WorkerLevelUpPanel::onUpdateEBookNums() {
  if (shelf_.drawCounts(*mineModel_)) onRefreshItemPage();
}

// The only listener for the skin's clicks. A click that hits no cell or named button closes the
// tip, so tapping beside it dismisses it; the combine button leaves it open.
void WorkerLevelUpPanel::onClick(Event& click) {
  const Ref<DisplayObject> target = clicked(click, {"btnUse", "btnRule", "btnCompose"});
  const std::string name = target ? target->name() : std::string();
  if (name == kBookCell) return selectBook(shelf_.bookOf(target.get()), dynamic_cast<const MouseEvent*>(&click));
  if (name == "btnUse") {
    if (selectedBook_ > 0) useBook();
    return;
  }
  if (name == "btnRule") {
    FarmPopUpManager::showNativePopup(make<WorkerLevelUpRulePanel>(), WorkerLevelUpRulePanel::KEY);
    return hideTip();
  }
  if (name == "btnCompose") {
    return FarmPopUpManager::showNativePopup(make<ExpBookComposePanel>(app_, mineModel_), ExpBookComposePanel::KEY);
  }
  hideTip();
}

void WorkerLevelUpPanel::selectBook(int bookId, const MouseEvent* at) {
  const Xml book = MineCfg::getItemCfg(bookId);
  // An id without an entry changes nothing, so the earlier selection and its tip stay.
  if (!book || !view()) return;
  selectedBook_ = bookId;
  Sprite& skin = *view();
  const Ref<DisplayObject> tip(&skin.child("bookTips"));
  // Added again to lie above everything else in the skin; this comes before placing and showing
  // it.
  skin.addChild(tip);
  // The tip opens at the tap, as far into the screen as it needs.
  if (at) placeOnScreen(*tip, at->positionIn(skin));
  tip->setVisible(true);
  skin.text("bookTips/tipsT").setText(book.attribute("name") + "\n" + book.attribute("tips"));
}

// Hides the tip but keeps selectedBook_, which the answer handler in useBook still reads.
void WorkerLevelUpPanel::hideTip() {
  if (view()) view()->child("bookTips").setVisible(false);
}

// Checks on the client in the order stock, miner, ceiling, star, and sends the request when all of
// them pass. Each refusal leaves the model untouched.
void WorkerLevelUpPanel::useBook() {
  const int bookId = selectedBook_;
  if (mineModel_->getItemNum(bookId) <= 0) return app_.showAlert("道具不足。");
  const MinerRecord miner = mineModel_->getMinerInfo(minerId_);
  if (!miner) return;
  const Xml book = MineCfg::getItemCfg(bookId);
  for (const TrainingRow& row : rows(*mineModel_, miner)) {
    // Compares the uncapped sum, so a maximum of 75 with a raise of 15 is refused at a ceiling of
    // 90. Other attributes at their ceiling do not matter, since the pid must match the book's.
    if (row.pid == book.value("pid").toInt() && row.uncapped >= row.ceiling) {
      return app_.showAlert("工人此属性已达强化上限。");
    }
  }
  // The stars must be equal: a book of star 3 is refused for a miner of star 2 and for one of star
  // 4.
  if (book.value("star").toInt() != miner.star()) {
    return app_.showAlert(book.attribute("name") + "只能强化" + toText(book.value("star").toInt()) + "星工人。");
  }
  mineModel_->requestMinerQHLvUp(minerId_, bookId, weak(this, [this] {
                                   drawRows();
                                   onUpdateEBookNums();
                                   // Looks at the book selected now, which may differ from the one
                                   // sent, because the tip belongs to the current selection.
                                   if (mineModel_->getItemNum(selectedBook_) <= 0) hideTip();
                                 }));
}

void WorkerLevelUpPanel::onCloseHandler() {
  // The scene is held weakly, so closing also works when it is gone or was not given.
  if (const Ref<MineView> scene = mineView_.lock()) scene->showWorkerPanel();
  NativeFarmPopUp::onCloseHandler();
}

// ---- The combine pop-up.

ExpBookComposePanel::ExpBookComposePanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : NativeFarmPopUp(art::clip("mine.mineView.WndExpBookCompose")), app_(app), mineModel_(std::move(mineModel)) {}

// Finds the first configured item with the same pid and a star one higher: a book of pid 4 and
// star 2 leads to pid 4 and star 3. The top star has no such item and gives 0.
int ExpBookComposePanel::getComposeItemId(int srcItemId) {
  const Xml source = MineCfg::getItemCfg(srcItemId);
  if (!source) return 0;
  for (const Xml& item : MineCfg::mineCfg().child("items").children("item")) {
    if (item.value("pid").toInt() == source.value("pid").toInt() &&
        item.value("star").toInt() == source.value("star").toInt() + 1) {
      return item.value("id").toInt();
    }
  }
  return 0;
}

void ExpBookComposePanel::onInit() {
  NativeFarmPopUp::onInit();
  Sprite& skin = *view();
  shelf_.build(skin, *mineModel_, Ref<Object>(this));
  addButtonMode(skin.child("btnCompose"));
  skin.addEventListener(MouseEvent::CLICK, this, &ExpBookComposePanel::onClick);
  // Nothing is chosen yet, so this blanks the labels and disables the button.
  onUpdateItemNums();
}

void ExpBookComposePanel::onClick(Event& click) {
  const Ref<DisplayObject> target = clicked(click, {"btnCompose"});
  if (!target) return;
  if (target->name() == kBookCell) return chooseSource(shelf_.bookOf(target.get()));
  compose();
}

// Sets source_ and target_ together, after both are known. A refused book therefore leaves the
// previous pair whole, and choosing the same book again just refreshes the numbers.
void ExpBookComposePanel::chooseSource(int bookId) {
  if (!MineCfg::getItemCfg(bookId)) return;
  if (bookId == source_) return onUpdateItemNums();
  const int made = getComposeItemId(bookId);
  if (made == 0) return app_.showAlert("此工具书已达最高星级。");
  source_ = bookId;
  target_ = made;
  putIcon(view()->child<Container>("icon1Mc"), source_);
  putIcon(view()->child<Container>("icon2Mc"), target_);
  onUpdateItemNums();
}

void ExpBookComposePanel::onUpdateItemNums() {
  if (!view()) return;
  Sprite& skin = *view();
  // The ingots held are shown even when no book is chosen.
  skin.text("mkdT").setText("x" + toText(mineModel_->getHomeKd()));
  const bool chosen = source_ > 0 && target_ > 0;
  skin.child("kdIcon").setVisible(chosen);
  const Ref<DisplayObject> button(&skin.child("btnCompose"));
  if (!chosen) {
    for (const char* name : {"kdT", "numT1", "numT2", "nameT1", "nameT2"}) skin.text(name).setText("");
    StyleUtil::disable(button);
    return;
  }
  skin.text("kdT").setText("x" + toText(MineCfg::getEBookComposeNeedKd()));
  skin.text("nameT1").setText(MineCfg::getItemCfg(source_).attribute("name"));
  skin.text("nameT2").setText(MineCfg::getItemCfg(target_).attribute("name"));
  TextField& need = skin.text("numT1");
  need.setText("x" + toText(COM_NEED_CNT));
  // Too few books turn the number red but leave the button enabled; compose then explains the
  // refusal.
  need.setTextColor(mineModel_->getItemNum(source_) >= COM_NEED_CNT ? kWhite : kRed);
  skin.text("numT2").setText("x1");
  StyleUtil::enabled(button);
}

void ExpBookComposePanel::onUpdateListItemNums() { shelf_.drawCounts(*mineModel_); }

// Repeats the checks on books and ingots at the moment of the click. Nothing is deducted here; the
// model changes when the server has confirmed.
void ExpBookComposePanel::compose() {
  if (source_ <= 0 || target_ <= 0) return;
  if (mineModel_->getItemNum(source_) < COM_NEED_CNT) {
    return app_.showAlert("3本完全相同的工具书可以合成更高星级的工具书哦。");
  }
  const int price = MineCfg::getEBookComposeNeedKd();
  if (mineModel_->getHomeKd() < price) return app_.showAlert("合成需消耗矿锭x" + toText(price) + "。");
  // The books taken are those of the choice sent, whatever is chosen before the answer.
  const int source = source_;
  // The handler holds the panel itself, so a confirmed combination reaches the model even if the
  // pop-up was closed in the meantime.
  app_.request(RequestRefs::CMD_MINE_ACT, {}, {{"act", "hcbook"}, {"eid", toText(target_)}},
               strong(this, [this, source](const RequestResultEvent& answer) {
                 // An answer without "ecode" counts as a failure instead of being read as code 0.
                 if (answer.data.has("ecode") && answer.ecode() == 0) return onComposed(answer.data, source);
                 app_.showAlert("网络繁忙，请稍候再试。");
               }));
}

void ExpBookComposePanel::onComposed(const Value& answer, int source) {
  refresh_ = true;
  mineModel_->updateItemNum(source, -COM_NEED_CNT);
  const int sourceLeft = mineModel_->getItemNum(source);
  const int made = answer["book_id"].toInt();
  // Read before the new book is added, because a count of 0 here means that the shelf has no cell
  // for it yet.
  const int madeBefore = mineModel_->getItemNum(made);
  // The server's total replaces the local one; the price is not subtracted here. It is stored
  // before the event goes out, so listeners that read the model find the new amount.
  mineModel_->_homeData.set("kd", answer["kd"].toInt());
  if (made > 0) {
    mineModel_->updateItemNum(made, 1);
  } else {
    Debugger::log("tool-book combining: the answer names no book", LogType::SYSTEM);
  }
  onUpdateItemNums();
  app_.dispatch(MineView::REFRESH_KD);
  app_.showAlert("合成成功。");
  if (!view()) return;
  // The set of cells changes when the source runs out or the made book is new. With 3 held, 0 are
  // left and the shelf is rebuilt; with 5 held and 2 of the made book, rewriting the counts is
  // enough.
  if (sourceLeft == 0 || madeBefore == 0) {
    shelf_.build(*view(), *mineModel_, Ref<Object>(this));
  } else {
    onUpdateListItemNums();
  }
}

void ExpBookComposePanel::onCloseHandler() {
  // The training pop-up has a shelf of its own that still shows the old books. It is rebuilt just
  // when something was combined and the pop-up is still on stage.
  if (refresh_) {
    const Ref<NativeFarmPopUp> training = FarmPopUpManager::getPopUp(WorkerLevelUpPanel::KEY);
    if (auto* panel = dynamic_cast<WorkerLevelUpPanel*>(training.get()); panel && panel->view() && panel->stage()) {
      panel->onRefreshItemPage();
    }
  }
  NativeFarmPopUp::onCloseHandler();
}

// ---- The rule sheet.

WorkerLevelUpRulePanel::WorkerLevelUpRulePanel() : NativeFarmPopUp(art::clip("mine.mineView.WorkerLevelUpRule")) {}

}  // namespace tillora
