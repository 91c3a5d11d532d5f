// A bar that stretches over its background, with a text on it. A subclass supplies the three pieces.
#pragma once

#include <string_view>

#include "game/gpu/GlintImageTextField.h"

namespace tillora {

class SimpleProgressBar : public gpu::Sprite {
 public:
  // The filled fraction, kept within 0 and 1, so that the fill never leaves the background.
  void setProgress(double value);
  virtual void setText(std::string_view text);

 protected:
  void init() override;
  virtual Ref<DisplayObject> createBG() = 0;
  virtual Ref<DisplayObject> createBar() = 0;
  virtual Ref<GlintImageTextField> createTF() = 0;

  Ref<DisplayObject> background_;
  Ref<DisplayObject> bar_;
  Ref<GlintImageTextField> tf_;
};

}  // namespace tillora
