// What the logger needs of the debug console. The logger holds it weakly.
#pragma once

#include "runtime/core/Object.h"

namespace tillora {

class LogBatch;

// No Object itself, so that a display class can take it as a second base.
class IConsoleWindow {
 public:
  virtual void setLogBatch(Ref<LogBatch> batch) = 0;
  // There is a new entry.
  virtual void update() = 0;
  virtual bool isHidden() const = 0;
  virtual void show() = 0;
  virtual void hide() = 0;

 protected:
  ~IConsoleWindow() = default;
};

}  // namespace tillora
