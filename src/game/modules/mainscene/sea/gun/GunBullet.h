// One shot of the sea game's gun, flying in a straight line. Its art points up inside a layer turned by -90 degrees,
// and the sprite's rotation is its direction, so a bullet of direction theta flies along (-cos theta, -sin theta).
// It leaves the turret as a sliver and stretches to its full length.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class TextureClip;

class GunBullet final : public gpu::Sprite {
 public:
  GunBullet(int id, int fps = 24, double dirtationRotation = 0, double speed = 10, double range = 1);

  // One frame of flight.
  void update();
  void dispose() override;

  int gunId() const { return id_; }
  double direction() const { return _dirtationRotation; }
  double speed() const { return _speed; }

  // Shared by every bullet of a game: the first bullet made while they are 0 sets them to the larger of its shown
  // size and its range. The game resets them when it is destroyed.
  static double& textureWidth();
  static double& textureHeight();

  const int onlyID;
  Ref<gpu::Sprite> textureLayer;

 protected:
  void init() override;

 private:
  int id_;
  int fps_;
  double _dirtationRotation;
  double _speed;
  double range_;
  Ref<TextureClip> clip_;
};

}  // namespace tillora
