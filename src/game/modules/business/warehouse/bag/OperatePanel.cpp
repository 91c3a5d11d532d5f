/*
 * Shows the growth status of a plot or fish with a star that carries the price of finishing it
 * now, and reports taps on the star and on the feed and clear icons. init builds the common parts
 * and then calls initialize, in which each kind of panel adds its icons or rearranges the layout.
 * showData refreshes the status and the price, and the reported events carry the panel's current
 * record.
 */
#include "game/modules/business/warehouse/bag/OperatePanel.h"

#include "game/app/Consts.h"
#include "game/modules/business/warehouse/bag/BagTarget.h"
#include "game/modules/common/Widgets.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/InputEvents.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {
namespace {

// From the panel's origin.
constexpr double kStatusBottom = -55;
constexpr Point kStar(60, 10);
constexpr double kClearTop = 10;
// The same in the bag bar.
constexpr double kBagStatusTop = -26;
constexpr double kBagStarTop = -50;
constexpr double kBagStarGap = 20;

constexpr Rect kPriceBox(34, 63, 54, 26);  // On the star's picture.
constexpr double kPriceSize = 18;

Ref<DisplayObject> picture(std::string_view textureName, double scale) {
  auto image = widgets::image(textureName);
  // Keeps the scale that the picture comes with and applies the panel's on top.
  image->setScale(image->scaleX() * scale, image->scaleY() * scale);
  return image;
}

}  // namespace

// The star, with a price in star diamonds on it.
class SpeedUp final : public gpu::Sprite {
 public:
  explicit SpeedUp(double scale = 1) {
    setName("speedUp");
    addChild(picture(TextureConsts::SPEEDUPICON, scale));
    // Box, letters and outline shrink with the star: at a scale of 0.5 the price is set in size 9.
    const Rect box = kPriceBox.scaled(scale, scale);
    price_ = addChild(make<gpu::TextBox>(box.width, box.height, "0", kPriceSize * scale, EmbedFont::normalColor, true));
    price_->setPosition(box.topLeft());
    price_->setOutline(scale, 0xffffff);
    price_->setShrinkToFit(true);
  }

  // The label is the only store of the price, so what is read here is always the number shown.
  uint32_t num() const { return toUint(parseInt(price_->text())); }
  void setNum(uint32_t price) { price_->setText(toText(price)); }

 private:
  Ref<gpu::TextBox> price_;
};

void OperatePanel::init() {
  StatusInfoBase::init();
  setName("operatePanel");
  statusTab_ = addChild(make<StatusInfoPanel>());
  statusTab_->setY(kStatusBottom);
  speedUp_ = addChild(make<SpeedUp>());
  speedUp_->setPosition(kStar);
  addEventListener(TouchEvent::TOUCH, this, &OperatePanel::onTouch);
  // Must stay last: BagStatusInfoPanel moves statusTab_ and speedUp_, which have to exist and
  // would otherwise be put back.
  initialize();
}

uint32_t OperatePanel::cashValue() const { return speedUp_->num(); }

void OperatePanel::addFeedIcon(std::string_view textureName, double top) {
  feedIcon_ = addChild(picture(textureName, scale_));
  feedIcon_->setName("feed");
  feedIcon_->setPosition(-feedIcon_->width() / 2, top);
}

void OperatePanel::addClearIcon(std::string_view textureName, double distance) {
  clearIcon_ = addChild(picture(textureName, scale_));
  clearIcon_->setName("clear");
  // The icon's right edge ends up `distance` left of the origin: with 62 and a width of 50, x is
  // -112.
  clearIcon_->setPosition(-distance - clearIcon_->width(), kClearTop);
}

void OperatePanel::showData() {
  statusTab_->setData(data());
  // A negative price would wrap to a huge unsigned number, so it is raised to 0. Without a status
  // the star keeps its previous price.
  if (const auto status = growthStatusOf(data())) speedUp_->setNum(std::max(0, status->price));
}

void OperatePanel::onTouch(TouchEvent& touch) {
  const auto report = [&](EventType type, bool bubbles) {
    touch.stopImmediatePropagation();
    dispatch(type, data(), bubbles);
  };
  // Only this event bubbles, so the views around the panel can hear it; the other two need a
  // listener on the panel itself.
  if (touch.endedOn(speedUp_)) return report(Consts::EVENT_BAG_CLICK_MATURE, true);
  if (touch.endedOn(feedIcon_)) return report(Consts::EVENT_BAG_CLICK_OTHER, false);
  if (touch.endedOn(clearIcon_)) return report(Consts::EVENT_BAG_CLICK_CLEAR, false);
}

void LandOpetatePanel::initialize() {
  addFeedIcon(TextureConsts::FEEDCROP, 50);
  // Decided once, while the panel is being built, so guestMode_ must be set before init runs.
  feedIcon_->setVisible(!guestMode_);
  addClearIcon(TextureConsts::CLEARCROP, 62);
}

void FishOperatePanel::initialize() {
  addFeedIcon(TextureConsts::FEEDFISH, 40);
  addClearIcon(TextureConsts::CLEARFISH, 65);
}

void BagStatusInfoPanel::initialize() {
  // Puts the status panel's left edge at 0, as its x is that of its middle and its y that of its
  // bottom. The star follows to its right, and this panel has neither a feed nor a clear icon.
  statusTab_->setPosition(StatusInfoPanel::WIDTH / 2, kBagStatusTop + StatusInfoPanel::HEIGHT);
  speedUp_->setPosition(StatusInfoPanel::WIDTH + kBagStarGap, kBagStarTop);
}

}  // namespace tillora
