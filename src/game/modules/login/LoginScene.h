// The GPU half of the login screen: the animated backdrop, and the plain plate through which it gives way to the farm.
#pragma once

#include <vector>

#include "game/modules/login/LoginDecorations.h"

namespace tillora {

class LoginScene final : public gpu::Sprite {
 public:
  LoginScene();

  // The backdrop stays hidden until it first plays. The cast stays below `clearBelow` on the screen.
  void build(double clearBelow);
  void play();
  void stop();

  void fadeToPlate(Callback<> onCovered);
  void removeBackdrop();
  void fadeAway(Callback<> onGone);

 private:
  template <class Decoration>
  Ref<Decoration> addDecoration(double scale);
  void turnRays();

  Ref<gpu::Image> plate_;
  Ref<gpu::Sprite> backdrop_;
  Ref<GlowLightView> rays_;
  std::vector<Ref<LoginDecoration>> decorations_;
};

}  // namespace tillora
