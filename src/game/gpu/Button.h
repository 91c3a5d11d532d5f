// A push button of the GPU tree, named after its texture. It raises TRIGGERED, which bubbles, when a press is released
// without having been dragged away. Without a picture for the pressed state it shrinks instead.
#pragma once

#include <string>
#include <string_view>

#include "game/gpu/SingleTexture.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/text/TextFormat.h"

namespace tillora {

class GlintImage;
namespace gpu {
class TextBox;
}

class Button : public gpu::Sprite {
 public:
  static constexpr EventType TRIGGERED = "triggered";
  static constexpr double MAX_DRAG_DIST = 50;

  // Throws std::invalid_argument without an up texture.
  explicit Button(Ref<SingleTexture> upState, std::string_view text = {}, Ref<SingleTexture> downState = nullptr);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  const Ref<SingleTexture>& upState() const { return upState_; }
  void setUpState(Ref<SingleTexture> texture);
  const Ref<SingleTexture>& downState() const { return downState_; }
  void setDownState(Ref<SingleTexture> texture);
  double scaleWhenDown() const { return scaleWhenDown_; }
  void setScaleWhenDown(double scale) { scaleWhenDown_ = scale; }
  double alphaWhenDisabled() const { return alphaWhenDisabled_; }
  void setAlphaWhenDisabled(double alpha) { alphaWhenDisabled_ = alpha; }
  // A disabled button shows no hand, whatever this says.
  bool useHandCursor() const { return wantsHandCursor_; }
  void setUseHandCursor(bool use);

  // The label, which is centred and shrinks to fit its bounds.
  std::string text() const;
  void setText(std::string_view text);
  const std::string& fontName() const { return format_.font; }
  void setFontName(std::string_view name);
  double fontSize() const { return format_.size; }
  void setFontSize(double size);
  uint32_t fontColor() const { return format_.color; }
  void setFontColor(uint32_t color);
  bool fontBold() const { return format_.bold; }
  void setFontBold(bool bold);
  VerticalAlign textVAlign() const { return textVAlign_; }
  void setTextVAlign(VerticalAlign align);
  TextAlign textHAlign() const { return format_.align; }
  void setTextHAlign(TextAlign align);
  Rect textBounds() const { return textBounds_; }
  void setTextBounds(const Rect& bounds);

  void dispose() override;

 private:
  void onTouch(TouchEvent& touch);
  void press();
  void resetContents();
  void updateLabel();

  Ref<SingleTexture> upState_;
  Ref<SingleTexture> downState_;
  Ref<gpu::Sprite> contents_;
  Ref<GlintImage> background_;
  Ref<gpu::TextBox> label_;
  TextFormat format_{.font = "Verdana", .align = TextAlign::Center};
  VerticalAlign textVAlign_ = VerticalAlign::Center;
  Rect textBounds_;
  double scaleWhenDown_;
  double alphaWhenDisabled_ = 0.5;
  bool enabled_ = true;
  bool isDown_ = false;
  bool wantsHandCursor_ = true;
};

}  // namespace tillora
