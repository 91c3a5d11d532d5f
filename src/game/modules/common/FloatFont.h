// Floating texts: an icon and a coloured number that glide from one point to another and fade out. EventFloatFont,
// CropFloatFont and FishFloatFont each have a queue of their own, so that rewards won at once leave one after another.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "runtime/core/Run.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class FloatQueue : public Object {
 public:
  // The icons, either of which may be empty, and the text in a row, with the middle of the top edge as origin.
  static Ref<gpu::Sprite> compose(std::string_view text, double scale, std::string fontName,
                                  const Ref<DisplayObject>& icon, double iconSize, const Ref<DisplayObject>& endIcon);
  // Hides the group until it is its turn; the next one follows `delay` milliseconds after it.
  void add(Ref<gpu::Sprite> group, Point end, double delay);

 private:
  struct Entry {
    Ref<gpu::Sprite> group;
    Point end;
    double delay;
  };

  void startFirst();
  void startNext();

  std::deque<Entry> entries_;
};

template <class Kind>
class FloatFont {
 public:
  // The icons are disposed with the float. The digits are 24 × `scale` high, whatever the font size.
  static void showFloatText(std::string_view text, const Ref<Container>& container, Point start, Point end,
                            double scale, int /*fontSize*/, std::string fontName,
                            const Ref<DisplayObject>& icon = nullptr, double iconSize = 52,
                            const Ref<DisplayObject>& endIcon = nullptr, double delay = 50) {
    auto group = container->addChild(FloatQueue::compose(text, scale, std::move(fontName), icon, iconSize, endIcon));
    group->setPosition(start);
    perRun<Queue>().add(group, end, delay);
  }

 private:
  class Queue final : public FloatQueue {};
};

class EventFloatFont : public FloatFont<EventFloatFont> {};
class CropFloatFont : public FloatFont<CropFloatFont> {};
class FishFloatFont : public FloatFont<FishFloatFont> {};

}  // namespace tillora
