// A bobbing hint: a picture of the texture loader's main atlas.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class TextureLoader;
class TweenSequence;

class BubbleRender final : public gpu::Sprite {
 public:
  BubbleRender(Ref<TextureLoader> textureLoader, std::string name);

  // Does nothing when it shows already, or the atlas has no such picture.
  void setBubble(bool jump = true);
  void clearBubble();
  void destory() { clearBubble(); }

 private:
  Ref<TextureLoader> textureLoader_;
  std::string pictureName_;
  Ref<DisplayObject> picture_;
  Ref<TweenSequence> timeline_;
};

}  // namespace tillora
