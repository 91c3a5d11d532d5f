/*
 * Assembles a text area with a plain rectangular thumb as its scroll bar, in the game's embedded
 * font, and fits it to the given rectangle.
 */
#include "game/modules/uitools/windows/ScrollingText.h"

#include "game/utils/EmbedFont.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr double kTextSize = 24;
constexpr double kBarRoom = 30;
constexpr Point kThumbSize(6, 10);
constexpr uint32_t kThumbColor = 0xCCCCCC;
constexpr double kThumbAlpha = 0.8;

}  // namespace

Ref<ui::ScrollText> createScrollingText(const Rect& area) {
  auto thumb = make<gpu::Quad>(kThumbSize.x, kThumbSize.y, kThumbColor);
  thumb->setAlpha(kThumbAlpha);

  auto text =
      make<ui::ScrollText>(TextFormat{.font = EmbedFont::fontName, .size = kTextSize, .color = EmbedFont::normalColor});
  text->setPosition(area.topLeft());
  text->setSize(area.width, area.height);
  // Keeps the text clear of the bar: an area 527 wide leaves 497 for the text.
  text->setPadding({.right = kBarRoom});
  text->setScrollBar(make<ui::ScrollBar>(thumb));
  text->setScrollBarMode(ui::ScrollBarMode::Fixed);
  return text;
}

}  // namespace tillora
