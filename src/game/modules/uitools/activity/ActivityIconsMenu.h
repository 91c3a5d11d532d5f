// The HUD's activity menu: an icon that opens a grid of entrances, each marked as new until it has been tapped.
#pragma once

#include "game/modules/uitools/activity/ActivityMenuModel.h"
#include "runtime/display/InputEvents.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class IFarmApplication;

// An icon that can carry the "new" marker in its top right corner.
class MarkedIcon : public gpu::Sprite {
 public:
  void showNewIcon();
  void hideNewIcon();

 protected:
  MarkedIcon(Ref<DisplayObject> icon, double markerTop) : icon_(addChild(std::move(icon))), markerTop_(markerTop) {}

  Ref<DisplayObject> icon_;

 private:
  double markerTop_;
  Ref<DisplayObject> marker_;
};

// The icon that opens the menu.
class ActivityIcon final : public MarkedIcon {
 public:
  ActivityIcon();
};

class ActivityItem final : public MarkedIcon {
 public:
  explicit ActivityItem(const ActivityEntry& entry);

  const ActivityEntry& entry() const { return entry_; }
  // The entry's icon is spared: it belongs to the store.
  void dispose() override;

 private:
  ActivityEntry entry_;
};

class ActivityIconsMenu final : public gpu::Sprite {
 public:
  explicit ActivityIconsMenu(IFarmApplication& app) : app_(app) {}

  // Names the icon after the key, which must be new to the menu.
  Ref<ActivityItem> addActIcons(const ActivityEntry& entry);
  int activityLen() const { return static_cast<int>(items_.size()); }

  // Whether the local store remembers a tap on that entry, and for how many entries it does not.
  bool wasTapped(std::string_view key) const;
  int getNewActLen() const;

  // Open and close the menu.
  void appendIcons();
  void hideIcons();
  bool isOpened() const { return opened_; }

 private:
  void init() override;
  void layOutGrid();
  void onTouch(TouchEvent& touch);

  IFarmApplication& app_;
  Ref<gpu::Sprite> content_;
  Ref<DisplayObject> backdrop_;
  std::vector<Ref<ActivityItem>> items_;
  bool opened_ = false;
};

}  // namespace tillora
