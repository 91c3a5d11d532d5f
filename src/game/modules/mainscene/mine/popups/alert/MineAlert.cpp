/*
 * Keeps the OK action in one of two slots, plain or with an argument. Setting either clears the
 * other, so the action set last is the one that OK runs.
 */
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"

#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

MineAlert::MineAlert() : NativeFarmPopUp(art::clip("WndAlert")) {}

void MineAlert::onInit() {
  NativeFarmPopUp::onInit();
  for (const char* name : {"btnClose", "btnOK", "btnCancel"}) addButtonMode(view()->child(name));
  view()->child("btnOK").addEventListener(MouseEvent::CLICK, this, &MineAlert::onOK);
  view()->child("btnCancel").addEventListener(MouseEvent::CLICK, this, &MineAlert::close);
}

void MineAlert::setMsg(const std::string& msg) {
  // Without a view the message is dropped, not kept for later.
  if (view()) view()->text("msgT").setHtmlText(msg);
}

void MineAlert::setOKCallback(Callback<> callback) {
  okCallback_ = std::move(callback);
  okWithArgument_ = nullptr;
  argument_ = {};
}

void MineAlert::setOKCallback(Callback<const Value&> callback, Value argument) {
  okCallback_ = nullptr;
  okWithArgument_ = std::move(callback);
  argument_ = std::move(argument);
}

void MineAlert::onOK() {
  // Testing this slot is enough to choose, because the setters never leave both filled. The action
  // runs before the window closes.
  if (okWithArgument_) {
    notify(okWithArgument_, argument_);
  } else {
    notify(okCallback_);
  }
  close();
}

void MineAlert::close() { FarmPopUpManager::closePopUp(this); }

}  // namespace tillora
