// What the pollen shop and the helper shop have in common: three offers, a dialog that confirms the chosen one, and
// the purchase with star diamonds.
#pragma once

#include <string>

#include "game/modules/mainscene/farmland/hive/HiveSubController.h"

namespace tillora {

class HiveShopController : public HiveSubController {
 public:
  // Does nothing for an offer that is not configured.
  void showBuyDialog(int id);
  void destory() override;

 protected:
  static constexpr double kShopWidth = 765;
  static constexpr double kShopHeight = 480;
  static constexpr double kDialogWidth = 540;
  static constexpr double kDialogHeight = 360;

  // `goods` is HiveModel::kPollen or kHelperMonths. The shop reports `choiceEvent` followed by an offer's id, and the
  // dialog `confirmEvent`.
  HiveShopController(int goods, std::string choiceEvent, std::string confirmEvent);

  // With the prices that the host pays.
  virtual HiveModel::Offers offers() const = 0;
  virtual Ref<DisplayObject> createBuyDialog(const HiveOffer& offer) const = 0;
  virtual void onBought() {}

  HivePopUp shop_;

 private:
  void dialogHandler(const std::string& type, const Ref<EventDispatcher>& window) override;
  void buy();

  int goods_;
  std::string choiceEvent_;
  std::string confirmEvent_;
  HivePopUp buyDialog_;
  HiveOffer chosen_;
};

}  // namespace tillora
