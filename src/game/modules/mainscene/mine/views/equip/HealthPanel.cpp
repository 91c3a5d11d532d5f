/*
 * Lets the player give one miner a health potion or buy more potions with diamonds. Button names
 * carry the potion number, which leads to a use or a purchase request on the model; the callbacks
 * then adjust the local counts and redraw them. Potion numbers run from 1, while the tables of
 * item ids, healing amounts and prices are indexed from 0.
 */
#include "game/modules/mainscene/mine/views/equip/HealthPanel.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

// Only the miner's id is kept; onUsed() looks the record up again when the answer arrives.
HealthPanel::HealthPanel(IFarmApplication& app, Ref<MineModel> mineModel, const MinerRecord& minerData,
                         Callback<> _callBack)
    : app_(app), mineModel_(std::move(mineModel)), minerId_(minerData.id()), callBack_(std::move(_callBack)) {}

void HealthPanel::init() {
  MineViewBase::init();
  view_ = addChild(art::clip("HealthView"));
  initBtn(&view_->child("closeBt"));
  for (int k = 1; k <= POTIONS; ++k) {
    initBtn(&view_->child("item_" + toText(k)));
    initBtn(&view_->child("bloodBuy_" + toText(k)));
  }
  drawCounts();
}

void HealthPanel::drawCounts() {
  for (int k = 1; k <= POTIONS; ++k) {
    const int owned = mineModel_->getItemNum(ITEM_IDS[static_cast<size_t>(k - 1)]);
    view_->text("item_" + toText(k) + "/Num").setText("x" + toText(owned));
  }
}

// The offsets 5 and 9 are the lengths of "item_" and "bloodBuy_", so "bloodBuy_2" gives 2.
void HealthPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  const std::string name = button->name();
  if (name == "closeBt") return closePanel();
  if (name.starts_with("item_")) return useBlood(Value(name.substr(5)).toInt());
  if (name.starts_with("bloodBuy_")) buyBlood(Value(name.substr(9)).toInt());
}

void HealthPanel::useBlood(int k) {
  if (k < 1 || k > POTIONS) return;
  if (mineModel_->getItemNum(ITEM_IDS[static_cast<size_t>(k - 1)]) <= 0) return app_.showAlert("没有这种药水了。");
  mineModel_->getAddBloodview(k, minerId_, strong(this, &HealthPanel::onUsed));
}

// The potion is deducted even if the miner is no longer found; only the health change and the
// closing depend on the record. The owner's callback runs last, whether or not the panel closed.
void HealthPanel::onUsed(int k, int minerId, const Value&) {
  const size_t at = static_cast<size_t>(k - 1);
  const MinerRecord miner = mineModel_->getMinerInfo(minerId);
  if (miner) mineModel_->setMinerInfo(minerId, "blood", miner.blood() + ADD_BLOOD[at]);
  mineModel_->setItemNum(ITEM_IDS[at], mineModel_->getItemNum(ITEM_IDS[at]) - 1);
  drawCounts();
  const int maxBlood = DreamyArenaModel::getInstance().GetMinerMaxBlood(minerId);
  if (miner && miner.blood() >= maxBlood) closePanel();
  notify(callBack_);
}

// The balance is checked before the question is asked, and the request goes out only from the
// confirmation.
void HealthPanel::buyBlood(int k) {
  if (k < 1 || k > POTIONS) return;
  const int price = buyBloodNeedDiamond[static_cast<size_t>(k - 1)];
  if (app_.hostPlayerCash() < price) return app_.showAlert("星钻不足！");
  app_.showZuanUseConfirmDialog("您确定要花费" + toText(price) + "星钻购买吗？", strong(this, [this, k] {
                                  mineModel_->requestBuyBlood(k, strong(this, &HealthPanel::onBought),
                                                              strong(this, &HealthPanel::onBuyFailed));
                                }));
}

// One purchase adds BUY_NUM potions and takes the price from the same table entry that the
// confirmation quoted.
void HealthPanel::onBought(int k, const Value&) {
  const size_t at = static_cast<size_t>(k - 1);
  app_.showAlert("购买成功！");
  mineModel_->setItemNum(ITEM_IDS[at], mineModel_->getItemNum(ITEM_IDS[at]) + BUY_NUM);
  app_.updateHostAccount(0, 0, -buyBloodNeedDiamond[at]);
  drawCounts();
}

void HealthPanel::onBuyFailed(const Value& answer) {
  if (answer.has("direction")) app_.showAlert(answer["direction"].textOr());
}

}  // namespace tillora
