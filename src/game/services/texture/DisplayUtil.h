// Operations on the native display tree, above all drawing its objects into pixels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace tillora {

class Bitmap;
class BitmapData;
class Container;
class DisplayObject;
class MovieClip;
class SimpleButton;
class TextField;
struct BitmapFrame;

struct DisplayUtil {
  // The runtime has one level of anti-aliasing, so this changes nothing in what is drawn.
  static constexpr char DRAW_QUALITY[] = "low";

  // These three walk the whole tree, and bear an empty Ref.
  static void stopAll(const Ref<DisplayObject>& container);
  static void seekAndStop0(const Ref<DisplayObject>& container);
  // Empties every container, stops every timeline and frees the pixels of every bitmap.
  static void removeAllChild(const Ref<Container>& container);

  // The object at its own scale times the given one, in a picture that just holds it and a `gap` all around. The frame
  // says where the object's origin lies in the picture, and has the object's own scale.
  static BitmapFrame cacheAsBitmap(DisplayObject& source, double scaleX, double scaleY, bool transparent = true,
                                   double gap = 0);
  // The object as a bitmap in its own space. With `replace`, that becomes a container's only child.
  static Ref<Bitmap> cacheSprite(DisplayObject& target, double scale = 1, bool replace = true, bool transparent = true);
  // Makes every look of the button a picture of its resting one; the pressed one lies a little lower.
  static Ref<BitmapData> cacheSimpleButton(SimpleButton& button, double scale = 1, bool transparent = true);
  // cacheSprite() on each listed frame, or on all.
  static void cacheRCFrames(MovieClip& clip, double scale, const std::vector<int>& frames = {});
  // Replaces the children whose names begin with "cache" by pictures of them.
  static void replaceAsBitmap(Container& target, double parentScaleX = 1, double parentScaleY = 1);
  // Replaces every text field that has filters by a picture of it.
  static void replaceFilterTextFiledAsBitmap(Container& container);
  // How many frames pass until the nested clips have played too, `recursion` levels deep (all when negative). The clip
  // is left playing.
  static int caculateTotalFrames(MovieClip& clip, int recursion = -1, int offset = 0);

  // These answer the child, or nothing when the container has no such child.
  static Ref<DisplayObject> removeChild(Container& container, const Ref<DisplayObject>& child);
  static Ref<DisplayObject> removeChildAt(Container& container, int index);
  static Ref<DisplayObject> removeChildByName(Container& container, std::string_view name);

  static void disableMouse(DisplayObject& object);
  // A disabled object is grey; enabling removes all filters.
  static void setEnabled(DisplayObject& target, bool enabled);
  static void copyXYWH(const Ref<DisplayObject>& source, const Ref<DisplayObject>& target);
  // Knows x, y, width, height, scaleX, scaleY, rotation, alpha, visible and name, and skips any other.
  static void copyProperties(const Ref<DisplayObject>& source, const Ref<DisplayObject>& target,
                             const std::vector<std::string_view>& names);
  static void centerObjAt(DisplayObject& object, const DisplayObject& space, Point pos);
  // Scales the window to the stage's width and fills the stage behind it.
  static void autoScaleWindow(Container& window, double stageWidth, double stageHeight, uint32_t fillColor = 0x666666);
  static void smoothingBitmap(Container& container);

  // The size of the text with its glows.
  static Point getRealitySizeOf(const TextField& field);
  // Where the object's origin lies within its bounds.
  static Point getRegPointOf(const DisplayObject& object);
  static std::string delBoldTag(std::string_view html);
};

}  // namespace tillora
