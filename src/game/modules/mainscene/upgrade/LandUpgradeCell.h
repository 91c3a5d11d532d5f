// One kind's cell in the upgrade window: its price or its materials, what stands in the way, and the choice of paying.
#pragma once

#include <initializer_list>

#include "game/modules/mainscene/upgrade/LandUpgradeCondition.h"

namespace tillora {

class MovieClip;
class UIGroup;

class LandUpgradeCell final : public Object {
 public:
  LandUpgradeCell(Ref<MovieClip> clip, int landType);

  // Without a condition the kind is not offered.
  void setInfo(const Ref<LandUpgradeCondition>& condition);
  int landType() const { return landType_; }
  UpgradePayType payType() const;
  void dispose();

 private:
  void showPrices(const LandUpgradeCondition& condition);
  void showNewBlackMaterials(const LandUpgradeCondition& condition);
  void showMaterials(const LandUpgradeCondition& condition, std::initializer_list<int> itemIds);
  void showAvailable();
  void showObstacle(const LandUpgradeCondition& condition);
  // Does nothing when this frame has no such field.
  void setText(std::string_view field, std::string_view text);

  Ref<MovieClip> clip_;
  int landType_;
  Ref<UIGroup> payChoice_;
};

}  // namespace tillora
