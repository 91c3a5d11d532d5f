// The waiting picture: it fades in as it turns, and fades out and leaves its parent when it is stopped.
#pragma once

#include <string_view>

#include "game/gpu/BitmapSprite.h"

namespace tillora {

class Timer;

class Spinner final : public BitmapSprite {
 public:
  Spinner(std::string_view symbol, double scale);

  // It turns for as long as it has a parent.
  void start();
  // When it has faded, the GPU scene takes touches again.
  void stop();

 private:
  void turn();

  Ref<Timer> timer_;
};

}  // namespace tillora
