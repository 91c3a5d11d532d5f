// The base of the goods cards: a name on a label, a level and an icon on a white card. A subclass fills them in
// setData() and adds its own pieces to layer_. Leaving the stage disposes a card.
#pragma once

#include "game/gpu/GlintImageTextField.h"
#include "game/modules/common/DynamicIcon.h"
#include "runtime/gpu/TextBox.h"
#include "runtime/ui/ItemRenderer.h"

namespace tillora {

class ScrollerItemRenderer : public ui::ItemRenderer {
 public:
  // In design units, as is the white card within them.
  static constexpr double ITEM_WIDTH = 205;
  static constexpr double ITEM_HEIGHT = 296;
  static constexpr Rect kCard{10.5, 22, 184, 274};

 protected:
  void init() override;

  // Also names the card after the goods.
  void showName(std::string_view name);
  // Loads the item's icon, and centres it at that share of the card's height. It becomes 74 units high, or with
  // `fitLongerSide` 74 along its longer side.
  void showIcon(DynamicIcon::ItemKey item, double middle = 0.4, bool fitLongerSide = false);
  void hideIcon();

  Ref<gpu::Sprite> layer_;
  Ref<gpu::Scale9Image> bg_;
  Ref<gpu::Scale9Image> titleLabel_;
  Ref<gpu::TextBox> nameTF_;
  Ref<GlintImageTextField> levelTF_;  // Centres itself.
  Ref<DynamicIcon> icon_;

 private:
  Ref<gpu::Image> halo_;
};

}  // namespace tillora
