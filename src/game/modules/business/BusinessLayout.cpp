/*
 * Builds the pictures and texts of the business windows from design units. Both kinds of label go
 * through centredText(), which sets the alignment before the text. Atlas textures are requested at
 * the vertical screen scale, the one that scaled() applies to positions and sizes.
 */
#include "game/modules/business/BusinessLayout.h"

#include "game/gpu/GlintFactory.h"
#include "game/modules/common/Widgets.h"
#include "game/utils/EmbedFont.h"
#include "runtime/display/Art.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora::business {
namespace {

Ref<GlintImageTextField> centredText(std::string_view text, double size, uint32_t color, const Filters& filters,
                                     const Rect& area) {
  auto field = EmbedFont::createGlintImageTF(0, 0, scaled(1), size, color, filters, scaled(area));
  field->setAlign(TextAlign::Center);
  field->setText(text);
  return field;
}

}  // namespace

Ref<gpu::Image> image(std::string_view textureName, double factor) {
  auto picture = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(textureName, TextureScale::ScreenVertical));
  // Multiplies the scale that the new image already has; setting the factor alone would discard
  // it.
  picture->setScale(picture->scaleX() * factor);
  return picture;
}

Ref<gpu::Scale9Image> nineSlice(std::string_view textureName, const Rect& area) {
  auto picture = widgets::nineSlice(textureName, scaled(area.width), scaled(area.height), TextureScale::ScreenVertical);
  picture->setPosition(scaled(area.topLeft()));
  return picture;
}

Ref<gpu::Image> embeddedImage(std::string_view symbol) {
  auto picture = make<gpu::Image>(gpu::Texture::fromBitmapData(*art::bitmapData(symbol)));
  picture->setName(symbol);
  // The texture is made straight from the symbol's bitmap, so the screen scale goes on the image
  // itself.
  picture->setScale(scaled(1));
  return picture;
}

Ref<GlintImageTextField> label(std::string_view text, double size, uint32_t color, const Rect& area) {
  return centredText(text, size, color, {}, area);
}

Ref<GlintImageTextField> outlinedLabel(std::string_view text, double size, uint32_t color, uint32_t outline,
                                       const Rect& area) {
  const GlowFilter glow{.color = outline, .blurX = scaled(6), .blurY = scaled(6), .strength = 16};
  // Starts empty, so that the real text is set only once the field is bold.
  auto field = centredText("", size, color, {glow}, area);
  field->setBold(true);
  field->setText(text);
  return field;
}

void centerAt(DisplayObject& object, Point middle) {
  // Moves by the distance between the centres, so the object's origin does not matter: at x 10
  // with its bounds centred on 30, a middle of 50 gives x 30.
  object.setPosition(object.position() + middle - object.bounds().center());
}

std::string levelText(int level) { return (Consts::COPYRIGHT_VERSION ? "等级." : "LV.") + std::to_string(level); }

std::string_view hourUnit() { return Consts::COPYRIGHT_VERSION ? "小时" : "H"; }

}  // namespace tillora::business
