// The items of a List. It works on the very list that it was given, and tells the List what changed.
#pragma once

#include "runtime/core/Event.h"

namespace tillora::ui {

class ListCollection final : public EventDispatcher {
 public:
  // Each has the item's index as data.
  static constexpr EventType ADD_ITEM = "addItem";
  static constexpr EventType REMOVE_ITEM = "removeItem";
  static constexpr EventType UPDATE_ITEM = "updateItem";
  static constexpr EventType RESET = "reset";

  // Anything but a list counts as a new, empty one.
  explicit ListCollection(Value items = {});

  const Value& data() const { return items_; }
  int length() const { return static_cast<int>(items_.size()); }
  // Undefined when there is none.
  Value getItemAt(int index) const { return items_[index]; }

  void addItem(Value item) { addItemAt(std::move(item), length()); }
  // Inserting clamps the index; the others ignore one that is outside the list.
  void addItemAt(Value item, int index);
  void removeItemAt(int index);
  void setItemAt(Value item, int index);
  // Has the item drawn again, after it changed inside.
  void updateItemAt(int index);
  void removeAll();

 private:
  bool holds(int index) const { return index >= 0 && index < length(); }

  Value items_;
};

}  // namespace tillora::ui
