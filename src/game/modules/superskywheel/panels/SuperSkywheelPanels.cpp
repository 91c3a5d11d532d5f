/*
 * Holds the layer above the wheel, with its two fixed buttons, a background mask and at most one
 * current panel. The show methods go through switchTo, which closes the old panel, sets the mask,
 * adds the new panel and places it. Closing may bring the close button back, so methods that hide
 * buttons do so after the switch. Taps on the fixed buttons open the handbook, close a panel, or
 * dispatch an event for leaving the wheel.
 */
#include "game/modules/superskywheel/panels/SuperSkywheelPanels.h"

#include "game/app/Consts.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/panels/SkyWheelOneAgainPanel.h"
#include "game/modules/superskywheel/panels/SkyWheelRewardPanel.h"
#include "game/modules/superskywheel/panels/SkyWheelRulePanel.h"
#include "game/modules/superskywheel/panels/SkywheelHandbookPanel.h"
#include "game/modules/superskywheel/panels/SkywheelSharePanel.h"
#include "game/modules/superskywheel/panels/SkywheelShopDoubleConfirmPanel.h"
#include "game/modules/superskywheel/panels/SkywheelShopPanel.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/Utils.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {
namespace {

constexpr double kDimAlpha = 0.5;
constexpr double kSmallScreenGrowth = 1.2;
constexpr uint32_t kSkyTop = 0x66CCFF;
constexpr uint32_t kSkyBottom = 0xDFFDFF;
constexpr double kSkySide = 64;
constexpr double kDesignHeight = 768;

}  // namespace

SuperSkywheelPanels::SuperSkywheelPanels(SuperSkywheelController* controller, Ref<SuperSkywheelModel> model,
                                         Ref<SuperSkywheelAssets> assets)
    : controller_(controller),
      model_(std::move(model)),
      assets_(std::move(assets)),
      screenWidth_(StageInstance::width),
      screenHeight_(StageInstance::height) {}

void SuperSkywheelPanels::init() {
  Sprite::init();
  setName("SuperSkywheelPanels");
  // The buttons are scaled by height alone. On a screen 384 high k is 0.5, which puts the close
  // button at x 50.
  const double k = screenHeight_ / kDesignHeight;
  closeBtn_ = addChild(art::clip("ClosePanel"));
  closeBtn_->setScale(k);
  closeBtn_->setPosition(100 * k, 5);
  handbookBtn_ = addChild(art::clip("HandbookBtn"));
  handbookBtn_->setScale(k);
  // Read after scaling, so the button's bottom edge stays 10 above the screen's.
  handbookBtn_->setPosition(10, screenHeight_ - handbookBtn_->height() - 10);
  closeBtn_->addEventListener(MouseEvent::CLICK, this, &SuperSkywheelPanels::onButtonTap);
  handbookBtn_->addEventListener(MouseEvent::CLICK, this, &SuperSkywheelPanels::onButtonTap);
}

// The order matters: closing clears the mask, so the new one is drawn afterwards, and the panel is
// added before placing because its bounds are measured within this layer.
template <class Panel>
Ref<Panel> SuperSkywheelPanels::switchTo(Mask mask) {
  if (model_) model_->bLottery = false;
  closeCurrentPanel();
  putMask(mask);
  auto panel = addChild(make<Panel>(model_, this, assets_));
  current_ = panel;
  place(*panel);
  return panel;
}

// Only the sky uses a sprite of its own; the other masks are drawn into this layer's graphics.
// Clear draws the same full-screen rectangle as Dim, with alpha 0.
void SuperSkywheelPanels::putMask(Mask mask) {
  if (mask == Mask::Sky) {
    buildSkyMask();
    skyMask_->setVisible(true);
    return;
  }
  graphics().clear();
  graphics().beginFill(0x000000, mask == Mask::Dim ? kDimAlpha : 0);
  graphics().drawRect(0, 0, screenWidth_, screenHeight_);
  graphics().endFill();
}

void SuperSkywheelPanels::buildSkyMask() {
  // Built on first use, then merely hidden and shown again until dispose.
  if (skyMask_) return;
  skyMask_ = make<Sprite>();
  skyMask_->setName("skyMask");
  // A gradient of 64 by 64 is enough, as it is stretched over the stage below.
  skyGradient_ =
      skyMask_->addChild(make<Bitmap>(Utils::drawGradient({kSkyBottom, kSkyTop}, {0, 0, kSkySide, kSkySide})));
  skyGradient_->setSize(StageInstance::width, StageInstance::height);
  auto clouds = skyMask_->addChild(art::clip("PanelMask"));
  clouds->setScale(Consts::GLINT_SCREEN_SCALE);
  const Rect bounds = clouds->getBounds(skyMask_.get());
  // Subtracting bounds.x and bounds.y allows for artwork whose origin is not its top left corner.
  clouds->setPosition(clouds->x() + (StageInstance::width - bounds.width) / 2 - bounds.x,
                      clouds->y() + (StageInstance::height - bounds.height) / 2 - bounds.y);
  // Above the two buttons, below any panel.
  addChildAt(skyMask_, getChildIndex(handbookBtn_) + 1);
}

void SuperSkywheelPanels::place(SkyWheelBasePanel& panel) const {
  const double s = Consts::GLINT_SCREEN_SCALE;
  panel.setScale(s);
  if (s < 1) {
    // Small screens get panels a fifth larger if they fit. A scale of 0.8 becomes 0.96, and falls
    // back to 0.8 when the panel would reach the screen's width or height.
    panel.setScale(kSmallScreenGrowth * s);
    if (panel.width() >= screenWidth_ || panel.height() >= screenHeight_) panel.setScale(s);
  }
  const Rect bounds = panel.getBounds(this);
  // Centres the visible bounds rather than the origin. On a screen 1000 wide, a panel at x 0 with
  // bounds from -200 and a width of 400 moves to 500, so its left edge is at 300.
  panel.setPosition(panel.x() + (screenWidth_ - bounds.width) / 2 - bounds.x,
                    panel.y() + (screenHeight_ - bounds.height) / 2 - bounds.y);
  // Comes last so that a panel can override the centring.
  panel.updatePosition();
}

void SuperSkywheelPanels::closeCurrentPanel(bool fromShop) {
  graphics().clear();
  if (skyMask_) skyMask_->setVisible(false);
  // current_ is emptied before the removal, so code that runs during it already finds no current
  // panel.
  if (current_) std::exchange(current_, nullptr)->removeFromParent();
  // The close button comes back only when no free rolls are left. With fromShop set, its
  // visibility is left as it was.
  if (model_ && model_->freeLotteryTimes() == 0 && !fromShop) setCloseBtnVisible(true);
}

Ref<SkyWheelBasePanel> SuperSkywheelPanels::showOneAgainPanel() { return switchTo<SkyWheelOneAgainPanel>(Mask::Clear); }

Ref<SkyWheelBasePanel> SuperSkywheelPanels::showRewardPanel(const std::vector<Ref<SuperSkywheelGiftVO>>& awards) {
  auto panel = switchTo<SkyWheelRewardPanel>(Mask::Dim);
  // Must follow switchTo, whose closing step may have just shown the button.
  setCloseBtnVisible(false);
  // The icons are added after the panel is placed, so their starting positions do not affect the
  // centring.
  panel->setRewardArr(awards);
  return panel;
}

Ref<SkyWheelBasePanel> SuperSkywheelPanels::showSharePanel(int id, int from) {
  auto panel = switchTo<SkywheelSharePanel>(Mask::Sky);
  setCloseBtnVisible(false);
  panel->setShareInfo(id, from);
  return panel;
}

Ref<SkyWheelBasePanel> SuperSkywheelPanels::showPayPanel() {
  auto panel = switchTo<SkywheelShopPanel>(Mask::Dim);
  // Hides the handbook button as well, unlike the reward, share and handbook panels, which hide
  // only the close button.
  setNativeVisible(false);
  return panel;
}

Ref<SkyWheelBasePanel> SuperSkywheelPanels::showHandbookPanel() {
  auto panel = switchTo<SkywheelHandbookPanel>(Mask::Dim);
  setCloseBtnVisible(false);
  return panel;
}

Ref<SkyWheelBasePanel> SuperSkywheelPanels::showRulePanel() { return switchTo<SkyWheelRulePanel>(Mask::Dim); }

Ref<SkyWheelBasePanel> SuperSkywheelPanels::showDoubleShopConfrimPanel() {
  return switchTo<SkywheelShopDoubleConfirmPanel>(Mask::Dim);
}

void SuperSkywheelPanels::setCloseBtnVisible(bool shown) {
  if (closeBtn_) closeBtn_->setVisible(shown);
}

void SuperSkywheelPanels::setHandbookBtnVisible(bool shown) {
  if (handbookBtn_) handbookBtn_->setVisible(shown);
}

void SuperSkywheelPanels::setNativeVisible(bool shown) {
  setCloseBtnVisible(shown);
  setHandbookBtnVisible(shown);
}

void SuperSkywheelPanels::onButtonTap(MouseEvent& event) {
  const std::string name = SkyWheelBasePanel::nameOf(event.targetObject(), this);
  if (name == "panel_closeBtn" || name == "swhandbookBtn" || name == "closeBtn") FarmAssetsManager::playSound("SE103");
  if (name == "panel_closeBtn") {
    // While the rules are open this button only goes back to the bar; otherwise the tap is passed
    // on as an event.
    if (dynamic_cast<SkyWheelRulePanel*>(current_.get())) {
      showOneAgainPanel();
    } else {
      dispatch(CLOSE_BTN_CLICK);
    }
  } else if (name == "swhandbookBtn") {
    showHandbookPanel();
  } else if (name == "closeBtn") {
    closeCurrentPanel();
  }
}

void SuperSkywheelPanels::dispose() {
  // Passing true avoids showing a button that is about to be removed.
  closeCurrentPanel(true);
  for (auto* button : {&closeBtn_, &handbookBtn_}) {
    if (!*button) continue;
    (*button)->removeEventListeners(this);
    std::exchange(*button, nullptr)->removeFromParent(true);
  }
  if (skyGradient_) {
    // The gradient was made for this layer, so its pixels are released here before the bitmap is
    // dropped.
    if (skyGradient_->bitmapData()) skyGradient_->bitmapData()->dispose();
    std::exchange(skyGradient_, nullptr)->removeFromParent(true);
  }
  if (skyMask_) std::exchange(skyMask_, nullptr)->removeFromParent(true);
  model_ = nullptr;
  assets_ = nullptr;
  controller_ = nullptr;
  // The base is disposed of last, after the children and listeners held here are gone.
  Sprite::dispose();
}

}  // namespace tillora
