// Fossil eggs and the small hammers that break them: the egg window breaks an egg with its animation and shows the
// prize that the server chose; the hammer shop gives one hammer free every twelve hours and sells them for star
// diamonds, singly or ten in a bundle with a bonus item.
#pragma once

#include <cstdint>
#include <string>

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Value.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MovieClip;
class Timer;

namespace eggs {

inline constexpr int kHammer = 108;
inline constexpr int kFossilEgg = 109;
inline constexpr int64_t kFreeHammerGap = 43200;
// "免费购买1个：" h "时" m "分" for the seconds left; no minutes are shown as 1.
std::string countdownText(int64_t secondsLeft);

}  // namespace eggs

class BreakPanel final : public MineViewBase {
 public:
  BreakPanel(IFarmApplication& app, Ref<MineModel> mineModel);

  const Ref<MovieClip>& skin() const { return skin_; }
  bool breaking() const { return breaking_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void drawCounts();
  void breakEgg();
  void onBroken(const Value& answer);
  void onBreakPlayed();
  void setButtonsOn(bool on);
  void openShop();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  Value answer_;
  bool breaking_ = false;
};

class HammerShopPanel final : public MineViewBase {
 public:
  HammerShopPanel(IFarmApplication& app, Ref<MineModel> mineModel);

  bool isFree() const { return free_; }
  int64_t secondsLeft() const { return secondsLeft_; }
  const Ref<MovieClip>& skin() const { return skin_; }

 private:
  void init() override;
  void destory() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void setFree();
  void setPaid(int64_t secondsLeft);
  void onTick();
  void drawCount();
  void buyOne();
  void buyBundle();
  void onClosing();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  Ref<Timer> ticker_;
  double paidCaptionWidth_ = 0;
  bool free_ = false;
  int64_t secondsLeft_ = 0;
};

}  // namespace tillora
