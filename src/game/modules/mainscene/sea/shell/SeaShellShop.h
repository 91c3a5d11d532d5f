// The shell shop: three packs of shells for star diamonds, from the sea configuration.
#pragma once

#include "game/modules/mainscene/sea/SeaDialog.h"

namespace tillora {

class BuyItemRenderer;

class SeaShellShop final : public SeaDialog {
 public:
  static constexpr int kPacks = 3;

  SeaShellShop(double w, double h, double scale = 1);

  // Pack k of the configuration (1 to 3): its "num" and "star".
  static Value pack(int k);

  std::array<Ref<BuyItemRenderer>, kPacks> items;

 protected:
  void init() override;
};

}  // namespace tillora
