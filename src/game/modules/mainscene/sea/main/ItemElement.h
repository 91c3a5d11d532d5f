// The small cells that the sea windows are put together from: a cell of a fixed size with an optional backdrop, and a
// cell that shows one picture fitted into it.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class SingleTexture;
namespace gpu {
class Image;
}  // namespace gpu

class ItemElement : public gpu::Sprite {
 public:
  // `w` and `h` are the cell's size before `scale`.
  ItemElement(double w, double h, double scale = 1, bool showBG = true);
  void dispose() override;

  double maxWidth;
  double maxHeight;
  Ref<DisplayObject> background;

 protected:
  void init() override;
  // The backdrop at the scaled size; by default a plain filled rectangle.
  virtual Ref<DisplayObject> createBg(double pw, double ph);

  double scale_;
  bool showBG_;
};

class ItemIconElement : public ItemElement {
 public:
  ItemIconElement(Ref<SingleTexture> texture, double w, double h, double scale = 1, bool showBg = true);

  // An empty texture changes nothing.
  void setTexture(const Ref<SingleTexture>& texture);

  Ref<gpu::Image> itemIcon;
  Ref<SingleTexture> itemTexture;

 protected:
  void init() override;

 private:
  void fit();
};

}  // namespace tillora
