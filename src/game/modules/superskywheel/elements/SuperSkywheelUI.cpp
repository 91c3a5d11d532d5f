/*
 * Fills two panels while they are shrunk to a hundredth of their size; startAppearAnimation then
 * grows them to the screen's scale. The login panel's texts and arrow are laid out from corner_,
 * which buildLoginPanel takes from the picture, so that method has to run before setLoginDays,
 * showRules or hideRules. A touch switches between the last two, which change the text, the arrow
 * and the picture's height together.
 */
#include "game/modules/superskywheel/elements/SuperSkywheelUI.h"

#include "game/app/Consts.h"
#include "game/configs/Addon.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImage.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/gpu/SingleTexture.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/superskywheel/SuperSkywheelAssets.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/core/Xml.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"
#include "runtime/gpu/Image.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr uint32_t kBrown = 0x7C380F;
constexpr uint32_t kOrange = 0xED6C10;
constexpr uint32_t kRulesColour = 0xA2540D;
constexpr uint32_t kArrowColour = 0xFF9900;
constexpr double kArrowWidth = 58;
constexpr double kArrowHeight = 29;
constexpr double kArrowX = 90;
// The two heights differ by the arrow's own: 210 + 29 = 239. A negative vertical scale draws the
// arrow upwards from its position, so both ways it covers the same strip.
constexpr double kArrowDownY = 210;
constexpr double kArrowUpY = 239;
constexpr double kShownHeight = 460;
constexpr double kHiddenHeight = 300;
constexpr double kStartScale = 0.01;
constexpr double kGrowTime = 0.35;
constexpr double kSecondPanelDelay = 0.5;
constexpr double kTitleScale = 1 / 0.8;
// The gap in the second line leaves room for the day count, a separate field that setLoginDays
// lays over it.
constexpr char kDaysText[] = "您已经连续\n登录              天";
constexpr char kGoalText[] = "连续登录 24 天\n100%获得奖励";
constexpr char kRules[] =
    "规则说明: "
    "\n每签到1天激活1个内圈奖励，7天后100%获得内圈奖励。连续签到天数每逢双数激活1个外圈奖励，24天后100%获得外圈"
    "奖励。\n";

// Drawn at the screen's scale, so that the panel grown to it shows the text sharp.
Ref<GlintImageTextField> label(double size, bool bold, uint32_t color, double width, TextAlign align) {
  auto field = EmbedFont::createGlintImageTF(0, 0, Consts::GLINT_SCREEN_SCALE, size, color);
  field->setBold(bold);
  field->setMultiline(true);
  // A width of 0 leaves the field's own width alone.
  if (width > 0) field->setWidth(width);
  field->setAlign(align);
  field->setScale(1 / Consts::GLINT_SCREEN_SCALE);
  return field;
}

// Centres the text in the box both ways, or only up and down.
void place(DisplayObject& field, const Rect& box, bool across = true) {
  field.setPosition(across ? box.x + (box.width - field.width()) / 2 : box.x,
                    box.y + (box.height - field.height()) / 2);
}

// Lines each centred under the one before.
Ref<gpu::Sprite> centredLines(std::string_view text, double size, bool bold, uint32_t color) {
  auto block = make<gpu::Sprite>();
  std::vector<Ref<GlintImageTextField>> fields;
  double widest = 0, top = 0;
  for (const std::string& line : split(text, "\n")) {
    auto field = label(size, bold, color, 0, TextAlign::Left);
    field->setMultiline(false);
    field->setText(line);
    field->setY(top);
    top += field->height();
    widest = std::max(widest, field->width());
    fields.push_back(block->addChild(field));
  }
  // The widest line is known only now: beside one of 160, a line of 100 starts at 30.
  for (const auto& field : fields) field->setX((widest - field->width()) / 2);
  return block;
}

Ref<BitmapData> arrowPicture() {
  auto shape = make<Shape>();
  shape->graphics().beginFill(kArrowColour);
  shape->graphics().moveTo(0, 0);
  shape->graphics().lineTo(kArrowWidth, 0);
  shape->graphics().lineTo(kArrowWidth / 2, kArrowHeight);
  shape->graphics().lineTo(0, 0);
  shape->graphics().endFill();
  auto picture = make<BitmapData>(int(kArrowWidth), int(kArrowHeight), 0);
  shape->drawInto(*picture);
  return picture;
}

}  // namespace

SuperSkywheelUI::SuperSkywheelUI(Ref<SuperSkywheelAssets> assets, Ref<SuperSkywheelModel> model)
    : assets_(std::move(assets)), model_(std::move(model)) {}

void SuperSkywheelUI::init() {
  gpu::Sprite::init();
  loginPanel_ = addChild(make<gpu::Sprite>());
  loginPanel_->setName("loginDaysPanel");
  titlePanel_ = addChild(make<gpu::Sprite>());
  titlePanel_->setName("titlePanel");
  buildLoginPanel();
  buildTitle();
  const double s = Consts::GLINT_SCREEN_SCALE;
  // The picture is centred on the panel's origin, so half its grown size plus a margin puts its
  // top left at 10 * s, 15 * s. This must come before showRules, which changes the picture's
  // height: corner_ was taken from the old height, and the top edge would no longer match.
  loginPanel_->setPosition(panelPicture_->width() * s / 2 + 10 * s, panelPicture_->height() * s / 2 + 15 * s);
  titlePanel_->setPosition(StageInstance::width / 2, title_->height() * s / 2);
  loginPanel_->setScale(kStartScale);
  titlePanel_->setScale(kStartScale);
  showRules();
  loginPanel_->addEventListener(TouchEvent::TOUCH, this, &SuperSkywheelUI::onPanelTouch);
}

void SuperSkywheelUI::buildLoginPanel() {
  panelPicture_ = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("SW.Login.Panel"));
  // The panel itself grows to the screen's scale, so the division keeps that scale from counting
  // twice: scaleX / s * s is the factory's scale again.
  panelPicture_->setScale(panelPicture_->scaleX() / Consts::GLINT_SCREEN_SCALE,
                          panelPicture_->scaleY() / Consts::GLINT_SCREEN_SCALE);
  panelPicture_->setPosition(-panelPicture_->width() / 2, -panelPicture_->height() / 2);
  loginPanel_->addChild(panelPicture_);
  corner_ = panelPicture_->position();
  const double x = corner_.x, y = corner_.y;
  daysText_ = loginPanel_->addChild(centredLines(kDaysText, 24, true, kBrown));
  place(*daysText_, {x + 15, y, 200, 200});
  countText_ = loginPanel_->addChild(label(24, true, kOrange, 0, TextAlign::Center));
  countText_->setMultiline(false);
  goalText_ = loginPanel_->addChild(centredLines(kGoalText, 20, false, kBrown));
  place(*goalText_, {x + 15, y + 70, 200, 200});
  arrow_ = GlintFactory::newDisplay(arrowPicture(), "SW.Login.Arrow");
  loginPanel_->addChild(arrow_);
}

void SuperSkywheelUI::buildTitle() {
  title_ = GlintFactory::newDisplay(art::bitmapData("SkyTitle"), "SkyTitle");
  title_->setScale(kTitleScale);
  title_->setPosition(-title_->width() / 2, -title_->height() / 2);
  titlePanel_->addChild(title_);
}

void SuperSkywheelUI::setLoginDays(int days) {
  countText_->setText(std::to_string(days));
  // Placed anew at each call, after the text is set, because the centring depends on the width of
  // the number: 9 and 10 start at different points.
  place(*countText_, {corner_.x + 48, corner_.y + 19, 150, 200});
}

void SuperSkywheelUI::showRules() {
  rulesShown_ = true;
  // The field is made on the first call and kept; hideRules only empties it.
  if (!rulesText_) {
    rulesText_ = loginPanel_->addChild(label(18, false, kRulesColour, 200, TextAlign::Left));
  }
  rulesText_->setText(kRules + Addon::xml().child("skywheel_msg").attribute("tips"));
  // The centring up and down needs the height of the text just set: 200 high in the box of 300, it
  // starts 180 + 50 = 230 below the corner. The left edge stays fixed.
  place(*rulesText_, {corner_.x + 15, corner_.y + 180, 200, 300}, false);
  // The absolute value makes the direction depend on the state alone, so a repeated call does not
  // flip the arrow back, and the factory's size is kept.
  arrow_->setScaleY(std::abs(arrow_->scaleY()));
  arrow_->setPosition(corner_.x + kArrowX, corner_.y + kArrowDownY);
  panelPicture_->setHeight(kShownHeight / panelPicture_->scaleY());
}

void SuperSkywheelUI::hideRules() {
  rulesShown_ = false;
  if (rulesText_) rulesText_->setText("");
  arrow_->setScaleY(-std::abs(arrow_->scaleY()));
  arrow_->setPosition(corner_.x + kArrowX, corner_.y + kArrowUpY);
  panelPicture_->setHeight(kHiddenHeight / panelPicture_->scaleY());
}

void SuperSkywheelUI::onPanelTouch(TouchEvent& event) {
  // Only the end of a touch counts, so one tap switches once. The limit is half the stage's
  // height, not the panel's: on a stage 640 high, 319 switches the rules and 320 does nothing.
  if (!event.ended() || event.position.y >= StageInstance::height / 2) return;
  rulesShown_ ? hideRules() : showRules();
}

void SuperSkywheelUI::startAppearAnimation() {
  tween(titlePanel_, kGrowTime).scale(Consts::GLINT_SCREEN_SCALE).ease(Ease::BackOut);
  setTimeout(this, kSecondPanelDelay, &SuperSkywheelUI::growLoginPanel);
}

void SuperSkywheelUI::growLoginPanel() {
  // dispose clears loginPanel_, so a timer that fires after it finds nothing to grow.
  if (!loginPanel_) return;
  tween(loginPanel_, kGrowTime).scale(Consts::GLINT_SCREEN_SCALE).ease(Ease::BackOut);
}

void SuperSkywheelUI::dispose() {
  // Each exchange empties the member before the part is removed, so a repeated call passes over
  // it.
  if (title_) std::exchange(title_, nullptr)->removeFromParent(true);
  if (panelPicture_) std::exchange(panelPicture_, nullptr)->removeFromParent(true);
  if (arrow_) std::exchange(arrow_, nullptr)->removeFromParent(true);
  if (countText_) std::exchange(countText_, nullptr)->removeFromParent(true);
  if (rulesText_) std::exchange(rulesText_, nullptr)->removeFromParent(true);
  assets_ = nullptr;
  model_ = nullptr;
  loginPanel_ = nullptr;
  titlePanel_ = nullptr;
  gpu::Sprite::dispose();
}

}  // namespace tillora
