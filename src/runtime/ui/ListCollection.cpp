/*
 * Each change is made to the list first and announced afterwards, so a listener that reads the
 * collection already finds the new state.
 */
#include "runtime/ui/ListCollection.h"

#include <algorithm>

namespace tillora::ui {

ListCollection::ListCollection(Value items) : items_(items.isList() ? std::move(items) : Value::list()) {}

void ListCollection::addItemAt(Value item, int index) {
  // With three items, 9 becomes 3 and appends; the event carries the clamped index.
  index = std::clamp(index, 0, length());
  items_.items().insert(items_.items().begin() + index, std::move(item));
  dispatch(ADD_ITEM, index);
}

void ListCollection::removeItemAt(int index) {
  if (!holds(index)) return;
  items_.items().erase(items_.items().begin() + index);
  dispatch(REMOVE_ITEM, index);
}

void ListCollection::setItemAt(Value item, int index) {
  if (holds(index)) items_.setAt(index, std::move(item));
  // Checks the index again, so one outside the list raises nothing.
  updateItemAt(index);
}

void ListCollection::updateItemAt(int index) {
  if (holds(index)) dispatch(UPDATE_ITEM, index);
}

void ListCollection::removeAll() {
  items_.items().clear();
  dispatch(RESET);
}

}  // namespace tillora::ui
