/*
 * Shows how many of each potion the player owns and passes taps on to the potion helpers, for one
 * miner. The miner is kept by id alone; usePotion and buyPotions do the work and answer through
 * callbacks that redraw the counts.
 */
#include "game/modules/mainscene/mine/equip/HealthPanel.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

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
    // Potions count from 1 in the art's names, the array from 0: potion 2 reads ITEM_IDS[1].
    const int owned = mineModel_->getItemNum(ITEM_IDS[static_cast<size_t>(k - 1)]);
    view_->text("item_" + toText(k) + "/Num").setText("x" + toText(owned));
  }
}

void HealthPanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Its buttons hold named parts; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  const std::string name = button->name();
  if (name == "closeBt") return closePanel();
  // The potion's number follows the prefix: "item_2" uses potion 2, "bloodBuy_2" buys it.
  if (name.starts_with("item_")) return useBlood(Value(name.substr(5)).toInt());
  if (name.starts_with("bloodBuy_")) buyBlood(Value(name.substr(9)).toInt());
}

void HealthPanel::useBlood(int k) {
  // The counts are redrawn after each answer, the panel closes once HP is full, and the caller is
  // notified in both cases.
  usePotion(app_, mineModel_, k, minerId_, strong(this, [this](bool full) {
              drawCounts();
              if (full) closePanel();
              notify(callBack_);
            }));
}

void HealthPanel::buyBlood(int k) {
  buyPotions(app_, mineModel_, k, {}, strong(this, [this] { drawCounts(); }));
}

}  // namespace tillora
