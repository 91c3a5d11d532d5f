// A small meter of the measured frame rate and the memory in use.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/display/Sprite.h"

namespace tillora {

class FPS final : public Sprite {
 public:
  // To three figures: "1023b", "1.00kb", "100kb", "12.5mb".
  static std::string memoryText(uint64_t bytes);

 private:
  void init() override;
  Ref<TextField> addLine(uint32_t color, double y, const std::string& text);
  void onFrame();

  Ref<TextField> frameLine_;
  Ref<TextField> memoryLine_;
  int frames_ = 0;
  double sampleStart_ = 0;
};

}  // namespace tillora
