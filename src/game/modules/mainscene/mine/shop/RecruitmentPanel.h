// The tutorial's recruitment window: the three offers with their prices, the refresh that is free every 72 hours or
// costs 10 star diamonds, the coupon counts and the lucky count. Tokens play no part here.
#pragma once

#include <array>

#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

class IFarmApplication;
class MineBuyLottoryView;
class MineModel;
class MovieClip;
class Timer;

class RecruitmentPanel final : public MineViewBase {
 public:
  static constexpr int REFRESH_DIAMONDS = 10;
  static constexpr double ENLARGE = 1.1;

  RecruitmentPanel(IFarmApplication& app, Ref<MineModel> mineModel);

  void refreshPiece();
  void refresh();
  // What the controls do; the tutorial's overlay keeps them from being tapped.
  void hireOffer(int slot);
  void refreshOffers();
  void onHired(int typeId, int tokens);

  const Ref<MovieClip>& skin() const { return skin_; }
  bool freeRefresh() const { return free_; }
  int64_t secondsLeft() const { return left_; }
  const std::array<int, 3>& offers() const { return offers_; }

 private:
  void init() override;
  void destory() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void touchBeginHandler(MouseEvent& press) override;
  void takeOffers(const Value& list);
  void showPictures();
  void showFree();
  void showCountdown();
  void onTick();
  void onRefreshed(const Value& answer);
  void stopTicker();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  Ref<Timer> ticker_;
  std::array<int, 3> offers_{};
  int asked_ = 0;
  int64_t left_ = 0;
  bool free_ = false;
  bool buyShown_ = false;
  Ref<MineBuyLottoryView> buyView_;  // The coupon purchase, while it shows.
};

}  // namespace tillora
