// One card of the bag bar, named after its item. It follows the item's amount. A seed above the host's level is veiled
// as the shop veils it, with its level, and can still be tapped: the service says why it cannot be sown.
#pragma once

#include "runtime/ui/ItemRenderer.h"

namespace tillora {

class DynamicIcon;
class WareHouseItem;
namespace gpu {
class Sprite;
class TextBox;
}  // namespace gpu

class BagScrollerItemRender final : public ui::ItemRenderer {
 public:
  // What stands in the card's corner: a seed's level, or the hours that fertiliser or fish food saves.
  static std::string levelText(const WareHouseItem& item);

  // Anything but a WareHouseItem leaves the card as it is.
  void setData(const Value& item) override;
  void dispose() override;

 private:
  void init() override;
  Ref<gpu::TextBox> addText(const Rect& box, std::string_view text, double size, uint32_t color, uint32_t outline);
  void follow(Ref<WareHouseItem> item);
  void showAmount();
  void fitIcon();
  void showReach();

  Ref<WareHouseItem> item_;
  Ref<DynamicIcon> icon_;
  Ref<gpu::TextBox> nameText_;
  Ref<gpu::TextBox> levelText_;
  Ref<gpu::TextBox> amountText_;
  Rect frame_;
  Ref<gpu::Sprite> limit_;
  Ref<gpu::TextBox> limitText_;
};

}  // namespace tillora
