// A number in a native text field, between a minus and a plus button, kept within bounds that are both 0 at first.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class DisplayObject;
class TextField;

class NumberChooser final : public EventDispatcher {
 public:
  void initUI(Ref<DisplayObject> btnLess, Ref<DisplayObject> btnAdd, Ref<TextField> numText);
  // Lets the player type the number.
  void setTxtInput();
  // Runs after every update. The chooser keeps it, so bind it with weak().
  void setTextChangeFun(Callback<> fun) { onChange_ = std::move(fun); }

  int getValue() const { return value_; }
  // Shows the value as it is, without an update.
  void setValue(int value);
  void setMax(int max);
  void setMin(int min);
  // Brings the value within the bounds, the minimum winning, and greys out the buttons that would leave them.
  void onUpdateUI() { choose(value_); }

 private:
  void choose(double wanted);

  int value_ = 0;
  int max_ = 0;
  int min_ = 0;
  Ref<DisplayObject> less_;
  Ref<DisplayObject> add_;
  Ref<TextField> field_;
  Callback<> onChange_;
};

}  // namespace tillora
