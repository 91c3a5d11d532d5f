// A picture with two states: a tab of a TabButtonGround or, when it switches by itself, a toggle.
// It raises Event::CHANGE at the end of every touch.
#pragma once

#include <string_view>

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

namespace gpu {
class TextBox;
}

class TabButton : public gpu::Sprite {
 public:
  TabButton(Ref<gpu::Texture> upTexture, Ref<gpu::Texture> downTexture, bool autoSwitch = true,
            std::string_view label = {});
  // A tab that does not switch by itself, named `textureName`, of the regions "<textureName>_0" and "<textureName>_1".
  static Ref<TabButton> createTab(std::string_view textureName, std::string_view label = {}, bool wide = false);

  bool selected() const { return image_->texture() != upTexture_; }
  void setSelected(bool selected);
  // Acts as a tap.
  void chageStatus();

  // These need a label.
  void setFontName(std::string_view name);
  void setFontSize(uint32_t size);
  void setFontColor(uint32_t color);

  void dispose() override;

  // Its place in a tab bar.
  int index = 0;

 private:
  void onTouch(TouchEvent& touch);

  Ref<gpu::Texture> upTexture_;
  Ref<gpu::Texture> downTexture_;
  Ref<gpu::Image> image_;
  Ref<gpu::TextBox> label_;
  bool autoSwitch_;
};

}  // namespace tillora
