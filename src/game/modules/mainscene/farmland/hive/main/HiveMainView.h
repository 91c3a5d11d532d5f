// The hive's window, which fills the screen at a height of 768 units. It sends nothing: every tap becomes a
// "dialogEvent". Until the first update() it shows only its pictures, an empty title panel and the close button.
// While a dialog is shown over it, its close button is put away, since on a wide screen a dialog's own lies there.
#pragma once

#include <vector>

#include "game/modules/common/IDialogView.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class HiveBee;
class HiveBottle;
class HiveGirl;
class HiveModel;
class HiveOpButton;
class HivePollen;
class HiveProgress;
class HiveTitle;
class TextField;

class HiveMainView final : public gpu::Sprite, public IDialogView {
 public:
  static constexpr uint32_t kBackgroundColor = 0x8fd6fa;

  explicit HiveMainView(Ref<HiveModel> model);

  // Draws the model's record.
  void update();
  void showErr();
  // One of HiveConsts::CAN_WORK to FEED_BEE.
  void setOpBtnStatus(int status);

  // Replaces the bees with one for each level, eight at most.
  void createBee(int status = -1);
  void removeBee();
  // 1: idle and facing left. 2: with a pail, facing right. 3: with a pail, facing left.
  void changeBeeStatus(int status, bool play = false);
  void toWork();
  // Reports "harvestComplete" when every bee has emptied its pail and is back.
  void flyToBottle();

  void createProgress();
  void removeProgress();
  // Moves the countdown on; at its end removes it and reports "countTimeEnd".
  void countTime();

 private:
  void init() override;
  // The background may reach beyond the window, and the bees do.
  Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(area_); }
  void addControls();
  // Centres it on `x`, or as near as leaves it inside the right edge.
  void placeRight(DisplayObject& control, double x, double y) const;
  void reportTap(DisplayObject& control, std::string type);
  void carryHoney(const Ref<HiveBee>& bee, double delay);
  void followLayer(bool shown);
  void onLayerChanged(Event& event);
  void onBeeBack(HiveBee& bee);

  Ref<HiveModel> model_;
  Rect area_;
  Ref<DisplayObject> closeBtn_;
  Weak<Container> layer_;
  Ref<HiveTitle> title_;
  Ref<HiveGirl> girl_;
  Ref<TextField> workingLabel_;
  Ref<HivePollen> pollen_;
  Ref<HiveBottle> bottle_;
  Ref<HiveOpButton> opButton_;
  Ref<HiveProgress> progress_;
  Ref<TextField> error_;
  std::vector<Ref<HiveBee>> bees_;
  size_t beesBack_ = 0;
};

}  // namespace tillora
