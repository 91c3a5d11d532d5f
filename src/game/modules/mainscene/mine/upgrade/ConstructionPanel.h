// The windows that spend three construction items on the own mine: opening pit 4, 5 or 6, and raising the warehouse
// or the wooden box by one level. Each shows the items held against the items needed, sells the missing pieces of one
// item for star diamonds (a VIP pays four fifths), and acts once all three are complete.
#pragma once

#include <array>
#include <string>

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Xml.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;
class MovieClip;

class ConstructionPanel : public MineViewBase {
 public:
  struct Slot {
    int item = 0;
    int price = 0;  // Star diamonds a piece.
  };

  int need(int slot) const { return needs_[static_cast<size_t>(slot)]; }
  // The price of the missing pieces of slot 0 to 2 for this host.
  int priceOf(int slot) const;
  void buy(int slot);
  void act();

 protected:
  ConstructionPanel(IFarmApplication& app, Ref<MineModel> mineModel, std::string clip, std::string buyPrefix,
                    std::string actionButton, std::array<Slot, 3> slots);
  void init() override;
  void refresh();
  bool isVip() const;

  virtual std::array<int, 3> counts() const = 0;
  // The action button's caption, or nothing to leave the art's; `full` disables every button.
  virtual std::string actionText(bool& full) const = 0;
  virtual std::string confirmText(int slot, int price) const;
  virtual void sendAction() = 0;
  virtual void onClosing();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  std::array<Slot, 3> slots_;
  std::array<int, 3> needs_{};

 private:
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void onBought(int slot, int price);

  std::string clip_;
  std::string buyPrefix_;
  std::string actionButton_;
};

class UnlockPosPanel final : public ConstructionPanel {
 public:
  UnlockPosPanel(IFarmApplication& app, Ref<MineModel> mineModel, Weak<MineView> mineView, int pit);

 private:
  std::array<int, 3> counts() const override { return {7, 7, 8}; }
  std::string actionText(bool& full) const override;
  void sendAction() override;
  void onUnlocked();

  Weak<MineView> mineView_;
  int pit_;
};

// The warehouse or the wooden box: the next level's row of its table, or at the highest level its own row.
class CapacityPanel : public ConstructionPanel {
 protected:
  CapacityPanel(Callback<> onRaised, IFarmApplication& app, Ref<MineModel> mineModel, std::string clip, int thirdItem);

  std::array<int, 3> counts() const override;
  std::string actionText(bool& full) const override;
  void onRaised(std::string_view field, const std::array<int, 3>& courses);

  virtual int currentLevel() const = 0;
  virtual int highestLevel() const = 0;
  virtual Xml row(int level) const = 0;

  Callback<> onRaised_;
  Xml row_;
};

class UpgradeWarehousePanel final : public CapacityPanel {
 public:
  // `refreshCapacity` is the opener's redraw after a raise.
  UpgradeWarehousePanel(Callback<> refreshCapacity, IFarmApplication& app, Ref<MineModel> mineModel);

 private:
  int currentLevel() const override;
  int highestLevel() const override;
  Xml row(int level) const override;
  std::string confirmText(int slot, int price) const override;
  void sendAction() override;
  void onClosing() override;
};

class UpgradeWoodenBoxPanel final : public CapacityPanel {
 public:
  // `onRefresh` is the opener's redraw after a raise.
  UpgradeWoodenBoxPanel(Callback<> onRefresh, IFarmApplication& app, Ref<MineModel> mineModel);

 private:
  int currentLevel() const override;
  int highestLevel() const override;
  Xml row(int level) const override;
  std::string confirmText(int slot, int price) const override;
  void sendAction() override;
  void onClosing() override;
};

}  // namespace tillora
