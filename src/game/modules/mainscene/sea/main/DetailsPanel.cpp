/*
 * Builds a bold text line with a flat-coloured progress bar below it. Both children are made in
 * init, so the owner can set the text and the progress only after that.
 */
#include "game/modules/mainscene/sea/main/DetailsPanel.h"

#include "game/modules/mainscene/sea/SeaText.h"
#include "game/utils/EmbedFont.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr uint32_t kFill = 0x7fd4f6;
constexpr double kLabelSize = 18;
constexpr double kBarTop = 30;
constexpr double kBarHeight = 18;

}  // namespace

ProertyProgressBar::ProertyProgressBar(std::string bgTexture, std::string barTexture, double w, double h, double gap)
    : GlintProgressBar(std::move(bgTexture), std::move(barTexture), w, h, gap) {}

Ref<DisplayObject> ProertyProgressBar::createBar() { return make<gpu::Quad>(1, 1, kFill); }

DetailsPanel::DetailsPanel(double width) : width_(width) {}

void DetailsPanel::init() {
  gpu::Sprite::init();
  label = addChild(sea::label(kLabelSize, EmbedFont::normalColor, std::nullopt, " "));
  label->setBold(true);
  label->setText(" ");
  progressBar = addChild(make<ProertyProgressBar>("White.Progress.Bg", "sea.level.bar", width_, kBarHeight, 3));
  // The bar spans 30 to 48 down the panel, so panels stacked in a column need a step larger than
  // 48.
  progressBar->setY(kBarTop);
}

void DetailsPanel::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
