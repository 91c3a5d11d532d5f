// The small panel that tells how far a crop or a pond fish has grown: its name, a bar, and the time left in this phase.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class BagItemProgressBar;
namespace gpu {
class TextBox;
}

// A panel about one record, which is a plot or a pond fish.
class StatusInfoBase : public gpu::Sprite {
 public:
  // An empty Ref is ignored. So is the content of a record whose kind the configuration does not list.
  void setData(const Ref<Object>& record);
  const Ref<Object>& data() const { return data_; }
  // Redraws it for the server's present time.
  void update() { setData(data_); }

  void dispose() override;

 protected:
  virtual void showData() = 0;

 private:
  Ref<Object> data_;
};

// Its origin is the middle of its bottom edge. It takes no touches.
class StatusInfoPanel final : public StatusInfoBase {
 public:
  static constexpr double WIDTH = 240;
  static constexpr double HEIGHT = 68;

  explicit StatusInfoPanel(double scale = 1) : scale_(scale) {}

 private:
  void init() override;
  void showData() override;

  double scale_;
  Ref<gpu::TextBox> nameLine_;
  Ref<BagItemProgressBar> progress_;
};

}  // namespace tillora
