// A labelled push button for lists and other controls, as large as its skin. It raises ui::Button::TRIGGERED.
#pragma once

#include <string_view>

#include "runtime/ui/Button.h"

namespace tillora {

class GlintImageTextField;

class CustomButton : public ui::Button {
 public:
  static constexpr std::string_view GREEN_BUTTON = "greenButton";
  static constexpr std::string_view ORENGE_BUTTON = "orangeButton";

  // Any style but the green one is orange. The label is always centred, whatever the offsets say. A press shrinks it
  // from the scale it was made with, so a button is not scaled afterwards.
  explicit CustomButton(std::string_view style, std::string_view text = {}, double fontSize = 32,
                        double textOffsetX = 0, double textOffsetY = 0, Ref<DisplayObject> customSkin = nullptr);

  void setText(std::string_view text);
  void setWidth(double) override {}
  void setHeight(double) override {}

 protected:
  void onTouch(TouchEvent& touch) override;
  Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(defaultSkin()->bounds()); }

 private:
  Ref<GlintImageTextField> label_;
  Point restingScale_{1, 1};  // The scale it was made with, which a press shrinks from and returns to.
};

}  // namespace tillora
