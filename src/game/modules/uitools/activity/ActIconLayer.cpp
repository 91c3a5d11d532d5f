/*
 * Places stand-alone activity icons in a grid and switches their visibility as the player moves
 * between the farm and the mines. addIcon records each icon with its weight and type and lays the
 * whole grid out again when that icon takes part in it. The listeners set up in init then only
 * show or hide what is recorded, so an icon added later keeps its own visibility until the next
 * such event.
 */
#include "game/modules/uitools/activity/ActIconLayer.h"

#include "game/app/Consts.h"
#include "game/app/ConstsEvent.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/StageInstance.h"

namespace tillora {
namespace {

constexpr char kName[] = "actIconLayer";
constexpr Point kFirstSlot(50, 110);
constexpr double kSlotSize = 100;
constexpr int kRows = 3;
constexpr int kLastColumn = 2;  // It has no end.

// Slots fill downwards, three to a column, and from the third column on they keep going down. Slot
// 4 is column 1, row 1, at (150, 210) before scaling; slot 10 stays in column 2 at row 4, at (250,
// 510).
Point slotPlace(int slot) {
  const int column = std::min(slot / kRows, kLastColumn);
  return (kFirstSlot + Point(column, slot - column * kRows) * kSlotSize) * Consts::GLINT_SCREEN_SCALE;
}

}  // namespace

Ref<ActIconLayer> ActIconLayer::find() {
  return StageInstance::UILayer ? StageInstance::UILayer->getChildByName(kName).as<ActIconLayer>() : nullptr;
}

void ActIconLayer::init() {
  gpu::Sprite::init();
  setName(kName);
  app_.addEventListener(Consts::EVENT_GET_STARTUPDATA, this, [this] { showIcons(SHOW_ON_FARM, app_.isHostPlayer()); });
  app_.addEventListener(ConstsEvent::EVENT_ENTER_MY_MINE, this, [this] { showPlace(/*inOwnMine=*/true); });
  app_.addEventListener(ConstsEvent::EVENT_BACK_TO_MY_MINE, this, [this] { showPlace(/*inOwnMine=*/true); });
  app_.addEventListener(ConstsEvent::EVENT_EXIT_MY_MINE, this, [this] { showPlace(/*inOwnMine=*/false); });
  app_.addEventListener(ConstsEvent::EVENT_ENTER_OTHER_MINE, this, [this] { showIcons(SHOW_IN_MINE, false); });
  addEventListener(Event::REMOVED_FROM_STAGE, this, &ActIconLayer::onRemovedFromStage);
}

void ActIconLayer::addIcon(const Ref<DisplayObject>& icon, const std::string& key, int weight, int showType,
                           bool autoLayout) {
  // Tested before addChild, so an icon whose key is taken is never attached to the layer.
  if (std::ranges::find(entries_, key, &Entry::key) != entries_.end()) return;
  entries_.push_back({addChild(icon), key, weight, showType, autoLayout});
  if (autoLayout) placeIcons();
}

// On the farm the first slot is left to the activity menu's icon.
void ActIconLayer::placeIcons() {
  // Stable, so icons of equal weight keep the order in which they were added.
  std::ranges::stable_sort(entries_, {}, &Entry::weight);
  int nextFarmSlot = 1;
  int nextOtherSlot = 0;
  for (const Entry& entry : entries_) {
    if (!entry.autoLayout) continue;
    const int slot = entry.showType == SHOW_ON_FARM ? nextFarmSlot++ : nextOtherSlot++;
    // The slot gives the top left corner; half the icon's size is added to it.
    entry.icon->setPosition(slotPlace(slot) + Point(entry.icon->width(), entry.icon->height()) * 0.5);
  }
}

void ActIconLayer::showIcons(int showType, bool visible) {
  for (const Entry& entry : entries_) {
    if (entry.showType == showType) entry.icon->setVisible(visible);
  }
}

// For the host, mine icons show in the mine and those of any other type outside it. When the
// player is not the host, every icon is hidden.
void ActIconLayer::showPlace(bool inOwnMine) {
  for (const Entry& entry : entries_) {
    entry.icon->setVisible((entry.showType == SHOW_IN_MINE) == inOwnMine && app_.isHostPlayer());
  }
}

void ActIconLayer::clearActivitys() {
  entries_.clear();
  removeChildren(true);
}

void ActIconLayer::onRemovedFromStage() {
  app_.removeEventListeners(this);
  entries_.clear();
}

}  // namespace tillora
