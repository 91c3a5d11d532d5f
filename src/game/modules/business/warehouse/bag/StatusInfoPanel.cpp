/*
 * Draws the growth status of one record as a framed name line over a progress bar with text.
 * StatusInfoBase keeps the record and calls showData, so setting a record and refreshing it take
 * the same path. StatusInfoPanel asks growthStatusOf for the name, percentage and time text each
 * time it draws. Sizes are multiplied by the panel's scale as the pieces are built.
 */
#include "game/modules/business/warehouse/bag/StatusInfoPanel.h"

#include "game/app/Consts.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/business/warehouse/bag/BagTarget.h"
#include "game/modules/common/SimpleProgressBar.h"
#include "game/modules/common/Widgets.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EmbedFont.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {
namespace {

constexpr double kFontSize = 18;
constexpr double kNameTop = 4;
constexpr double kBarTop = 32;
constexpr Point kTrackSize(210, 26);
constexpr Point kFillSize(208, 24);
constexpr uint32_t kTrackColor = 0x6b4423;
constexpr uint32_t kFillColor = 0x55a826;

}  // namespace

class BagItemProgressBar final : public SimpleProgressBar {
 public:
  explicit BagItemProgressBar(double scale = 1) : scale_(scale) {}

  void setText(std::string_view text) override {
    SimpleProgressBar::setText(text);
    // Centred anew with each text because the width changes: a text 50 wide on a track of 210
    // starts at 80.
    tf_->setX((background_->width() - tf_->width()) / 2);
  }

 private:
  Ref<DisplayObject> createBG() override { return rectangle(kTrackSize, kTrackColor); }
  Ref<DisplayObject> createBar() override { return rectangle(kFillSize, kFillColor); }

  // Drawn for the screen's scale, at which the bag shows it.
  Ref<GlintImageTextField> createTF() override {
    // The text is built larger by this factor and then shrunk by it, so it keeps its size but
    // gains detail: at 2 it is drawn double and shown at half. The floor of 1 keeps small screens
    // from drawing it coarser than its nominal size.
    const double sharpness = std::max(1.0, Consts::GLINT_SCREEN_SCALE);
    auto text = EmbedFont::createGlintImageTF(0, 0, scale_ * sharpness, kFontSize, 0xffffff);
    text->setScale(1 / sharpness);
    return text;
  }

  Ref<DisplayObject> rectangle(Point size, uint32_t color) const {
    return make<gpu::Quad>(size.x * scale_, size.y * scale_, color);
  }

  double scale_;
};

void StatusInfoBase::setData(const Ref<Object>& record) {
  // update() passes the stored record back in, so before the first record, or after dispose, it
  // ends here.
  if (!record || disposed()) return;
  data_ = record;
  showData();
}

void StatusInfoBase::dispose() {
  data_ = nullptr;
  gpu::Sprite::dispose();
}

void StatusInfoPanel::init() {
  StatusInfoBase::init();
  setName("statusInfo");
  setTouchable(false);
  // Puts the origin at the middle of the bottom edge: at scale 1 the corner is (-120, -68), and
  // the bar starts at (-105, -36).
  const Point size = Point(WIDTH, HEIGHT) * scale_, corner(-size.x / 2, -size.y);
  addChild(widgets::nineSlice(TextureConsts::BAG_ITEMTAB, size.x, size.y, TextureScale::One))->setPosition(corner);

  nameLine_ = addChild(make<gpu::TextBox>(size.x, kBarTop * scale_, " ", kFontSize * scale_, EmbedFont::normalColor));
  nameLine_->setVerticalAlign(VerticalAlign::Top);
  nameLine_->setPosition(corner.x, corner.y + kNameTop * scale_);

  progress_ = addChild(make<BagItemProgressBar>(scale_));
  progress_->setPosition(-kTrackSize.x * scale_ / 2, corner.y + kBarTop * scale_);
}

void StatusInfoPanel::showData() {
  const auto status = growthStatusOf(data());
  // Without a status the name, bar and time drawn before stay as they are.
  if (!status) return;
  nameLine_->setText(status->name);
  progress_->setProgress(status->percent);
  progress_->setText(status->timeText);
}

}  // namespace tillora
