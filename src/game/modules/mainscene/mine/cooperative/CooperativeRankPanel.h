// The ranking of the co-op teams for a member: seven a page by level, each team's card, and a report from the card.
#pragma once

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Value.h"

namespace tillora {

class IFarmApplication;
class JuBaoPanel;
class MineModel;
class MovieClip;

class CooperativeRankPanel final : public MineViewBase {
 public:
  static constexpr int PAGE_SIZE = 7;

  CooperativeRankPanel(IFarmApplication& app, Ref<MineModel> mineModel);

  void onSocietyRanK(const Value& answer);
  const Value& ranking() const { return list_; }
  int page() const { return page_; }

 protected:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;

 private:
  void drawPage();
  void openCard(int row);
  void closeCard();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  Ref<MovieClip> card_;
  Ref<JuBaoPanel> report_;
  Value list_ = Value::list();
  Value cardTeam_;
  int page_ = 1;
};

}  // namespace tillora
