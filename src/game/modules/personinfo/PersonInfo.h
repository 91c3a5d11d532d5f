// One player's panel: portrait, head frame, name and balances. On the host's, the portrait opens the head-frame picker.
#pragma once

#include <optional>
#include <string>

#include "runtime/display/InputEvents.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class CashBar;
class CouponBar;
class ExpBar;
class GlintImageTextField;
class HeadFramePanelCtrl;
class HeadPic;
class IFarmApplication;
class MoneyBar;
class PlayerData;

class PersonInfo final : public gpu::Sprite {
 public:
  // Raised by the host's panel; it bubbles.
  static constexpr EventType CLICK_CASH_BAR = "clickCashBar";

  explicit PersonInfo(IFarmApplication& app, bool isHost = true) : app_(app), isHost_(isHost) {}

  // The host's panel also raises a star-diamond balance below 0 to 0, in the record.
  void update(PlayerData& data);
  void setCashBarVisible(bool value);
  // The level that is shown.
  int level() const;

  void dispose() override;

 private:
  void init() override;
  void addHead();
  void addBars();
  void showName(const PlayerData& data);
  void loadFrame(int id);
  void onTouch(TouchEvent& touch);

  IFarmApplication& app_;
  bool isHost_;
  Ref<HeadPic> portrait_;
  Ref<gpu::Image> frame_;
  Ref<GlintImageTextField> nameText_;
  Ref<MoneyBar> moneyBar_;
  Ref<ExpBar> expBar_;
  Ref<CouponBar> couponBar_;  // A guest has none.
  Ref<CashBar> cashBar_;      // Nor has a friend.
  Ref<HeadFramePanelCtrl> picker_;
  // The pictures that are shown or on their way. Every change of a balance updates the panel, and must not fetch them.
  std::string portraitUin_;
  std::optional<int> frameId_;
};

}  // namespace tillora
