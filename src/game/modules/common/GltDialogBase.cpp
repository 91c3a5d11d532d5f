/*
 * Assembles a title, a background and a close button from virtual create methods, so that a
 * subclass can replace any of them. The first arrival on the stage triggers initialize(), which
 * also starts listening for touches. touchHandler() turns a touch that ends on the close button
 * into an event for the owner.
 */
#include "game/modules/common/GltDialogBase.h"

#include "game/app/Consts.h"
#include "game/gpu/Button.h"
#include "game/modules/common/DialogTitle.h"
#include "game/modules/common/Widgets.h"

namespace tillora {

// Only listens here: virtual calls from this constructor would reach the base versions and not a
// subclass's.
GltDialogBase::GltDialogBase(double width, double height, std::string titleStr)
    : dialogWidth_(width), dialogHeight_(height), titleStr_(std::move(titleStr)) {
  addEventListener(Event::ADDED_TO_STAGE, this, &GltDialogBase::onFirstShown);
}

void GltDialogBase::onFirstShown() {
  // Without this, each return to the stage would build the parts again.
  removeEventListener(Event::ADDED_TO_STAGE, this, &GltDialogBase::onFirstShown);
  initialize();
}

void GltDialogBase::initialize() {
  if (!titleStr_.empty()) {
    title_ = addChild(createTitle());
    title_->setPivot(widgets::wholeHalf(title_->width()), 0);
    title_->setX(widgets::wholeHalf(dialogWidth_));
  }
  // The title is made first because its height places the background, so index 0 is needed to put
  // the background beneath it. A title 60 high moves the background down by 30.
  background_ = addChildAt(createBackground(), 0);
  background_->setSize(dialogWidth_, dialogHeight_);
  if (title_) background_->setY(title_->height() / 2);

  // The owner scales the whole dialog by the screen's scale, which the button's texture has in it already.
  closeBtn_ = addChild(createCloseBtn());
  closeBtn_->setScale(1 / (Consts::GLINT_SCREEN_SCALE * 0.95));
  closeBtn_->setPosition(background_->width() - closeBtn_->width(), 0);
  addEventListener(TouchEvent::TOUCH, this, &GltDialogBase::touchHandler);
}

Ref<DisplayObject> GltDialogBase::createTitle() { return make<DialogTitle>(titleStr_); }

// At the art's own size: the owner's scale grows the frame as much as the dialog.
Ref<DisplayObject> GltDialogBase::createBackground() {
  return widgets::nineSlice("DialogBg", dialogWidth_, dialogHeight_, TextureScale::One);
}

Ref<DisplayObject> GltDialogBase::createCloseBtn() { return widgets::closeButton(); }

void GltDialogBase::touchHandler(TouchEvent& event) {
  if (event.endedOn(closeBtn_)) {
    dispatch(HiveDialogInfo::EVENT, make<HiveDialogInfo>(HiveDialogInfo::CLOSE_DIALOG, Ref(this)), true);
  }
}

void GltDialogBase::dispose() {
  for (const auto& piece : {title_, background_, closeBtn_}) removeChild(piece, true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
