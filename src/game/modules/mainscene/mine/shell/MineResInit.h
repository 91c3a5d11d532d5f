// Swaps the farm's art and modules for the mine's and back, behind a black cover with a progress bar. While the cover
// shows, the GPU stage takes no touches. On the way in it raises INIT_COMPLETE once the mine's art is there; on the
// way out DISPOSE_COMPLETE once the farm's art is back, and then it brings the farm's modules back itself.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class IFarmApplication;
class MovieClip;
class Shape;
class TextField;

class MineResInit final : public EventDispatcher {
 public:
  static constexpr EventType INIT_COMPLETE = "Mine.Res.Init.Complete";
  static constexpr EventType DISPOSE_COMPLETE = "Mine.Res.Dispose.Complete";

  static constexpr const char* kFarmModulesOut[] = {"moduleMainScene", "modulePersoninfo", "moduleUITools",
                                                    "moduleFriendsList", "moduleConfigurableActivity"};
  static constexpr const char* kFarmModulesIn[] = {"modulePersoninfo", "moduleUITools", "moduleMainScene",
                                                   "moduleFriendsList", "moduleConfigurableActivity"};

  explicit MineResInit(IFarmApplication& app) : app_(app) {}

  void addCover();
  void removeCover();
  void initMineRes();
  void disposeMineRes();
  // A fraction loaded; the bar shows its whole per cent, from 1 to 100.
  void loadProgress(double ratio);
  static int progressFrame(double ratio);

 private:
  void onMainTextureLoaded();
  void onFarmBackground();

  IFarmApplication& app_;
  Ref<Shape> black_;
  Ref<MovieClip> bar_;
  Ref<TextField> tip_;
  Ref<MineResInit> holdUntilFarm_;
};

}  // namespace tillora
