/*
 * Writes an item in the column order that cropProduct() reads: id, name, amount, sale, high_price,
 * level, depict, isLock, type.
 */
#include "game/model/warehouse/WareHouseItem.h"

#include "game/app/Consts.h"
#include "game/configs/DataZH.h"

namespace tillora {

Value WareHouseItem::converItemVO(const WareHouseItem& item) {
  const auto config = DataZH::getCropConfigById(item.id);
  const int sale = config ? config->params.value("sale").toInt() : 0;
  return Value::list({item.id, item.name, item.amount, sale, 0, item.level, "", 0, Consts::ITEM_TYPE_SEED});
}

}  // namespace tillora
