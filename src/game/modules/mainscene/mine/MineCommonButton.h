// The mine's text button of the GPU tree: a slab with a caption, placed by its centre. A touch that begins on the slab
// shrinks it to 0.9 of its own scale; when that touch ends, wherever, it grows back and the callback gets the button,
// unless the touch scrolled a list that holds the button.
//
//   auto button = addChild(make<MineCommonButton>("收取", weak(this, &Row::onHarvest)));
//   button->setScale(0.9);
#pragma once

#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImageTextField;
class TouchEvent;

class MineCommonButton final : public gpu::Sprite {
 public:
  using TapCallback = Callback<const Ref<MineCommonButton>&>;

  MineCommonButton(std::string_view label, TapCallback callback);

  // The button's own scale, to which a press returns.
  void setScale(double scale);
  void setText(std::string_view text);
  std::string text() const;
  // Puts the image at the button's left, under the caption; it takes no touches.
  void showIcon(const Ref<DisplayObject>& image);

 protected:
  void init() override;

 private:
  void onTouch(TouchEvent& touch);
  bool scrolledItsList() const;

  std::string label_;
  TapCallback callback_;
  double ownScale_ = 1;
  Ref<DisplayObject> background_;
  Ref<GlintImageTextField> caption_;
};

}  // namespace tillora
