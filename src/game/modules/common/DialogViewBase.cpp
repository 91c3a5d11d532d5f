/*
 * Assembles a dialog from a background, a title plate and a close button, then turns touches into
 * callbacks and closing. init() builds the pieces in an order that matters, as each is placed by
 * the size of earlier ones. A tap reaches touchHandler(), which ends in closeView(); that asks the
 * shared manager to remove the dialog, and leaving the stage then runs removeStage().
 */
#include "game/modules/common/DialogViewBase.h"

#include "game/gpu/Button.h"
#include "game/managers/DialogViewManager.h"
#include "game/modules/common/Widgets.h"
#include "runtime/core/Run.h"

namespace tillora {

Weak<DialogViewManager> DialogViewBase::dialogManager;

namespace {

constexpr double kTitleSize = 48;
constexpr double kTitleLift = 6;
constexpr Point kPlatePadding(160, 16);

const ResetEachRun kReset(DialogViewBase::dialogManager);

}  // namespace

DialogViewBase::DialogViewBase(std::string titleText, double width, double height, double scale)
    : scale_(scale), titleStr_(std::move(titleText)), size_(width, height) {}

void DialogViewBase::init() {
  gpu::Sprite::init();
  addEventListener(TouchEvent::TOUCH, this, &DialogViewBase::touchHandler);
  title_ = createTitle();
  bg_ = addChildAt(widgets::nineSlice("DialogBg", size_.x * scale_, size_.y * scale_), 0);
  // Needs `bg_`, whose width centres the plate.
  if (title_) layOutTitle();

  closeBtn_ = addChild(widgets::closeButton());
  closeBtn_->setPosition(bg_->width() - 0.8 * closeBtn_->width(), 0.4 * closeBtn_->height());
  // Comes after the plate and the close button so that both count in the size. What a subclass
  // adds later does not move the pivot.
  setPivot(widgets::wholeHalf(width()), widgets::wholeHalf(height()));
  addEventListener(Event::REMOVED_FROM_STAGE, this, &DialogViewBase::removeStage);
}

void DialogViewBase::layOutTitle() {
  const auto centrePlate = [this] { title_->setX((bg_->width() - title_->width()) / 2); };
  addChild(title_)->setScale(scale_);
  // Lowers the background by half the plate's height, so the plate straddles its top edge: a plate
  // 60 high puts it at 30.
  bg_->setY(title_->height() / 2);
  centrePlate();
  if (titleStr_.empty()) return;

  titleText_ = addChild(widgets::whiteLabel(titleStr_, kTitleSize, title_->bounds()));
  titleText_->setY(titleText_->y() - kTitleLift);
  // Fits the plate to its text: 200 by 50 gives 360 by 66. The new width is why the plate is
  // centred a second time.
  title_->setSize(titleText_->width() + kPlatePadding.x, titleText_->height() + kPlatePadding.y);
  centrePlate();
}

Ref<DisplayObject> DialogViewBase::createTitle() { return widgets::titlePlate(); }

void DialogViewBase::addToStage(Event&) {
  if (dialogManager) dialogManager->popUpWin(this);
}

void DialogViewBase::removeStage(Event&) {
  removeEventListener(TouchEvent::TOUCH, this, &DialogViewBase::touchHandler);
  removeEventListener(Event::REMOVED_FROM_STAGE, this, &DialogViewBase::removeStage);
  buttons_.clear();
  for (const auto& child : children()) {
    child->removeAllEventListeners();
    removeChild(child, true);
  }
}

void DialogViewBase::registerButtonCallback(const Ref<DisplayObject>& button, Callback<> callback) {
  if (std::ranges::none_of(buttons_, [&](const RegisteredButton& known) { return known.button == button; })) {
    buttons_.push_back({button, std::move(callback)});
  }
}

void DialogViewBase::touchHandler(TouchEvent& event) {
  event.stopPropagation();
  if (closing_) return;
  if (event.endedOn(closeBtn_)) closeView();
  // Walks a copy, because a callback or the closing may change `buttons_`, which removeStage()
  // clears.
  for (const auto& [button, callback] : std::vector(buttons_)) {
    if (!callback || !event.endedOn(button)) continue;
    callback();
    closeView();
  }
}

void DialogViewBase::closeView() {
  // The flag is set only when there is a manager to ask, and from then on further calls do
  // nothing.
  if (dialogManager && !std::exchange(closing_, true)) dialogManager->removePopUpWin(this);
}

}  // namespace tillora
