// Asks for how many days dog food is to be bought.
#pragma once

#include "game/modules/business/InputPanel.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

class BuyDogFoodView final : public InputPanel {
 private:
  Ref<MovieClip> setSkin() override { return art::clip("BuyDogFoodPanel"); }
  Ref<TextField> getPriceTF() override { return &panel_->text("saceTF"); }
};

}  // namespace tillora
