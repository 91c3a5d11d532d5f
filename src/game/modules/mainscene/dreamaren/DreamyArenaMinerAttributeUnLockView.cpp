/*
 * Draws a miner's grid of bonuses, two spirals to a page, and sells the locked cells. `_attr_list`
 * decides which cells are unlocked, and page_ and selected_ decide what is drawn; after a change
 * to any of them, clear() and then refresh() redraw the page. A purchase runs from payWith(),
 * which checks the price and asks for confirmation, through unlock(), which sends the request, to
 * onUnlocked(), which records the cell and takes the price off the local balance.
 */
#include "game/modules/mainscene/dreamaren/DreamyArenaMinerAttributeUnLockView.h"

#include <algorithm>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaMinerAttributeDescribeView.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kGroups = 3;

// Even pages swap neighbours so that a spiral runs on from where the last one ended.
constexpr int kEvenPageOrder[DreamyArenaMinerAttributeUnLockView::CELLS_SHOWN + 1] = {0, 2, 1,  4,  3,  6,  5, 7,
                                                                                      9, 8, 11, 10, 13, 12, 14};

// Configured names hold a backslash and an "n" as two characters, and the fields are filled as
// HTML.
std::string withBreaks(std::string_view showName) { return replaceAll(showName, "\\n", "<br>"); }

// Options count from 1. One that the list lacks gives -1, which payWith() refuses and
// currencyName() turns into an empty text.
int at(const std::vector<std::string>& list, int option) {
  return option >= 1 && option <= static_cast<int>(list.size()) ? Value(list[option - 1]).toInt() : -1;
}

}  // namespace

// Turns position `v` on a page, from 1 to CELLS_SHOWN, into a grid index, also from 1. Page 1 maps
// each position to itself; on page 2, position 1 is cell SPIRAL + 2 and position 2 is cell SPIRAL
// + 1. A turn of the page moves on by one spiral, so the second spiral of a page is numbered as
// the first of the next.
int DreamyArenaMinerAttributeUnLockView::gridIndexAt(int page, int v) {
  return (page - 1) * SPIRAL + (page % 2 == 0 ? kEvenPageOrder[v] : v);
}

std::string DreamyArenaMinerAttributeUnLockView::currencyName(int currency) {
  switch (currency) {
    case 0: return "矿工碎片";
    case 1: return "星钻";
    case 2: return "宝石";
    case 3: return "财宝币";
    default: return "";
  }
}

// Thousandths to percent, without the sign: 125 gives 12.5.
std::string DreamyArenaMinerAttributeUnLockView::perMille(int value) { return toText(value / 10.0); }

void DreamyArenaMinerAttributeUnLockView::init() {
  DreamyArenaViewBase::init();
  initPanel(art::clip("AttributeUnlockView"));
}

void DreamyArenaMinerAttributeUnLockView::show() { DreamyArenaViewBase::show(); }

bool DreamyArenaMinerAttributeUnLockView::isUnlocked(int gridIndex) const {
  for (const Value& entry : _attr_list.values()) {
    if (entry["gridId"].toInt() == gridIndex) return true;
  }
  return false;
}

void DreamyArenaMinerAttributeUnLockView::onInitToStage() {
  // Set before reset(), which reads the grid's length through it.
  model_ = &DreamyArenaModel::getInstance();
  view->child("infoPage").setVisible(false);
  reset();
}

void DreamyArenaMinerAttributeUnLockView::reset() {
  cellCount_ = model_->getAttributeLen(_star);
  // Opens at the spiral being worked on: with SPIRAL cells unlocked that is page 2. drawPage()
  // holds the result to lastPage_ when the whole grid is done.
  page_ = static_cast<int>(_attr_list.size()) / SPIRAL + 1;
  // Stands when no cell is locked; otherwise the loop replaces it with the lowest locked one.
  selected_ = cellCount_;
  for (int g = 1; g <= cellCount_; ++g) {
    if (!isUnlocked(g)) {
      selected_ = g;
      break;
    }
  }
  // A page shows two spirals, so four spirals make three pages. Needed before refresh(), which
  // clamps page_ to it.
  lastPage_ = std::max(cellCount_ / SPIRAL - 1, 1);
  clear();
  refresh();
}

// Blanks each position. drawPage() mostly switches things on, so without this the texts, locks and
// highlight of the previous page would stay.
void DreamyArenaMinerAttributeUnLockView::clear() {
  for (int v = 1; v <= CELLS_SHOWN; ++v) {
    const std::string n = toText(v);
    view->text("attributeT" + n).setHtmlText("");
    view->child("lock" + n + "_1").setVisible(false);
    view->child("lock" + n + "_2").setVisible(false);
    view->clip("attribute" + n).gotoAndStop(1);
    view->child("attributeBtn" + n).setVisible(false);
  }
}

void DreamyArenaMinerAttributeUnLockView::refresh() {
  // Comes first because it settles page_, which drawSelection() uses to find positions, and
  // because it puts the closed lock on each locked cell, which markUnlockable() then swaps.
  drawPage();
  drawSelection();
}

void DreamyArenaMinerAttributeUnLockView::drawPage() {
  clampPage(page_, lastPage_);
  view->text("unlockGroupT1").setText("第" + toText(page_) + "螺旋");
  view->text("unlockGroupT2").setText("第" + toText(page_ + 1) + "螺旋");

  for (int v = 1; v <= CELLS_SHOWN; ++v) {
    const std::string n = toText(v);
    const int g = gridIndexAt(page_, v);
    const Xml cell = model_->getAttributeCfg(_star, g);
    if (cell && isUnlocked(g)) {
      const std::string value = cell.value("valueType").toInt() == 1 ? perMille(cell.value("attrValue").toInt()) + "%"
                                                                     : cell.attribute("attrValue");
      view->text("attributeT" + n).setHtmlText(withBreaks(cell.attribute("showName")) + "+" + value);
      view->child("attributeBtn" + n).setVisible(true);
    } else {
      // Also taken by a position that has no cell in the configuration. Its button stays hidden,
      // so it can't be selected.
      view->child("lock" + n + "_2").setVisible(true);
    }
  }
}

// The reverse of gridIndexAt() for the current page. Gives 0 for a cell on another page, and for a
// selected_ of 0.
int DreamyArenaMinerAttributeUnLockView::positionOf(int gridIndex) const {
  for (int v = 1; v <= CELLS_SHOWN; ++v) {
    if (gridIndexAt(page_, v) == gridIndex) return v;
  }
  return 0;
}

// Swaps the lock picture and shows the button, so that a cell still locked can be selected and
// paid for. Does nothing when the cell is on another page.
void DreamyArenaMinerAttributeUnLockView::markUnlockable(int gridIndex) {
  const int v = positionOf(gridIndex);
  if (v == 0) return;
  const std::string n = toText(v);
  view->child("lock" + n + "_2").setVisible(false);
  view->child("lock" + n + "_1").setVisible(true);
  view->child("attributeBtn" + n).setVisible(true);
}

void DreamyArenaMinerAttributeUnLockView::drawSelection() {
  view->text("attributeMsgT").setHtmlText("");
  view->child("upgradeBtn1").setVisible(false);
  view->child("upgradeBtn2").setVisible(false);

  const int v = positionOf(selected_);
  const Xml cell = model_->getAttributeCfg(_star, selected_);
  // A selection survives a turn of the page, but its highlight, text and upgrade buttons show only
  // while its cell is in view.
  if (v > 0 && cell) {
    view->clip("attribute" + toText(v)).gotoAndStop(2);
    const std::string name = withBreaks(cell.attribute("showName"));
    const std::string text = cell.value("valueType").toInt() == 1
                                 ? "矿工" + name + "增加" + perMille(cell.value("attrValue").toInt()) + "%"
                                 : "矿工" + name + "增加" + cell.attribute("attrValue") + "点";
    view->text("attributeMsgT").setHtmlText(text);
    if (!isUnlocked(selected_)) {
      const std::vector<std::string> tools = split(cell.attribute("unLockToolList"), ",");
      const std::vector<std::string> costs = split(cell.attribute("unLockCost"), ",");
      // The two lists run side by side: tools "0,2" with costs "5,30" offer 5 of currency 0 on the
      // first button and 30 of currency 2 on the second. A missing cost leaves the amount blank.
      for (int option = 1; option <= 2 && option <= static_cast<int>(tools.size()); ++option) {
        auto& button = view->child<Container>("upgradeBtn" + toText(option));
        button.setVisible(true);
        button.text("upgradeT")
            .setText(currencyName(at(tools, option)) + "升级\n" +
                     (option <= static_cast<int>(costs.size()) ? costs[option - 1] : ""));
      }
    }
  }

  // The lowest locked cell of each attributeType, found over the whole grid and not just this
  // page. 0 means that the type has none; element 0 is unused, so that types can serve as indexes.
  std::array<int, kGroups + 1> lowest{};
  for (int t = 1; t <= kGroups; ++t) {
    for (int g = 1; g <= cellCount_; ++g) {
      const Xml candidate = model_->getAttributeCfg(_star, g);
      if (candidate && candidate.value("attributeType").toInt() == t && !isUnlocked(g)) {
        lowest[t] = g;
        break;
      }
    }
  }
  // Types 1 and 2 open up to the next cell of type 3, which waits for those below it. With lowest
  // cells 5, 9 and 7, only 5 is marked; once 5 is bought and the next of type 1 is 8, both 8 and 9
  // lie above 7, and 7 is marked instead.
  for (int t = 1; t <= 2; ++t) {
    if (lowest[t] > 0 && lowest[t] < lowest[3]) markUnlockable(lowest[t]);
  }
  if (lowest[3] > 0 && ((lowest[1] == 0 && lowest[2] == 0) || (lowest[1] > lowest[3] && lowest[2] > lowest[3]))) {
    markUnlockable(lowest[3]);
  }
}

void DreamyArenaMinerAttributeUnLockView::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  const Ref<DisplayObject> target = click.targetObject();
  if (name == "leftBtn" || name == "rightBtn") {
    page_ += name == "leftBtn" ? -1 : 1;
    clear();
    return refresh();
  }
  if (name.starts_with("attributeBtn")) {
    // Skips the 12 letters of "attributeBtn", so "attributeBtn7" gives position 7.
    const int v = Value(name.substr(12)).toInt();
    _exIndex = v;
    const int g = gridIndexAt(page_, v);
    // 0 stands for no selection, and leaves the message and the upgrade buttons empty.
    selected_ = model_->getAttributeCfg(_star, g) ? g : 0;
    clear();
    return refresh();
  }
  if (name == "upgradeBtnMask" && target && target->parent()) {
    // Both upgrade buttons hold a mask of the same name, so the parent tells which was clicked.
    const std::string button = target->parent()->name();
    const int option = button == "upgradeBtn2" ? 2 : 1;
    _exIndex = option;
    return payWith(option);
  }
  if (name == "attributeDescribeBtn") return openSummary();
  if (name == "infoBtn") {
    auto& page = view->child("infoPage");
    return page.setVisible(!page.visible());
  }
  if (name == "infoPageCloseBtn") return view->child("infoPage").setVisible(false);
  DreamyArenaViewBase::onClick(click);
}

// `option` is 1 or 2, the place in the cell's lists of currencies and costs. Stops without a
// message when the cell is missing, already unlocked or has no such option.
void DreamyArenaMinerAttributeUnLockView::payWith(int option) {
  const Xml cell = model_ ? model_->getAttributeCfg(_star, selected_) : Xml();
  if (!cell || isUnlocked(selected_)) return;
  const int currency = at(split(cell.attribute("unLockToolList"), ","), option);
  const int price = at(split(cell.attribute("unLockCost"), ","), option);
  if (currency < 0 || price < 0) return;

  const Ref<MineAPI>& mine = _app.getMineAPI();
  const Ref<MineModel> mineModel = model_->_mineModel;
  switch (currency) {
    case 1:
      if (_app.hostPlayerCash() < price) return _app.showAlert("您的星钻不足，无法购买！");
      // This currency has a confirmation dialog of its own and returns here; the others go on to
      // the shared MineAlert below. For currency 0 the balance isn't checked before asking.
      return _app.showZuanUseConfirmDialog("您确定要花费" + toText(price) + "星钻升级吗？",
                                           weak(this, [this, currency, price] { unlock(currency, price); }));
    case 2:
      if (!mine || mine->getHostBaoShi() < price) return _app.showAlert("您的宝石不足，无法升级！");
      break;
    case 3:
      if (!mineModel || mineModel->_homeData.cb_coin() < price) return _app.showAlert("您的财宝币不足，无法升级！");
      break;
    default: break;
  }
  auto alert = make<MineAlert>();
  alert->setMsg("       您确定要花费" + toText(price) + "个" + currencyName(currency) + "升级吗？");
  alert->setOKCallback(weak(this, [this, currency, price] { unlock(currency, price); }));
  FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
}

void DreamyArenaMinerAttributeUnLockView::unlock(int currency, int price) {
  // Stays set while the request is out; onUnlocked() clears it.
  isRequest = true;
  model_->unLockAttribute(_minerId, selected_, currency,
                          strong(this, [this, currency, price] { onUnlocked(currency, price); }),
                          strong(this, [this](const Value& failure) { onNetFail(failure); }));
}

void DreamyArenaMinerAttributeUnLockView::onUnlocked(int currency, int price) {
  isRequest = false;
  _app.showAlert("升级成功！");
  // The entry carries just the gridId, which is all that isUnlocked() reads.
  _attr_list.push(Value::map({{"gridId", selected_}}));
  const Ref<MineAPI>& mine = _app.getMineAPI();
  // Brings the local figures into line with what was paid. This comes before the check of `view`,
  // so the balance and the unlocked cell are kept even if the panel has gone by the time the
  // answer arrives.
  switch (currency) {
    case 0:
      if (mine) mine->updateWarehouse();
      break;
    case 1: _app.updateHostAccount(0, 0, -price, 0); break;
    case 2:
      if (mine) mine->updateHostInfo(-price, 0);
      break;
    case 3:
      if (const Ref<MineModel>& home = model_->_mineModel) {
        home->_homeData.set("cb_coin", home->_homeData.cb_coin() - price);
      }
      break;
    default: break;
  }
  if (!view) return;
  clear();
  refresh();
}

void DreamyArenaMinerAttributeUnLockView::openSummary() {
  const Value summary = model_->getMinerAttrSummary(_miner);
  // Gives the first entry with this attrId. An empty result means that there is no such bonus,
  // which a value of 0 would not tell.
  auto valueOf = [&summary](int attrId) -> std::optional<double> {
    for (const Value& entry : summary.values()) {
      if (entry["attrId"].toInt() == attrId) return entry["attrValue"].toNumber();
    }
    return std::nullopt;
  };
  Value lines = Value::list();
  // Attribute 1 is added to the base and attribute 3 raises the sum by thousandths: a pk() of 200
  // with bonuses of 50 and 100 gives floor(250 * 1.1) = 275. With neither bonus the line is left
  // out.
  if (valueOf(1) || valueOf(3)) {
    const double total = std::floor((_miner.pk() + valueOf(1).value_or(0)) * (1 + valueOf(3).value_or(0) / 1000));
    lines.push("当前总职级：" + toText(total));
  }
  // The same with attributes 2 and 4: a power() of 80 with only a 4 of 50 gives floor(80 * 1.05) =
  // 84.
  if (valueOf(2) || valueOf(4)) {
    const double total = std::floor((_miner.power() + valueOf(2).value_or(0)) * (1 + valueOf(4).value_or(0) / 1000));
    lines.push("当前总体力：" + toText(total));
  }
  for (const Value& entry : summary.values()) lines.push(entry);
  summary_ = make<DreamyArenaMinerAttributeDescribeView>(_app);
  summary_->_data = lines;
  summary_->show();
}

}  // namespace tillora
