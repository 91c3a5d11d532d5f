// The base of every window of the sea hub: a wooden frame with an inner page, an ornament at its top, an optional title
// banner and the close button on top, over the one sea model that all sea windows share. Windows decide little: their
// owner listens for their touches and treats a touch that ends on a control as its press.
#pragma once

#include <string>

#include "game/gpu/Button.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class SeaModel;
class SystemTitle;
namespace gpu {
class Image;
class Quad;
class Scale9Image;
}  // namespace gpu

class SeaDialog : public gpu::Sprite {
 public:
  // The controller sets it when it makes the model, before any sea window exists.
  static void setModel(const Ref<SeaModel>& model);
  // The model of the hub that is open, for the round; empty while none is.
  static Ref<SeaModel> sharedModel();

  explicit SeaDialog(std::string titleStr = {}, double w = 200, double h = 200, double scale = 1);
  void dispose() override;

  Ref<gpu::Scale9Image> dialogBg;
  Ref<gpu::Quad> bgColor;
  Ref<DisplayObject> bgFrontLayer;
  Ref<gpu::Image> ding;
  Ref<SystemTitle> titleLabel;  // Only with a title.
  Ref<Button> closeBtn;
  double maxWidth = 0;
  double maxHeight = 0;

 protected:
  void init() override;
  // The page over the backdrop; by default a nine-slice page of the backdrop's size and place.
  virtual Ref<DisplayObject> setBgFrontLayer();
  // Adds the ornament, title and close button again, over what the window has added since.
  void bringFrameToFront();

  // The shared model; empty while there is none.
  Ref<SeaModel> _model;
  double _scale;
  std::string titleStr_;
};

}  // namespace tillora
