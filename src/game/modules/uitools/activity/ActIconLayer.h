// The layer for activity icons that stand by themselves, in columns at the left of the screen. It lasts for the run,
// and shows each icon only in the place that it is meant for.
#pragma once

#include <string>
#include <vector>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class IFarmApplication;

class ActIconLayer final : public gpu::Sprite {
 public:
  // The values of `showType`. An icon of any other shows on the farm too, and stays when a friend is visited.
  static constexpr int SHOW_ON_FARM = 1;
  static constexpr int SHOW_IN_MINE = 2;

  // The one on the UI layer, if there is one yet.
  static Ref<ActIconLayer> find();

  explicit ActIconLayer(IFarmApplication& app) : app_(app) {}

  // Ignored when the key is taken. Without `autoLayout` the icon stays where it is; with it, the lightest comes first.
  void addIcon(const Ref<DisplayObject>& icon, const std::string& key, int weight, int showType,
               bool autoLayout = true);
  // Removes and disposes every icon.
  void clearActivitys();

 private:
  struct Entry {
    Ref<DisplayObject> icon;
    std::string key;
    int weight;
    int showType;
    bool autoLayout;
  };

  void init() override;
  void placeIcons();
  void showIcons(int showType, bool visible);
  void showPlace(bool inOwnMine);
  void onRemovedFromStage();

  IFarmApplication& app_;
  std::vector<Entry> entries_;
};

}  // namespace tillora
