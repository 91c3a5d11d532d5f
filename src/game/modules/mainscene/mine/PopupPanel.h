// A mine window over one of the fifteen skins below. Its opener fills the texts, wires the buttons it wants
// (initBtnEx, "closeBtn" included) and hears every released button but "closeBtn" through one callback; the popup
// never closes itself after a callback, the callback calls closePanel() when its work is done.
#pragma once

#include <string>
#include <string_view>

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Callback.h"

namespace tillora {

class MovieClip;

class PopupPanel final : public MineViewBase {
 public:
  using TapCallback = Callback<const Ref<DisplayObject>&>;

  static constexpr std::string_view POPUP_REPAIR = "popupRepair";
  static constexpr std::string_view POPUP_FIRE = "popupFire";
  static constexpr std::string_view POPUP_EXPANSION = "popupExpansionWorker";
  static constexpr std::string_view POPUP_HARVEST = "harvestPanel";
  static constexpr std::string_view POPUP_BUY_HAMMER_RET = "buyHammerRetPanel";
  static constexpr std::string_view POPUP_BUY_BREAK_EGG_TIP = "breakEggTipPanel";
  static constexpr std::string_view POPUP_WORKING_PANEL = "workingPanel";
  static constexpr std::string_view POPUP_WORKING_END_PANEL = "workingEndPanel";
  static constexpr std::string_view POPUP_STUDY_CONFIRM_PANEL = "studyConfirmPanel";
  static constexpr std::string_view POPUP_UPGRADE_MINE_DETAIL_PANEL = "upgradeMineDetailPanel";
  static constexpr std::string_view POPUP_CHOOSE_WORKER = "popupChooseWorker";
  static constexpr std::string_view POPUP_PK_RESULT_PANEL = "pkResultPanel";
  static constexpr std::string_view POPUP_BUY_HEART_RULE = "buyHeartRule";
  static constexpr std::string_view POPUP_RECRUIT_DETAIL_PANEL = "recruitDetailPanel";
  static constexpr std::string_view POPUP_PROTECTMINE_VIEW = "FightProtectView";

  static Ref<PopupPanel> create(std::string_view symbol, TapCallback callback = {});

  void initBtnEx(std::string_view name);
  void initText(std::string_view name, std::string_view text);
  void initHtmlText(std::string_view name, std::string_view markup);
  void setVisible(std::string_view name, bool visible);
  DisplayObject& getPanelChildByName(std::string_view name) const;
  void panelAddChild(const Ref<DisplayObject>& display);
  const Ref<MovieClip>& skin() const { return skin_; }

  using DisplayObject::setVisible;

 private:
  friend Ref<PopupPanel> make<PopupPanel>();
  PopupPanel() = default;

  void onTouchEnd(const Ref<DisplayObject>& button) override;

  Ref<MovieClip> skin_;
  TapCallback callback_;
};

}  // namespace tillora
