/*
 * Gathers miners from two sources into one list and draws it a page at a time into a fixed set of
 * rows. init() takes those of the home data, and show() sends a request whose answer adds those of
 * the house before the base class shows the panel. That leads to onInitToStage() and the first
 * page; after that, clicks turn pages or open a grid for the miner of the clicked row.
 */
#include "game/modules/mainscene/dreamaren/AttributeMinerListPanel.h"

#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaMinerAttributeUnLockView.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/services/resource/NatImage.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kLowestStar = 3;
constexpr int kHeadBox = 100;

}  // namespace

AttributeMinerListPanel::AttributeMinerListPanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : DreamyArenaViewBase(app), mineModel_(std::move(mineModel)) {}

void AttributeMinerListPanel::init() {
  DreamyArenaViewBase::init();
  initPanel(art::clip("AttributeMinerList"));
  for (const MinerRecord& miner : mineModel_->_homeData.miners()) {
    if (miner.star() >= kLowestStar) miners_.push_back(miner);
  }
  countPages();
  view->text("pageTf").setText("1");
}

void AttributeMinerListPanel::countPages() {
  // The cast keeps the fraction for ceil(): 23 miners give 2.3 and so 3 pages. An empty list gives
  // 0 pages, and "downBtn" then does nothing.
  pageCount_ = static_cast<int>(std::ceil(miners_.size() / static_cast<double>(ROWS)));
}

void AttributeMinerListPanel::show() {
  DreamyArenaModel::getInstance().requestHouseData(strong(this, &AttributeMinerListPanel::onHouseData),
                                                   strong(this, [this](const Value& failure) { onNetFail(failure); }));
}

void AttributeMinerListPanel::onHouseData(const Value& answer) {
  houseList_ = answer["houseList"];
  for (const Value& entry : houseList_.values()) {
    const MinerRecord miner(entry);
    if (miner && miner.star() >= kLowestStar) miners_.push_back(miner);
  }
  // Counted again because the house has just lengthened the list that init() counted.
  countPages();
  // The answer can come when the panel no longer has a view; the list is then filled but not
  // shown.
  if (view) DreamyArenaViewBase::show();
}

void AttributeMinerListPanel::onInitToStage() { drawPage(0); }

// `page` counts from 0, while the number on the panel counts from 1.
void AttributeMinerListPanel::drawPage(int page) {
  if (!view) return;
  page_ = page;
  for (int row = 0; row < ROWS; ++row) {
    auto& item = view->child<Container>("item" + toText(row));
    // Row 3 of page 2 is miner 23. Rows beyond the end of the list are hidden, as on a last page
    // that is only partly filled.
    const size_t index = static_cast<size_t>(page * ROWS + row);
    if (index >= miners_.size()) {
      item.setVisible(false);
      continue;
    }
    item.setVisible(true);
    auto& icon = item.child<Container>("icon");
    // The rows are reused from page to page, so the head drawn before has to go first. A miner
    // without a configuration keeps an empty icon.
    icon.removeChildren(true);
    if (const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miners_[index].id())) {
      auto head = make<NatImage>(&_app);
      head->setLink(type->headURL, kHeadBox, kHeadBox);
      icon.addChild(head);
    }
  }
  view->text("pageTf").setText(toText(page + 1));
}

void AttributeMinerListPanel::onClick(MouseEvent& click) {
  const Ref<DisplayObject> target = click.targetObject();
  const std::string name = click.targetName();
  if (name == "upBtn") {
    if (page_ - 1 >= 0) drawPage(page_ - 1);
    return;
  }
  if (name == "downBtn") {
    if (page_ + 1 < pageCount_) drawPage(page_ + 1);
    return;
  }
  if (name == "selBt" && target && target->parent()) {
    // The select buttons share one name, so the row is known from the parent: "item3" on page 1
    // gives 1 * 10 + 3 = 13.
    const std::string row = target->parent()->name();
    if (row.starts_with("item")) {
      const size_t index = static_cast<size_t>(page_ * ROWS + Value(row.substr(4)).toInt());
      if (index < miners_.size()) showDreamyArenaMinerAttributeUnLockView(miners_[index]);
    }
    return;
  }
  DreamyArenaViewBase::onClick(click);
}

void AttributeMinerListPanel::showDreamyArenaMinerAttributeUnLockView(const MinerRecord& miner) {
  grid_ = make<DreamyArenaMinerAttributeUnLockView>(_app);
  auto& grid = grid_;
  // The grid's reset() works out its page and selection from these fields, so they are set before
  // show().
  grid->_star = miner.star();
  grid->_minerId = miner.id();
  grid->_attr_list = miner.attrData();
  // A record without the key gets the list that the grid starts with.
  if (!miner.has("attrData")) {
    miner.set("attrData", grid->_attr_list);
  }
  grid->_miner = miner;
  grid->show();
}

}  // namespace tillora
