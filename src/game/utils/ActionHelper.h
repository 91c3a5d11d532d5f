// Drives a timeline clip from a list of frame actions, and reports its stops and marked frames as events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Event.h"

namespace tillora {

class MovieClip;

// Its data is a map of the clip's frame number, "fr", and its label, "frName" (null without one).
class ActionEvent final : public Event {
 public:
  static constexpr EventType ActionStop = "ActionEvent.ActionStop";
  static constexpr EventType PlayOnFrame = "ActionEvent.PlayOnFrame";

  using Event::Event;
};

struct FrameAction {
  int fr = 1;
  std::string funName;  // One of ActionHelper::Function_*.
};

class ActionHelper final : public EventDispatcher {
 public:
  static constexpr char Function_frStop[] = "frStop";
  static constexpr char Function_stopAndPatchEvent[] = "stopAndPatchEvent";
  static constexpr char Function_onFramePatchEvent[] = "onFramePatchEvent";

  static Ref<ActionHelper> ahFactory(Ref<MovieClip> clip, std::vector<FrameAction> actions);
  // Stops the clip at its first frame. Throws std::out_of_range for an action on a frame that the clip lacks.
  ActionHelper(Ref<MovieClip> clip, std::vector<FrameAction> actions);

  // `frame` is a number from 1, or a label.
  void seekAndPlay(const Value& frame);
  void seekAndStop(const Value& frame);
  void visible(bool shown);

  // The frame actions.
  void frStop();
  void stopAndPatchEvent();
  void onFramePatchEvent();

  Ref<MovieClip> actionRc;
  std::vector<FrameAction> frData;
  Value data;  // The hero that the clip shows.

 private:
  void init() override;
  void report(EventType type);
};

}  // namespace tillora
