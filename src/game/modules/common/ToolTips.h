// The game's one tooltip. A tap on a registered object, of either tree, shows its tip in a bubble at the finger; the
// next tap anywhere hides it. Tips are markup. Being registered does not keep an object alive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Event.h"

namespace tillora {

class DisplayObject;
class MovieClip;
class Stage;
class TouchEvent;

class ToolTips final : public Object {
 public:
  static ToolTips& instance();

  // Comes before anything else, and forgets all registrations.
  void initContainer(Stage& stage);

  // A target that is registered twice shows its first tip.
  void registerTarget(const Ref<DisplayObject>& target, std::string tip, std::string group = "default");
  void unregister(const Ref<DisplayObject>& target);
  void clearGroup(std::string_view group);

  void showTips(std::string_view tip);
  void hideTips();

 private:
  struct Entry {
    std::string group;
    Weak<DisplayObject> target;
    std::string tip;
  };

  std::vector<Entry>::iterator firstEntryOf(const Ref<DisplayObject>& target);
  void showTipOf(const Event& tap);
  void onRelease(Event& release);
  void onTouch(TouchEvent& touch);

  Weak<Stage> stage_;
  std::vector<Entry> entries_;
  Ref<MovieClip> skin_;
};

}  // namespace tillora
