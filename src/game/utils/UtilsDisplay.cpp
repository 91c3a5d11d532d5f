// The side of Utils that makes and changes pictures.
#include <algorithm>
#include <cmath>

#include "game/app/Consts.h"
#include "game/mobile/StageInstance.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {
namespace {

// Shared by the vector sheet and the GPU quads, so both kinds of modal darken what lies behind
// them equally. A change here also alters debugRect.
constexpr double kModalAlpha = 0.5;

// Held once per run through perRun. Both references start empty, and the getter for each fills it
// on the first call.
struct SharedPictures {
  Ref<MovieClip> layout;
  Ref<gpu::Texture> point;
};

// Rounds each side up so that a fractional size loses no edge pixels, and keeps it at 1 or more so
// that an empty display still gets a bitmap: 10.2 by 0 gives 11 by 1.
Ref<BitmapData> clearBitmap(double width, double height) {
  return make<BitmapData>(std::max(1, toInt(std::ceil(width))), std::max(1, toInt(std::ceil(height))));
}

Ref<gpu::Quad> darkQuad(const Rect& area) {
  auto quad = make<gpu::Quad>(area.width, area.height, 0x000000);
  quad->setPosition(area.topLeft());
  quad->setAlpha(kModalAlpha);
  return quad;
}

// Finds the room to leave on each side of a picture for its glows and shadows. It starts at 1 and
// grows filter by filter: a glow with blur 6 gives 6, and a shadow after it with blur 4 and
// distance 4 gives max(6, 4) + 4 = 10. The distance counts on both axes whatever the shadow's
// angle, and other filters add nothing.
Point snapshotMargin(const Filters& filters) {
  Point margin(1, 1);
  const auto makeRoom = [&](double blurX, double blurY, double distance) {
    margin = {std::max(margin.x, blurX) + distance, std::max(margin.y, blurY) + distance};
  };
  for (const Filter& filter : filters) {
    if (auto* glow = std::get_if<GlowFilter>(&filter)) makeRoom(glow->blurX, glow->blurY, 0);
    if (auto* shadow = std::get_if<DropShadowFilter>(&filter)) makeRoom(shadow->blurX, shadow->blurY, shadow->distance);
  }
  return margin;
}

}  // namespace

Ref<DisplayObject> Utils::createNatModal() {
  auto sheet = make<Sprite>();
  sheet->graphics()
      .beginFill(0x000000, kModalAlpha)
      .drawRect(0, 0, StageInstance::width, StageInstance::height)
      .endFill();
  return sheet;
}

Ref<DisplayObject> Utils::createGltModal() { return darkQuad({0, 0, StageInstance::width, StageInstance::height}); }

void Utils::debugRect(Container& container, const Rect& area) { container.addChild(darkQuad(area)); }

// Builds the layout on the first call and hands the same clip to later callers, so the children
// are shifted once only and a change by one caller is seen by the others.
Ref<MovieClip> Utils::getUIPersenter() {
  Ref<MovieClip>& layout = perRun<SharedPictures>().layout;
  if (layout) return layout;
  layout = art::clip("UIPersenter");
  layout->setScale(Consts::GLINT_SCREEN_SCALE_V);
  // Read after setScale, because the width depends on the scale. A stage of 1000 and a layout of
  // 800 give 100; a layout wider than the stage gives a negative shift.
  const double shift = (StageInstance::width - layout->width()) * 0.5;
  for (const auto& anchor : layout->children()) anchor->setX(anchor->x() + shift);
  return layout;
}

// One opaque white pixel, made on first use and then shared for the run.
Ref<gpu::Texture> Utils::getPotTexture() {
  Ref<gpu::Texture>& point = perRun<SharedPictures>().point;
  if (!point) point = gpu::Texture::fromBitmapData(*make<BitmapData>(1, 1, 0xffffffff));
  return point;
}

// The gradient runs from the bottom edge up to the top, so colors[0] lies at the bottom and
// colors[1] at the top.
Ref<BitmapData> Utils::drawGradient(std::array<uint32_t, 2> colors, const Rect& rect) {
  auto shape = make<Shape>();
  shape->graphics()
      .beginGradientFill({rect.x, rect.bottom()}, rect.topLeft(), {{0, colors[0]}, {1, colors[1]}})
      .drawRect(rect.x, rect.y, rect.width, rect.height)
      .endFill();
  auto picture = clearBitmap(rect.width, rect.height);
  shape->drawInto(*picture);
  return picture;
}

// A given format replaces the default one whole, and size, leading and scale then have no effect.
// Without it, size 20, leading 2 and scale 1.5 give a font size of 30 and a leading of 3.
Ref<gpu::Texture> Utils::darwStrToTexture(std::string_view html, double size, double leading, double scale,
                                          const std::optional<TextFormat>& format) {
  auto field = make<TextField>(
      format.value_or(TextFormat{.font = EmbedFont::fontName, .size = size * scale, .leading = leading * scale}));
  // The field grows to fit its text, so its width and height can size the bitmap once the text is
  // set.
  field->setAutoSize(AutoSize::Left);
  field->setHtmlText(html);
  const auto picture = clearBitmap(field->width(), field->height());
  field->drawInto(*picture);
  return gpu::Texture::fromBitmapData(*picture);
}

Ref<gpu::Image> Utils::darwStrToImage(std::string_view html, double size, double leading, double scale) {
  return make<gpu::Image>(darwStrToTexture(html, size, leading, scale));
}

// The first two arguments are ignored: the frame is built from its own origin and the caller
// places it. Only whole steps are drawn, so w = 105 with dashes of 6 and gaps of 4 gives 10
// dashes, starting at 0 to 90. The dash and gap together must be above zero, as they divide w and
// h.
Ref<gpu::Sprite> Utils::drawDashLineRect(double, double, double w, double h, uint32_t color, double dashLength,
                                         double dashThickness, double gap) {
  auto frame = make<gpu::Sprite>();
  const auto dash = [&](double x, double y, double width, double height) {
    frame->addChild(make<gpu::Quad>(width, height, color))->setPosition(x, y);
  };
  const double step = dashLength + gap;
  for (int i = 0; i < toInt(w / step); ++i) {
    for (const double y : {0.0, h}) dash(i * step, y, dashLength, dashThickness);
  }
  for (int j = 0; j < toInt(h / step); ++j) {
    // The upright dashes start two thicknesses down, which keeps them clear of the top row: with a
    // thickness of 2 that row ends at 2 and they start at 4.
    for (const double x : {0.0, w - step}) dash(x, j * step + 2 * dashThickness, dashThickness, dashLength);
  }
  return frame;
}

// Moves the display for the picture and does not put it back, so a caller that still shows it must
// restore its position.
Ref<BitmapData> Utils::getBitmapDataFromDisplay(const Ref<DisplayObject>& display) {
  const Point margin = snapshotMargin(display->filters());
  // The offset leaves room at the left and top for blur, and reaches the bitmap through the matrix
  // passed to drawInto. The bitmap is two margins larger for the same room at the right and
  // bottom.
  display->setPosition(margin);
  auto picture = clearBitmap(display->width() + 2 * margin.x, display->height() + 2 * margin.y);
  display->drawInto(*picture, display->matrix());
  if (display->alpha() < 1) {
    ColorMatrixFilter fade;
    // Entry 18 of the 4 by 5 matrix scales alpha by itself, so an alpha of 0.4 turns 255 into 102.
    // The draw above is given only the matrix, so the fade is applied to the finished picture.
    fade.matrix[18] = static_cast<float>(display->alpha());
    picture->applyFilter(fade);
  }
  return picture;
}

// Keeps the proportions and resizes the display itself. The size sets the width only for a display
// wider than it is high: 200 by 100 at size 50 becomes 50 by 25 with isWidth and 100 by 50
// without, while 50 by 100 becomes 25 by 50 either way. The height must not be zero.
Ref<DisplayObject> Utils::uniformScaleDisplay(const Ref<DisplayObject>& display, double size, bool isWidth) {
  const double ratio = display->width() / display->height();
  if (isWidth && ratio > 1) {
    display->setSize(size, size / ratio);
  } else {
    display->setSize(size * ratio, size);
  }
  return display;
}

// Replaces the whole filter list, so filters the display already had are gone.
void Utils::stroke(const Ref<DisplayObject>& display) {
  display->setFilters({GlowFilter{.color = 0xffff00, .strength = 4}});
}

// Clears every filter, not only the glow that stroke sets.
void Utils::unStroke(const Ref<DisplayObject>& display) { display->setFilters({}); }

}  // namespace tillora
