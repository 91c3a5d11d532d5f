/*
 * Makes labels and pictures for windows, from atlas textures or from symbols of the art. The
 * functions differ mainly in scale: some results are measured in design units and others at the
 * screen's scale, so the two kinds cannot be swapped without changing a layout. The functions keep
 * no state, and each call makes a new object for the caller to add and place.
 */
#include "game/modules/common/Widgets.h"

#include "game/app/Consts.h"
#include "game/gpu/Button.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/Rasterize.h"
#include "game/utils/EmbedFont.h"
#include "runtime/display/Art.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora::widgets {
namespace {

Ref<GlintImageTextField> centred(Ref<GlintImageTextField> label, std::string_view text) {
  label->setBold(true);
  label->setAlign(TextAlign::Center);
  label->setText(text);
  return label;
}

}  // namespace

Ref<GlintImageTextField> whiteLabel(std::string_view text, double size, const Rect& bounds) {
  const DropShadowFilter shadow{.distance = 1, .angle = 45, .color = 0x000000, .alpha = 0.8};
  return centred(EmbedFont::createGlintImageTF(0, 0, 1, size, 0xffffff, {shadow}, bounds), text);
}

Ref<GlintImageTextField> outlinedLabel(std::string_view text, double size, const Rect& bounds, uint32_t color,
                                       uint32_t outline, double strength) {
  const double scale = Consts::GLINT_SCREEN_SCALE;
  // The glow grows with the text, so the outline keeps its proportion: at a scale of 2 the blur is
  // 8 and the default strength 16.
  const GlowFilter glow{.color = outline, .blurX = 4 * scale, .blurY = 4 * scale, .strength = strength * scale};
  return centred(EmbedFont::createGlintImageTF(0, 0, scale, size, color, {glow}, bounds), text);
}

Ref<gpu::Image> image(std::string_view textureName) {
  return GlintFactory::newImage(FarmAssetsManager::getBatchTexture(textureName, TextureScale::One));
}

Ref<gpu::Scale9Image> nineSlice(std::string_view textureName, double width, double height, TextureScale scale) {
  // `scale` selects the texture, and with it the borders; width and height are applied as given. A
  // missing region is passed on as an empty result.
  auto image = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture(textureName, scale));
  if (image) image->setSize(width, height);
  return image;
}

Ref<Button> closeButton() { return make<Button>(FarmAssetsManager::getBatchTexture("CloseBtn")); }

Ref<gpu::Image> titlePlate() {
  constexpr char kSymbol[] = "SystemTitleLabelUI";
  auto plate = make<gpu::Image>(gpu::Texture::fromBitmapData(*art::bitmapData(kSymbol)));
  plate->setName(kSymbol);
  return plate;
}

Ref<gpu::Image> picture(std::string_view symbol) {
  const double scale = Consts::GLINT_SCREEN_SCALE;
  // The scale is used twice, once to draw more pixels and once to tell the texture how dense they
  // are. At a scale of 2, a symbol 100 wide is drawn 200 pixels wide but still measures 100.
  auto image = make<gpu::Image>(gpu::Texture::fromBitmapData(*rasterize(*art::create(symbol), scale, scale), scale));
  image->setName(symbol);
  return image;
}

Ref<gpu::Image> icon(std::string_view textureName) {
  return GlintFactory::newImage(FarmAssetsManager::getBatchTexture(textureName));
}

// A length of 81 gives 40, not 40.5.
double wholeHalf(double length) { return std::trunc(length / 2); }

}  // namespace tillora::widgets
