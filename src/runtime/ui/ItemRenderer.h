// One tile of a List. The list makes only as many as are in view and gives them other items as it scrolls; they stay
// its children until it is disposed. A tap toggles the item's selection.
#pragma once

#include "runtime/ui/Button.h"

namespace tillora::ui {

class List;

class ItemRenderer : public Button {
 public:
  const Value& data() const { return data_; }
  // Override it to draw the item, and call this one.
  virtual void setData(const Value& item) { data_ = item; }

  // The item's place in the list, known before setData(); -1 while it shows none.
  int index() const { return index_; }
  // Empty when it is in no list.
  Ref<List> owner() const { return owner_.lock(); }

  void dispose() override;

 private:
  friend class List;

  Value data_;
  int index_ = -1;
  Weak<List> owner_;
};

}  // namespace tillora::ui
