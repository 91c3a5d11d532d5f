/*
 * Shows the won prizes as flying icons, then hands over to the next panel. setRewardArr keeps the
 * full prize list and places the icons, a tap on the gain button runs collect, and leave follows
 * when the flight ends, or at once when no icon was shown. leave dispatches the reward event
 * before it picks the share card or the one-again bar, since either of them replaces this panel.
 */
#include "game/modules/superskywheel/panels/SkyWheelRewardPanel.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/modules/superskywheel/SuperSkywheelAssets.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/panels/SuperSkywheelPanels.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

// Must not exceed the number of entries in kFlights, which is indexed by the icon count less one.
constexpr int kMostIcons = 3;
constexpr double kFirstTime = 0.3;
constexpr double kOtherTime = 0.2;
constexpr double kFlyTime = 0.5;
constexpr double kFlyScale = 0.6;
constexpr double kAboveBottom = 80;
constexpr int kShareLimit = 100;
constexpr char kGoldFingerAlert[] = "恭喜你获得金手指奖励，全部奖励将被点亮，并可再免费转动一次！";

struct Flight {
  Point from;
  Point to;
};

// By the number of icons shown, where each starts and ends.
const std::vector<Flight> kFlights[] = {
    {{{247, 410}, {247, 240}}},
    {{{247, 410}, {147, 240}}, {{247, 380}, {347, 240}}},
    {{{247, 410}, {87, 240}}, {{247, 380}, {247, 240}}, {{247, 410}, {407, 240}}},
};

}  // namespace

void SkyWheelRewardPanel::init() {
  m_skinUI = addChild(art::clip("AwardPanel"));
  SkyWheelBasePanel::init();
  leaving_ = false;
}

void SkyWheelRewardPanel::setRewardArr(const std::vector<Ref<SuperSkywheelGiftVO>>& awards) {
  awards_ = awards;
  std::vector<Ref<SuperSkywheelGiftVO>> shown;
  for (const auto& gift : awards) {
    // Prizes with no amount take up no icon slot. The cap limits only the icons: awards_ still
    // holds the whole list for leave to examine.
    if (gift->num > 0 && int(shown.size()) < kMostIcons) shown.push_back(gift);
  }
  // With nothing to show, size() - 1 would wrap round to a huge index.
  if (shown.empty()) return;
  const auto& flights = kFlights[shown.size() - 1];
  for (size_t i = 0; i < shown.size(); ++i) {
    auto icon = addChild(m_asset->getItemIcon(shown[i]->type, shown[i]->id, shown[i]->num));
    icon->setName("rewardIcon" + std::to_string(i));
    icon->setPosition(flights[i].from);
    icon->setScale(1);
    tween(icon, i == 0 ? kFirstTime : kOtherTime).position(flights[i].to).scale(1);
    icons_.push_back(icon);
  }
}

void SkyWheelRewardPanel::onClickTarget(const std::string& name) {
  if (name != "gainBtn") return;
  click();
  collect();
}

void SkyWheelRewardPanel::collect() {
  // The flag stays set, so a second tap cannot restart the flight.
  if (std::exchange(collecting_, true)) return;
  auto panels = m_fatherPanels.lock();
  if (icons_.empty() || !panels) return leave();
  // Converts the layer's bottom left corner into this panel's own coordinates by undoing its
  // position and scale. With y 100, scale 0.5 and a screen height of 600, the bottom lies at 1000
  // before the margin is taken off.
  const Point target(std::trunc(-x() / scaleX()),
                     std::trunc((panels->screenHeight() - y()) / scaleY() - kAboveBottom * Consts::GLINT_SCREEN_SCALE));
  for (size_t i = 0; i < icons_.size(); ++i) {
    auto& flight = tween(icons_[i], kFlyTime).position(target).scale(icons_[i]->scaleX() * kFlyScale);
    // All flights last equally long, so one callback is enough to mark the end of them all.
    if (i == 0) flight.onComplete(weak(this, &SkyWheelRewardPanel::leave));
  }
}

void SkyWheelRewardPanel::leave() {
  if (tornDown() || std::exchange(leaving_, true)) return;
  auto panels = m_fatherPanels.lock();
  const Ref<SuperSkywheelModel> model = m_model;
  if (!panels || !model) return;
  for (const auto& gift : awards_) {
    if (gift->type == SuperSkywheelModel::GOLD_FINGER_TYPE) {
      model->app().showAlert(kGoldFingerAlert);
      break;
    }
  }
  panels->dispatch(SuperSkywheelPanels::GAIN_REWARD);
  const Ref<SuperSkywheelGiftVO> shared = shareChoice(awards_, SuperSkywheelModel::SW_Share_Time);
  if (shared) {
    panels->showSharePanel(shared->id, shared->from);
  } else {
    panels->showOneAgainPanel();
  }
}

Ref<SuperSkywheelGiftVO> SkyWheelRewardPanel::shareChoice(const std::vector<Ref<SuperSkywheelGiftVO>>& awards,
                                                          int shareTally) {
  Ref<SuperSkywheelGiftVO> chosen;
  for (const auto& gift : awards) {
    if (gift->id <= 0 || gift->num <= 0 || gift->type == SuperSkywheelModel::GOLD_FINGER_TYPE) continue;
    // Prizes from 1, 2, 1 yield the second; 2, 2 yields the last; 1, 1 yields the first.
    if (!chosen || gift->from == 2) chosen = gift;
  }
  if (!chosen || chosen->from <= 0) return nullptr;
  const int bit = chosen->from == 1 ? 1 : 2;
  // Below 100 the tally withholds nothing. From there its low two bits mark the rings: 101
  // withholds an inner prize but lets an outer one through, 102 does the reverse, and 103
  // withholds both.
  if (shareTally < kShareLimit || (shareTally & bit) == 0) return chosen;
  return nullptr;
}

void SkyWheelRewardPanel::destory() {
  for (const auto& icon : icons_) icon->removeFromParent();
  icons_.clear();
  SkyWheelBasePanel::destory();
}

}  // namespace tillora
