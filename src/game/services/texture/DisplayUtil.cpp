/*
 * Turns parts of the display tree into bitmaps and offers small operations on its objects. The
 * caching methods measure an object, draw it into a buffer from BitmapDataUtil and, where asked,
 * put a Bitmap in its place; drawOwnBounds(), bitmapAt() and replaceChild() are the shared steps.
 * Operations on whole trees go through forEach() or recurse themselves. Many methods change the
 * object they are given, such as its children, current frame or filters.
 */
#include "game/services/texture/DisplayUtil.h"

#include <algorithm>
#include <map>

#include "game/gpu/BitmapFrame.h"
#include "game/services/texture/BitmapDataUtil.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr uint32_t kOpaque = 0xff000000;
constexpr uint32_t kOpaqueRed = 0xffff0000;  // Shows where an opaque cache has gaps.
constexpr Point kPressedOffset(10, 10);
constexpr double kTextMargin = 5;
constexpr Point kTextShift(-3, -3);  // The margin, less the padding that a field has itself.

// Calls `visit` for every T in the tree, the root included, parents first.
template <class T, class Visitor>
void forEach(const Ref<DisplayObject>& root, Visitor visit) {
  if (const auto match = root.as<T>()) visit(*match);
  if (const auto container = root.as<Container>()) {
    for (const auto& child : container->children()) forEach<T>(child, visit);
  }
}

// The object's own bounds as pixels.
Ref<BitmapData> drawOwnBounds(DisplayObject& object, double scale, bool transparent) {
  const Rect bounds = object.localBounds();
  auto pixels = BitmapDataUtil::create(bounds.width * scale, bounds.height * scale, transparent ? 0 : kOpaqueRed);
  // The top left corner is moved to the origin before scaling, so the offset is scaled too. With
  // bounds from -20 to 20 and a scale of 2, -20 lands on pixel 0 and 20 on pixel 80.
  object.drawInto(*pixels, Matrix::translation(-bounds.x, -bounds.y).then(Matrix::scaling(scale, scale)));
  return pixels;
}

Ref<Bitmap> bitmapAt(const Ref<BitmapData>& pixels, Point position, double width, double height) {
  auto bitmap = make<Bitmap>(pixels);
  bitmap->setPosition(position);
  // The size is set apart from the pixel count, so a buffer with more pixels than this is shown
  // smaller, not cropped.
  bitmap->setSize(width, height);
  return bitmap;
}

void replaceChild(DisplayObject& child, const Ref<DisplayObject>& replacement) {
  Container& parent = *child.parent();
  // Inserted at the child's own index, which pushes the child up by one; once that is removed, the
  // replacement has the same depth. The child must have a parent.
  parent.addChildAt(replacement, parent.getChildIndex(&child));
  child.removeFromParent();
}

void setPointerInput(DisplayObject& object, bool enabled) {
  object.setMouseEnabled(enabled);
  // Children take input on their own, so a container needs both switches.
  if (auto* container = dynamic_cast<Container*>(&object)) container->setMouseChildren(enabled);
}

// With the getter and setter as template arguments each property becomes a plain function, which
// the table in copyProperties() can hold by pointer.
template <auto get, auto set>
void copyProperty(const DisplayObject& source, DisplayObject& target) {
  (target.*set)((source.*get)());
}

}  // namespace

void DisplayUtil::stopAll(const Ref<DisplayObject>& container) {
  forEach<MovieClip>(container, [](MovieClip& clip) { clip.stop(); });
}

void DisplayUtil::seekAndStop0(const Ref<DisplayObject>& container) {
  // Frames count from 1, so this is the first one.
  forEach<MovieClip>(container, [](MovieClip& clip) { clip.gotoAndStop(1); });
}

void DisplayUtil::removeAllChild(const Ref<Container>& container) {
  while (container && container->numChildren() > 0) {
    const auto child = container->removeChildAt(0);
    // Frees the buffer for every bitmap that shares it.
    if (const auto bitmap = child.as<Bitmap>(); bitmap && bitmap->bitmapData()) bitmap->bitmapData()->dispose();
    if (const auto clip = child.as<MovieClip>()) clip->stop();
    // A child that is no container arrives as an empty Ref, which ends the recursion.
    removeAllChild(child.as<Container>());
  }
}

BitmapFrame DisplayUtil::cacheAsBitmap(DisplayObject& source, double scaleX, double scaleY, bool transparent,
                                       double gap) {
  const Point ownScale(source.scaleX(), source.scaleY());
  // The combined scale is set just to measure the object and take its matrix; it is put back
  // before drawing, and the matrix is a copy that keeps it.
  source.setScale(ownScale.x * scaleX, ownScale.y * scaleY);
  const Rect bounds = source.localBounds();
  const Rect drawn = source.bounds();
  Matrix matrix = source.matrix();
  // Puts the scaled top left corner at the gap. With bounds from x = -10, an own scale of 2, a
  // scaleX of 1.5 and a gap of 2, tx is 10 * 3 + 2 = 32, which is also where the origin lies in
  // the picture.
  matrix.tx = -bounds.x * source.scaleX() + gap;
  matrix.ty = -bounds.y * source.scaleY() + gap;
  source.setScale(ownScale.x, ownScale.y);

  const auto pixels = BitmapDataUtil::create(drawn.width + 2 * gap, drawn.height + 2 * gap, transparent ? 0 : kOpaque);
  source.drawInto(*pixels, matrix);
  return BitmapFrame(pixels, matrix.tx, matrix.ty, ownScale.x, ownScale.y);
}

Ref<Bitmap> DisplayUtil::cacheSprite(DisplayObject& target, double scale, bool replace, bool transparent) {
  const Rect bounds = target.localBounds();
  // Measured and drawn before the children are removed below, as the picture is made from them.
  auto bitmap = bitmapAt(drawOwnBounds(target, scale, transparent), bounds.topLeft(), bounds.width * scale,
                         bounds.height * scale);
  if (auto* container = dynamic_cast<Container*>(&target); container && replace) {
    container->removeChildren();
    container->addChild(bitmap);
  }
  return bitmap;
}

Ref<BitmapData> DisplayUtil::cacheSimpleButton(SimpleButton& button, double scale, bool transparent) {
  // The place is taken in the button's space, while the pixels come from the state's own. So
  // `scale` changes the sharpness, not the size: at 2, an unscaled state of 80 by 30 gets 160 by
  // 60 pixels and is still shown at 80 by 30.
  const Rect place = button.upState()->bounds();
  auto pixels = drawOwnBounds(*button.upState(), scale, transparent);
  button.setStates(bitmapAt(pixels, place.topLeft(), place.width, place.height),
                   bitmapAt(pixels, place.topLeft() + kPressedOffset, place.width, place.height));
  // Both states share this one buffer, so disposing it blanks them both.
  return pixels;
}

void DisplayUtil::cacheRCFrames(MovieClip& clip, double scale, const std::vector<int>& frames) {
  const auto cacheFrame = [&](int frame) {
    clip.gotoAndStop(frame);
    cacheSprite(clip, scale);
  };
  std::ranges::for_each(frames, cacheFrame);
  // The loop runs just when no frames were listed. Either way the clip is left stopped on the last
  // frame that was cached.
  for (int frame = 1; frames.empty() && frame <= clip.totalFrames(); ++frame) cacheFrame(frame);
}

void DisplayUtil::replaceAsBitmap(Container& target, double parentScaleX, double parentScaleY) {
  for (const auto& child : target.children()) {
    if (child->name().starts_with("cache")) {
      // The parents' scale adds pixels, while the bitmap is set to the child's own size. A child
      // replaced here is pictured whole, so names inside it are not looked at.
      const auto pixels = cacheAsBitmap(*child, parentScaleX, parentScaleY).bmd;
      const auto bitmap = bitmapAt(pixels, child->position(), child->width(), child->height());
      // The name is kept so that look-ups by name find the picture instead.
      bitmap->setName(child->name());
      replaceChild(*child, bitmap);
    } else if (const auto inner = child.as<Container>()) {
      replaceAsBitmap(*inner, parentScaleX * target.scaleX(), parentScaleY * target.scaleY());
    }
  }
}

void DisplayUtil::replaceFilterTextFiledAsBitmap(Container& container) {
  forEach<TextField>(&container, [](TextField& field) {
    if (field.filters().empty()) return;
    // Filters such as a glow paint beyond the measured text, so a margin of 5 is left on each
    // side: text of 80 by 20 gets a picture of 90 by 30.
    const auto pixels =
        BitmapDataUtil::create(field.textWidth() + 2 * kTextMargin, field.textHeight() + 2 * kTextMargin);
    field.drawInto(*pixels, Matrix::translation(kTextMargin, kTextMargin));
    replaceChild(field, bitmapAt(pixels, field.position() + kTextShift, pixels->width(), pixels->height()));
  });
}

int DisplayUtil::caculateTotalFrames(MovieClip& clip, int recursion, int offset) {
  // A negative depth counts down away from 0, so it ends just where no clips are nested any more.
  if (recursion == 0) return clip.totalFrames() + offset;
  const int startFrame = clip.currentFrame();
  int total = 0;
  for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
    clip.gotoAndStop(frame);
    for (const auto& child : clip.children()) {
      const auto nested = child.as<MovieClip>();
      // A clip nested on frame 5 starts 4 frames late: if it has 10 frames, it ends at 4 + 10 =
      // 14, which outlasts a plain child on frame 8 of its parent. The latest end wins.
      total =
          std::max(total, nested ? caculateTotalFrames(*nested, recursion - 1, offset + frame - 1) : offset + frame);
    }
  }
  clip.gotoAndPlay(startFrame);
  return total;
}

Ref<DisplayObject> DisplayUtil::removeChild(Container& container, const Ref<DisplayObject>& child) {
  // An object elsewhere in the tree, even deeper inside this container, is left alone.
  if (!child || child->parent() != &container) return nullptr;
  container.removeChild(child);
  return child;
}

Ref<DisplayObject> DisplayUtil::removeChildAt(Container& container, int index) {
  return removeChild(container, container.getChildAt(index));
}

Ref<DisplayObject> DisplayUtil::removeChildByName(Container& container, std::string_view name) {
  return removeChild(container, container.getChildByName(name));
}

void DisplayUtil::disableMouse(DisplayObject& object) { setPointerInput(object, false); }

void DisplayUtil::setEnabled(DisplayObject& target, bool enabled) {
  setPointerInput(target, enabled);
  target.setUseHandCursor(enabled);
  if (auto* button = dynamic_cast<SimpleButton*>(&target)) button->setEnabled(enabled);
  Filters filters = enabled ? Filters() : target.filters();
  // Added last, so that it also greys what the earlier filters paint.
  if (!enabled) filters.push_back(ColorMatrixFilter::grey());
  target.setFilters(std::move(filters));
}

void DisplayUtil::copyXYWH(const Ref<DisplayObject>& source, const Ref<DisplayObject>& target) {
  copyProperties(source, target, {"x", "y", "width", "height"});
}

void DisplayUtil::copyProperties(const Ref<DisplayObject>& source, const Ref<DisplayObject>& target,
                                 const std::vector<std::string_view>& names) {
  using D = DisplayObject;
  static const std::map<std::string_view, void (*)(const D&, D&)> kCopiers = {
      {"x", copyProperty<&D::x, &D::setX>},
      {"y", copyProperty<&D::y, &D::setY>},
      {"width", copyProperty<&D::width, &D::setWidth>},
      {"height", copyProperty<&D::height, &D::setHeight>},
      {"scaleX", copyProperty<&D::scaleX, &D::setScaleX>},
      {"scaleY", copyProperty<&D::scaleY, &D::setScaleY>},
      {"rotation", copyProperty<&D::rotation, &D::setRotation>},
      {"alpha", copyProperty<&D::alpha, &D::setAlpha>},
      {"visible", copyProperty<&D::visible, &D::setVisible>},
      {"name", copyProperty<&D::name, &D::setName>},
  };
  if (!source || !target) return;
  // Applied in the order of the list, which matters where two names touch the same thing: width
  // and scaleX both set the horizontal scale, so the later one wins.
  for (std::string_view name : names) {
    if (kCopiers.contains(name)) kCopiers.at(name)(*source, *target);
  }
}

void DisplayUtil::centerObjAt(DisplayObject& object, const DisplayObject& space, Point pos) {
  // Moves by the difference: with the centre at (50, 40) and a target of (100, 100), the object
  // shifts by (50, 60). The shift is measured in `space`, which should therefore have the scale
  // and rotation of the object's parent.
  object.setPosition(object.position() + pos - object.getBounds(&space).center());
}

void DisplayUtil::autoScaleWindow(Container& window, double stageWidth, double stageHeight, uint32_t fillColor) {
  smoothingBitmap(window);
  // Measured before the backdrop is added, which would change the width.
  const double scale = stageWidth / window.width();
  window.setScale(scale);
  // The backdrop is a child and grows with the window, so its size is divided by the scale. For a
  // stage of 960 by 640 and a window 480 wide the scale is 2, and a backdrop of 480 by 320 fills
  // the stage. Index 0 puts it behind the rest.
  window.addChildAt(
      bitmapAt(BitmapDataUtil::create(1, 1, kOpaque | fillColor), {}, stageWidth / scale, stageHeight / scale), 0);
}

void DisplayUtil::smoothingBitmap(Container& container) {
  forEach<Picture>(&container, [](Picture& picture) { picture.setSmoothing(true); });
}

Point DisplayUtil::getRealitySizeOf(const TextField& field) {
  Point size(field.textWidth(), field.textHeight());
  for (const Filter& filter : field.filters()) {
    // Each glow adds its blur once per axis: text of 100 by 20 with a blur of 4 measures 104 by
    // 24. Other filters add nothing.
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) size = size + Point(glow->blurX, glow->blurY);
  }
  return size;
}

// Bounds that start at (-10, -5) give (10, 5).
Point DisplayUtil::getRegPointOf(const DisplayObject& object) { return Point() - object.localBounds().topLeft(); }

std::string DisplayUtil::delBoldTag(std::string_view html) {
  std::string text(html);
  // Just these exact tags go; the text between them stays, as does a tag with attributes.
  for (std::string_view tag : {"<b>", "</b>", "<B>", "</B>"}) text = replaceAll(text, tag, "");
  return text;
}

}  // namespace tillora
