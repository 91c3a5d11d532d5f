// Shows what the next level of the hive costs, and asks for the last word.
#pragma once

#include "game/modules/common/GltDialogBase.h"

namespace tillora {

class HiveUpgradeDialog final : public GltDialogBase {
 public:
  HiveUpgradeDialog(double w, double h, double coupon) : GltDialogBase(w, h), coupon_(coupon) {}

  void initialize() override;

 private:
  double coupon_;
};

}  // namespace tillora
