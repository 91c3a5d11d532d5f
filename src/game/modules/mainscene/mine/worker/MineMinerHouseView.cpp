/*
 * Pages through the miners stored in the house and takes one back at the player's request. The
 * list in _severData feeds the whole view: countPages derives the page total from it, drawArrows
 * brings page_ into range, and drawRows fills the rows from both, so after a change to the list
 * they must run in that order. onTick then refreshes just the wait and the button of the rows on
 * show. A successful takeOut hands the miner to the roster, drops it from the list and runs the
 * three again.
 */
#include "game/modules/mainscene/mine/worker/MineMinerHouseView.h"

#include <algorithm>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineHomeData.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/worker/MyWorkerPanel.h"
#include "game/services/resource/NatImage.h"
#include "game/utils/StyleUtil.h"
#include "game/utils/TimeUtils.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kHeadBox = 100;
constexpr char kTipGroup[] = "Mine.MineMinerHouseView";

}  // namespace

void MineMinerHouseView::init() {
  DreamyArenaViewBase::init();
  initPanel(art::clip("houseUI"));
}

// A missing or mistyped "houseList" gives a new empty list, so callers can ask for its size
// without a check.
Value MineMinerHouseView::houseList() const {
  const Value list = _severData["houseList"];
  return list.isList() ? list : Value::list();
}

void MineMinerHouseView::onInitToStage() {
  page_ = 1;
  countPages();
  drawArrows();
  drawRows();
  // An empty house has no wait to count down, so no timer is started.
  if (houseList().size() > 0) timer_ = setInterval(this, 1000, &MineMinerHouseView::onTick);
}

// Rounds up so that a part page counts: 23 miners give ceil(2.3) = 3 pages, and none give 0.
void MineMinerHouseView::countPages() { total_ = toInt(std::ceil(static_cast<double>(houseList().size()) / ROWS)); }

void MineMinerHouseView::drawArrows() {
  if (!view) return;
  if (page_ < 1) page_ = 1;
  // The upper bound is applied last, so an empty house leaves page_ at 0 and the label reads 0/0;
  // drawRows and onTick check for that page.
  if (page_ > total_) page_ = total_;
  StyleUtil::setEnabled(&view->child("btn_left"), page_ > 1);
  StyleUtil::setEnabled(&view->child("btn_right"), page_ < total_);
  view->text("pageText").setText(toText(page_) + "/" + toText(total_));
}

void MineMinerHouseView::drawRows() {
  if (!view) return;
  const Value list = houseList();
  const double now = _app.serverTime();
  for (int row = 1; row <= ROWS; ++row) {
    auto& item = view->child<Container>("item" + toText(row));
    // On page 3, row 4 is entry (3 - 1) * 10 + 4 - 1 = 23, which a list of 23 does not have, so
    // the row is hidden.
    const size_t entry = static_cast<size_t>((page_ - 1) * ROWS + row - 1);
    item.setVisible(page_ >= 1 && entry < list.size());
    if (!item.visible()) continue;
    const MinerRecord miner(list[entry]);
    auto& holder = item.child<Container>("MinerHeadIcon");
    holder.removeChildren(true);
    if (const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.id())) {
      auto head = make<NatImage>(&_app);
      head->setLink(type->headURL, kHeadBox, kHeadBox);
      holder.addChild(head);
      _app.registerToolTips(&holder, type->name, kTipGroup);
    }
    // With a stamp of 1000 and a server time of 50000, 86400 - 49000 = 37400 seconds are left; at
    // 87400 the result is 0 and the button appears.
    const int64_t left = WAIT_SECONDS - (toInt64(now) - miner.num64("stamp"));
    item.child("btn_send").setVisible(left <= 0);
    item.text("timer").setText(left <= 0 ? "" : TimeUtils::formatTimeCount2(toInt(left), 2, false));
  }
}

void MineMinerHouseView::onTick() {
  if (!view) return stopTimer();
  const Value list = houseList();
  const double now = _app.serverTime();
  for (int row = 1; row <= ROWS; ++row) {
    const size_t entry = static_cast<size_t>((page_ - 1) * ROWS + row - 1);
    if (page_ < 1 || entry >= list.size()) continue;
    auto& item = view->child<Container>("item" + toText(row));
    const int64_t left = WAIT_SECONDS - (toInt64(now) - MineRecord(list[entry]).num64("stamp"));
    item.child("btn_send").setVisible(left <= 0);
    item.text("timer").setText(left <= 0 ? "" : TimeUtils::formatTimeCount2(toInt(left), 2, false));
  }
}

void MineMinerHouseView::onClick(MouseEvent& click) {
  if (!view) return;
  const std::string name = click.targetName();
  if (name == "btn_left") {
    --page_;
    drawArrows();
    drawRows();
    return;
  }
  if (name == "btn_right") {
    ++page_;
    drawArrows();
    drawRows();
    return;
  }
  if (name == "btnMask") {
    // The mask lies two levels below its row, whose name gives the number: "item7" yields row 7.
    const Ref<DisplayObject> target = click.targetObject();
    const DisplayObject* send = target ? target->parent() : nullptr;
    const DisplayObject* row = send ? send->parent() : nullptr;
    if (row && row->name().starts_with("item")) takeOut(Value(row->name().substr(4)).toInt());
    return;
  }
  if (name == "closeBtn") return closeView();
  DreamyArenaViewBase::onClick(click);
}

void MineMinerHouseView::takeOut(int row) {
  const Value list = houseList();
  const size_t entry = static_cast<size_t>((page_ - 1) * ROWS + row - 1);
  if (row < 1 || entry >= list.size()) return;
  taking_ = static_cast<int>(entry);
  const Value miner = list[entry];
  DreamyArenaModel::getInstance().outHouse(MinerRecord(miner).id(),
                                           strong(this,
                                                  [this, miner](const Value&) {
                                                    _app.showAlert("取出成功！");
                                                    // The roster gets a clone without the stamp; the
                                                    // captured miner stays as it was, for the comparison
                                                    // that removes it from the list.
                                                    Value back = miner.clone();
                                                    back.remove("stamp");
                                                    if (const Ref<MyWorkerPanel> roster = _myWorkerPanel.lock())
                                                      roster->onMinerOutHouseSuccess(back);
                                                    Value::List& items = houseList().items();
                                                    std::erase_if(
                                                        items, [&miner](const Value& each) { return each == miner; });
                                                    countPages();
                                                    drawArrows();
                                                    drawRows();
                                                  }),
                                           strong(this, [this](const Value& failure) { onNetFail(failure); }));
}

void MineMinerHouseView::stopTimer() {
  // Clears timer_ before stopping it, so a second call finds null and does nothing.
  if (timer_) std::exchange(timer_, nullptr)->stop();
}

void MineMinerHouseView::closeView() {
  stopTimer();
  _app.clearGroupToolTips(kTipGroup);
  DreamyArenaViewBase::closeView();
}

}  // namespace tillora
