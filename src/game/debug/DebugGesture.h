// The hidden way to the debug tools: the first nine taps of a run, each in its corner of the screen. One miss ends it.
#pragma once

#include "runtime/core/Callback.h"

namespace tillora {

class MouseEvent;

class DebugGesture final : public Object {
 public:
  explicit DebugGesture(Callback<> onComplete) : onComplete_(std::move(onComplete)) {}

 private:
  void init() override;
  void onClick(const MouseEvent& click);

  Callback<> onComplete_;
  size_t hits_ = 0;
};

}  // namespace tillora
