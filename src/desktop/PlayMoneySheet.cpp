/*
 * Draws a modal sheet from plain shapes and text: a dark layer over the stage, and on it a card
 * with two buttons. A click on either button takes the sheet away and hands the choice to the
 * callback given at construction, at most once.
 */
#include "desktop/PlayMoneySheet.h"

#include <fmt/core.h>

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace tillora::desktop {
namespace {

// Boxes are relative to the centre of their own sprite: the card runs from -250 to 250 and from
// -160 to 160, so placing its origin at the screen's centre centres it.
constexpr Rect kCard(-250, -160, 500, 320);
constexpr Rect kButton(-95, -30, 190, 60);
constexpr double kDesignHeight = 720;
constexpr uint32_t kPaper = 0xFFF6DE, kInk = 0x5A3A1A, kGreen = 0x5FA830, kWood = 0xB98A52;

void addLabel(Sprite& parent, std::string_view text, const Rect& box, double size, uint32_t color) {
  const auto label = parent.addChild(
      make<TextField>(TextFormat{.size = size, .color = color, .bold = true, .align = TextAlign::Center}, text));
  label->setPosition(box.topLeft());
  label->setSize(box.width, box.height);
  label->setVerticalAlign(VerticalAlign::Center);
}

void drawPlate(Sprite& sprite, const Rect& area, uint32_t color) {
  sprite.graphics()
      .lineStyle(3, kInk)
      .beginFill(color)
      .drawRoundRect(area.x, area.y, area.width, area.height, 36)
      .endFill();
}

}  // namespace

void PlayMoneySheet::init() {
  Sprite::init();
  setName("playMoneySheet");
  graphics().beginFill(0, 0.6).drawRect(0, 0, stage().stageWidth(), stage().stageHeight()).endFill();
  // The game below must not hear these touches.
  for (const EventType type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
    // The buttons are descendants of this sheet, so their own listeners hear a click before it is
    // stopped here on its way up.
    addEventListener(type, this, [](Event& event) { event.stopPropagation(); });
  }

  const auto card = addChild(make<Sprite>());
  card->setPosition(stage().screenRect().center());
  // The layout is drawn for a height of 720. A stage 1080 high gives a scale of 1.5 and a card of
  // 750 by 480.
  card->setScale(stage().stageHeight() / kDesignHeight);
  drawPlate(*card, kCard, kPaper);
  addLabel(*card, "模拟支付 · Play money", Rect(kCard.x, -140, kCard.width, 50), 30, kInk);
  addLabel(*card, fmt::format("{} 星钻", diamonds_), Rect(kCard.x, -80, kCard.width, 60), 44, kGreen);
  addLabel(*card, "不会产生任何真实费用。\nNo real money is charged.", Rect(kCard.x, -15, kCard.width, 70), 22, kInk);
  addButton(*card, false);
  addButton(*card, true);
}

void PlayMoneySheet::addButton(Sprite& card, bool confirms) {
  const auto button = card.addChild(make<Sprite>());
  button->setName(confirms ? "playMoneyConfirm" : "playMoneyCancel");
  // With a button 190 wide, cancel covers -210 to -20 and confirm 20 to 210, which leaves a gap of
  // 40 inside the card.
  button->setPosition(confirms ? 115 : -115, 105);
  // A touch on the label then counts as one on the button itself.
  button->setMouseChildren(false);
  button->setUseHandCursor(true);
  drawPlate(*button, kButton, confirms ? kGreen : kWood);
  addLabel(*button, confirms ? "确认支付" : "取消", kButton, 26, 0xFFFFFF);
  button->addEventListener(MouseEvent::CLICK, this, [this, confirms] {
    removeFromParent();
    // The exchange empties the member before the callback runs, so a second click no longer has it
    // to call.
    notify(std::exchange(onChoice_, nullptr), confirms);
  });
}

}  // namespace tillora::desktop
