/*
 * Shows a slab with a caption, and an icon if one is given, and turns touches on the slab into a
 * shrink, a return to size and a callback. Only the slab listens; caption and icon take no
 * touches, so a press on them falls through to it. The caption is laid out within a rectangle
 * taken from the slab, which showIcon narrows to make room. The button's own scale is stored apart
 * from the displayed one, so that a press can be undone exactly.
 */
#include "game/modules/mainscene/mine/MineCommonButton.h"

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/display/InputEvents.h"
#include "runtime/ui/Scroller.h"

namespace tillora {
namespace {

constexpr char kTexture[] = "mine.mineView.commonBtn";
constexpr double kCaptionSize = 20;
constexpr double kCaptionShift = 3;
constexpr double kPressed = 0.9;
constexpr Point kIconPlace{15, 4};
constexpr uint32_t kCaptionColour = 0xFFFFFF;
const GlowFilter kCaptionGlow{.color = 0x2e6a10, .blurX = 3, .blurY = 3, .strength = 6};

}  // namespace

MineCommonButton::MineCommonButton(std::string_view label, TapCallback callback)
    : label_(label), callback_(std::move(callback)) {}

void MineCommonButton::init() {
  gpu::Sprite::init();
  const double scale = Consts::GLINT_SCREEN_SCALE;
  Rect face;
  // If there is no image, background_ stays null: the button is then a bare caption that answers
  // no touch.
  if (auto image = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(kTexture))) {
    image->centerPivot();
    face = image->bounds();
    background_ = addChild(image);
    background_->addEventListener(TouchEvent::TOUCH, this, &MineCommonButton::onTouch);
  }
  // Only the left edge moves and the width stays, so the caption's centre shifts right by 3 units
  // at screen scale.
  face.x += kCaptionShift * scale;
  caption_ = addChild(EmbedFont::createGlintImageTF(0, 0, scale, kCaptionSize, kCaptionColour, {kCaptionGlow}, face));
  caption_->setBold(true);
  caption_->setAlign(TextAlign::Center);
  caption_->setTouchable(false);
  setText(label_);
}

void MineCommonButton::setScale(double scale) {
  // Remembered here and not in onTouch, which calls the base class directly. A button at 0.9 shows
  // 0.81 while pressed and returns to 0.9.
  ownScale_ = scale;
  DisplayObject::setScale(scale, scale);
}

void MineCommonButton::setText(std::string_view text) {
  label_ = text;
  // The caption is drawn anew, and centres itself again, at every text.
  caption_->setText(label_);
}

std::string MineCommonButton::text() const { return label_; }

void MineCommonButton::showIcon(const Ref<DisplayObject>& image) {
  if (!image) return;
  const double scale = Consts::GLINT_SCREEN_SCALE;
  const Rect face = background_ ? background_->bounds() : Rect();
  image->setPosition(face.x + kIconPlace.x * scale, face.y + kIconPlace.y * scale);
  image->setTouchable(false);
  // Takes the caption's index, which places the icon above the slab and below the caption.
  addChildAt(image, getChildIndex(caption_));
  // The caption keeps to the room right of the icon.
  const double iconRight = image->bounds().x + image->bounds().width;
  Rect room = face;
  room.x = iconRight;
  // With a slab 120 wide centred on 0, a screen scale of 1 and an icon 30 wide, the icon spans -45
  // to -15 and the caption gets the 75 units from -15 to 60.
  room.width = face.x + face.width - iconRight;
  caption_->setParentBounds(room);
  caption_->setText(label_);
}

void MineCommonButton::onTouch(TouchEvent& touch) {
  if (touch.began()) {
    DisplayObject::setScale(ownScale_ * kPressed, ownScale_ * kPressed);
  } else if (touch.ended()) {
    DisplayObject::setScale(ownScale_, ownScale_);
    // The touch counts wherever it ends, unless it scrolled the list that holds the button: a flick through the rows
    // harvests, collects or buys nothing.
    if (!scrolledItsList()) notify(callback_, Ref(this));
  }
}

bool MineCommonButton::scrolledItsList() const {
  // Checks every ancestor, since the list may be several containers above the button.
  for (const Container* holder = parent(); holder; holder = holder->parent()) {
    if (const auto* list = dynamic_cast<const ui::Scroller*>(holder); list && list->wasDragged()) return true;
  }
  return false;
}

}  // namespace tillora
