/*
 * Lays out the HUD's button groups and animates the fold-out one. The fold-out menu takes its
 * names from the model once, at construction, whereas the left column is rebuilt from the model at
 * each update(). Left-column icons report a tap by sending themselves as event data.
 */
#include "game/modules/uitools/UIToolsMenus.h"

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/uitools/HudButtons.h"
#include "game/modules/uitools/UIToolsModel.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

// Distances here are in unscaled units; GLINT_SCREEN_SCALE is applied when a place is stored or
// set.
constexpr double kFoldOutGap = 90;
constexpr double kLeftwardDrop = 4;
constexpr double kUnfoldSeconds = 1;
constexpr double kFoldSeconds = 0.2;

constexpr double kPrankX = -200;
constexpr double kReturnHomeX = -100;
constexpr double kDeleteFriendX = -10;
constexpr double kDeleteFriendScale = 0.4;

constexpr double kLeftColumnGap = 20;

Ref<gpu::Image> foldOutImage(const std::string& name) {
  if (name != hud_button::kRelicTest) return GlintFactory::newImage(FarmAssetsManager::findBatchTexture(name));
  // This picture does not come from the batch textures, so it gets its name and scale by hand.
  // Without the name, a tap on it could not be routed.
  auto image = widgets::picture("ui.testScriptRes.YiJiTestIcon");
  image->setName(name);
  image->setScale(Consts::GLINT_SCREEN_SCALE);
  return image;
}

// The scale at which a plain image's art was drawn into its atlas.
Point frameScaleOf(const Ref<DisplayObject>& icon) {
  // Anything but an image with a framed texture counts as scale 1.
  const auto image = icon.as<gpu::Image>();
  if (!image || !image->texture() || !image->texture()->frame) return {1, 1};
  return {image->texture()->frame->frameScaleX, image->texture()->frame->frameScaleY};
}

}  // namespace

UIToolsHostIconsView::UIToolsHostIconsView(const UIToolsModel& model) {
  // The first button upwards unfolds to (0, -90), the first two leftwards to (-90, 4) and (-180,
  // 4), each times the screen scale.
  addButtons(model.rightButtonNames(), {}, {0, -kFoldOutGap});
  addButtons(model.downButtonNames(), {0, kLeftwardDrop}, {-kFoldOutGap, 0});
  // Added last, so the menu button lies over the folded ones.
  addChild(widgets::icon(hud_button::kMenu));
}

void UIToolsHostIconsView::addButtons(const std::vector<std::string>& names, Point origin, Point step) {
  Point place = origin;
  for (const std::string& name : names) {
    const auto image = foldOutImage(name);
    // Skipped before the step is taken, so a missing picture leaves no gap: if the second of three
    // is missing, the third takes the second place.
    if (!image) continue;
    addChild(image)->setAlpha(0);
    place = place + step;
    buttons_.push_back({image, place * Consts::GLINT_SCREEN_SCALE});
  }
}

void UIToolsHostIconsView::unfold() {
  // Already unfolded, so the running animation is not restarted.
  if (!std::exchange(folded_, false)) return;
  for (const auto& [image, unfolded] : buttons_) {
    // A fold may still be running; left alive, it would pull the same position and alpha the other
    // way.
    killTweensOf(image);
    tween(image, kUnfoldSeconds).position(unfolded).alpha(1).ease(Ease::ElasticOut);
  }
}

void UIToolsHostIconsView::fold() {
  if (std::exchange(folded_, true)) return;
  for (const FoldingButton& button : buttons_) {
    killTweensOf(button.image);
    // Folded buttons are not removed; they wait, transparent, at the menu button's place.
    tween(button.image, kFoldSeconds).position({}).alpha(0).ease(Ease::BackIn);
  }
}

UIToolsNonHostIconsView::UIToolsNonHostIconsView() {
  const auto addButton = [this](std::string_view name, double x) {
    auto image = addChild(widgets::icon(name));
    image->setX(x * Consts::GLINT_SCREEN_SCALE);
    return image;
  };
  prank_ = addButton(hud_button::kPrank, kPrankX);
  // Hidden until setDoBadButtonVisible() shows it.
  prank_->setVisible(false);
  addButton(hud_button::kReturnHome, kReturnHomeX);
  const auto deleteFriend = addButton(hud_button::kDeleteFriend, kDeleteFriendX);
  // Multiplies the scale the icon already has instead of replacing it.
  deleteFriend->setScale(deleteFriend->scaleX() * kDeleteFriendScale);
}

void UIToolsLeftMenuView::update() {
  // The icons belong to the model's entries and can live on after leaving the column, so their
  // listeners have to go first.
  for (const auto& icon : children()) icon->removeEventListeners(this);
  removeChildren();

  const double scale = Consts::GLINT_SCREEN_SCALE;
  double top = 0;
  for (const EntityUIToolsLeftButton& entry : model_->leftButtonData()) {
    const auto icon = addChild(entry.icon);
    const Point half(widgets::wholeHalf(icon->width()), widgets::wholeHalf(icon->height()));
    const Point frameScale = frameScaleOf(icon);
    icon->setPivot(half.x, half.y);
    // Makes up for the centred pivot. With a half width of 40, a screen scale of 0.5 and a frame
    // scale of 1, x becomes 20.
    icon->setPosition(half.x * scale / frameScale.x, top + half.y * scale / frameScale.y);
    icon->addEventListener(TouchEvent::TOUCH, this, &UIToolsLeftMenuView::onIconTouched);
    top += icon->height() + kLeftColumnGap * scale;
  }
}

void UIToolsLeftMenuView::onIconTouched(TouchEvent& touch) {
  touch.stopPropagation();
  // Uses the current target, the icon that carries the listener, because the model looks entries
  // up by that very icon.
  if (touch.ended()) dispatch(LEFT_BUTTON_CLICKED, touch.currentTarget(), true);
}

}  // namespace tillora
