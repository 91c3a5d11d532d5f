/*
 * Assembles a ribbon, an icon and a label, none of which takes touches. The icon is placed first,
 * by the subclass's layetIcon(), and the label is then set from the icon's right edge.
 */
#include "game/modules/business/TitleElement.h"

#include "game/modules/business/BusinessLayout.h"
#include "game/modules/common/GPUBtachTextField.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

using business::scaled;

constexpr Rect kRibbon(0, 0, 382, 96);
constexpr double kLabelWidth = 140;
constexpr double kLabelGap = 4;
constexpr double kLabelRise = 8;
constexpr double kFontSize = 56;

}  // namespace

void TitleElement::init() {
  gpu::Sprite::init();
  setTouchable(false);
  addChild(business::nineSlice("TitleLabelBG", kRibbon));
  icon_ = addChild(business::image(iconName_));
  // Has to run before the label is positioned, since that reads the icon's bounds.
  layetIcon();

  label_ = addChild(make<GPUBtachTextField>(scaled(kLabelWidth), scaled(kRibbon.height), toInt(scaled(kFontSize)),
                                            GPUBtachTextField::RED_FONT, text_));
  // In design units the label's point is 140 / 2 + 4 = 74 right of the icon and 96 / 2 - 8 = 40
  // down, level with kIconMiddle.
  label_->setPosition(icon_->bounds().right() + scaled(kLabelWidth / 2 + kLabelGap),
                      scaled(kRibbon.height / 2 - kLabelRise));
  addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { removeChildren(true); });
}

void TitleElement::centerIconAt(Point designPoint) { business::centerAt(*icon_, scaled(designPoint)); }

// Moves the icon alone: the label was placed once, in init(). Repeated offsets add up.
void TitleElement::setIconPostionOffset(double dx, double dy) { icon_->setPosition(icon_->position() + Point(dx, dy)); }

void TitleElement::setLabelPostionOffset(double dx, double dy) {
  label_->setPosition(label_->position() + Point(dx, dy));
}

}  // namespace tillora
