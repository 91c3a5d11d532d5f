// The title of a business window: an icon and a label in the red bitmap font, on a ribbon.
#pragma once

#include <string>

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class GPUBtachTextField;

class TitleElement : public gpu::Sprite {
 public:
  TitleElement(std::string label, std::string iconName) : text_(std::move(label)), iconName_(std::move(iconName)) {}

  // In pixels.
  void setIconPostionOffset(double dx, double dy);
  void setLabelPostionOffset(double dx, double dy);

 protected:
  // Where an icon of about 72 units sits well beside a label of two words, in design units.
  static constexpr Point kIconMiddle{112, 40};

  void init() override;
  // Places icon_, which starts at the origin. The label follows it.
  virtual void layetIcon() {}
  void centerIconAt(Point designPoint);

  Ref<gpu::Image> icon_;

 private:
  std::string text_;
  std::string iconName_;
  Ref<GPUBtachTextField> label_;
};

}  // namespace tillora
