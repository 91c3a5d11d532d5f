// The smelting furnace: rare ores of the warehouse are chosen, unit by unit, and smelted into ingots over time for a
// fee in mine gems; a running smelt is finished early for star diamonds or collected when it is done, and the furnace
// is levelled up for star diamonds, which shortens the time and takes more ores at once. Each window is a pop-up of
// its own under its key; the others find the furnace window under RLStoneWndMain::KEY.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/managers/FarmPopUpManager.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MovieClip;
class NMXPage;
class NumberChooser;
class Timer;

class RLStoneWndMain final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "RLStoneWndMain";
  static constexpr int GAUGE_HEIGHT = 140;

  RLStoneWndMain(IFarmApplication& app, Ref<MineModel> mineModel);

  // ---- The formulas.
  static int64_t smeltSeconds(int level, int units);
  static int gemFee(int64_t seconds);
  // Star diamonds that finish a smelt with that many seconds left: one per started ten minutes, at least 1.
  static int finishPrice(int64_t remaining);
  static int gaugeHeight(int units, int limit);
  // "id_count" for each ore chosen, joined by "|".
  static std::string stonesText(const std::vector<int>& itemIds);

  void addRlTempItem(int item, int count = 1);
  const std::vector<int>& getRLItemIds() const { return itemIds_; }
  int chosenOf(int item) const;
  void onUpdateRLLevel();
  void onUpdateRLInfo();
  int getRLValue() const;
  int64_t getRLNeedTime() const;
  int getRLNeedBs() const;
  // The warehouse's ores that can be smelted, highest item id first.
  std::vector<int> candidates() const;
  // Empties the choice and takes every unit of the candidates in order until the furnace is full.
  void fillAll();
  void start();
  const Ref<NMXPage>& grid() const { return grid_; }

 private:
  void onInit() override;
  void onClick(Event& click);
  void onStarted(const Value& answer, const std::vector<int>& sent, int64_t seconds);

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  std::vector<int> itemIds_;
  Ref<NMXPage> grid_;
  bool starting_ = false;
};

// One ore kind of the furnace window.
class RLStoneListCell final : public Sprite {
 public:
  RLStoneListCell(IFarmApplication& app, Ref<MineModel> mineModel);

  void setItem(int itemId);
  void drawCount();
  int itemId() const { return itemId_; }
  const Ref<MovieClip>& skin() const { return skin_; }

 private:
  void init() override;
  void onTap();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  int itemId_ = 0;
};

// How many units of one ore to add.
class RLStoneUsePanel final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "RLStoneUsePanel";

  RLStoneUsePanel(int itemId, int owned, int limit);
  const Ref<NumberChooser>& chooser() const { return chooser_; }
  int maximum() const { return maximum_; }

 private:
  void onInit() override;
  void onOK();

  int itemId_;
  int owned_;
  int limit_;
  int maximum_ = 0;
  Ref<NumberChooser> chooser_;
};

// A running or finished smelt: its countdown, finishing early and collecting.
class RLInWorkerPanel final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "RLInWorkerPanel";

  RLInWorkerPanel(IFarmApplication& app, Ref<MineModel> mineModel);
  void destory() override;
  void tick();

 private:
  void onInit() override;
  void onClick(Event& click);
  void collect(bool free);
  void onCollected();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<Timer> timer_;
};

class RLLevelUpPanel final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "RLLevelUpPanel";

  RLLevelUpPanel(IFarmApplication& app, Ref<MineModel> mineModel);

 private:
  void onInit() override;
  void onLevelUp();
  void onLevelled();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
};

class RLRulePanel final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "RLRulePanel";
  RLRulePanel();
};

}  // namespace tillora
