// Training courses: the grid of the 25 courses for one miner and the guide to where their cards come from, on the
// GPU tree, and the native window that plays a training for three seconds and then shows its result.
#pragma once

#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace tillora {

class CourseGuideScroll;
class CoursePanelScroll;
class IFarmApplication;
class MineModel;
class MineView;
class MovieClip;
class Timer;

class CoursePanel final : public GlintMainViewBase {
 public:
  CoursePanel(Weak<MineView> mineView, int minerID, IFarmApplication& app, Ref<MineModel> mineModel);

  // Shows the grid over the GPU modal sheet; when it closes it is removed and `onClosed` runs.
  static void open(IFarmApplication& app, Weak<MineView> mineView, int minerID, const Ref<MineModel>& mineModel,
                   Callback<> onClosed);

  const Ref<CoursePanelScroll>& list() const { return list_; }
  // 720 by 550 times the screen scale.
  Rect boundsUnder(const Matrix& matrix) const override;

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;

  Weak<MineView> mineView_;
  int minerID_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<CoursePanelScroll> list_;
};

class CourseGuidePanel final : public GlintMainViewBase {
 public:
  CourseGuidePanel(IFarmApplication& app, Ref<MineModel> mineModel);

  const Ref<CourseGuideScroll>& list() const { return list_; }
  Rect boundsUnder(const Matrix& matrix) const override;

 private:
  void init() override;

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<CourseGuideScroll> list_;
};

class StudyPanel final : public MineViewBase {
 public:
  static constexpr double TICK_MS = 30;

  StudyPanel(IFarmApplication& app, Ref<MineModel> mineModel, int courseId, int minerID, Value answer);

  int progress() const { return progress_; }
  bool ended() const { return ended_; }
  const Ref<MovieClip>& skin() const { return skin_; }

 private:
  void init() override;
  void destory() override;
  void onTick();
  void showResult();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  int courseId_;
  int minerID_;
  Value answer_;
  Ref<MovieClip> skin_;
  Ref<Timer> ticker_;
  int progress_ = 0;
  bool ended_ = false;
};

}  // namespace tillora
