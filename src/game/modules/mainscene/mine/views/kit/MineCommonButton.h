// The mine's text button on the GPU tree, placed by its centre. A touch that begins on it shrinks it to 0.9 of its
// own scale; when the touch ends it grows back and calls the callback with itself.
#pragma once

#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImageTextField;
class TouchEvent;

class MineCommonButton final : public gpu::Sprite {
 public:
  using TapCallback = Callback<MineCommonButton&>;

  MineCommonButton(std::string_view text, TapCallback callback);

  void setScale(double scale);
  double ownScale() const { return scale_; }
  void setText(std::string_view text);
  std::string text() const;
  // An icon at (15, 4) in the button's units, below the label and not touchable.
  void showIcon(const Ref<DisplayObject>& icon);

 private:
  void init() override;
  void onTouch(TouchEvent& touch);

  double scale_ = 1;
  TapCallback callback_;
  std::string initialText_;
  Ref<DisplayObject> background_;
  Ref<GlintImageTextField> label_;
  Ref<DisplayObject> icon_;
};

}  // namespace tillora
