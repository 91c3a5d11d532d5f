// The plate buttons of the sea windows. None raises a press of its own and none has a disabled state: the owner
// treats a touch that ends on one as its press, and hides or greys out one that must not be pressed.
#pragma once

#include <string>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImageTextField;
namespace gpu {
class Image;
class Scale9Image;
}  // namespace gpu

// A nine-slice plate with a centred label, positioned by its centre, that shrinks while pressed.
class SimpleSystemButton : public gpu::Sprite {
 public:
  SimpleSystemButton(std::string textureName, double bw, double bh, std::string labelText = "按钮",
                     double fontSize = 30, double scale = 1);

  // Centres the layer again; call it after changing the label's text or the pieces in the layer.
  void update();
  void dispose() override;

  double buttonWidth = 0;
  double buttonHeight = 0;
  Ref<gpu::Scale9Image> background;
  // Holds the label and any icons, centred on the plate.
  Ref<gpu::Sprite> layer;
  Ref<GlintImageTextField> label;  // Empty when createTextField() makes none.

 protected:
  void init() override;
  virtual Ref<GlintImageTextField> createTextField(double size);

 private:
  void onTouch(TouchEvent& event);

  std::string textureName_;
  std::string labelText_;
  double fontSize_;
  double scale_;
  double pressScaleX_ = 1;
  double pressScaleY_ = 1;
};

// A plate with the star-diamond icon and a price.
class BuyButton : public gpu::Sprite {
 public:
  BuyButton(std::string textureName, double bw, double bh, std::string labelText = "按钮", double fontSize = 32,
            double scale = 1);
  // Lays the icon and label out again; call it after setting button->label's text.
  void update();
  void dispose() override;

  Ref<SimpleSystemButton> button;
  Ref<gpu::Image> icon;
};

// A plate with an icon that the owner gives, and a label.
class IconLabelButton : public gpu::Sprite {
 public:
  IconLabelButton(std::string textureName, double bw, double bh, Ref<gpu::Image> iconImg,
                  std::string labelText = "按钮", double fontSize = 32, double scale = 1);
  void update();
  void dispose() override;

  Ref<SimpleSystemButton> button;
  Ref<gpu::Image> icon;
};

// A plate with a prefix, the star-diamond icon and a price.
class RefButton : public gpu::Sprite {
 public:
  RefButton(std::string textureName, double bw, double bh, std::string preText = "刷新", std::string labelText = "按钮",
            double fontSize = 32, double scale = 1);
  void update();
  void dispose() override;

  Ref<SimpleSystemButton> button;
  Ref<gpu::Image> icon;
  Ref<GlintImageTextField> refLabel;
};

}  // namespace tillora
