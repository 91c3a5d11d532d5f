/*
 * Fetches the free equipment of one type, sorts it once and shows it in pages of 21 cells, from
 * which one item is put on a miner. A tap on a cell goes through onTouchEnd to select, which
 * remembers the cell and fills the tip, and putOn then sends the item in that cell. The selection
 * is a cell number and not an item, so itemAt combines it with the current page each time. When
 * the answer arrives, the home data is patched first, then the opener is notified and the panel
 * closes.
 */
#include "game/modules/mainscene/mine/equip/EquipSelectPanel.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/equip/MinerEquipPanel.h"
#include "game/services/resource/NatImage.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// The art is drawn at full size and shown smaller.
constexpr double kViewScale = 0.84;
constexpr int kPictureBox = 60;
constexpr double kTipGap = 6;

int quality(const EquipItem& item) { return MineCfg::getEquipByID(item.id()).value("pinzhi").toInt(); }

}  // namespace

// Keeps the miner's id instead of the record, because putOn and onPutOn look the record up afresh
// when they need it.
EquipSelectPanel::EquipSelectPanel(IFarmApplication& app, Ref<MineModel> mineModel, const MinerRecord& minerData,
                                   int type, Callback<> callBack)
    : app_(app),
      mineModel_(std::move(mineModel)),
      minerId_(minerData.id()),
      type_(type),
      callBack_(std::move(callBack)) {}

// The first key that differs decides, so with equal lock and quality a four-star item of level 5
// stands before a three-star one of level 9. Two items equal in all keys compare false both ways,
// as the standard sort requires.
bool EquipSelectPanel::sortEquipFun(const EquipItem& a, const EquipItem& b) {
  if (a.lockStatus() != b.lockStatus()) return a.lockStatus() == 1;
  if (quality(a) != quality(b)) return quality(a) > quality(b);
  if (a.star() != b.star()) return a.star() > b.star();
  if (a.lv() != b.lv()) return a.lv() > b.lv();
  return a.id() > b.id();
}

// Quality 1 shares black with numbers outside the table, including the 0 of an item without a
// quality.
uint32_t EquipSelectPanel::qualityColour(int pinzhi) {
  switch (pinzhi) {
    case 2: return 0x66CC00;
    case 3: return 0x0066CC;
    case 4: return 0xFF00FF;
    case 5: return 0xFF9900;
    default: return 0x000000;
  }
}

std::string EquipSelectPanel::tipText(const EquipItem& item) {
  static constexpr const char* kNames[] = {"职级", "寻宝", "体力", "效率", "负重",
                                           "暴击", "命中", "闪避", "韧性", "治疗"};
  std::string text;
  // An item without attributes gives an empty tip text.
  const auto attrs = MineCfg::getEquipAttr(item.id(), item.lv(), item.star());
  if (!attrs) return text;
  for (const MineCfg::EquipAttr& attr : *attrs) {
    // The type indexes kNames at type - 1, so anything outside 1 to 10 would read past the array.
    if (attr.attrType < 1 || attr.attrType > 10) continue;
    if (!text.empty()) text += "\n";
    // Types 6 to 9 are held in tenths of a percent: type 6 with value 25 reads "暴击:2.5%", while
    // type 5 with value 25 reads "负重:25".
    const bool percent = attr.attrType >= 6 && attr.attrType <= 9;
    text += std::string(kNames[attr.attrType - 1]) + ":" +
            (percent ? toFixed(attr.value / 10.0, 1) + "%" : toText(attr.value));
  }
  return text;
}

void EquipSelectPanel::init() {
  MineViewBase::init();
  view_ = addChild(art::clip("EquipSelectView"));
  view_->setScale(kViewScale);
  for (const char* name : {"closeBt", "upBt", "downBt", "tipMc", "selMc/zhuangbeiBt"}) initBtn(&view_->child(name));
  for (int i = 0; i < PAGE_SIZE; ++i) initBtn(&view_->child("item_" + toText(i)));
  // The list is taken and sorted once, so it does not follow later changes of the home data while
  // the panel is open.
  list_ = mineModel_->getEquipListByType(type_);
  std::stable_sort(list_.begin(), list_.end(), sortEquipFun);
  // Rounds up, so 22 items give (22 + 20) / 21 = 2 pages. An empty list still counts as one page,
  // and the page text reads "1 / 1".
  pageCount_ = std::max(1, static_cast<int>((list_.size() + PAGE_SIZE - 1) / PAGE_SIZE));
  drawPage();
}

// The cell is relative to the shown page: cell 4 of page_ 2 is list index 46. Past the end of the
// list an empty item comes back, which the callers test for.
EquipItem EquipSelectPanel::itemAt(int cell) const {
  const size_t index = static_cast<size_t>(page_ * PAGE_SIZE + cell);
  return index < list_.size() ? list_[index] : EquipItem();
}

void EquipSelectPanel::drawPage() {
  for (int i = 0; i < PAGE_SIZE; ++i) {
    auto& cell = view_->child<Container>("item_" + toText(i));
    const EquipItem item = itemAt(i);
    const Xml cfg = item ? MineCfg::getEquipByID(item.id()) : Xml();
    auto& icon = cell.child<Container>("icon");
    icon.removeChildren(true);
    // An empty cell stays on screen, so each of its parts is reset; otherwise the last page would
    // still show items of the page before it.
    if (!item) {
      cell.clip("bgMc").gotoAndStop(1);
      cell.text("lvTxt").setText("");
      cell.text("nameTxt").setText("");
      cell.clip("starMc").gotoAndStop(1);
      cell.child("lockMc").setVisible(false);
      continue;
    }
    const int pinzhi = cfg.value("pinzhi").toInt();
    // Frame 1 is the background of an empty cell, so quality 1 starts at frame 2. The tip has no
    // empty state and uses the quality itself as its frame, with 1 as the lowest.
    cell.clip("bgMc").gotoAndStop(pinzhi + 1);
    if (cfg) {
      auto picture = make<NatImage>(&app_);
      picture->setLink(cfg.attribute("url"), kPictureBox, kPictureBox);
      icon.addChild(picture);
    }
    // Level 0 is left blank.
    cell.text("lvTxt").setText(item.lv() > 0 ? toText(item.lv()) + "级" : std::string());
    cell.text("nameTxt").setText(cfg.attribute("name"));
    cell.text("nameTxt").setTextColor(qualityColour(pinzhi));
    cell.clip("starMc").gotoAndStop(item.star() + 1);
    cell.child("lockMc").setVisible(item.lockStatus() != 0);
  }
  view_->text("pageTxt").setText(toText(page_ + 1) + " / " + toText(pageCount_));
}

// Tapping an empty cell clears the mark and the tip and sets the selection back to cell 0.
void EquipSelectPanel::select(int cell) {
  auto& mark = view_->child("selMc");
  auto& tip = view_->child<Container>("tipMc");
  const EquipItem item = itemAt(cell);
  if (!item) {
    mark.setVisible(false);
    tip.setVisible(false);
    selected_ = 0;
    return;
  }
  selected_ = cell;
  const DisplayObject& at = view_->child("item_" + toText(cell));
  mark.setPosition(at.x(), at.y());
  mark.setVisible(true);
  const Xml cfg = MineCfg::getEquipByID(item.id());
  tip.text("nameTxt").setText(cfg.attribute("name"));
  tip.clip("bgMc").gotoAndStop(std::max(1, cfg.value("pinzhi").toInt()));
  tip.clip("starMc").gotoAndStop(item.star() + 1);
  tip.text("attrTxt").setText(tipText(item));
  const double cellWidth = at.width();
  // The tip opens to the right of columns 0 to 3 and to the left of columns 4 to 6, over the grid
  // instead of past its edge. Cell 11 is in column 11 % 7 = 4, so it opens left; a cell at x 100
  // and 70 wide in column 1 puts the tip at 176.
  const double x = cell % COLUMNS <= 3 ? at.x() + cellWidth + kTipGap : at.x() - tip.width() - kTipGap;
  tip.setPosition(x, mark.y());
  tip.setVisible(true);
}

void EquipSelectPanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Its buttons hold named parts; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  const std::string name = button->name();
  if (name == "closeBt") return closePanel();
  if (name == "upBt" || name == "downBt") {
    // The page is redrawn only if turnPage returns true.
    if (!MinerEquipPanel::turnPage(name, page_, pageCount_)) return;
    return drawPage();
  }
  // Hides just the tip; the mark and the selected cell stay, so the item can still be put on.
  if (name == "tipMc") return view_->child("tipMc").setVisible(false);
  if (name == "zhuangbeiBt") return putOn();
  // The cell number follows the five characters of the prefix: "item_12" selects cell 12.
  if (name.starts_with("item_")) select(Value(name.substr(5)).toInt());
}

void EquipSelectPanel::putOn() {
  const EquipItem item = itemAt(selected_);
  const MinerRecord miner = mineModel_->getMinerInfo(minerId_);
  // Nothing is sent when the selected cell is empty or the miner is no longer in the home data.
  if (!item || !miner) return;
  mineModel_->chuanTuoRequest(1, item, miner, strong(this, &EquipSelectPanel::onPutOn));
}

void EquipSelectPanel::onPutOn(const Value& answer, const EquipItem& item, const MinerRecord&) {
  // The reload may have replaced the records meanwhile: patch the ones that the home data holds now.
  const MinerRecord miner = mineModel_->getMinerInfo(minerId_);
  // If the miner is gone there is nothing to patch, but the opener is still notified and the panel
  // still closes.
  if (miner) {
    mineModel_->minerAddEquip(miner, item.idx());
    MinerEquipPanel::takeAnswerAttrs(miner, answer);
  }
  // Runs after the patch, so the opener can redraw from home data that already holds the new item.
  notify(callBack_);
  closePanel();
}

}  // namespace tillora
