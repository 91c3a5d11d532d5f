// The tutorial's overlay: a faint sheet that takes every touch, the guide with her speech bubble, and a pointing hand.
// It is laid out in design units.
#pragma once

#include "game/modules/common/IDialogView.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class NewIntroDialog;
class PointCatroon;

class NewPlayerIntroView final : public gpu::Sprite, public IDialogView {
 public:
  static constexpr int LAST_STEP = 7;

  // Raises Event::COMPLETE.
  void initialze();
  void gotoStep(int index = 0);
  void dispose() override;

 private:
  // Where the first pointer stands: on the design screen the point given, elsewhere the same place on the farm.
  Point atPlots(Point onDesignScreen) const;
  void init() override;

  Point screen_;
  Ref<NewIntroDialog> dialog_;
  Ref<PointCatroon> pointer_;
};

}  // namespace tillora
