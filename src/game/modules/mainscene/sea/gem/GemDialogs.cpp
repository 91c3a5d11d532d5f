/*
 * Builds the gem dialogs that ask for a confirmation, and the price line they share. In init() a
 * dialog works out what to show from the gem or the slot it was given, lays it out from top to
 * bottom and ends with a button named "okBtn"; paying is not done here. The price line takes its
 * currency and amount when it is made, so both must be settled before that.
 */
#include "game/modules/mainscene/sea/gem/GemDialogs.h"

#include "game/configs/SeaConfig.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/SeaText.h"
#include "game/modules/mainscene/sea/gem/GemVO.h"
#include "game/modules/mainscene/sea/gem/GemView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr double kWidth = 540;
constexpr double kHeight = 345;
constexpr double kBandWidth = 320;
constexpr double kBandHeight = 40;

}  // namespace

SeaCostLine::SeaCostLine(bool shells, int64_t price) : shells_(shells), price_(price) {}

void SeaCostLine::init() {
  gpu::Sprite::init();
  setTouchable(false);
  tipBg = addChild(make<gpu::Quad>(kBandWidth, kBandHeight, 0xfff6dc));
  costLayer = addChild(make<gpu::Sprite>());
  tipText = costLayer->addChild(sea::label(26, EmbedFont::normalColor, std::nullopt, "花费 : "));
  starIcon = costLayer->addChild(GlintFactory::newImage(
      FarmAssetsManager::getBatchTexture(shells_ ? "sea.ShellIcon" : "DiamondIcon", TextureScale::One)));
  costLabel = costLayer->addChild(sea::label(26, EmbedFont::normalColor, std::nullopt, std::to_string(price_)));
  // The left edge of the next part. It grows by each part's width plus a gap of 4, so without an
  // icon the number follows the text directly.
  double x = tipText->width() + 4;
  if (starIcon) {
    sea::fitTo(*starIcon, 32);
    // Placed at the origin first, so that the bounds show how far the picture lies from its own
    // position. That offset is then taken off: with bounds starting at -16, a picture meant to
    // begin at 70 is placed at 86.
    starIcon->setPosition(0, 0);
    const Rect bounds = starIcon->bounds();
    starIcon->setPosition(x - bounds.x, (tipText->height() - bounds.height) / 2 - bounds.y);
    x += bounds.width + 4;
  }
  costLabel->setX(x);
  sea::centerAt(*costLayer, {kBandWidth / 2, kBandHeight / 2});
}

CompositionDialog::CompositionDialog(Ref<GemItem> curGemItem)
    : SeaDialog("", kWidth, kHeight), source_(std::move(curGemItem)) {}

void CompositionDialog::init() {
  SeaDialog::init();
  setName("CompositionDialog");
  const Ref<GemVO> gem = source_ ? source_->data() : nullptr;
  const int level = gem ? gem->level : 0;
  bigGemItem = addChild(make<GemItem>(true));
  bigGemItem->setScale(1.5);
  bigGemItem->setTouchable(false);
  bigGemItem->setPosition((maxWidth - GemItem::kFrame * 1.5) / 2, 34);
  // Shows the result, one level above the source gem. It is a gem object of its own, so raising
  // the level leaves the source's data as it was.
  if (gem) {
    auto next = make<GemVO>();
    next->setId(gem->id());
    next->level = level + 1;
    next->num = 1;
    bigGemItem->setData(next);
  }
  constexpr double kLine = 156;
  leftText = addChild(
      sea::label(22, EmbedFont::normalColor, std::nullopt, "合成需要 " + std::to_string(level) + "级        宝石: "));
  numLabel = addChild(sea::label(22, 0xff0000, std::nullopt, std::to_string(gem ? gem->num : 0) + "/5"));
  // The two labels are centred as one line, the red count starting where the text ends.
  const double both = leftText->width() + numLabel->width();
  leftText->setPosition((maxWidth - both) / 2, kLine - leftText->height() / 2);
  numLabel->setPosition(leftText->x() + leftText->width(), leftText->y());
  if (source_ && source_->icon && source_->icon->texture()) {
    curGemIcon = addChild(make<gpu::Image>(source_->icon->texture()));
    curGemIcon->readjustSize();
    curGemIcon->setTouchable(false);
    sea::fitTo(*curGemIcon, 28, true);
    // In the run of blanks between "级" and "宝石".
    const double blanks = leftText->x() + leftText->width() * 0.66;
    sea::centerAt(*curGemIcon, {blanks, kLine});
  }
  // The list starts with level 1, so a gem of level 3 reads entry 2. A shell price above 0 wins;
  // otherwise the star price is shown.
  const Value entry = gem ? gem->cfg()["levelup"][level - 1] : Value();
  const int64_t shell = entry["shell"].toInt64();
  cost = addChild(make<SeaCostLine>(shell > 0, shell > 0 ? shell : entry["star"].toInt64()));
  cost->setPosition((maxWidth - kBandWidth) / 2, maxHeight / 2 + 14);
  okBtn = addChild(make<SimpleSystemButton>("GreenBtnBG", 190, 68, "合成 ", 30));
  okBtn->setName("okBtn");
  okBtn->setPosition(maxWidth / 2, maxHeight - 62);
  bringFrameToFront();
}

SeaCommonCostDialog::SeaCommonCostDialog(std::string p_dialogID, std::string tips, int p_costValue,
                                         Ref<Object> p_params)
    : SeaDialog("", kWidth, kHeight),
      dialogID(std::move(p_dialogID)),
      costValue(p_costValue),
      params(std::move(p_params)),
      tips_(std::move(tips)) {}

// Sets a price only for a gem slot; with other params the value given to the constructor stays.
void SeaCommonCostDialog::choosePrice() {
  if (!params.as<SlotGemItem>()) return;
  // The server opens the slot after the last open one, whichever was tapped, so that slot's price is the one shown
  // and charged.
  const size_t next = _model ? _model->gemSlots.size() + 1 : params.as<SlotGemItem>()->id;
  // The table starts with slot 1: with 3 slots open, `next` is 4 and entry 3 is read. Without the
  // model the tapped slot's own id is used.
  const Value entry = SeaConfig::seaConfs["slot"][next - 1];
  const int beike = entry["beike"].toInt();
  const int star = entry["star"].toInt();
  // costType and shells_ have to change together, since the price line is drawn from shells_. If
  // neither price is above 0, the constructor's values stay.
  if (beike > 0) {
    costValue = beike, costType = 0, shells_ = true;
  } else if (star > 0) {
    costValue = star, costType = 1;
  }
}

void SeaCommonCostDialog::init() {
  SeaDialog::init();
  setName("SeaCommonCostDialog");
  // Must come before the price line is made below, which takes shells_ and costValue as they are
  // then.
  choosePrice();
  tipLabel = addChild(sea::label(26, EmbedFont::normalColor));
  tipLabel->setText(tips_);
  tipLabel->setPosition((maxWidth - tipLabel->width()) / 2, maxHeight * 0.3);
  cost = addChild(make<SeaCostLine>(shells_, costValue));
  cost->setPosition((maxWidth - kBandWidth) / 2, maxHeight / 2 + 6);
  okBtn = addChild(make<SimpleSystemButton>("GreenBtnBG", 190, 68, "确  定", 30));
  okBtn->setName("okBtn");
  okBtn->setPosition(maxWidth / 2, maxHeight - 62);
  // Comes last, because children added after it would lie over the frame.
  bringFrameToFront();
}

}  // namespace tillora
