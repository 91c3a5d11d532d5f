// Offers to end the bees' rest for gold or for pollen, at the costs that the record had when it was opened.
#pragma once

#include "game/modules/mainscene/farmland/hive/viewParts/HiveDialogs.h"

namespace tillora {

class HiveFeedDialog final : public HiveCardsDialog {
 public:
  HiveFeedDialog(HiveVO record, double width, double height, std::string title)
      : HiveCardsDialog(width, height, std::move(title)), record_(std::move(record)) {}

  void initialize() override;

 private:
  Card makeCard(const std::string& title, double cost, const Ref<DisplayObject>& icon, const std::string& event);

  HiveVO record_;
};

}  // namespace tillora
