/*
 * Draws the sprite scene through SDL's renderer into an offscreen window, one rotated copy a
 * sprite from an atlas that is uploaded once.
 */
#include <SDL.h>

#include <stdexcept>

#include "bench/SpriteScene.h"
#include "runtime/core/Numbers.h"

namespace tillora::bench {
namespace {

class SdlDrawer final : public SpriteDrawer {
 public:
  SdlDrawer() {
    // SDL reads these hints as it creates the window, the renderer and the texture, so they have
    // to be set first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_CreateWindowAndRenderer(kScreenWidth, kScreenHeight, 0, &window_, &renderer_) != 0) {
      throw std::runtime_error(std::string("SDL cannot draw off screen: ") + SDL_GetError());
    }
    // ABGR8888 keeps alpha in the top byte, where atlasPixels puts it.
    atlas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kAtlasSide, kAtlasSide);
    SDL_UpdateTexture(atlas_, nullptr, atlasPixels().data(), kAtlasSide * sizeof(uint32_t));
    SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
    deactivate();
  }

  ~SdlDrawer() override {
    // This frees the renderer's textures too, so the atlas needs no call of its own.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }

  // The renderer makes its context current by itself, provided that SDL knows it is not.
  void activate() override {}
  void deactivate() override { SDL_GL_MakeCurrent(window_, nullptr); }

  void draw(int frame) override {
    SDL_RenderClear(renderer_);
    for (int i = 0; i < kSpriteCount; ++i) {
      const SpritePose pose = poseOf(i, frame);
      const Rect cell = atlasCellOf(i);
      const SDL_Rect source = {static_cast<int>(cell.x), static_cast<int>(cell.y), kSpriteSide, kSpriteSide};
      const SDL_FRect place = {static_cast<float>(pose.center.x - kSpriteSide / 2),
                               static_cast<float>(pose.center.y - kSpriteSide / 2), kSpriteSide, kSpriteSide};
      // With no centre given, SDL turns the sprite about the middle of its place, which is the
      // pose's centre.
      SDL_RenderCopyExF(renderer_, atlas_, &source, &place, radiansToDegrees(pose.rotation), nullptr, SDL_FLIP_NONE);
    }
    // Batched copies may still be queued here; the flush hands them to OpenGL, so that the
    // caller's glFinish waits for them.
    SDL_RenderFlush(renderer_);
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* atlas_ = nullptr;
};

}  // namespace

std::unique_ptr<SpriteDrawer> makeSdlDrawer() { return std::make_unique<SdlDrawer>(); }

}  // namespace tillora::bench
