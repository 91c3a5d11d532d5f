// A push button whose looks are display objects. A button with a size of its own stretches them to it.
#pragma once

#include <array>

#include "runtime/ui/Control.h"

namespace tillora::ui {

class Button : public Control {
 public:
  // Raised when a touch that began on it ends on it, unless the touch has dragged a scroller around it meanwhile.
  static constexpr EventType TRIGGERED = "triggered";

  // Skins lie behind all other children. Where a state has none, the default skin shows.
  const Ref<DisplayObject>& defaultSkin() const { return skins_[kDefault]; }
  void setDefaultSkin(Ref<DisplayObject> skin) { setSkin(kDefault, std::move(skin)); }
  void setDownSkin(Ref<DisplayObject> skin) { setSkin(kDown, std::move(skin)); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // What a list sets on the renderer of its selected item.
  bool selected() const { return selected_; }
  // Raises Event::CHANGE when that is a change.
  void setSelected(bool selected);

 protected:
  void init() override;
  void layOut() override;
  // Every touch on the button or its children. An override that does not call this one keeps the touch from counting.
  virtual void onTouch(TouchEvent& touch);
  // Whether the touch under way has become the drag of a scroller around the button.
  bool touchIsDrag() const;

 private:
  enum State { kDefault, kDown, kStateCount };

  void setSkin(State state, Ref<DisplayObject> skin);
  void showSkin();

  std::array<Ref<DisplayObject>, kStateCount> skins_;
  bool enabled_ = true;
  bool selected_ = false;
  bool pressed_ = false;
  bool down_ = false;
};

}  // namespace tillora::ui
