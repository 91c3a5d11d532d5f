/*
 * Binds named actions to the frames of a clip. init() rewinds the clip and attaches one script per
 * action; when the clip reaches such a frame, the script stops it, sends an ActionEvent through
 * report(), or does both.
 */
#include "game/utils/ActionHelper.h"

#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

// An unknown name throws std::invalid_argument, which leaves through init().
auto actionNamed(std::string_view name) {
  if (name == ActionHelper::Function_frStop) return &ActionHelper::frStop;
  if (name == ActionHelper::Function_stopAndPatchEvent) return &ActionHelper::stopAndPatchEvent;
  if (name == ActionHelper::Function_onFramePatchEvent) return &ActionHelper::onFramePatchEvent;
  throw std::invalid_argument("unknown frame action: " + std::string(name));
}

}  // namespace

Ref<ActionHelper> ActionHelper::ahFactory(Ref<MovieClip> clip, std::vector<FrameAction> actions) {
  return make<ActionHelper>(std::move(clip), std::move(actions));
}

ActionHelper::ActionHelper(Ref<MovieClip> clip, std::vector<FrameAction> actions)
    : actionRc(std::move(clip)), frData(std::move(actions)) {}

void ActionHelper::init() {
  actionRc->gotoAndStop(1);
  for (const FrameAction& action : frData) {
    if (action.fr < 1 || action.fr > actionRc->totalFrames()) {
      // The message counts frames from 0, so an action on frame 12 is reported as 11. Actions
      // earlier in the list are already attached by then.
      throw std::out_of_range(fmt::format("配置的帧数超出动画帧数范围.fr={}", static_cast<uint32_t>(action.fr) - 1));
    }
    // The helper owns the clip, so the script holds the helper weakly; a strong hold would be a
    // cycle that keeps both alive.
    actionRc->addFrameScript(action.fr, weak(this, actionNamed(action.funName)));
  }
}

void ActionHelper::seekAndPlay(const Value& frame) {
  frame.isText() ? actionRc->gotoAndPlay(frame.toText()) : actionRc->gotoAndPlay(frame.toInt());
}

void ActionHelper::seekAndStop(const Value& frame) {
  frame.isText() ? actionRc->gotoAndStop(frame.toText()) : actionRc->gotoAndStop(frame.toInt());
}

void ActionHelper::visible(bool shown) { actionRc->setVisible(shown); }

void ActionHelper::frStop() { actionRc->stop(); }

void ActionHelper::stopAndPatchEvent() {
  // The clip stops before the event goes out, so a listener may start it again without being
  // overruled.
  actionRc->stop();
  report(ActionEvent::ActionStop);
}

void ActionHelper::onFramePatchEvent() { report(ActionEvent::PlayOnFrame); }

void ActionHelper::report(EventType type) {
  const int frame = actionRc->currentFrame();
  const std::string label = actionRc->currentLabel();
  // A label stays current on the frames after its own. With a label on frame 10, a report from
  // frame 12 carries a null "frName".
  const bool labelled = !label.empty() && actionRc->frameOfLabel(label) == frame;
  dispatchEvent(ActionEvent(type, Value::map({{"fr", frame}, {"frName", labelled ? Value(label) : nullptr}})));
}

}  // namespace tillora
