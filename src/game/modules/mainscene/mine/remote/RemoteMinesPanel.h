// The remote-mine hub: the remote mines the player knows of (searched for by level, free or for star diamonds), the
// player's treasure coins and teams out, and the treasure-map pieces, which are combined into the player's own mine
// or upgraded into pieces of the next level. On the GPU tree; the mine scene opens it with a fresh hub answer.
#pragma once

#include <array>
#include <string>

#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/kit/MineHelpSheets.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollHosts.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "runtime/core/Value.h"

namespace tillora {

class GlintImageTextField;
class GltBmdClip;
class IFarmApplication;
class MineCommonButton;
class MineModel;
class MineView;

class RemoteMinesPanel final : public GlintMainViewBase, public IRemoteMinesPanel {
 public:
  static constexpr char TIP_GROUP[] = "Mine.RemoteMinesPanel";
  static constexpr int OPTIONS = 4;

  RemoteMinesPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

  // Keeps the answer as the model's hub record and draws it.
  void onDistantMineview(const Value& record);
  void refresh() override;

  // The free searches of options 1 and 2, with a VIP's share.
  int freeSearches(int option) const;
  // The price in star diamonds of option 1 to 4.
  int price(int option) const;
  // Whether a search of the option is paid for now.
  bool isPaid(int option) const;
  // The line of an option in the option list.
  std::string optionLine(int option) const;
  // The line that the current-option label shows for a chosen option.
  std::string chosenLine(int option) const;
  void chooseOption(int option);
  void search();

  Rect boundsUnder(const Matrix& matrix) const override;
  const Ref<RemoteMinesPanelScroll>& mineList() const { return mines_; }
  const Ref<RemoteMinesFragmentScroll>& pieceList() const { return pieces_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void onClosing();
  void onSearched(int option, const Value& answer, int cost);
  void toggleMode();
  void openRules();
  bool isVip() const;

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<GltBmdClip> background_;
  Ref<RemoteMinesPanelScroll> mines_;
  Ref<RemoteMinesFragmentScroll> pieces_;
  Ref<GlintImageTextField> optionLabel_;
  Ref<gpu::Sprite> optionList_;
  std::array<Ref<GlintImageTextField>, OPTIONS> optionLines_;
  Ref<GlintImageTextField> coins_;
  Ref<GlintImageTextField> teams_;
  Ref<MineCommonButton> combineBtn_;
  Ref<MineCommonButton> upgradeBtn_;
  int chosen_ = 1;
  int lastFound_ = 0;
  int cost_ = 0;
};

}  // namespace tillora
