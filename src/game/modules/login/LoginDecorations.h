// The layers of the login screen's backdrop. Each builds itself from the login atlas; the screen places them.
#pragma once

#include <string_view>

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

// A picture of the login atlas at `scale` times its design size.
Ref<gpu::Image> loginPicture(std::string_view region, double scale = 1);

class LoginDecoration : public gpu::Sprite {
 public:
  // Between these two, those that can move do.
  virtual void play() {}
  virtual void stop() {}
  void dispose() override;

 protected:
  void removeSwings();
};

// The sky, over the whole screen.
class LoginBackGround final : public LoginDecoration {
 public:
  LoginBackGround();
};

// A fan of rays around the origin.
class GlowLightView final : public LoginDecoration {
 public:
  GlowLightView();
};

// Drifting circles of light.
class CirecleGlowView final : public LoginDecoration {
 public:
  CirecleGlowView();
  void play() override;
  void stop() override { removeSwings(); }
};

// Two clouds and the sun, which swing.
class GroundCartoon final : public LoginDecoration {
 public:
  GroundCartoon();
  void play() override;
  void stop() override { removeSwings(); }
};

// A strip of meadow and its mirror image.
class FloorGround final : public LoginDecoration {
 public:
  FloorGround();
};

// The girl and her animals, who bob.
class Cartoon final : public LoginDecoration {
 public:
  Cartoon();
  // How far above its feet the cast reaches at the top of its bob, in its own units.
  double reach() const;
  void play() override;
  void stop() override;
};

}  // namespace tillora
