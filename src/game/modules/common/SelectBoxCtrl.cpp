/*
 * Keeps a flag and the visibility of the clip's tick in step. A click flips both before it raises
 * SELECT_CHANGE, while setSelect() changes them silently.
 */
#include "game/modules/common/SelectBoxCtrl.h"

#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"

namespace tillora {

void SelectBoxCtrl::init() {
  EventDispatcher::init();
  setSelect(false);
  clip_->addEventListener(MouseEvent::CLICK, this, &SelectBoxCtrl::onClick);
}

void SelectBoxCtrl::setSelect(bool select) {
  isSelect_ = select;
  clip_->child("signMc").setVisible(select);
}

void SelectBoxCtrl::destory() { clip_->removeEventListeners(this); }

void SelectBoxCtrl::onClick() {
  setSelect(!isSelect_);
  dispatch(SELECT_CHANGE);
}

}  // namespace tillora
