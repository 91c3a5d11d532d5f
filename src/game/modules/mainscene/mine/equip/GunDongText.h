// A box of html lines that, when they do not fit, scroll upwards one row at a time without end: a line that has left
// the top goes to the bottom of the stack. The caller puts it into a holder of its art, which cuts it off at the box.
//
//   ticker_ = make<GunDongText>();
//   holder.addChild(ticker_);
//   ticker_->setTxt(lines, 300, 160, 8);
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace tillora {

class TextField;
class Timer;

class GunDongText final : public Sprite {
 public:
  static constexpr double DEFAULT_PERIOD = 2000;
  using Format = std::function<void(TextField&)>;

  // Nothing happens for no lines. Without `format` a field takes the embedded font at 13, wraps and is left-aligned.
  void setTxt(const std::vector<std::string>& lines, double width, double height, int rows,
              double period = DEFAULT_PERIOD, Format format = {});
  void startGunDong();
  // Moves under way finish.
  void stopGunDong();
  // Stops for good, leaves the holder and lets the lines go.
  void destory();

  const std::vector<Ref<TextField>>& fields() const { return fields_; }
  bool scrolls() const { return bool(timer_); }
  double gap() const { return gap_; }

 private:
  static void defaultFormat(TextField& field);
  // The field's height in whole rows.
  double rowsHeight(const TextField& field) const;
  void onTick();
  void onMoved(const Ref<TextField>& field);

  std::vector<Ref<TextField>> fields_;
  std::map<const TextField*, double> targets_;  // Where the tick's moves end.
  Ref<Timer> timer_;
  double gap_ = 0;
};

}  // namespace tillora
