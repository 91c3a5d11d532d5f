/*
 * Builds the parts shared by the goods cards once, in init(), and lets a subclass fill them for
 * each item. Sizes are kept in design units and pass through scaled() on their way to the display.
 * The icon arrives later than the text: showIcon() places the halo at once, and a callback fits
 * and reveals the picture.
 */
#include "game/modules/business/ScrollerItemRenderer.h"

#include "game/modules/business/BusinessLayout.h"
#include "game/utils/Utils.h"

namespace tillora {
namespace {

using business::scaled;

// Shares the middle of the card: 1.5 + 202 / 2 = 102.5, which is half of ITEM_WIDTH and also the
// middle of kCard.
constexpr Rect kLabel(1.5, 0, 202, 44);
constexpr Rect kName(0, 3, ScrollerItemRenderer::ITEM_WIDTH, 34);
constexpr Rect kLevel(0, 44, ScrollerItemRenderer::ITEM_WIDTH, 32);
constexpr double kIconBox = 82;
constexpr double kIconSize = 74;
constexpr uint32_t kWhite = 0xffffff;

}  // namespace

void ScrollerItemRenderer::init() {
  ui::ItemRenderer::init();
  setSize(scaled(ITEM_WIDTH), scaled(ITEM_HEIGHT));
  layer_ = addChild(make<gpu::Sprite>());
  bg_ = layer_->addChild(business::nineSlice("ItemRendererBG", kCard));
  halo_ = layer_->addChild(business::image("ItemRendererHalo"));
  titleLabel_ = layer_->addChild(business::nineSlice("ItemRendererLabel", kLabel));

  nameTF_ = layer_->addChild(
      make<gpu::TextBox>(scaled(kName.width), scaled(kName.height), "物品名称", scaled(20), kWhite, true));
  nameTF_->setPosition(scaled(kName.topLeft()));
  nameTF_->setOutline(scaled(2), 0x24500c);
  icon_ = layer_->addChild(make<DynamicIcon>(nullptr, scaled(kIconBox)));
  levelTF_ = layer_->addChild(business::outlinedLabel("等级.0", 26, kWhite, 0x7a3c0e, kLevel));
  hideIcon();
  addEventListener(Event::REMOVED_FROM_STAGE, this, &ScrollerItemRenderer::dispose);
}

void ScrollerItemRenderer::showName(std::string_view name) {
  nameTF_->setText(name);
  setName(name);
}

void ScrollerItemRenderer::showIcon(DynamicIcon::ItemKey item, double middle, bool fitLongerSide) {
  // With the default share of 0.4 the centre lies at (102.5, 118.4) design units.
  const Point center = scaled(Point(ITEM_WIDTH / 2, ITEM_HEIGHT * middle));
  business::centerAt(*halo_, center);
  halo_->setVisible(true);
  // A reused card must not show its last goods while the picture is on its way.
  icon_->setVisible(false);
  icon_->update(item, false, weak(this, [this, center, fitLongerSide] {
                  // The icon object is reused, so the scale left by its last picture is cleared
                  // before the new one is fitted. Centring comes after the scaling because it
                  // depends on the final size.
                  icon_->setScale(1);
                  Utils::uniformScaleDisplay(icon_, scaled(kIconSize), fitLongerSide);
                  business::centerAt(*icon_, center);
                  icon_->setVisible(true);
                }));
}

void ScrollerItemRenderer::hideIcon() {
  halo_->setVisible(false);
  icon_->setVisible(false);
}

}  // namespace tillora
