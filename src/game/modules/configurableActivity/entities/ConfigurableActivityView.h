// The record of one view or icon of an activity: its clip, how that is to be shown, and which function each of its
// children runs when it is clicked.
#pragma once

#include <map>
#include <string>

#include "runtime/core/Event.h"

namespace tillora {

class MovieClip;

class ConfigurableActivityView final : public EventDispatcher {
 public:
  // The data is the function's id.
  static constexpr EventType LAUNCH_FUNCTION = "ConfigurableActivityView_LaunchFunction";

  explicit ConfigurableActivityView(std::string name) : viewName(std::move(name)) {}

  // Clicks count between these two, which do nothing until the clip has loaded.
  void startShowing();
  void stopShowing();
  bool isShowing() const { return showing_; }

  // An attribute "onclick_NAME" binds the child NAME to a function.
  void setAcceptedClickTargetFromObj(const Value& attributes);
  void clickView(const std::string& name);
  void destroy();

  const std::string viewName;
  Ref<MovieClip> view;  // Empty until it has loaded.
  double x = 0;         // In screen pixels.
  double y = 0;
  bool needMask = false;
  bool play = false;
  int initFrame = 1;
  std::string tweenType;
  std::string paramsSet;
  bool vScale = false;  // It grows with the screen's height, not its width.
  uint32_t fps = 24;    // Of an icon.

  // Kept by the renderer: whether the dimming sheet is in the clip, and the clip's alpha when it is not floating.
  bool masked = false;
  double restingAlpha = 1;

 private:
  void onClick(Event& click);

  std::map<std::string, std::string> functionsByChild_;
  bool showing_ = false;
};

}  // namespace tillora
