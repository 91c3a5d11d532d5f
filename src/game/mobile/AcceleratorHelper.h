// Raises Shake when the device is shaken, at most once in two seconds, and only if the player has agreed to the use of
// motion data.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class AccelerometerEvent;

class AcceleratorHelper final : public EventDispatcher {
 public:
  static constexpr EventType Shake = "AcceleratorHelper_Shake";
  static constexpr double A_THRESHOLD = 1.6;   // In g, on any one axis.
  static constexpr double SHAKE_DELAY = 2000;  // In milliseconds.

  // While false, the sensor is ignored.
  static bool ShakeEnable;

  static AcceleratorHelper& instance();

  // Every Device has the sensor, if only as a key to press.
  bool isSupported() const { return true; }
  // A shake without the sensor and without the player's consent.
  void mockShape();

 private:
  void init() override;
  void onUpdate(AccelerometerEvent& reading);
  bool beginShake();

  double lastShake_ = 0;
};

}  // namespace tillora
