#include "game/debug/FPS.h"

#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/Device.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kSampleFrames = 30;
constexpr double kKilobyte = 1024;
constexpr double kMegabyte = 1024 * 1024;

std::string threeFigures(double amount) { return toFixed(amount, amount < 10 ? 2 : amount < 100 ? 1 : 0); }

}  // namespace

std::string FPS::memoryText(uint64_t bytes) {
  const double size = static_cast<double>(bytes);
  if (size < kKilobyte) return toText(size) + "b";
  if (size < kMegabyte) return threeFigures(size / kKilobyte) + "kb";
  return threeFigures(size / kMegabyte) + "mb";
}

void FPS::init() {
  Sprite::init();
  graphics().beginFill(0x000000, 0.7).drawRect(0, 0, 120, 60);
  frameLine_ = addLine(0xFF0000, 0, "FPS:" + toFixed(loop().frameRate(), 2));
  memoryLine_ = addLine(0x00FF00, 25, "MEM:" + memoryText(device().memoryInUse()));
  sampleStart_ = loop().now();
  addEventListener(Event::ENTER_FRAME, this, &FPS::onFrame);
}

Ref<TextField> FPS::addLine(uint32_t color, double y, const std::string& text) {
  auto line = addChild(make<TextField>(TextFormat{.font = "Tahoma", .size = 14, .color = color}, text));
  line->setAutoSize(AutoSize::Left);
  line->setPosition(10, y);
  return line;
}

void FPS::onFrame() {
  if (++frames_ == kSampleFrames) {
    frames_ = 0;
    const double now = loop().now();
    frameLine_->setText("FPS: " + toFixed(1000.0 * kSampleFrames / (now - std::exchange(sampleStart_, now)), 2));
  }
  memoryLine_->setText("MEM: " + memoryText(device().memoryInUse()));
}

}  // namespace tillora
