/*
 * Builds the small display objects of the hive views from atlas regions, rendered symbols and
 * text, and hands them to the caller to place. The larger helpers rest on the smaller: a cluster
 * is a group of images, an outlined label a recoloured label. The report functions tie a touch
 * that ends on one object to an event raised by another.
 */
#include "game/modules/mainscene/farmland/hive/viewParts/HiveWidgets.h"

#include <cmath>

#include "game/gpu/GlintFactory.h"
#include "game/modules/common/HiveDialogInfo.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {

namespace hive {
namespace {

constexpr double kArtDensity = 2;  // Pixels to the unit in the packaged clips.
constexpr double kClusterSpread = 0.3;

}  // namespace

Ref<gpu::Image> image(std::string_view name) {
  return GlintFactory::newImage(FarmAssetsManager::getBatchTexture(name, TextureScale::One));
}

Ref<TextureClip> clip(std::string_view name, int fps) {
  auto frames = make<TextureClip>(FarmAssetsManager::getBatchTextures(name, TextureScale::One), fps);
  frames->stop();
  return frames;
}

Ref<gpu::Image> picture(std::string_view symbol) {
  const Ref<DisplayObject> source = art::create(symbol);
  // The bitmap reaches from the symbol's origin to its right and bottom edges, so the art has to
  // lie right of and below that origin. Bounds of 50 by 40 units there give 100 by 80 pixels,
  // which the texture's density turns back into 50 by 40 units.
  const Rect area = source->localBounds().scaled(kArtDensity, kArtDensity);
  const auto pixels = make<BitmapData>(toInt(area.right()), toInt(area.bottom()), 0);
  source->drawInto(*pixels, Matrix::scaling(kArtDensity, kArtDensity));
  auto shown = make<gpu::Image>(gpu::Texture::fromBitmapData(*pixels, kArtDensity));
  shown->setName(symbol);
  return shown;
}

Ref<gpu::Sprite> cluster(std::string_view name, int count, double scale) {
  constexpr Point kPlaces[] = {{0, 0}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  auto group = make<gpu::Sprite>();
  for (int i = 0; i < count; ++i) {
    // Pieces with a negative y go in at the back, so five of them stand in the order 4, 3, 0, 1, 2
    // from back to front. The table allows a count of 5 at most.
    const auto piece = group->addChildAt(image(name), kPlaces[i].y < 0 ? 0 : i);
    // Scaled before it is placed, because the offsets come from the final size: a piece 100 wide
    // moves 30 sideways.
    piece->setScale(piece->scaleX() * scale);
    piece->setPosition(Point(kPlaces[i].x * piece->width(), kPlaces[i].y * piece->height()) * kClusterSpread);
  }
  return group;
}

Ref<gpu::TextBox> label(std::string_view text, double size, const Rect& box) {
  auto field = make<gpu::TextBox>(box.width, box.height, text, size, kBrown, true);
  field->setPosition(box.topLeft());
  field->setShrinkToFit(true);
  field->setTouchable(false);
  return field;
}

Ref<gpu::TextBox> outlinedLabel(std::string_view text, double size, const Rect& box, uint32_t color) {
  auto field = label(text, size, box);
  field->setTextColor(color);
  // The outline thickens with the type: size 32 gives 3.
  field->setOutline(1 + size / 16, kBrown);
  return field;
}

Ref<SystemButton> greenButton(std::string text, double width, double height, double fontSize) {
  return make<SystemButton>(TextureConsts::GREENBTNBG, width, height, std::move(text), fontSize);
}

void report(DisplayObject& sender, DisplayObject& control, std::string type) {
  report(sender, control, std::move(type), nullptr);
}

void report(DisplayObject& sender, DisplayObject& control, std::string type, std::function<Value()> data) {
  // The data function runs when the touch ends, not at registration, so the event carries the
  // values of that moment.
  control.addEventListener(TouchEvent::TOUCH, &sender, [&sender, type, data](TouchEvent& touch) {
    if (touch.ended())
      sender.dispatch(HiveDialogInfo::EVENT, make<HiveDialogInfo>(type, data ? data() : nullptr), !data);
  });
}

}  // namespace hive

}  // namespace tillora
