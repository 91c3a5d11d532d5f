// The shops of what sending miners and duelling use up: heart packages, duel counts (one purchase a day) and the two
// courage bottles. Each checks the star diamonds, asks through the star-diamond confirmation and books the purchase.
#pragma once

#include <array>

#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;
class MovieClip;
class PkPanel;

namespace duelshop {

struct HeartPack {
  int price;
  int hearts;
};
inline constexpr std::array<HeartPack, 3> kHeartPacks{{{20, 3}, {40, 7}, {60, 12}}};
// Star diamonds for 1 to 6 duel counts.
inline constexpr std::array<int, 6> kDuelPrices{30, 58, 85, 110, 135, 159};
int duelPrice(int count);
// The rule of the hearts that the server gives every day.
const char* heartRule();

}  // namespace duelshop

class BuyHeartPanel final : public MineViewBase {
 public:
  BuyHeartPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void buy(int pack);
  void showRule();

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
};

class BuyPkPanel final : public MineViewBase {
 public:
  // `owner` is the duel window whose count follows a purchase, or none.
  BuyPkPanel(Weak<PkPanel> owner, IFarmApplication& app, Ref<MineModel> mineModel);

  int count() const { return count_; }
  const Ref<MovieClip>& skin() const { return skin_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void step(int by);
  void draw();
  void buy();
  void onBought(int count);

  Weak<PkPanel> owner_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  int count_ = 1;
};

class BuyPkItemPanel final : public MineViewBase {
 public:
  BuyPkItemPanel(Weak<PkPanel> owner, IFarmApplication& app, Ref<MineModel> mineModel);

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void buy(int item, int price);

  Weak<PkPanel> owner_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
};

}  // namespace tillora
