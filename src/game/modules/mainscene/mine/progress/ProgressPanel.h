// The work progress: the player's miners away working (in the own mine or friends'), with the harvest of those back
// and a speed-up card for those in the own pit, or in the other mode the teams sent to the remote mines. On the GPU
// tree; the tour opens it without a scene.
#pragma once

#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollHosts.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "runtime/core/Value.h"

namespace tillora {

class GlintImageTextField;
class IFarmApplication;
class MineCommonButton;
class MineBuyView;
class MineModel;
class MineView;

class ProgressPanel final : public GlintMainViewBase, public IProgressPanel {
 public:
  static constexpr char TIP_GROUP[] = "Mine.ProgressPanel";

  ProgressPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

  void refresh();
  void refreshJiaSuKaNum();
  void onBuyJiaSuBtnCallBack();
  void onNewMines();
  void onMyMines();
  void onProgress(const Value& answer);
  void onProgressRef(int index) override;
  void harvest(int minerId) override;
  void reqWKComplete(int minerId) override;

  // 600 by 400 times the screen scale, by which the pop-up is centred; the frame reaches a little further.
  Rect boundsUnder(const Matrix& matrix) const override;

  const Ref<ProgressPanelScroll>& classicList() const { return classic_; }
  const Ref<ProgressNewPanelScroll>& remoteList() const { return remoteList_; }

 private:
  void init() override;
  void onClosing();
  void showHarvest(const Value& answer, int outId, int output, int rare, int special, bool ownMine);
  void fillRemote();

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<ProgressPanelScroll> classic_;
  Ref<ProgressNewPanelScroll> remoteList_;
  Ref<MineCommonButton> myMinesBtn_;
  Ref<MineCommonButton> newMinesBtn_;
  Ref<MineCommonButton> buyBtn_;
  Ref<GlintImageTextField> description_;
  Ref<DisplayObject> cardIcon_;
  Ref<GlintImageTextField> cardNum_;
  Value progressData;
  Ref<MineBuyView> buyView_;  // The speed-up card purchase, while it shows.
};

}  // namespace tillora
