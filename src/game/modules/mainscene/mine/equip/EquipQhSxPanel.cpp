/*
 * Shows the equipment slots of one miner and upgrades the item in the chosen one, by level or by
 * star. The state is a miner id, a page, a cell and a tab; every tap changes some of it and then
 * redraws the parts that depend on it. Items are looked up from the model on each draw and not
 * held, so a redraw shows what the model has now. An upgrade is checked locally, sent, and on its
 * answer booked into the model before everything is drawn again.
 */
#include "game/modules/mainscene/mine/equip/EquipQhSxPanel.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/equip/EquipSelectPanel.h"
#include "game/modules/mainscene/mine/equip/MinerEquipPanel.h"
#include "game/modules/mainscene/mine/kit/MinePictures.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "game/services/resource/NatImage.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// The art is drawn at full size and shown smaller.
constexpr double kViewScale = 0.76;
constexpr int kCellBox = 50;
constexpr int kBigBox = 160;
constexpr int kHeadBox = 50;
constexpr int kPages = 2;
// Each tab has four attribute rows, row_0 to row_3; attributes beyond the fourth are not drawn.
constexpr int kRows = 4;

std::string shown(int value, int valueType) { return MinerEquipPanel::attrValueText(value, valueType); }

// An empty result means that the material has no tip, and the star page then registers none.
std::string materialTip(int id) {
  if (id == 1) return "蓝晶碎片：\n可通过装备精炼获得";
  if (id == 2) return "紫晶石：\n可通过装备精炼获得";
  return {};
}

}  // namespace

// ---- The star-up result.

void StarUpPanel::init() {
  MineViewBase::init();
  view_ = addChild(art::clip("StarUpView"));
  // Holds the animation at its start until setPanel() has filled in the numbers.
  view_->gotoAndStop(1);
  initBtn(&view_->child("yesBt"));
}

// Needs the view made by init(), so the window has to be shown before this is called. Frame 1
// stands for zero stars: a rise from 2 to 3 uses frames 3 and 4. Playing starts last, with texts
// and stars already set.
void StarUpPanel::setPanel(int aStar, int bStar) {
  view_->text("aTxt").setText(toText(aStar) + "星");
  view_->text("bTxt").setText(toText(bStar) + "星");
  view_->clip("aStarMc").gotoAndStop(aStar + 1);
  view_->clip("bStarMc").gotoAndStop(bStar + 1);
  view_->gotoAndPlay(1);
}

void StarUpPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  if (button->name() == "yesBt") closePanel();
}

// ---- The panel.

EquipQhSxPanel::EquipQhSxPanel(IFarmApplication& app, Ref<MineModel> mineModel, int _minerListSel, int initItemIndex,
                               Callback<> _closeCallBack)
    : app_(app), mineModel_(std::move(mineModel)), closeCallBack_(std::move(_closeCallBack)) {
  // The caller passes a position in the miner list, which is turned into an id here; from then on
  // the panel goes by the id. A position outside the list leaves minerId_ at its initial value.
  const Value miners = mineModel_->_homeData.miner();
  if (_minerListSel >= 0 && static_cast<size_t>(_minerListSel) < miners.size()) {
    minerId_ = MinerRecord(miners[static_cast<size_t>(_minerListSel)]).id();
  }
  // Splits a slot number into page and cell, after forcing it into the valid range. With three
  // cells to a page, for example, slot 4 would be cell 1 of page 1.
  const int slot = std::clamp(initItemIndex, 0, MinerEquipPanel::SLOTS - 1);
  page_ = slot / CELLS;
  cell_ = slot % CELLS;
}

void EquipQhSxPanel::init() {
  MineViewBase::init();
  view_ = addChild(art::clip("EquipQhSxView"));
  view_->setScale(kViewScale);
  // Read once, so the number of open slots stays the same for as long as the panel lives.
  openCount_ = MinerEquipPanel::equipOpenCount();
  // Entries with a slash are paths into the two tab pages; onTouchEnd() compares only the last
  // part, the button's own name.
  for (const char* name : {"closeBt", "qhPageBt", "sxPageBt", "up0Bt", "down0Bt", "up1Bt", "down1Bt", "up2Bt",
                           "down2Bt", "tuoBt", "qhPage/qiangHuaBt", "sxPage/shengXingBt"}) {
    initBtn(&view_->child(name));
  }
  for (int c = 0; c < CELLS; ++c) initBtn(&view_->child("item_" + toText(c)));
  // The home position of the first material must be noted before drawAll(), because the star page
  // shifts this cell and measures every shift from here.
  mat0X_ = view_->child("sxPage/mat_0").x();
  drawAll();
}

// The tips are registered with the application and not with this panel, so both groups have to be
// dropped when it goes.
void EquipQhSxPanel::destory() {
  app_.clearGroupToolTips(QH_TIPS);
  app_.clearGroupToolTips(SX_TIPS);
}

// Looked up anew on each call, so a reload of the model cannot leave the panel with an old record.
MinerRecord EquipQhSxPanel::miner() const { return mineModel_->getMinerInfo(minerId_); }

// A slot past the end of the list is locked and a negative entry is an open slot without an item;
// both give an empty item, which callers must test for.
EquipItem EquipQhSxPanel::selectedItem() const {
  const std::vector<int> slots = MinerEquipPanel::slotItems(miner(), openCount_);
  const int slot = selectedSlot();
  if (slot >= static_cast<int>(slots.size()) || slots[static_cast<size_t>(slot)] < 0) return {};
  return mineModel_->getEquipByIndex(slots[static_cast<size_t>(slot)]);
}

// The full redraw, needed when the miner or the equipment has changed. Taps that only move the
// mark or switch the tab call the smaller methods.
void EquipQhSxPanel::drawAll() {
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(minerId_);
  putMinePicture(app_, view_->child("headHolder"), type ? type->headURL : std::string(), kHeadBox);
  drawCells();
  drawMark();
  drawTabs();
}

// Each cell is in one of three states: locked, open and empty with the plus sign, or holding an
// item with its picture, level and stars.
void EquipQhSxPanel::drawCells() {
  const std::vector<int> slots = MinerEquipPanel::slotItems(miner(), openCount_);
  for (int c = 0; c < CELLS; ++c) {
    auto& cell = view_->child<Container>("item_" + toText(c));
    const int slot = page_ * CELLS + c;
    const bool open = slot < static_cast<int>(slots.size());
    const EquipItem item = open && slots[static_cast<size_t>(slot)] >= 0
                               ? mineModel_->getEquipByIndex(slots[static_cast<size_t>(slot)])
                               : EquipItem();
    const Xml cfg = item ? MineCfg::getEquipByID(item.id()) : Xml();
    cell.child("lockMc").setVisible(!open);
    cell.child("addMc").setVisible(open && !item);
    // Quality 0 is frame 2, because frame 1 is the background for a cell without a configured
    // item.
    cell.clip("bgMc").gotoAndStop(cfg ? cfg.value("pinzhi").toInt() + 1 : 1);
    putMinePicture(app_, cell.child("icon"), cfg ? cfg.attribute("url") : std::string(), kCellBox);
    cell.text("lvTxt").setText(item && item.lv() > 0 ? toText(item.lv()) + "级" : std::string());
    cell.child("starMc").setVisible(bool(item));
    if (item) cell.clip("starMc").gotoAndStop(item.star() + 1);
  }
}

void EquipQhSxPanel::drawMark() {
  const DisplayObject& at = view_->child("item_" + toText(cell_));
  view_->child("selMc").setPosition(at.x(), at.y());
  const EquipItem item = selectedItem();
  const Xml cfg = item ? MineCfg::getEquipByID(item.id()) : Xml();
  putMinePicture(app_, view_->child("bigHolder"), cfg ? cfg.attribute("url") : std::string(), kBigBox);
  view_->text("nameTxt").setText(cfg ? cfg.attribute("name") : std::string());
}

// Frame 2 marks the chosen tab and frame 1 the other. Without an item in the chosen cell both
// pages are hidden and their contents are left alone.
void EquipQhSxPanel::drawTabs() {
  view_->clip("qhPageBt").gotoAndStop(starTab_ ? 1 : 2);
  view_->clip("sxPageBt").gotoAndStop(starTab_ ? 2 : 1);
  const EquipItem item = selectedItem();
  auto& qhPage = view_->child("qhPage");
  auto& sxPage = view_->child("sxPage");
  qhPage.setVisible(bool(item) && !starTab_);
  sxPage.setVisible(bool(item) && starTab_);
  if (!item) return;
  // Both pages are refreshed, also the one that is not chosen.
  updateQiangHuaPage(item);
  updateShengXingPage(item);
  // The update methods hide their page when the item has no attributes for its level and star.
  // Joining with visible() keeps that decision, where setting the tab state alone would bring the
  // page back.
  qhPage.setVisible(qhPage.visible() && !starTab_);
  sxPage.setVisible(sxPage.visible() && starTab_);
}

// Draws the present value and, if there is a next step, the value after it and the difference: 10
// and 12 give 12 in t1 and 2 in t2. The two lists are matched by position, so they must name the
// attributes in the same order. Without a next list the comparison texts are emptied and the
// arrows hidden.
void EquipQhSxPanel::drawRows(Container& page, const std::vector<MineCfg::EquipAttr>& now,
                              const std::optional<std::vector<MineCfg::EquipAttr>>& next) {
  for (int r = 0; r < kRows; ++r) {
    auto& row = page.child<Container>("row_" + toText(r));
    // Rows left over are emptied as well as hidden, so nothing of an earlier item stays in them.
    if (r >= static_cast<int>(now.size())) {
      row.setVisible(false);
      for (const char* name : {"t0", "t1", "t2"}) row.text(name).setText("");
      continue;
    }
    row.setVisible(true);
    const MineCfg::EquipAttr& attr = now[static_cast<size_t>(r)];
    row.text("t0").setText(MineCfg::getAttrNameByID(attr.attrType) + shown(attr.value, attr.valueType));
    const bool compare = next && r < static_cast<int>(next->size());
    row.child("arrowMc").setVisible(compare);
    row.child("riseMc").setVisible(compare);
    if (compare) {
      const int after = (*next)[static_cast<size_t>(r)].value;
      row.text("t1").setText(shown(after, attr.valueType));
      row.text("t2").setText(shown(after - attr.value, attr.valueType));
    } else {
      row.text("t1").setText("");
      row.text("t2").setText("");
    }
  }
}

void EquipQhSxPanel::updateQiangHuaPage(const EquipItem& item) {
  auto& page = view_->child<Container>("qhPage");
  const auto now = MineCfg::getEquipAttr(item.id(), item.lv(), item.star());
  if (!now) return page.setVisible(false);
  // The highest level is the number of qiangHua entries, which stand for levels 1 upwards. With 20
  // entries, level 19 still shows a step to 20, and level 20 shows the full mark.
  const int top = static_cast<int>(MineCfg::getEquipByID(item.id()).child("qiangHuaList").children("qiangHua").size());
  const int lv = item.lv();
  auto& material = page.child<Container>("matMc");
  page.text("lv0Txt").setText(toText(lv) + "级");
  if (lv + 1 <= top) {
    page.text("lv1Txt").setText(toText(lv + 1) + "级");
    drawRows(page, *now, MineCfg::getEquipAttr(item.id(), lv + 1, item.star()));
    const auto cost = MineCfg::getEquipQiangHuaItem(item.id(), lv + 1);
    material.setVisible(true);
    material.clip("icon").gotoAndStop(1);
    // Only the first material of the cost has a place on this page; a missing or empty cost shows
    // 0.
    material.text("numTxt").setText(cost && !cost->empty() ? cost->front().num : std::string("0"));
    // The page is drawn many times, so the earlier tip is removed before the new one is
    // registered.
    app_.clearGroupToolTips(QH_TIPS);
    app_.registerToolTips(Ref<DisplayObject>(&material), materialTip(1), QH_TIPS);
  } else {
    page.text("lv1Txt").setText("已满级");
    drawRows(page, *now, std::nullopt);
    material.setVisible(false);
  }
  page.text("ownTxt").setText(toText(mineModel_->getEquipSystemItemNumByID(1)));
  page.text("infoTxt").setText("该装备强化上限为" + toText(top) + "级");
}

void EquipQhSxPanel::updateShengXingPage(const EquipItem& item) {
  auto& page = view_->child<Container>("sxPage");
  const auto now = MineCfg::getEquipAttr(item.id(), item.lv(), item.star());
  if (!now) return page.setVisible(false);
  // Unlike the levels, the star entries include zero stars, so the highest star is one less than
  // their number. With 6 entries, star 4 can rise to 5 and star 5 is the end.
  const int stars = static_cast<int>(MineCfg::getEquipByID(item.id()).child("starList").children("star").size());
  const int s = item.star();
  page.clip("star0Mc").gotoAndStop(s + 1);
  app_.clearGroupToolTips(SX_TIPS);
  // Stays empty at the highest star, which hides both material places below.
  std::vector<MineCfg::ItemCount> cost;
  if (s + 1 < stars) {
    page.clip("star1Mc").gotoAndStop(s + 2);
    drawRows(page, *now, MineCfg::getEquipAttr(item.id(), item.lv(), s + 1));
    if (const auto needed = MineCfg::getEquipStarItem(item.id(), s + 1)) cost = *needed;
  } else {
    page.clip("star1Mc").gotoAndStop(1);
    drawRows(page, *now, std::nullopt);
  }
  for (int m = 0; m < 2; ++m) {
    auto& cell = page.child<Container>("mat_" + toText(m));
    auto& icon = page.child<Container>("matIcon_" + toText(m));
    auto& own = page.text("own_" + toText(m));
    const bool shown = m < static_cast<int>(cost.size());
    cell.setVisible(shown);
    icon.setVisible(shown);
    own.setVisible(shown);
    if (!shown) continue;
    const int id = Value(cost[static_cast<size_t>(m)].id).toInt();
    // The icon clip is driven by the material id, held within 1 to 5 so that the frame is in that
    // range for any id.
    cell.clip("icon").gotoAndStop(std::clamp(id, 1, 5));
    cell.text("numTxt").setText(cost[static_cast<size_t>(m)].num);
    icon.clip("icon").gotoAndStop(std::clamp(id, 1, 5));
    own.setText(toText(mineModel_->getEquipSystemItemNumByID(id)));
    if (const std::string tip = materialTip(id); !tip.empty()) {
      app_.registerToolTips(Ref<DisplayObject>(&cell), tip, SX_TIPS);
    }
  }
  // A single material stands in the middle of the two places.
  auto& first = page.child("mat_0");
  // Half the way to the second place: with homes at 100 and 200 the offset is 50, and the single
  // material stands at 150.
  const double offset = cost.size() == 1 ? (page.child("mat_1").x() - mat0X_) / 2 : 0;
  // The shift is taken from the present position, so drawing twice does not move the cell twice:
  // at 150 it comes to 0, and when two materials return it is -50. Icon and owned count move by
  // the same amount and keep their distance to the cell.
  const double moved = mat0X_ + offset - first.x();
  first.setX(first.x() + moved);
  page.child("matIcon_0").setX(page.child("matIcon_0").x() + moved);
  page.child("own_0").setX(page.child("own_0").x() + moved);
}

// ---- Taps.

void EquipQhSxPanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Its buttons hold named parts; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  const std::string name = button->name();
  if (name == "closeBt") {
    // The callback runs before the panel starts to close.
    notify(closeCallBack_);
    return closePanel();
  }
  if (name == "qhPageBt" || name == "sxPageBt") {
    starTab_ = name == "sxPageBt";
    return drawTabs();
  }
  if (name == "up0Bt" || name == "down0Bt") {
    // Going up adds CELLS - 1 instead of taking off 1, which keeps the remainder from turning
    // negative. The mark wraps round within the current page.
    cell_ = (cell_ + (name == "up0Bt" ? CELLS - 1 : 1)) % CELLS;
    drawMark();
    return drawTabs();
  }
  if (name == "up1Bt" || name == "down1Bt") return stepMiner(name == "up1Bt" ? -1 : 1);
  if (name == "up2Bt" || name == "down2Bt") {
    // With two pages, up and down both lead to the other one. The mark returns to the first cell,
    // and the miner's head needs no redraw.
    page_ = (page_ + (name == "up2Bt" ? kPages - 1 : 1)) % kPages;
    cell_ = 0;
    drawCells();
    drawMark();
    return drawTabs();
  }
  if (name == "tuoBt") return tuo();
  if (name == "qiangHuaBt") return qiangHua();
  if (name == "shengXingBt") return shengXing();
  if (name.starts_with("item_")) onCell(Value(name.substr(5)).toInt());
}

// Steps through the miner list as a ring; by is 1 or -1. With three miners, going back from
// position 0 gives (0 - 1 + 3) % 3 = 2. An id no longer in the list counts as position 0. The page
// is kept and only the cell is reset.
void EquipQhSxPanel::stepMiner(int by) {
  const Value miners = mineModel_->_homeData.miner();
  const int count = static_cast<int>(miners.size());
  if (count == 0) return;
  int at = 0;
  for (int i = 0; i < count; ++i) {
    if (MinerRecord(miners[static_cast<size_t>(i)]).id() == minerId_) at = i;
  }
  minerId_ = MinerRecord(miners[static_cast<size_t>((at + by + count) % count)]).id();
  cell_ = 0;
  drawAll();
}

void EquipQhSxPanel::onCell(int c) {
  // Keeps a name with a number outside the cells from selecting anything.
  if (c < 0 || c >= CELLS) return;
  cell_ = c;
  const std::vector<int> slots = MinerEquipPanel::slotItems(miner(), openCount_);
  const int slot = selectedSlot();
  drawMark();
  drawTabs();
  // Only an open slot without an item goes on to the selection window; a tap on a filled or locked
  // one just moves the mark.
  if (slot >= static_cast<int>(slots.size()) || slots[static_cast<size_t>(slot)] >= 0) return;
  selectPanel_ = make<EquipSelectPanel>(app_, mineModel_, miner(), slot, weak(this, [this] { drawAll(); }));
  // The windows close themselves, even when this one has gone meanwhile.
  showMinePopup(app_, selectPanel_);
}

// Repeats the limits shown on the page before sending anything, since the button can be pressed at
// the highest level or without enough material.
void EquipQhSxPanel::qiangHua() {
  // Shared with shengXing(), so a level upgrade and a star upgrade cannot be under way together.
  if (inFlight_) return;
  const EquipItem item = selectedItem();
  const MinerRecord owner = miner();
  if (!item || !owner) return;
  // Costs are stored under the level to be reached: an item at level 4 is charged by the entry for
  // level 5.
  const auto next = MineCfg::getEquipQiangHuaItem(item.id(), item.lv() + 1);
  const int top = static_cast<int>(MineCfg::getEquipByID(item.id()).child("qiangHuaList").children("qiangHua").size());
  if (item.lv() + 1 > top || !next) return app_.showAlert("已强化至最高等级");
  if (!next->empty() &&
      mineModel_->getEquipSystemItemNumByID(Value(next->front().id).toInt()) < Value(next->front().num).toInt()) {
    return app_.showAlert("强化材料不足");
  }
  inFlight_ = true;
  mineModel_->qiangHuaShengXingRequest(1, item, owner,
                                       strong(this, [this](const Value& answer, const EquipItem& sent,
                                                           const MinerRecord&) { onUpgraded(1, answer, sent); }),
                                       strong(this, &EquipQhSxPanel::onFailed));
}

void EquipQhSxPanel::shengXing() {
  if (inFlight_) return;
  const EquipItem item = selectedItem();
  const MinerRecord owner = miner();
  if (!item || !owner) return;
  const int stars = static_cast<int>(MineCfg::getEquipByID(item.id()).child("starList").children("star").size());
  // The same limit as on the star page, where the entries start at zero stars.
  if (item.star() + 1 >= stars) return app_.showAlert("已达到最高星级");
  const auto next = MineCfg::getEquipStarItem(item.id(), item.star() + 1);
  if (next) {
    // Looks at no more than two materials, the number of places the page has for them.
    for (size_t m = 0; m < next->size() && m < 2; ++m) {
      const MineCfg::ItemCount& need = (*next)[m];
      if (mineModel_->getEquipSystemItemNumByID(Value(need.id).toInt()) < Value(need.num).toInt()) {
        return app_.showAlert("升星材料不足");
      }
    }
  }
  inFlight_ = true;
  mineModel_->qiangHuaShengXingRequest(2, item, owner,
                                       strong(this, [this](const Value& answer, const EquipItem& sent,
                                                           const MinerRecord&) { onUpgraded(2, answer, sent); }),
                                       strong(this, &EquipQhSxPanel::onFailed));
}

// Books a successful upgrade, where kind 1 is a level and kind 2 a star. The new level or star is
// the current one plus 1 and the cost comes from the configuration; only the miner's attributes
// are taken from the answer.
void EquipQhSxPanel::onUpgraded(int kind, const Value& answer, const EquipItem& sent) {
  // The records of now: a reload may have come between the press and the answer.
  const EquipItem item = mineModel_->getEquipByIndex(sent.idx());
  const int oldStar = item.star();
  if (item) {
    const int reached = kind == 1 ? item.lv() + 1 : item.star() + 1;
    item.set(kind == 1 ? "lv" : "star", reached);
    // The cost is looked up by the value just reached, the same entry that was checked before
    // sending. If level 5 needs 10 of material 1, its count falls by 10.
    const auto cost =
        kind == 1 ? MineCfg::getEquipQiangHuaItem(item.id(), reached) : MineCfg::getEquipStarItem(item.id(), reached);
    if (cost) {
      for (const MineCfg::ItemCount& need : *cost) {
        mineModel_->addEquipSystemItem(Value(need.id).toInt(), -Value(need.num).toInt());
      }
    }
  }
  if (const MinerRecord owner = mineModel_->getMinerInfo(minerId_)) MinerEquipPanel::takeAnswerAttrs(owner, answer);
  // Drawn after item, materials and attributes are all up to date, so the cells and both pages
  // agree.
  drawAll();
  if (kind == 2 && item) {
    starUp_ = make<StarUpPanel>();
    // Shown first and filled afterwards, because setPanel() writes into the view that init()
    // creates.
    showMinePopup(app_, starUp_);
    starUp_->setPanel(oldStar, oldStar + 1);
  }
  // Cleared last, so no second upgrade can start while this one is being booked.
  inFlight_ = false;
}

// Takes the chosen item off the miner; an empty slot or a missing miner ends it quietly. Nothing
// changes locally until the answer comes.
void EquipQhSxPanel::tuo() {
  const EquipItem item = selectedItem();
  const MinerRecord owner = miner();
  if (!item || !owner) return;
  mineModel_->chuanTuoRequest(2, item, owner,
                              strong(this, [this](const Value& answer, const EquipItem& sent, const MinerRecord&) {
                                onTakenOff(answer, sent);
                              }));
}

// Works with the index of the item that was sent and not with the present selection, which may
// have moved since the press. The miner's attributes then come from the answer, and the redraw
// shows the slot as empty.
void EquipQhSxPanel::onTakenOff(const Value& answer, const EquipItem& sent) {
  if (const MinerRecord owner = mineModel_->getMinerInfo(minerId_)) {
    mineModel_->minerTuoEquip(owner, sent.idx());
    MinerEquipPanel::takeAnswerAttrs(owner, answer);
  }
  drawAll();
}

}  // namespace tillora
