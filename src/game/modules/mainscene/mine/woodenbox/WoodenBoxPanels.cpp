/*
 * Shows the mining fees gathered in the mine's wooden box and lets the owner collect them or
 * enlarge the box, and in a second panel edits who may mine there. Both panels work on the home
 * data of the shared MineModel: they draw from it when they open and write to it only once a
 * request has been answered, apart from filling in a missing default. Collecting moves the fees
 * from the bag into the item counts, empties the bag and tells the rest of the application through
 * an event.
 */
#include "game/modules/mainscene/mine/woodenbox/WoodenBoxPanels.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/mainscene/mine/MineCommonButton.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/modules/mainscene/mine/upgrade/ConstructionPanel.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

constexpr double kEnlarge = 1.1;
constexpr double kWidth = 570;
constexpr double kHeight = 374;
constexpr double kReportedHeight = 350;
constexpr uint32_t kInk = 0x591806;

}  // namespace

WoodenBoxPanel::WoodenBoxPanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

// Walks the bag from its end, so the last entry comes first and is numbered 1. For a bag of 12 and
// a limit of 10, k runs from 11 down to 2 while "i" runs from 1 to 10. Anything that is not a list
// gives an empty result.
Value WoodenBoxPanel::latestFees(const Value& bag) {
  Value fees = Value::list();
  const int count = bag.isList() ? static_cast<int>(bag.size()) : 0;
  for (int k = count - 1; k >= std::max(0, count - SHOWN_FEES); --k) {
    fees.push(bag[k].set("i", count - k));
  }
  return fees;
}

void WoodenBoxPanel::init() {
  GlintMainViewBase::init();
  setName("WoodenBoxPanel");
  // Enlarges the panel as a whole and leaves _scale alone; the positions below are multiplied by
  // _scale only.
  setScale(kEnlarge);
  const double s = _scale;
  initBackground(kWidth, kHeight);
  initImg(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.woodenBoxTitle")), kWidth / 2 * s, 0,
          true);
  initCloseButton(kWidth);
  addChild(mineLabel(40, 44, 16, kInk))->setText("当别人来我家开采的时候，会留下10%的开采成果作为开采");
  addChild(mineLabel(40, 66, 16, kInk))->setText("费，收取后的开采费会自动放入仓库");
  addChild(mineLabel(40, 88, 16, 0xc0392b))->setText("注意：木盒容量满了，就不会再自动存放开采费了");
  // Without the texture the frame is left out and the rest of the panel is still built.
  if (auto frame = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("mine.mineView.leaderboardBg"))) {
    frame->setSize(470 * s, 180 * s);
    initImg(frame, 50 * s, 116 * s);
  }
  addChild(mineLabel(66, 126, 17, kInk))->setText("开采费详情（最多显示十条）");
  list_ = addChild(make<WoodenBoxScroll>(latestFees(mineModel_->_homeData.bag()), 460 * s, 128 * s, 55 * s, 156 * s));
  list_->scale = s;
  list_->createList();
  capacity_ = addChild(mineLabel(54, 318, 18, kInk));
  // Fills in the capacity text, so the label has to exist by now.
  onRefresh();
  auto upgradeBtn =
      addChild(make<MineCommonButton>("升级", weak(this, [this](const Ref<MineCommonButton>&) { upgrade(); })));
  auto collectBtn =
      addChild(make<MineCommonButton>("收取", weak(this, [this](const Ref<MineCommonButton>&) { collect(); })));
  upgradeBtn->setName("upgradeBtn");
  collectBtn->setName("collectBtn");
  for (const auto& button : {upgradeBtn, collectBtn}) button->setScale(0.8);
  upgradeBtn->setPosition(340 * s, 328 * s);
  collectBtn->setPosition(460 * s, 328 * s);
}

Rect WoodenBoxPanel::boundsUnder(const Matrix& matrix) const {
  return matrix.apply(Rect{0, 0, kWidth * _scale, kReportedHeight * _scale});
}

// Room is counted in fees, not in what they hold: three fees of 20 pieces in a box for 10 read
// "3/10".
void WoodenBoxPanel::onRefresh() {
  const MineHomeData& home = mineModel_->_homeData;
  capacity_->setText("容量：" + toText(double(home.bag().size())) + "/" + toText(home.max_bag()));
}

void WoodenBoxPanel::collect() {
  // An empty box is answered on the spot, without a request.
  if (mineModel_->_homeData.bag().size() == 0) {
    app_.showAlert("没有可以收取的开采费");
    return;
  }
  mineModel_->collect(weak(this, &WoodenBoxPanel::onCollected));
}

// Runs when the collection is confirmed and books the fees locally.
void WoodenBoxPanel::onCollected() {
  const MineHomeData& home = mineModel_->_homeData;
  for (const Value& fee : home.bag().values()) {
    const int id = fee["id"].toInt();
    // The count is read afresh for each fee, so repeated ids add up: 10 held plus fees of 5 and 7
    // give 15, then 22.
    mineModel_->setItemNum(id, mineModel_->getItemNum(id) + fee["num"].toInt());
  }
  // Emptied only after the loop has read it; fees left here would be credited again by the next
  // collection.
  home.set("bag", Value::list());
  app_.dispatch(MineView::REMOVE_MINERCAR_DIAMOND);
  app_.showAlert("收取成功");
  onRefresh();
  FarmAssetsManager::playSound("collect");
}

void WoodenBoxPanel::upgrade() {
  // A lookup result below 1 is treated as level 1.
  const int level = std::max(1, MineCfg::getWoodenboxLv(mineModel_->_homeData.max_bag()));
  if (level >= MineCfg::getWoodenboxMaxLv()) {
    app_.showAlert("已达到最大可扩充容量");
    return;
  }
  showMinePopup(app_, make<UpgradeWoodenBoxPanel>(weak(this, &WoodenBoxPanel::onRefresh), app_, mineModel_));
}

// ---- The own mine's settings.

MyMineSettingPanel::MyMineSettingPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)) {}

void MyMineSettingPanel::init() {
  MineViewBase::init();
  setName("MyMineSettingPanel");
  skin_ = addChild(art::clip("myMineSettingPanel"));
  for (const char* name : {"closeBtn", "btnSave", "friendLimit"}) initBtn(&skin_->child(name));
  // Options missing from the art are skipped. The index in stars_ follows the order of adding, so
  // the numbering below needs the present options to run on from checkBox0 without a gap.
  for (int n = 0; n <= 4; ++n) {
    if (const Ref<DisplayObject> option = skin_->find("checkBox" + toText(n))) stars_.addNode(option);
  }
  const MineHomeData& home = mineModel_->_homeData;
  if (!home.has("friend_limit")) home.set("friend_limit", 0);
  // Frames count from 1 and the setting from 0, so 0 shows frame 1 and 1 shows frame 2.
  static_cast<MovieClip&>(skin_->child("friendLimit")).gotoAndStop(home["friend_limit"].toInt() + 1);
  // The stored star limit starts at 1 and the index at 0: a limit of 3 selects index 2. With none
  // stored, the first option is selected.
  stars_.setSelectedIndex(home.has("star_limit") ? home["star_limit"].toInt() - 1 : 0);
}

void MyMineSettingPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  if (button->name() == "friendLimit") return switchFriendLimit();
  if (button->name() == "btnSave") save();
}

// Works out the other frame but switches nothing yet: from frame 1 it requests the value 1, and
// toggle and model follow in the callback. Until then both keep the old setting.
void MyMineSettingPanel::switchFriendLimit() {
  auto& toggle = static_cast<MovieClip&>(skin_->child("friendLimit"));
  const int frame = toggle.currentFrame() == 1 ? 2 : 1;
  mineModel_->setFriendLimitReq(frame - 1, weak(this, [this, frame](const Value&) {
                                  static_cast<MovieClip&>(skin_->child("friendLimit")).gotoAndStop(frame);
                                  mineModel_->_homeData.set("friend_limit", frame - 1);
                                  app_.showAlert("设置成功。");
                                }));
}

void MyMineSettingPanel::save() {
  // Reverses the shift made in init: index 2 is saved as 3. A negative index, meaning no
  // selection, is raised to 0 and saved as 1.
  const int star = std::max(0, stars_.selectedIndex()) + 1;
  // The model is updated and the panel closed only in the callback, so the panel stays open while
  // the request is pending.
  mineModel_->setOthersMinerLevel(star, weak(this, [this, star](const Value&) {
                                    mineModel_->_homeData.set("star_limit", star);
                                    app_.showAlert("保存成功。");
                                    closePanel();
                                  }));
}

}  // namespace tillora
