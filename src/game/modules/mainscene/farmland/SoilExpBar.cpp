/*
 * Draws the host's progress towards the plot at index_ as a fill and one of two labels. init()
 * lays them over the background and calls refresh(), which then runs again on each
 * EVENT_UPDATE_NEW_EXP until dispose(). The figures are worked out afresh by NewLandProgress each
 * time, so the bar stores none.
 */
#include "game/modules/mainscene/farmland/SoilExpBar.h"

#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/mainscene/farmland/FarmLandModel.h"
#include "game/modules/mainscene/farmland/NewLandProgress.h"
#include "game/utils/EmbedFont.h"

namespace tillora {
namespace {

constexpr Rect kBar(5, 0, 100, 20);
constexpr double kFillInset = 2;
constexpr double kFillShortfall = 6;
constexpr double kRequirementSize = 18;
constexpr double kReadySize = 30;
constexpr Point kRequirementOffset(-5, 20);
constexpr double kReadyOffset = 15;

}  // namespace

void SoilExpBar::init() {
  // Has to come first, because the lines below measure and place everything by bg_.
  BarRenderer::init();
  const double s = Consts::GLINT_SCREEN_SCALE;
  setName("expansionBar");
  bg_->setX(kBar.x);
  // Starts with no width, which refresh() sets; the height leaves the inset free above and below,
  // 16 of 20 before the screen scale.
  fill_ = addChild(widgets::nineSlice("NewExpandBarProgress", 0, bg_->height() - 2 * kFillInset * s));
  fill_->setPosition(bg_->position() + Point(kFillInset, kFillInset) * s);
  requirement_ = addLabel("0/0", kRequirementSize);
  ready_ = addLabel("可扩建", kReadySize);
  app_.addEventListener(FarmLandModel::EVENT_UPDATE_NEW_EXP, this, &SoilExpBar::refresh);
  refresh();
}

Ref<gpu::Scale9Image> SoilExpBar::createBG() {
  const double s = Consts::GLINT_SCREEN_SCALE;
  return widgets::nineSlice("NewExpandBarBG", kBar.width * s, kBar.height * s);
}

Ref<GlintImageTextField> SoilExpBar::addLabel(std::string_view text, double size) {
  return addChild(widgets::outlinedLabel(text, size, bg_->bounds(), 0xFFFFFF, EmbedFont::normalColor));
}

void SoilExpBar::refresh() {
  // Until there is a host player, the experience counts as 0.
  const NewLandProgress progress(index_, app_.hostPlayer() ? app_.hostPlayer()->newexp : 0);
  // The shortfall keeps a full bar inside its frame: of 100 units, ratio 1 fills 94. Below a ratio
  // of 0.06 the difference is negative, and the width stays 0.
  fill_->setWidth(std::max(0.0, bg_->width() * progress.ratio - kFillShortfall * Consts::GLINT_SCREEN_SCALE));
  requirement_->setText("需" + progress.remainingText() + "经验");
  requirement_->setPosition(fill_->position() + kRequirementOffset);
  requirement_->setVisible(progress.remaining > 0);
  ready_->setY(fill_->y() + kReadyOffset);
  // Reads the visibility set just above, so exactly one of the labels shows.
  ready_->setVisible(!requirement_->visible());
}

void SoilExpBar::dispose() {
  // The app can raise the event after the bar is gone, and refresh() would then work on disposed
  // children.
  app_.removeEventListeners(this);
  BarRenderer::dispose();
}

}  // namespace tillora
