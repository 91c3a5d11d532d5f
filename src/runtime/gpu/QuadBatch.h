// Many copies of textures drawn as one object: each quad has its own transform, alpha and tint, and the whole batch is
// placed, measured and tweened like any other display object. It takes no touches.
#pragma once

#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/gpu/Texture.h"

namespace tillora::gpu {

class QuadBatch final : public DisplayObject {
 public:
  Tree tree() const override { return Tree::Gpu; }

  // The texture's top left lies at the transform's origin; a negative scale mirrors it there.
  void addTexture(Ref<Texture> texture, const Matrix& transform = {}, double alpha = 1, uint32_t tint = 0xffffff);
  void reset();
  int numQuads() const { return static_cast<int>(quads_.size()); }

  DisplayObject* hitTest(Point) override { return nullptr; }
  void dispose() override;

 protected:
  Rect contentBounds() const override;
  void paintContent(Painter& painter, const PaintState& state) override;

 private:
  struct Entry {
    Ref<Texture> texture;
    Matrix transform;
    double alpha;
    uint32_t tint;
  };

  std::vector<Entry> quads_;
};

}  // namespace tillora::gpu
