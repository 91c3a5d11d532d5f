// The land upgrade window: two pages of kinds to choose from, then a page that confirms the price. It is used once.
// It raises Event::CLOSE from its close button and after every confirmation.
#pragma once

#include <map>

#include "game/modules/common/IDialogView.h"
#include "game/modules/mainscene/upgrade/LandUpgradeCondition.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class IFarmApplication;
class LandUpgradeCell;

class UpgradeWindow final : public Sprite, public IDialogView {
 public:
  // The player has cancelled on the confirm page.
  static constexpr EventType BACK_UP_MAIN_PANEL = "backUpMainPanel";

  explicit UpgradeWindow(IFarmApplication& app) : app_(app) {}

  void setUI(Ref<LandUpgradeData> data);
  const Ref<LandUpgradeData>& data() const { return data_; }
  void close() { dispatch(Event::CLOSE); }

 private:
  void init() override;
  void showPage(int page);
  void fillPage();
  void disposeCells();
  void onRemoved();

  void choose(int kind);
  UpgradePayType payType() const;
  // What to tell a player who lacks something for the selected kind; empty when nothing is lacking.
  std::string_view shortage(const LandUpgradeCondition& condition) const;
  std::string_view currencyShortage(const LandUpgradeCondition& condition) const;
  void fillConfirmPage(const LandUpgradeCondition& condition);
  void confirm();

  IFarmApplication& app_;
  Ref<LandUpgradeData> data_;
  Ref<MovieClip> selectPanel_;
  Ref<MovieClip> confirmPanel_;
  std::map<int, Ref<LandUpgradeCell>> cells_;  // Those of the page shown, by kind.
  int selectedKind_ = -1;
};

}  // namespace tillora
