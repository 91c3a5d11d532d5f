/*
 * Sets up a confirmation from an art clip, with a message, a check box and a line of advice below
 * the message. The frame of the check box's clip holds the player's choice: a click switches the
 * frame, and noRemind() reads it back. The constructor arranges everything, and the two text
 * setters then replace markup in the clip's own fields.
 */
#include "game/modules/common/ZuanUseConfirmDialog.h"

#include "game/utils/EmbedFont.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kWidth = 496;
constexpr double kBoxY = 207;
constexpr double kModerationGap = 10;
constexpr double kLowestModerationY = 177;
constexpr int kEmptyFrame = 1;
constexpr int kTickedFrame = 2;

}  // namespace

ZuanUseConfirmDialog::ZuanUseConfirmDialog() {
  skin_ = addChild(art::clip("Confirm"));

  TextField& message = skin_->text("msgT");
  EmbedFont::useEmbedFont(&message);
  message.setAutoSize(AutoSize::Center);

  MovieClip& box = skin_->clip("checkMc");
  box.gotoAndStop(kEmptyFrame);
  // Makes the box itself the target of clicks on its parts.
  box.setMouseChildren(false);
  box.addEventListener(MouseEvent::CLICK, this, &ZuanUseConfirmDialog::toggleBox);
  box.setY(kBoxY);
  skin_->child("noTipsT").setY(kBoxY);

  // Comes after the font and auto-size are set, since the line is placed by the message's text
  // height.
  addModerationLine(message);
}

void ZuanUseConfirmDialog::addModerationLine(const TextField& message) {
  const TextFormat format{.font = EmbedFont::fontName, .size = 20, .color = 0x813401, .bold = true};
  const auto line = addChild(make<TextField>(format, "适度娱乐，理性消费"));
  line->setAutoSize(AutoSize::Left);
  line->setTouchable(false);
  line->setPosition((kWidth - line->width()) / 2, message.y() + message.textHeight() + kModerationGap);
  // With the message at y 60, a text 100 high puts the line at 170, where it shows; one 120 high
  // puts it at 190, and it is hidden.
  line->setVisible(line->y() <= kLowestModerationY);
}

// Any frame other than the ticked one counts as unticked.
bool ZuanUseConfirmDialog::noRemind() const { return skin_->clip("checkMc").currentFrame() == kTickedFrame; }

void ZuanUseConfirmDialog::toggleBox() { skin_->clip("checkMc").gotoAndStop(noRemind() ? kEmptyFrame : kTickedFrame); }

void ZuanUseConfirmDialog::setText(std::string_view markup) { skin_->text("msgT").setHtmlText(markup); }

void ZuanUseConfirmDialog::setNoTips(std::string_view markup) { skin_->text("noTipsT").setHtmlText(markup); }

}  // namespace tillora
