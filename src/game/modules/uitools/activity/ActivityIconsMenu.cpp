/*
 * Builds the sliding grid of activity entrances and keeps the "new" markers in step with the taps
 * remembered in the local cache. Adding an entry wraps its icon in an item, sorts the items by
 * weight and lays out the grid again. A tap is matched to its entry by the icon's name, saved to
 * the cache, passed to the entry's callback, and then reported to the HUD so that the menu's own
 * icon can update its marker.
 */
#include "game/modules/uitools/activity/ActivityIconsMenu.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/app/api/IModuleUITools.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/uitools/HudButtons.h"
#include "game/utils/Utils.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kMenuIconScale = 1.15;
constexpr double kMarkerInset = 5;
constexpr double kItemMarkerTop = 8;

constexpr int kColumns = 7;
constexpr Point kCell(110, 100);
constexpr double kBackdropRowHeight = 105;
constexpr double kBackdropAlpha = 0.3;
constexpr double kClosedX = -100;
constexpr double kSlideSeconds = 0.5;

}  // namespace

void MarkedIcon::showNewIcon() {
  // A second call keeps the marker that is already there.
  if (marker_) return;
  const double scale = Consts::GLINT_SCREEN_SCALE;
  marker_ = addChild(
      widgets::icon(Consts::COPYRIGHT_VERSION ? "uitools.reelclip.view.NewIconCN" : "uitools.reelclip.view.NewIcon"));
  // Uses the icon's width at this moment, so the icon must have its final scale by now, as
  // ActivityIcon ensures in its constructor.
  marker_->setPosition(icon_->width() - marker_->width() - kMarkerInset * scale, markerTop_ * scale);
  marker_->setTouchable(false);
}

// The field is emptied as the marker goes, so that showNewIcon can add one again.
void MarkedIcon::hideNewIcon() { removeChild(std::exchange(marker_, nullptr), true); }

ActivityIcon::ActivityIcon() : MarkedIcon(widgets::icon(hud_button::kActivityMenu), 0) {
  icon_->setScale(icon_->scaleX() * kMenuIconScale);
}

ActivityItem::ActivityItem(const ActivityEntry& entry) : MarkedIcon(entry.icon, kItemMarkerTop), entry_(entry) {
  // onTouch finds the entry by comparing the touched object's name with the key.
  icon_->setName(entry.key);
}

void ActivityItem::dispose() {
  // Detached first, so the icon is no longer a child when the base class disposes.
  removeChild(icon_);
  MarkedIcon::dispose();
}

void ActivityIconsMenu::init() {
  gpu::Sprite::init();
  content_ = addChild(make<gpu::Sprite>());
  content_->setVisible(false);
  content_->addEventListener(TouchEvent::TOUCH, this, &ActivityIconsMenu::onTouch);
  const auto backdrop = content_->addChild(make<gpu::Image>(Utils::getPotTexture()));
  backdrop->setName("activityBackdrop");
  backdrop->setColor(0x000000);
  backdrop->setAlpha(kBackdropAlpha);
  backdrop_ = backdrop;
}

Ref<ActivityItem> ActivityIconsMenu::addActIcons(const ActivityEntry& entry) {
  auto item = content_->addChild(make<ActivityItem>(entry));
  items_.push_back(item);
  std::ranges::stable_sort(items_, {}, [](const auto& each) { return each->entry().weight; });
  layOutGrid();
  return item;
}

// Runs row by row, seven to a row. With nine items, the last (index 9 - 1 = 8) stands in column 1,
// row 1, at (110, 100) before scaling, and the backdrop is 770 wide and two rows, 210, high.
void ActivityIconsMenu::layOutGrid() {
  const double scale = Consts::GLINT_SCREEN_SCALE;
  const int count = activityLen();
  for (int i = 0; i < count; ++i) {
    items_[i]->setPosition(std::trunc(i % kColumns * kCell.x * scale), std::trunc(i / kColumns * kCell.y * scale));
  }
  const int rows = (count + kColumns - 1) / kColumns;
  backdrop_->setSize(std::min(count, kColumns) * kCell.x * scale, rows * kBackdropRowHeight * scale);
}

bool ActivityIconsMenu::wasTapped(std::string_view key) const {
  // onTouch stores the server time of the tap, so any value that reads as non-zero counts as
  // tapped.
  return toInt(parseNumber(app_.getValueInLocalCache(key).value_or(""))) != 0;
}

int ActivityIconsMenu::getNewActLen() const {
  return static_cast<int>(
      std::ranges::count_if(items_, [&](const auto& item) { return !wasTapped(item->entry().key); }));
}

void ActivityIconsMenu::appendIcons() {
  // Set even when there are no items, so the next switch of the menu closes it.
  opened_ = true;
  if (items_.empty()) return;
  // A closing slide that is still running would otherwise hide the content again when it
  // completes.
  killTweensOf(content_);
  content_->setVisible(true);
  content_->setAlpha(0);
  content_->setX(kClosedX * Consts::GLINT_SCREEN_SCALE);
  tween(content_, kSlideSeconds).alpha(1).x(0).ease(Ease::ElasticOut);
}

void ActivityIconsMenu::hideIcons() {
  opened_ = false;
  killTweensOf(content_);
  // The content stays visible until the slide ends, though isOpened already answers false. The
  // callback holds its own reference to the content and does not use the menu.
  tween(content_, kSlideSeconds)
      .alpha(0)
      .x(kClosedX * Consts::GLINT_SCREEN_SCALE)
      .ease(Ease::BackIn)
      .onComplete([content = content_] { content->setVisible(false); });
}

void ActivityIconsMenu::onTouch(TouchEvent& touch) {
  if (!touch.ended()) return;
  const auto found = std::ranges::find(items_, touch.targetName(), [](const auto& item) { return item->entry().key; });
  if (found == items_.end()) return;

  // This reference keeps the item, and the entry inside it, alive even if the callback changes the
  // list.
  const Ref<ActivityItem> item = *found;
  const ActivityEntry& entry = item->entry();
  // Saved before the HUD is told below, because its count of new entries is read back from this
  // cache.
  app_.saveToLocalCache(entry.key, toText(std::floor(app_.serverTime())), static_cast<uint32_t>(entry.vaildtime));
  // An entry without a callback only loses its marker, and the menu stays open.
  if (entry.clickFun) {
    entry.clickFun();
    hideIcons();
  }
  item->hideNewIcon();
  if (auto* hud = app_.moduleAs<IModuleUITools>(Consts::MODULE_UITOOLS)) hud->updateActivityMenuNewStatus();
}

}  // namespace tillora
