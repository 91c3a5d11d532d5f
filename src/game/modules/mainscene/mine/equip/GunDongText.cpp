/*
 * Stacks html lines in a box and moves them up by one row per tick while the timer runs. setTxt
 * builds the fields and decides whether a timer is needed; onTick sends the fields up, and onMoved
 * puts the topmost one below the last. fields_ stays in order from top to bottom, and targets_
 * tells where moves under way will end.
 */
#include "game/modules/mainscene/mine/equip/GunDongText.h"

#include <cmath>

#include "game/utils/EmbedFont.h"
#include "runtime/core/Timer.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kFontSize = 13;
constexpr double kMoveSeconds = 1;

}  // namespace

void GunDongText::defaultFormat(TextField& field) {
  TextFormat format = field.format();
  format.font = EmbedFont::fontName;
  format.size = kFontSize;
  format.align = TextAlign::Left;
  format.leading = 1;
  field.setFormat(format);
  field.setWordWrap(true);
  field.setMultiline(true);
}

// Rounds up to whole rows: with a gap of 20, a text 33 high takes 40. So the stacked fields keep
// to the grid that the ticks move by.
double GunDongText::rowsHeight(const TextField& field) const { return std::ceil(field.textHeight() / gap_) * gap_; }

void GunDongText::setTxt(const std::vector<std::string>& lines, double width, double height, int rows, double period,
                         Format format) {
  if (lines.empty() || rows <= 0) return;
  gap_ = height / rows;
  double y = 0;
  for (const std::string& line : lines) {
    auto field = addChild(make<TextField>());
    field->setWidth(width);
    if (format) {
      format(*field);
    } else {
      defaultFormat(*field);
    }
    field->setHtmlText(line);
    field->setPosition(0, y);
    field->setHeight(rowsHeight(*field));
    fields_.push_back(field);
    y += field->height();
  }
  if (fields_.back()->y() >= height) {
    timer_ = setInterval(this, period, &GunDongText::onTick);
  }
}

void GunDongText::startGunDong() {
  if (timer_) timer_->start();
}

void GunDongText::stopGunDong() {
  if (timer_) timer_->stop();
}

void GunDongText::destory() {
  clearTimer(timer_);
  removeFromParent();
  for (const Ref<TextField>& field : fields_) field->removeFromParent();
  fields_.clear();
  targets_.clear();
}

void GunDongText::onTick() {
  for (const Ref<TextField>& field : fields_) {
    const double target = field->y() - gap_;
    targets_[field.get()] = target;
    tween(field, kMoveSeconds).y(target).onComplete(weak(this, [this, field] { onMoved(field); }));
  }
}

void GunDongText::onMoved(const Ref<TextField>& field) {
  // destory may have emptied the list before a move completes. Otherwise the field must have gone
  // up by its full height: one 40 high turns over at y −40.
  if (fields_.empty() || field->y() > -rowsHeight(*field)) return;
  // Held by value, since the erase below removes the element it comes from.
  const Ref<TextField> head = fields_.front();
  const Ref<TextField>& last = fields_.back();
  // The last line may still be on its way: it is placed below where that line stops.
  const auto stop = targets_.find(last.get());
  head->setY((stop != targets_.end() ? stop->second : last->y()) + rowsHeight(*last));
  targets_[head.get()] = head->y();
  fields_.erase(fields_.begin());
  fields_.push_back(head);
}

}  // namespace tillora
