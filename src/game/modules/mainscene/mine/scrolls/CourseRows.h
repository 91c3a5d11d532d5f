// The rows of the course screens: a row of up to four courses of the course grid, each started for the grid's miner
// with a tap once its card is owned; and a line of the course-card guide, which tells how each card is obtained and
// whether it is owned.
#pragma once

#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"

namespace tillora {

class MineModel;
class MineView;
class TouchEvent;

// Its entry: a list of up to four course configurations.
class CoursePanelScrollItemRenderer final : public MineScrollItemRenderer {
 public:
  static constexpr double ROW_HEIGHT = 210;

  CoursePanelScrollItemRenderer(Weak<MineView> mineView, int minerID, IFarmApplication& app, Ref<MineModel> mineModel);

 private:
  void draw(const Value& item) override;
  void drawCourse(int i, const Value& course);
  void onCourseTouch(TouchEvent& touch);
  void startCourse(int courseId);
  void onStudied(int courseId, const Value& answer);

  Weak<MineView> mineView_;
  int minerID_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  int courseId_ = 0;
};

// Its entry: {`cfg`: a course configuration, `got`: whether its card is owned}.
class CourseGuideScrollItemRenderer final : public MineScrollItemRenderer {
 public:
  static constexpr double ROW_HEIGHT = 32;

  explicit CourseGuideScrollItemRenderer(IFarmApplication& app);

 private:
  void draw(const Value& item) override;

  IFarmApplication& app_;
};

}  // namespace tillora
