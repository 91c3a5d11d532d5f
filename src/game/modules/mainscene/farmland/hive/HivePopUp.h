// The place of one of the hive's windows, which holds at most one at a time. A window that is closing takes no more
// taps, so it cannot be confirmed or closed twice.
#pragma once

#include "game/app/IFarmApplication.h"
#include "runtime/display/DisplayObject.h"

namespace tillora {

class HivePopUp {
 public:
  // Shows it at the screen's scale, over the usual sheet of its tree.
  void show(Ref<DisplayObject> view);
  void show(Ref<DisplayObject> view, double scale, const ModalFactory& sheet, Callback<> onShown = {});
  // Both do nothing when there is no window.
  void close(Callback<> onClosed = {});
  void closeAtOnce();

  // From show() until the zoom-out has ended, and until it begins.
  bool exists() const { return view_ && view_->parent(); }
  bool isOpen() const { return exists() && view_->touchable(); }
  bool holds(const Ref<EventDispatcher>& sender) const { return view_ == sender; }

  // Empty unless it is open.
  template <class View>
  Ref<View> view() const {
    return isOpen() ? view_.as<View>() : nullptr;
  }

 private:
  Ref<DisplayObject> view_;
};

}  // namespace tillora
