/*
 * Adds a scrolling text area and a picture title to the common dialog, and moves its close button
 * to the background's top right corner.
 */
#include "game/modules/uitools/windows/NoticeView.h"

#include "game/app/Consts.h"
#include "game/gpu/Button.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/uitools/windows/ScrollingText.h"

namespace tillora {
namespace {

constexpr Rect kTextArea(56, 100, 527, 330);
constexpr Point kCloseOffset(-48, -14);  // From the background's top right corner.

}  // namespace

void NoticeView::init() {
  DialogViewBase::init();
  setName("NoticeView");
  text_ = addChild(createScrollingText(kTextArea));
  // Cancels the scale that NoticeController gives the whole view: at 2, the button gets 0.5 and
  // ends at 1.
  closeBtn_->setScale(1 / Consts::GLINT_SCREEN_SCALE);
  closeBtn_->setPosition(Point(bg_->width(), bg_->y()) + kCloseOffset);
}

Ref<DisplayObject> NoticeView::createTitle() { return widgets::picture("GameNoticeLabel"); }

}  // namespace tillora
