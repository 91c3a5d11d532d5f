// The card of one offer: its title, picture, count and corner ribbon, with its button below it.
#pragma once

#include <string>
#include <string_view>

#include "runtime/gpu/Sprite.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {

// The ribbon across a card's top left corner.
class HiveHotLabel final : public gpu::Sprite {
 public:
  explicit HiveHotLabel(std::string_view text);
};

class HiveDialogItemRenderer final : public gpu::Sprite {
 public:
  // A count of 0 is not shown, nor is an empty ribbon.
  HiveDialogItemRenderer(double itemWidth, double itemHeight, double num = 0, std::string_view hotText = {});

  void setTitle(std::string_view title);
  void setNum(double num);
  // The button is positioned by its centre.
  void setButton(Ref<DisplayObject> button);
  const Ref<DisplayObject>& getButton() const { return button_; }
  void setItemIcon(const Ref<DisplayObject>& icon);
  const Ref<gpu::Sprite>& itemIcon() const { return iconHolder_; }

 private:
  Point size_;
  Ref<gpu::Sprite> iconHolder_;
  Ref<gpu::TextBox> title_;
  Ref<gpu::TextBox> count_;
  Ref<DisplayObject> button_;
};

}  // namespace tillora
