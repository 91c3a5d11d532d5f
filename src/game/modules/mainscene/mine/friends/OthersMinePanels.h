// The way into friends' mines: eight friends' mines by the server's choice under the player's search condition, a
// search that fetches them anew, and the condition's settings, which the server keeps.
#pragma once

#include <string>

#include "game/modules/common/UIGroup.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;
class MouseEvent;
class MovieClip;

namespace othersmine {

inline constexpr int kRows = 8;
inline constexpr char kConditionEvent[] = "update.others.search.conditon";
// The label of condition 0 to 11; empty for any other.
std::string conditionLabel(int index);
// "小矿堆1级" for a friend without a level; else the level row's name and level and "级".
std::string levelText(int lv);

}  // namespace othersmine

class OthersMinePanel final : public MineViewBase {
 public:
  OthersMinePanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

  const Ref<MovieClip>& skin() const { return skin_; }
  bool rowsTappable() const { return rowsOn_; }

 private:
  void init() override;
  void onInitToStage() override;
  void destory() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void clearRows();
  void fillRows();
  void setRowsTappable(bool on);
  void onRowDown(MouseEvent& press);
  void onRowUp(MouseEvent& release);
  void visit(int row);
  void search();
  void onSearchPlayed();
  void onCondition();
  void drawCondition();

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  bool rowsOn_ = false;
  bool rowDown_ = false;
  bool searching_ = false;
};

class OthersMineSettingPanel final : public MineViewBase {
 public:
  OthersMineSettingPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

  UIGroup& conditions() { return conditions_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  UIGroup conditions_;
};

}  // namespace tillora
