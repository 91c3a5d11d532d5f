/*
 * Draws the sprite scene as images on the game's own stage: each draw sets their poses, and the
 * loop's RENDER event then renders the stage.
 */
#include "bench/SpriteScene.h"
#include "runtime/core/Loop.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "runtime/graphics/Surface.h"
#include "runtime/render/Renderer.h"

namespace tillora::bench {
namespace {

class StageDrawer final : public SpriteDrawer {
 public:
  StageDrawer() {
    const auto surface = std::make_shared<Surface>(kAtlasSide, kAtlasSide);
    surface->editPixels() = atlasPixels();
    const auto atlas = make<gpu::Texture>(surface, 1);
    for (int i = 0; i < kSpriteCount; ++i) {
      sprites_.push_back(stage().gpuStage().addChild(make<gpu::Image>(make<gpu::Texture>(atlas, atlasCellOf(i)))));
      // poseOf gives a sprite's centre, so position and rotation must both refer to the middle of
      // the image.
      sprites_.back()->centerPivot();
    }
    loop().addEventListener(Loop::RENDER, sprites_.front().get(),
                            [] { renderStage(kScreenWidth, kScreenHeight, stage().screenRect()); });
  }

  void activate() override { useOffscreenTarget(kScreenWidth, kScreenHeight); }

  void draw(int frame) override {
    for (int i = 0; i < kSpriteCount; ++i) {
      const SpritePose pose = poseOf(i, frame);
      sprites_[i]->setPosition(pose.center);
      sprites_[i]->setRotation(pose.rotation);
    }
    // Advancing by one frame's milliseconds brings the RENDER event, whose listener draws the
    // poses just set, so this has to come last.
    loop().advance(1000 / loop().frameRate());
  }

 private:
  std::vector<Ref<gpu::Image>> sprites_;
};

}  // namespace

std::unique_ptr<SpriteDrawer> makeStageDrawer() { return std::make_unique<StageDrawer>(); }

}  // namespace tillora::bench
