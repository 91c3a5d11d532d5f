/*
 * Turns sensor readings and mock calls into Shake events, both held to the same minimum gap by
 * beginShake().
 */
#include "game/mobile/AcceleratorHelper.h"

#include "game/mobile/Cookies.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"
#include "runtime/device/Device.h"

namespace tillora {

bool AcceleratorHelper::ShakeEnable = true;
const ResetEachRun kResetAcceleratorHelper(AcceleratorHelper::ShakeEnable);

AcceleratorHelper& AcceleratorHelper::instance() { return perRun<AcceleratorHelper>(); }

void AcceleratorHelper::init() {
  device().addEventListener(AccelerometerEvent::UPDATE, this, &AcceleratorHelper::onUpdate);
}

void AcceleratorHelper::mockShape() {
  if (beginShake()) dispatch(Shake);
}

void AcceleratorHelper::onUpdate(AccelerometerEvent& reading) {
  const double strongest = std::max({std::abs(reading.x), std::abs(reading.y), std::abs(reading.z)});
  if (!ShakeEnable || strongest < A_THRESHOLD) return;
  // The gap starts before consent is checked, so a shake without consent also holds back a mock
  // one.
  if (beginShake() && Cookies::getObject("acceleratorLimit").truthy()) dispatch(Shake);
}

// Answers false while the last shake is too recent.
bool AcceleratorHelper::beginShake() {
  // After a shake at 5000, one at 7000 is still refused and one at 7001 passes.
  if (loop().now() - lastShake_ <= SHAKE_DELAY) return false;
  lastShake_ = loop().now();
  return true;
}

}  // namespace tillora
