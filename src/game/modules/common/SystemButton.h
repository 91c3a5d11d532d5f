// A labelled button of any size, positioned by its centre, that shrinks while pressed. It raises nothing of its own:
// listen for the TouchEvent that ends on it. It gets its label when it first reaches the stage.
#pragma once

#include <string>
#include <string_view>

#include "game/gpu/GlintImageTextField.h"

namespace tillora {

class SystemButton : public gpu::Sprite {
 public:
  // `style` names a nine-slice texture; empty means "GreenBtnBG". Without such a texture the button shows nothing.
  explicit SystemButton(std::string style = {}, double width = 80, double height = 48, std::string text = {},
                        double fontSize = 32);

  // Also sets the scale that a press returns to, which DisplayObject's setters do not once it has been on stage.
  void setScale(double sX, double sY);
  void setScale(double scale) { setScale(scale, scale); }
  // Does nothing while there is no label.
  void setText(std::string_view text);

  void dispose() override;

 protected:
  // Runs once.
  virtual void addtoStage(Event& event);
  virtual void button_touchHandler(TouchEvent& event);
  void keepRestingScale() { setScale(scaleX(), scaleY()); }

  double btnWidth_;
  double btnHeight_;
  double fontSize_;
  std::string btnText_;
  std::string defaultSkinTextureName_;
  Ref<gpu::Scale9Image> customTexture_;
  Ref<GlintImageTextField> tf_;
  double osX_ = 1;
  double osY_ = 1;

 private:
  void onFirstShown(Event& event);
};

// A button with a star diamond left of its centre, and no label: subclasses put a price beside it.
class SystemBuyButton : public SystemButton {
 public:
  using SystemButton::SystemButton;

 protected:
  void addtoStage(Event& event) override;

  Ref<gpu::Image> icon_;
};

}  // namespace tillora
