// What a roll has won: up to three prize icons, which fly to the handbook button when collected. Then the share card
// for a seed or fish prize, else the one-again bar.
#pragma once

#include <vector>

#include "game/modules/superskywheel/panels/SkyWheelBasePanel.h"

namespace tillora {

struct SuperSkywheelGiftVO;

class SkyWheelRewardPanel final : public SkyWheelBasePanel {
 public:
  using SkyWheelBasePanel::SkyWheelBasePanel;

  void setRewardArr(const std::vector<Ref<SuperSkywheelGiftVO>>& awards);
  // Of the won prizes, the one to share, or empty: the last qualifying outer prize, else the first qualifying one.
  static Ref<SuperSkywheelGiftVO> shareChoice(const std::vector<Ref<SuperSkywheelGiftVO>>& awards, int shareTally);

 private:
  void init() override;
  void onClickTarget(const std::string& name) override;
  void collect();
  void leave();
  void destory() override;

  std::vector<Ref<SuperSkywheelGiftVO>> awards_;
  std::vector<Ref<DisplayObject>> icons_;
  bool leaving_ = false;
  bool collecting_ = false;
};

}  // namespace tillora
