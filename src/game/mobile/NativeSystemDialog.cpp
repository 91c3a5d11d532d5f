/*
 * Builds the dialog from pieces of one art clip and two text fields, then lays them out again as
 * the text changes. Sizes of the art pieces are multiplied by artScale_, while text sizes are used
 * as they are. Clicks go to whichever callbacks are set at that moment, so the owner can replace
 * or clear them between showings.
 */
#include "game/mobile/NativeSystemDialog.h"

#include "game/gpu/BitmapSprite.h"
#include "game/gpu/BitmapTextField.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

constexpr double kMessageSize = 26;
constexpr uint32_t kMessageColor = 0x813401;
constexpr double kMessageWidth = 440;
constexpr double kMessageDrop = 20;  // Below the middle, to clear the title.
constexpr double kTipSize = 20;
constexpr uint32_t kTipColor = 0xFF0000;
constexpr double kTipGap = 10;
constexpr double kPairOffset = -7;
constexpr double kSingleOffset = 24;

}  // namespace

NativeSystemDialog::NativeSystemDialog(std::string_view skin, std::string_view fontName, double scale)
    : artScale_(scale) {
  const Ref<MovieClip> art = art::clip(skin);
  const auto rasterise = [&](std::string_view name) { return make<BitmapSprite>(&art->child(name), scale); };

  background_ = addChild(rasterise("bgMC"));
  message_ = addChild(make<BitmapTextField>(fontName, scale, kMessageSize, kMessageColor, TextAlign::Center));
  message_->setMultiline(true);
  message_->setWidth(kMessageWidth);
  message_->setHtmlText(" ");
  tip_ = addChild(make<BitmapTextField>(fontName, scale, kTipSize, kTipColor, TextAlign::Center));
  tip_->setHtmlText(" ");

  buttons_ = addChild(make<Sprite>());
  ok_ = buttons_->addChild(rasterise("okBtn"));
  cancel_ = buttons_->addChild(rasterise("cancelBtn"));
  // With OK at 0, both buttons 100 wide and scale 2, Cancel goes to 200 + 100 = 300.
  cancel_->setX(ok_->x() + ok_->width() * scale + cancel_->width() * 0.5 * scale);
  setSingleStyle(false);
  ok_->addEventListener(MouseEvent::CLICK, this, [this] { notify(okCallbackFuntion); });
  cancel_->addEventListener(MouseEvent::CLICK, this, [this] { notify(cancelCallbackFunction); });
}

void NativeSystemDialog::setSingleStyle(bool single) {
  cancel_->setVisible(!single);
  // With OK 100 wide and scale 2, the group sits at 148 when OK is alone and at -14 for the pair.
  buttons_->setX((single ? ok_->width() * 0.5 + kSingleOffset : kPairOffset) * artScale_);
}

void NativeSystemDialog::setText(std::string_view message) {
  message_->setHtmlText(message);
  // The position depends on the height of the new text, so it is worked out after the text is set.
  // With a background 300 high, scale 2 and a message 100 high, y is 300 - 50 + 40 = 290.
  message_->setPosition(centeredX(*message_),
                        background_->height() / 2 * artScale_ - message_->height() / 2 + kMessageDrop * artScale_);
}

void NativeSystemDialog::setTip(std::string_view tip) {
  tip_->setHtmlText(tip);
  // Reads the message's current place and height, so a later setText does not move the tip along.
  tip_->setPosition(centeredX(*tip_), message_->y() + message_->height() + kTipGap * artScale_);
}

double NativeSystemDialog::centeredX(const BitmapTextField& field) const {
  return background_->width() / 2 * artScale_ - field.width() / 2;
}

}  // namespace tillora
