/*
 * Draws one warehouse card and keeps it in step with its record. setData fills the card and
 * subscribes to the record, whose change events then update the amount and the lock. A touch on
 * the padlock changes nothing in the record here: it sends LOCK_ITEM up to the window's owner, and
 * the model's answer returns through the record.
 */
#include "game/modules/business/warehouse/window/WarehouseScrollItemRenderer.h"

#include "game/gpu/TabButton.h"
#include "game/guest/GuestModeManager.h"
#include "game/modules/business/BusinessLayout.h"
#include "game/modules/business/DetailsItem.h"
#include "game/modules/business/warehouse/WarehouseBagModel.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/display/InputEvents.h"

namespace tillora {
namespace {

using business::scaled;

constexpr Point kLockPosition(142, 72);
constexpr Point kDetailsPosition(62, 196);
constexpr double kLineGap = 2;
constexpr double kIconMiddle = 0.46;

// The veil over a locked card: as high as the card, and as wide as its title, which it covers too.
constexpr Rect kVeil(1.5, 0, 202, ScrollerItemRenderer::ITEM_HEIGHT);

class ItemMask final : public gpu::Sprite {
 public:
  ItemMask() {
    setName("veil");
    addChild(business::nineSlice(TextureConsts::LIMITMASK, kVeil));
  }
};

}  // namespace

// The amount, and under it the price of one in gold or coupons.
class WarehouseDetails final : public gpu::Sprite {
 public:
  // The price icon is fixed here, so a card that gets another item needs new details, not just new
  // numbers.
  explicit WarehouseDetails(bool coupon) {
    amount_ = addChild(make<DetailsItem>(TextureConsts::AMOUNTICON, 1, true));
    amount_->setName("amount");
    money_ = addChild(coupon ? make<DetailsItem>("CouponIcon", 0.6, true) : make<DetailsItem>("MoneyIcon", 0.87, true));
    // The price line sits below the amount's actual height plus a small gap.
    money_->setY(amount_->height() + scaled(kLineGap));
  }

  void setAmount(int amount) { amount_->setText(std::to_string(amount)); }
  void setMoney(int price) { money_->setText(std::to_string(price)); }

 private:
  Ref<DetailsItem> amount_;
  Ref<DetailsItem> money_;
};

void WarehouseScrollItemRenderer::init() {
  ScrollerItemRenderer::init();
  // The first picture stands for unlocked and the second for locked, since setLock selects the
  // button when the goods are locked.
  lockBtn_ = addChild(make<TabButton>(FarmAssetsManager::getTexture(TextureConsts::UNLOCKICON),
                                      FarmAssetsManager::getTexture(TextureConsts::LOCKICON)));
  lockBtn_->setName("lockBtn");
  lockBtn_->setScale(scaled(1));
  lockBtn_->setPosition(scaled(kLockPosition));
  // Guests get no padlock.
  lockBtn_->setVisible(!GuestModeManager::gi().guestMode());
  lockBtn_->addEventListener(TouchEvent::TOUCH, this, &WarehouseScrollItemRenderer::onLockTouched);
}

void WarehouseScrollItemRenderer::setData(const Value& item) {
  ScrollerItemRenderer::setData(item);
  follow(item.as<WareHouseItem>());
  // Without a record the card stops following the old one but keeps its last look.
  if (!item_) return;

  layer_->removeChild(details_, true);
  // Inserted just above the background, so that what else the layer holds, the veil included,
  // stays in front.
  details_ = layer_->addChildAt(make<WarehouseDetails>(item_->bCoupon), layer_->getChildIndex(bg_) + 1);
  details_->setPosition(scaled(kDetailsPosition));
  details_->setAmount(item_->amount);
  details_->setMoney(item_->sale);
  setLock(item_->isLock == 1);
  showName(item_->name);
  levelTF_->setText(business::levelText(item_->level));
  showIcon({item_->id, item_->type}, kIconMiddle, true);
}

// Builds the veil the first time the card is locked and afterwards hides or shows it, so cards
// that are never locked do without one.
void WarehouseScrollItemRenderer::setLock(bool locked) {
  lockBtn_->setSelected(locked);
  if (locked && !veil_) veil_ = layer_->addChild(make<ItemMask>());
  if (veil_) veil_->setVisible(locked);
}

// Changes the record that the card listens to. Without dropping the old listener, a reused card
// would also redraw for changes to the goods it showed before. Null just stops listening.
void WarehouseScrollItemRenderer::follow(Ref<WareHouseItem> item) {
  if (item_) item_->removeEventListeners(this);
  item_ = std::move(item);
  if (item_) item_->addEventListener(Event::CHANGE, this, &WarehouseScrollItemRenderer::onItemChanged);
}

void WarehouseScrollItemRenderer::onItemChanged(Event& event) {
  if (!item_) return;
  if (event.data == WarehouseBagModel::LOCK) setLock(true);
  if (event.data == WarehouseBagModel::UNLOCK) setLock(false);
  // An amount of 0 is not drawn; the card keeps the last number.
  if (item_->amount != 0) details_->setAmount(item_->amount);
}

void WarehouseScrollItemRenderer::onLockTouched(TouchEvent& touch) {
  // Stopped in all phases, not just at the end, so that a touch on the padlock does not travel on
  // up and count as a touch on the card.
  touch.stopPropagation();
  if (!touch.ended()) return;
  // The last argument makes the event bubble, which is how it gets from the card to the window.
  dispatch(LOCK_ITEM, item_, true);
  FarmAssetsManager::playSound(Consts::SOUND_LOCK);
}

void WarehouseScrollItemRenderer::dispose() {
  // The record can outlive the card, so its listener goes before the card's parts do.
  follow(nullptr);
  ScrollerItemRenderer::dispose();
}

}  // namespace tillora
