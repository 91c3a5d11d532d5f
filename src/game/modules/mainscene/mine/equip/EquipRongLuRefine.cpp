// The furnace's refine page: the free items by quality, 21 to a page, decomposed into materials, locked and unlocked.
#include <algorithm>
#include <map>

#include "game/app/IFarmApplication.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/modules/common/GroupSelectBoxCtrl.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/equip/EquipRongLuPanel.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "game/services/resource/NatImage.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kPictureBox = 60;

int quality(const EquipItem& item) { return MineCfg::getEquipByID(item.id()).value("pinzhi").toInt(); }

// Writes the idx first and the configuration id second, so idx 17 with id 302 becomes "17_302".
// onRefined reads the idx back from the part before the underscore, so this order must hold.
std::string sentText(const EquipItem& item) { return toText(item.idx()) + "_" + toText(item.id()); }

}  // namespace

std::vector<EquipItem> EquipRongLuPanel::refineEntries() const {
  std::vector<EquipItem> entries;
  for (const EquipItem& item : mineModel_->guoLvEquipList(filter_->ticked())) {
    if (item.useMiner() == 0) entries.push_back(item);
  }
  // Items equal in lock, quality, star, level and id keep the order guoLvEquipList gave them,
  // because the sort is stable.
  std::stable_sort(entries.begin(), entries.end(), [](const EquipItem& a, const EquipItem& b) {
    if ((a.lockStatus() == 1) != (b.lockStatus() == 1)) return a.lockStatus() == 1;
    if (quality(a) != quality(b)) return quality(a) > quality(b);
    if (a.star() != b.star()) return a.star() > b.star();
    if (a.lv() != b.lv()) return a.lv() > b.lv();
    return a.id() > b.id();
  });
  return entries;
}

// The cells must go first: drawRefineCells clears the selection that drawPreview adds up, so after
// a refresh the preview stands at zero. Without a view the call does nothing.
void EquipRongLuPanel::refreshRefine() {
  if (!view_) return;
  drawRefineCells();
  drawPreview();
}

void EquipRongLuPanel::drawRefineCells() {
  MovieClip& refine = page(REFINE_TAB);
  const std::vector<EquipItem> entries = refineEntries();
  // Rounds up: 43 entries give (43 + 20) / 21 = 3 pages, 42 give 2 and none give 0.
  refinePageCount_ = static_cast<int>((entries.size() + REFINE_CELLS - 1) / REFINE_CELLS);
  // Decomposing items or ticking another quality can leave the page number past the end. With no
  // entries this sets -1, which the next check lifts to 0, so the index worked out below is never
  // negative.
  if (refinePage_ >= refinePageCount_) refinePage_ = refinePageCount_ - 1;
  if (refinePage_ < 0) refinePage_ = 0;
  // Counts the whole equipList, so worn and filtered-out items are included, unlike in the page
  // count.
  refine.text("pageTf").setText(toText(static_cast<int>(mineModel_->equipList.size())) + "/" + toText(EQUIP_LIMIT));
  // A redraw drops the selection, since a cell may now show a different item. Cells past the last
  // entry keep an empty EquipItem, which toggleCell and refineSelection treat as nothing to
  // select.
  cellEntries_.assign(REFINE_CELLS, EquipItem());
  cellSelected_.assign(REFINE_CELLS, false);
  for (int i = 0; i < REFINE_CELLS; ++i) {
    auto& cell = refine.child<Container>("item_" + toText(i));
    // Pages count from 0: cell 3 of refinePage_ 2 shows entry 2 * 21 + 3 = 45.
    const size_t at = static_cast<size_t>(refinePage_ * REFINE_CELLS + i);
    cell.child("selMc/signMc").setVisible(false);
    cell.setVisible(at < entries.size());
    if (at >= entries.size()) continue;
    const EquipItem& item = entries[at];
    cellEntries_[static_cast<size_t>(i)] = item;
    const Xml cfg = MineCfg::getEquipByID(item.id());
    auto& holder = cell.child<Container>("container");
    holder.removeChildren(true);
    if (const std::string url = cfg.attribute("url"); !url.empty()) {
      auto picture = make<NatImage>(&app_);
      picture->setLink(url, kPictureBox, kPictureBox);
      holder.addChild(picture);
    }
    cell.text("nameTf").setText(cfg.attribute("name"));
    cell.clip("star").gotoAndStop(item.star() + 1);
    cell.text("lvTf").setText(toText(item.lv()) + "级");
    cell.clip("bg").gotoAndStop(cfg.value("pinzhi").toInt() + 1);
    cell.child("lockMc").setVisible(item.lockStatus() == 1);
  }
}

void EquipRongLuPanel::drawPreview() {
  MovieClip& refine = page(REFINE_TAB);
  for (int m = 1; m <= 3; ++m) {
    refine.text("ziYuan_" + toText(m - 1)).setText(toText(mineModel_->getEquipSystemItemNumByID(m)));
  }
  // Adds up the yields per material over all selected items: two items giving 5 and 7 of material
  // 2 show 12 in zyTf_1.
  std::map<int, int> sums;
  for (const EquipItem& item : refineSelection()) {
    for (const MineCfg::IdCount& yield : MineCfg::getEquipFenJieItem(item.id(), item.lv(), item.star())) {
      sums[yield.id] += yield.num;
    }
  }
  // A material that no selected item yields is created here as 0, so an old total never stays on
  // screen.
  for (int m = 1; m <= 3; ++m) refine.text("fenJieMc/zyTf_" + toText(m - 1)).setText(toText(sums[m]));
}

std::vector<EquipItem> EquipRongLuPanel::refineSelection() const {
  std::vector<EquipItem> chosen;
  // The two vectors run in parallel and are resized together in drawRefineCells. Before the first
  // drawing both are empty, and so is the result.
  for (size_t i = 0; i < cellEntries_.size(); ++i) {
    if (cellSelected_[i] && cellEntries_[i]) chosen.push_back(cellEntries_[i]);
  }
  return chosen;
}

// Cells out of range or without an item are ignored. Only the mark and the preview are redrawn,
// because a full refresh would wipe the selection just made.
void EquipRongLuPanel::toggleCell(int cell) {
  if (cell < 0 || cell >= static_cast<int>(cellEntries_.size()) || !cellEntries_[static_cast<size_t>(cell)]) return;
  const size_t at = static_cast<size_t>(cell);
  cellSelected_[at] = !cellSelected_[at];
  page(REFINE_TAB).child("item_" + toText(cell) + "/selMc/signMc").setVisible(cellSelected_[at]);
  drawPreview();
}

void EquipRongLuPanel::decompose() {
  const std::vector<EquipItem> chosen = refineSelection();
  if (chosen.empty()) return;
  // A single locked item stops the whole batch; the unlocked ones are not sent without it.
  if (std::ranges::any_of(chosen, [](const EquipItem& item) { return item.lockStatus() == 1; })) {
    return app_.showAlert("请先解锁再进行精炼");
  }
  // The texts are fixed before the player is asked, and the callback holds its own copy, so the
  // confirmed batch is the one that was selected when the question came up.
  std::vector<std::string> sent;
  for (const EquipItem& item : chosen) sent.push_back(sentText(item));
  auto alert = make<MineAlert>();
  alert->setMsg("您确定要分解选中的装备吗?");
  alert->setOKCallback(
      weak(this, [this, sent] { mineModel_->jingLianPageRequest(1, sent, weak(this, &EquipRongLuPanel::onRefined)); }));
  FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
}

// Sends just the items whose state would change. With three selected and one of them locked,
// lock(true) sends two and lock(false) sends one; if none would change, no request goes out.
void EquipRongLuPanel::lock(bool locked) {
  std::vector<std::string> sent;
  for (const EquipItem& item : refineSelection()) {
    if ((item.lockStatus() == 1) != locked) sent.push_back(sentText(item));
  }
  if (sent.empty()) return;
  mineModel_->jingLianPageRequest(locked ? 2 : 3, sent, weak(this, &EquipRongLuPanel::onRefined));
}

void EquipRongLuPanel::onRefined(const Value& answer, int type, const std::vector<std::string>& sent) {
  for (const std::string& entry : sent) {
    // The idx comes from the sent text and not from the cells, which may have been redrawn for
    // another page or filter since the request.
    const int idx = Value(entry.substr(0, entry.find('_'))).toInt();
    if (type == 1) {
      mineModel_->deleteEquip(idx);
    } else if (const EquipItem item = mineModel_->getEquipByIndex(idx)) {
      // Type 2 locks and type 3 unlocks. An idx that the model no longer finds is passed over.
      item.set("lockStatus", type == 2 ? 1 : 0);
    }
  }
  if (type == 1) {
    if (answer.has("tool_list")) takeYields(answer["tool_list"].textOr());
    FarmAssetsManager::playSound("break");
  }
  // Comes last so that the cells and material counts are drawn from the patched data.
  refreshRefine();
}

}  // namespace tillora
