/*
 * Lays a centred, glowing line of text over a picture; the constructor fixes the layout, and
 * setLevel() supplies the words.
 */
#include "game/modules/personinfo/LevelUP.h"

#include "game/modules/common/Widgets.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

constexpr double kTextTop = 80;
constexpr double kTextSize = 42;
constexpr GlowFilter kOrangeEdge{.color = 0xB03A00, .blurX = 7, .blurY = 7, .strength = 16};
constexpr GlowFilter kGoldenHalo{.color = 0xFFD83C, .blurX = 10, .blurY = 10, .strength = 2};

}  // namespace

LevelUP::LevelUP() {
  setName("LevelUP");
  setTouchable(false);
  const auto picture = addChild(widgets::picture("LevelUpUI"));
  // The text box is as wide as the picture and runs from 80 units below its top down to its lower
  // edge.
  const Rect area(0, kTextTop, picture->width(), picture->height() - kTextTop);
  text_ = addChild(EmbedFont::createGlintImageTF(0, 0, 1, kTextSize, 0xFFFFFF, {kOrangeEdge, kGoldenHalo}, area));
  text_->setAlign(TextAlign::Center);
}

void LevelUP::setLevel(int level) { text_->setText(toText(level) + "级"); }

}  // namespace tillora
