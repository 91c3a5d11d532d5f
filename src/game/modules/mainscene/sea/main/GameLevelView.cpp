/*
 * Builds the whole dialog in init from the configuration record of one level: a header with level
 * and difficulty, a two-column grid of bonuses, and a tip with a button for the gun that the level
 * opens. The two static helpers keep no state and turn a level into a clip frame and a record's
 * key into a text. Without a record the dialog stops after the header, with the button still
 * hidden.
 */
#include "game/modules/mainscene/sea/main/GameLevelView.h"

#include <cmath>

#include "game/configs/SeaConfig.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/SeaText.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/modules/mainscene/sea/gun/GunWidgets.h"
#include "game/modules/mainscene/sea/main/DetailsPanel.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr int kTopLevel = 10;
constexpr double kPanelWidth = 200;
// The keys that get a bonus line. The record's own key order, not this table's, decides the order
// on screen.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kBonuses{{{"money", "金币获得 + "},
                                                                                 {"getExp", "经验获得 + "},
                                                                                 {"coupon", "点券获得 + "},
                                                                                 {"shell", "贝壳获得 + "},
                                                                                 {"score", "得分加成 + "},
                                                                                 {"skillRange", "技能范围 + "}}};

}  // namespace

GameLevelView::GameLevelView(double w, double h, int level)
    : SeaDialog("鱼  池", w, h), level_(std::min(level, kTopLevel)) {}

// Neighbouring levels share a frame, and the frames are not consecutive. Levels 9 and 10, and also
// a level below 1, fall to the default frame 9.
int GameLevelView::difficultyFrame(int level) {
  switch (level) {
    case 1: return 1;
    case 2:
    case 3: return 2;
    case 4:
    case 5: return 3;
    case 6:
    case 7: return 5;
    case 8: return 7;
    default: return 9;
  }
}

std::string GameLevelView::bonusText(std::string_view key, const Value& level, const Value& first) {
  for (const auto& [name, text] : kBonuses) {
    if (name != key) continue;
    const double value = level[key].toNumber();
    // These two are absolute values in tenths of a percent, not compared with level 1: 50 reads as
    // 5%.
    if (key == "score" || key == "skillRange") return std::string(text) + toText(std::abs(value / 10)) + "%";
    // The other keys show their growth over level 1: a value of 50 against a base of 40 gives 10 /
    // 40 * 100 = 25%, with fractions cut. Level 1 against itself gives 0%, and a missing first
    // record counts as a base of 0.
    const double base = first.isNone() ? 0 : first[key].toNumber();
    // A base of 0 shows no bonus rather than a division by nothing.
    const double share = base == 0 || std::isnan(base) ? 0 : std::trunc((value - base) / base * 100);
    return std::string(text) + toText(std::abs(share)) + "%";
  }
  // An empty text tells init to skip the key, as it does for openGunLevel.
  return {};
}

void GameLevelView::init() {
  SeaDialog::init();
  setName("GameLevelView");
  auto area = addChild(GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("white.BG", TextureScale::One)));
  if (area) {
    area->setSize(maxWidth - 70, 184);
    area->setPosition(35, 98);
    area->setTouchable(false);
  }
  auto strip = addChild(make<gpu::Quad>(maxWidth - 70, 34, 0xe9d6a8));
  strip->setPosition(35, 288);
  strip->setTouchable(false);

  levelLabel = addChild(sea::label(24, EmbedFont::normalColor, std::nullopt, sea::levelText(level_)));
  levelLabel->setBold(true);
  levelLabel->setText(sea::levelText(level_));
  levelLabel->setPosition(50, 62);
  difficultyLabel = addChild(sea::label(24, EmbedFont::normalColor, std::nullopt, "难度 : "));
  difficultyLabel->setPosition(maxWidth / 2 - 40, 62);
  diffStar = addChild(sea::clipImage("DiffLevel", difficultyFrame(level_)));
  // The star follows the label's measured width and is centred on its height, so the label needs
  // its text before this.
  diffStar->setPosition(difficultyLabel->x() + difficultyLabel->width(),
                        62 + (difficultyLabel->height() - diffStar->height()) / 2);

  openBtn = addChild(make<SimpleSystemButton>("GreenBtnBG", 190, 56, "去开启", 28));
  openBtn->setName("openBtn");
  openBtn->setPosition(maxWidth / 2, maxHeight - 50);
  openBtn->setVisible(false);
  tipLabel = addChild(sea::label(20, 0xc0392b));

  const Value record = SeaConfig::seaLevelCfgs.contains(level_) ? SeaConfig::seaLevelCfgs.at(level_) : Value();
  const Value first = SeaConfig::seaLevelCfgs.contains(1) ? SeaConfig::seaLevelCfgs.at(1) : Value();
  if (record.isNone()) return;
  for (const std::string& key : record.keys()) {
    const std::string text = bonusText(key, record, first);
    if (text.empty()) continue;
    auto panel = addChild(make<DetailsPanel>(kPanelWidth));
    // The index counts the panels made, not the keys read, so skipped keys leave no holes. Columns
    // are 280 apart and rows 56: the third bonus, index 2, lands at 70, 166.
    const int at = static_cast<int>(panels.size());
    panel->setPosition(70 + (at % 2) * (kPanelWidth + 80), 110 + (at / 2) * 56);
    panel->label->setText(text);
    // The bar shows the level, not the size of the bonus, so it is the same in each panel: level 7
    // gives 70 and the top level 100.
    panel->progressBar->setProgress(level_ * 10);
    panels.push_back(panel);
  }
  const int gunId = record["openGunLevel"].toInt();
  // Gun 1 brings neither a tip nor a button.
  if (gunId > 1) {
    tipLabel->setText("权限：可开启 " + std::to_string(gunId) + "级 捕鱼枪");
    openBtn->setVisible(true);
    if (const Ref<SingleTexture> texture = GunItem::gunTexture(gunId)) {
      auto icon = openBtn->layer->addChild(GlintFactory::newImage(texture));
      sea::fitTo(*icon, 48);
      icon->setPosition(0, 0);
      // The bounds are taken at position 0, after the scaling; moving by their negated origin puts
      // the visible top left corner at the layer's origin, wherever the picture's pivot is.
      const Rect bounds = icon->bounds();
      icon->setPosition(-bounds.x, -bounds.y);
      openBtn->label->setPosition(icon->width() + 4, (icon->height() - openBtn->label->height()) / 2);
      openBtn->update();
    }
    // Guns are numbered from 1 and the list from 0, so gun 3 is guns[2]. The size check covers a
    // level that names a gun beyond the list. A gun already bought leaves the button visible but
    // disabled.
    if (gunId <= std::ssize(_model->guns) && _model->guns[gunId - 1]->isBought) StyleUtil::disable(openBtn);
  }
  sea::centerAt(*tipLabel, {maxWidth / 2, 305});
}

}  // namespace tillora
