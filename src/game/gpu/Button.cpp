/*
 * Turns touches into a press, a cancelled press or a trigger. press() and resetContents() swap the
 * background texture and transform the inner contents_ sprite, leaving the button's own scale and
 * position alone. The text setters go through updateLabel(), which makes the label on first use
 * and applies format, alignment and bounds to it.
 */
#include "game/gpu/Button.h"

#include "game/gpu/GlintFactory.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {

// Without a down texture the up texture serves both states and the contents shrink to 0.9; with
// one they keep their full size.
Button::Button(Ref<SingleTexture> upState, std::string_view text, Ref<SingleTexture> downState)
    : upState_(upState), downState_(downState ? downState : upState), scaleWhenDown_(downState ? 1 : 0.9) {
  if (!upState) throw std::invalid_argument("Texture cannot be null");
  setName(upState->name());
  setUseHandCursor(true);
  textBounds_ = Rect(0, 0, upState->width(), upState->height());
  contents_ = addChild(make<gpu::Sprite>());
  background_ = contents_->addChild(make<GlintImage>(upState));
  resetContents();
  if (!text.empty()) setText(text);
  addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
}

void Button::onTouch(TouchEvent& touch) {
  if (!enabled_) return;
  if (!isDown_) {
    if (touch.began()) press();
  } else if (touch.moved()) {
    // With a margin of 50, a button 100 wide at x = 200 keeps its press while the touch is between
    // 150 and 350.
    const Rect reach = getBounds(nullptr).inflated(MAX_DRAG_DIST, MAX_DRAG_DIST);
    const auto [x, y] = touch.position;
    // This clears isDown_, so letting go afterwards triggers nothing, even back over the button.
    if (x < reach.x || y < reach.y || x > reach.right() || y > reach.bottom()) resetContents();
  } else if (touch.ended()) {
    // Resetting first means that listeners find the button already up.
    resetContents();
    dispatch(TRIGGERED, {}, true);
  }
}

void Button::press() {
  isDown_ = true;
  GlintFactory::setTexture(background_, downState_);
  contents_->setScale(scaleWhenDown_);
  // Keeps the shrunken contents centred: at a scale of 0.9, a background 100 wide moves right by
  // 5.
  contents_->setPosition(Point(background_->width(), background_->height()) * ((1 - scaleWhenDown_) / 2));
}

void Button::resetContents() {
  isDown_ = false;
  GlintFactory::setTexture(background_, upState_);
  contents_->setScale(1);
  contents_->setPosition(0, 0);
}

void Button::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  contents_->setAlpha(enabled ? 1 : alphaWhenDisabled_);
  // Passes the stored wish through again to weigh it against the new enabled_, which must be set
  // by then.
  setUseHandCursor(wantsHandCursor_);
  // Also drops a press in progress, so a button disabled while held does not trigger on release.
  resetContents();
}

void Button::setUseHandCursor(bool use) {
  wantsHandCursor_ = use;
  gpu::Sprite::setUseHandCursor(use && enabled_);
}

void Button::setUpState(Ref<SingleTexture> texture) {
  upState_ = std::move(texture);
  // During a press the new texture is just stored, and resetContents() puts it on.
  if (!isDown_) GlintFactory::setTexture(background_, upState_);
}

void Button::setDownState(Ref<SingleTexture> texture) {
  downState_ = std::move(texture);
  if (isDown_) GlintFactory::setTexture(background_, downState_);
}

void Button::updateLabel() {
  if (!label_) {
    label_ = contents_->addChild(make<gpu::TextBox>(textBounds_.width, textBounds_.height, ""));
    label_->setTouchable(false);
    label_->setShrinkToFit(true);
  }
  label_->setFormat(format_);
  label_->setVerticalAlign(textVAlign_);
  label_->setPosition(textBounds_.topLeft());
  label_->setSize(textBounds_.width, textBounds_.height);
}

std::string Button::text() const { return label_ ? label_->text() : std::string(); }

void Button::setText(std::string_view text) {
  updateLabel();
  label_->setText(text);
}

void Button::setFontName(std::string_view name) {
  format_.font = name;
  updateLabel();
}

void Button::setFontSize(double size) {
  format_.size = size;
  updateLabel();
}

void Button::setFontColor(uint32_t color) {
  format_.color = color;
  updateLabel();
}

void Button::setFontBold(bool bold) {
  format_.bold = bold;
  updateLabel();
}

void Button::setTextVAlign(VerticalAlign align) {
  textVAlign_ = align;
  updateLabel();
}

void Button::setTextHAlign(TextAlign align) {
  format_.align = align;
  updateLabel();
}

void Button::setTextBounds(const Rect& bounds) {
  textBounds_ = bounds;
  updateLabel();
}

void Button::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
