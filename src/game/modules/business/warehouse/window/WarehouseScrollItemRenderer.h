// One card of the warehouse: the goods, how many there are, what one is worth, and a padlock. It follows its record's
// amount and lock.
#pragma once

#include "game/modules/business/ScrollerItemRenderer.h"

namespace tillora {

class TabButton;
class WareHouseItem;
class WarehouseDetails;

class WarehouseScrollItemRenderer final : public ScrollerItemRenderer {
 public:
  // Bubbles, with the record. The padlock has switched already; the record's answer sets it right.
  static constexpr EventType LOCK_ITEM = "lockItem";

  void setData(const Value& item) override;
  void setLock(bool locked);
  void dispose() override;

 private:
  void init() override;
  void follow(Ref<WareHouseItem> item);
  void onItemChanged(Event& event);
  void onLockTouched(TouchEvent& touch);

  Ref<WareHouseItem> item_;
  Ref<TabButton> lockBtn_;
  Ref<WarehouseDetails> details_;
  Ref<DisplayObject> veil_;
};

}  // namespace tillora
