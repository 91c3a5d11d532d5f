// What visitors do in the own mine: the wooden box with the fees they left, collected into the warehouse, on the GPU
// tree; and the settings that the service applies to them, the friend limit and the lowest star sent in.
#pragma once

#include "game/modules/common/UIGroup.h"
#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Value.h"

namespace tillora {

class GlintImageTextField;
class IFarmApplication;
class MineModel;
class MineView;
class MovieClip;
class WoodenBoxScroll;

class WoodenBoxPanel final : public GlintMainViewBase {
 public:
  static constexpr int SHOWN_FEES = 10;

  WoodenBoxPanel(IFarmApplication& app, Ref<MineModel> mineModel);

  // The last ten fees at most, newest first, numbered from 1.
  static Value latestFees(const Value& bag);

  void onRefresh();
  void collect();
  void upgrade();
  const Ref<WoodenBoxScroll>& list() const { return list_; }
  // 570 by 350 times the screen scale.
  Rect boundsUnder(const Matrix& matrix) const override;

 private:
  void init() override;
  void onCollected();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<WoodenBoxScroll> list_;
  Ref<GlintImageTextField> capacity_;
};

class MyMineSettingPanel final : public MineViewBase {
 public:
  MyMineSettingPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

  const Ref<MovieClip>& skin() const { return skin_; }
  UIGroup& stars() { return stars_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void switchFriendLimit();
  void save();

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  UIGroup stars_;
};

}  // namespace tillora
