#include "game/debug/DarkFog.h"

#include "game/app/Consts.h"
#include "game/debug/Debugger.h"
#include "game/debug/LogBatch.h"
#include "game/mobile/MobileScreenUtil.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kTabHeight = 25;
constexpr double kTabGap = 15;
constexpr double kTabWidthStep = 50;
constexpr double kChosenTabOffset = 20;
constexpr double kToggleSide = 60;
// Pulls an entry's message up beside its time.
constexpr double kTimeLeading = -20;
constexpr double kMessageMargin = 90;

Ref<Sprite> makeTab(const std::string& type) {
  const TextFormat format{.size = 16, .color = 0xFFFFFF, .align = TextAlign::Center};
  auto label = make<TextField>(format, toUpper(utf16Substr(type, 0, 3)));
  label->setSize(std::ceil(label->textWidth() / kTabWidthStep) * kTabWidthStep, kTabHeight);
  label->setBackground(0xAAAAAA);

  auto tab = make<Sprite>();
  tab->setName(type);
  tab->setMouseChildren(false);
  tab->addChild(label);
  return tab;
}

}  // namespace

void DarkFog::init() {
  Sprite::init();
  setScale(MobileScreenUtil::getScreenRectInLandScape(stage()).width / W);
  graphics().beginFill(0x000000, 0.5).drawRoundRect(0, 0, W, H, 10);
  addTextArea();
  addTabs();
  addButtons();
  toggle();
}

// An entry is a paragraph with its time and one with its message, which the styles put on one line.
void DarkFog::addTextArea() {
  const TextFormat plain{.font = "Lucida Sans Unicode", .size = 13, .color = 0x00FF00};
  TextFormat time = plain, message = plain;
  time.leading = kTimeLeading;
  message.leftMargin = kMessageMargin;

  text_ = addChild(make<TextField>(plain));
  text_->setName("logText");
  text_->setSize(TEXT_W, H);
  text_->setMultiline(true);
  text_->setWordWrap(true);
  text_->setStyleSheet({{"t", time}, {"m", message}});
}

void DarkFog::addTabs() {
  tabs_ = addChild(make<Sprite>());
  for (const std::string& type : LogType::ALL_TYPES) {
    auto tab = makeTab(type);
    tab->setPosition(TEXT_W, tabs_->numChildren() * (kTabHeight + kTabGap) + 10);
    tab->addEventListener(MouseEvent::CLICK, this, [this, type] { chooseTab(type); });
    tabs_->addChild(tab);
  }
}

void DarkFog::addButtons() {
  auto handle = addChild(make<Sprite>());
  handle->setName("consoleToggle");
  handle->graphics().beginFill(0x000000, 0.5).drawRect(0, 0, kToggleSide, kToggleSide);
  handle->setY(H);
  handle->addEventListener(MouseEvent::CLICK, this, &DarkFog::toggle);

  auto clear = addChild(make<Sprite>());
  clear->setName("consoleClear");
  clear->graphics().beginFill(0xCCCCCC).drawRect(0, 0, 70, 40);
  clear->addEventListener(MouseEvent::CLICK, this, &DarkFog::clearLogHandler);
  auto label = clear->addChild(make<TextField>(TextFormat{}, "clear srceen"));
  label->setSize(70, 40);
  label->setShrinkToFit(true);
  label->setTouchable(false);
}

void DarkFog::toggle() { setY(isHidden() ? 0 : -H * scaleY()); }

void DarkFog::hide() {
  if (!parent()) return;
  removeFromParent();
  stage().setFocus(nullptr);
}

void DarkFog::chooseTab(const std::string& type) {
  type_ = type;
  if (type == LogType::TEST_DOMAIN) {
    Consts::DEBUG_SERVER = !Consts::DEBUG_SERVER;
    Debugger::log("testDomain", Consts::DEBUG_SERVER, LogType::TEST_DOMAIN);
  } else if (type == LogType::CLS) {
    Debugger::log("clearCache", "clear", LogType::CLS);
    dispatch(CLEAR_CACHE);
  }
  Debugger::log("Click log tab", type, LogType::USER_ACTION);
  update();

  for (const auto& tab : tabs_->children()) tab->setX(W - tab->width() - (tab->name() == type ? kChosenTabOffset : 0));
}

void DarkFog::update() { addEventListener(Event::ENTER_FRAME, this, &DarkFog::redraw); }

void DarkFog::redraw() {
  if (!batch_) return;
  removeEventListener(Event::ENTER_FRAME, this, &DarkFog::redraw);

  std::string lines;
  if (const auto* entries = type_.empty() ? &batch_->getAllLogs() : batch_->getLogsByType(type_)) {
    for (const LogEntity& entry : *entries) lines += entry.toString();
  }
  text_->setHtmlText(lines);
  text_->setScrollV(text_->maxScrollV());
}

void DarkFog::clearLogHandler() {
  if (batch_ && !type_.empty()) batch_->clearLogsByType(type_);
  text_->setHtmlText("");
  text_->setScrollV(1);
}

}  // namespace tillora
