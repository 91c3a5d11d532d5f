/*
 * Composes a row of icon, number and icon, and sends such rows off one after another. The front
 * entry of the queue is the one started last; it stays there until its delay has passed, and then
 * makes way for the next. The glide runs on by itself, so several floats can be in the air at
 * once.
 */
#include "game/modules/common/FloatFont.h"

#include "game/modules/common/GPUBtachTextField.h"
#include "game/modules/common/Widgets.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kDigitSize = 24;
constexpr double kGap = 4;
constexpr double kGlideSeconds = 2;

}  // namespace

Ref<gpu::Sprite> FloatQueue::compose(std::string_view text, double scale, std::string fontName,
                                     const Ref<DisplayObject>& icon, double iconSize,
                                     const Ref<DisplayObject>& endIcon) {
  auto group = make<gpu::Sprite>();
  const auto addIcon = [&](const Ref<DisplayObject>& picture, double x) {
    Utils::uniformScaleDisplay(picture, iconSize * scale, false);
    group->addChild(picture)->setPosition(x, 0);
  };
  if (icon) addIcon(icon, 0);
  const auto number =
      group->addChild(make<GPUBtachTextField>(0, 0, toInt(kDigitSize * scale), std::move(fontName), text));
  // The number's origin is its middle, hence the half width: after an icon 52 wide, a number 40
  // wide at scale 1 goes to 52 + 20 + 4 = 76.
  if (icon) number->setPosition(icon->width() + number->width() / 2 + kGap * scale, icon->width() / 2);
  if (endIcon) addIcon(endIcon, number->x() + number->width() + kGap * scale);
  group->setPivotX(widgets::wholeHalf(group->width()));
  group->setTouchable(false);
  return group;
}

void FloatQueue::add(Ref<gpu::Sprite> group, Point end, double delay) {
  group->setVisible(false);
  entries_.push_back({std::move(group), end, delay});
  // A size of 1 means that nothing was waiting or timed before; otherwise startNext() will get to
  // the new entry.
  if (entries_.size() == 1) startFirst();
}

void FloatQueue::startFirst() {
  const Entry& first = entries_.front();
  first.group->setVisible(true);
  // The group is held weakly, because its container may have gone before the two seconds are over.
  tween(first.group, kGlideSeconds).position(first.end).alpha(0).onComplete([group = Weak(first.group.get())] {
    if (group) group->removeFromParent(true);
  });
  setTimeout(this, first.delay, &FloatQueue::startNext);
}

void FloatQueue::startNext() {
  // Drops only the queue's hold on the group, which glides on in its container.
  entries_.pop_front();
  if (!entries_.empty()) startFirst();
}

}  // namespace tillora
