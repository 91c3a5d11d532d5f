#include "game/model/Item.h"

#include "game/configs/DataZH.h"

namespace tillora {

std::string Item::assetURL() const { return DataZH::getItemURL(id, type); }

}  // namespace tillora
