// Draws a farm's thirty plots and what sits on them: soils, crops, bubbles, panels, floating rewards, fires, the
// expansion plate, the dog and the birds. It keeps no game state, and reports taps to its delegate.
//
// Journeys find a soil as "plot3", its crop as "crop3.Crop_6_5" and its bubble as "bubble3.harvest".
#pragma once

#include <array>
#include <map>

#include "game/app/Consts.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class BubbleRenderer;
class CropRender;
class Dog;
class DogClip;
class FarmLand;
class IFarmApplication;
class IFarmlandViewDelegate;
class JumpingBubbleManager;
class SceneHotEffect;
class SoilRender;
class StatusInfoBase;

class FarmLandView final : public gpu::Sprite {
 public:
  struct Cell {
    int row;
    int col;
  };

  // The delegate must outlive the view, or dispose it.
  FarmLandView(IFarmlandViewDelegate& delegate, IFarmApplication& app);
  void dispose() override;
  // A touch on the expansion plate goes to its own plot, not to whatever the board hides.
  DisplayObject* hitTest(Point point) override;

  static Cell getLandPos(int index);
  // Scrolls a plot that lies low on the stage up, where the bag bar leaves it in sight.
  static void liftAboveBag(IFarmApplication& app, double stageY);

  // ---- Plots. An index that is no plot's is ignored.

  // Prepares a full redraw. When all plots have their crop pictures again, the delegate hears showView().
  void resetLand();
  // Without a record, wasteland.
  void setLand(int index, const Ref<FarmLand>& land);
  void setLandTypeAt(int index, int landType, bool clearAnimation = true);
  void setDefaulSoil();
  void setCropAt(int index, int cropId, int step);
  void cropsSortByPosY();
  // lock() shows the crops and bubbles, and unlock() hides them.
  void lock();
  void unlock();
  // Marks the plot that can be opened next; -1 for none. The second only places its plate.
  void setReclaimAt(int index);
  void setRecliamPlate(int index);
  // -1 for none.
  void selectLandAt(int index);
  // Lights a plot up for a moment.
  void setLandHigh(int index);

  // ---- Bubbles. Kinds are those of LandBubbleEnum and LandAnimEnum.

  void setLandBubbleAt(int index, std::string_view kind, bool update = false);
  void resetBubble(const std::map<int, std::string>& kinds);
  void playAnimationAt(int index, std::string_view kind);
  // Fades them in or out.
  void setBubbleVisible(bool visible);
  void hideBubbleLayer(bool hide);
  void playTxtBubbleAt(int /*index*/, std::string_view /*text*/) {}
  // A hint picture that each player gets once on a device.
  void setBubble(const std::string& cacheName, Container& container, double offsetX, double offsetY);
  void clearBubble(std::string_view cacheName, Container& container);

  // ---- The one panel (FarmLandPanels.cpp).

  // How a friend's crop is doing, and what can be done to one's own.
  void playStatusBubbleAt(int index, const Ref<FarmLand>& land);
  void playSpeedStatusBubbleAt(int index, const Ref<FarmLand>& land);
  void updateStatus();
  bool getStatusInfoVisible() const;
  // With the operation "speed", asks the delegate to speed `land` up once the panel has closed.
  void removeStatusInfo(std::string_view operation = {}, const Ref<FarmLand>& land = {});

  // ---- Effects (FarmLandEffects.cpp). Delays are in milliseconds.

  void playHarvestAnimAt(int index, int cropId);
  void playHarvest(int index, int cropId, int count, bool oneKey, double delay = 10);
  void playExpAnim(int index, int exp, bool sound = true, double delay = 10);
  void playMoneyAnim(int index, int money, bool sound = true, double delay = 10);
  void playRedLandEvent(int index, std::string_view tipType, int cropId, int money);
  void playDogEvent(int index, int money);
  void setFire(int index);
  void removeFire(int index);

  // ---- Animals.

  // With `update`, the dog that is there tells how much food it has left.
  void setDogState(const Ref<Dog>& dog, bool update);
  void chageDogState();
  void disposeDogBubble();
  void removeDog();
  void setBirdState(bool visible, bool active);

 private:
  struct Plot {
    Ref<SoilRender> soil;
    Ref<CropRender> crop;
    Ref<BubbleRenderer> bubble;
    Ref<SceneHotEffect> fire;
    Ref<DisplayObject> harvestPicture;
  };
  struct Tip;

  void init() override;
  void createSoils();
  Ref<gpu::Sprite> addLayer(std::string_view name, bool touchable);
  // nullptr for an index that is no plot's, and once the view is disposed.
  Plot* plotAt(int index);
  Ref<DogClip> dogClip() const;
  bool isOnPlateBoard(Point point) const;
  void onCropLoaded();
  void listenForTaps(EventDispatcher& source, int index);

  void openPanel(const Ref<StatusInfoBase>& panel);
  void showInPanel(const Ref<FarmLand>& land, Point position);
  void onPanelClosed();
  void dropPanel();
  void onFertiliseChosen(Event& event);
  void onClearChosen(Event& event);

  Ref<DisplayObject> cropPictureCopy(int index);
  void showEventTip(int index, const Tip& tip);
  Point tipStart(int index) const;

  IFarmlandViewDelegate* delegate_;
  IFarmApplication& app_;
  std::array<Plot, Consts::LAND_NUM> plots_;
  Ref<gpu::Sprite> groundBirdLayer_, dogLayer_, landLayer_, cropLayer_, bubbleLayer_, skyBirdLayer_;
  Point dogPosition_;
  std::array<Point, 2> birdPositions_;
  Ref<JumpingBubbleManager> bob_;
  Ref<DisplayObject> reclaimPlate_, expansionBar_;
  Ref<StatusInfoBase> panel_;
  Callback<> afterPanelClosed_;
  bool panelClosing_ = false;
  int cropLoads_ = 0;
  int selected_ = -1;
};

}  // namespace tillora
