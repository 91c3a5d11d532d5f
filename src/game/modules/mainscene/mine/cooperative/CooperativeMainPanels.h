// The way into the co-op teams: the browser of a player without a team (recommended teams, the ranking, a search by
// number, a team's card with its report, applying and founding), the hub of a member with its three doors, and the
// rule pages. The browser and the hub hear every tap on themselves and know a control by the name it contains.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Value.h"

namespace tillora {

class IFarmApplication;
class JuBaoPanel;
class MineModel;
class MineView;
class MouseEvent;
class MovieClip;

class CooperativeMainOfNotInPanel final : public MineViewBase {
 public:
  static constexpr int PAGE_SIZE = 6;
  static constexpr int CREATE_PRICE = 300;

  CooperativeMainOfNotInPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel, Value index);

  // Draws the kept page of the recommended teams again, whichever tab shows.
  void refresh();

  int tab() const { return tab_; }

 protected:
  void init() override;

 private:
  void onTap(MouseEvent& tap);
  bool act(const std::string& name);
  void selectTab(int tab);
  // Draws the kept page of that tab's list.
  void drawPage(int tab);
  const Value& listOf(int tab) const;
  int& pageOf(int tab);
  int totalOf(int tab) const;
  Value rowTeam(int row) const;
  void onRank(const Value& answer);
  void search();
  void openDetail(int row);
  void closeDetail();
  void report();
  void apply(int row);
  void openCreate();
  void closeCreate();
  void create();
  void sendCreate(const std::string& name, const std::string& desc);
  void onCreated();
  static void wirePrompt(MovieClip& form, const char* field, const char* prompt);

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Value index_;
  Ref<MovieClip> skin_;
  Ref<MovieClip> detail_;
  Ref<MovieClip> createForm_;
  Ref<JuBaoPanel> report_;
  Value detailTeam_;
  int tab_ = 1;
  int recommendPage_ = 1;
  int rankPage_ = 1;
  int searchPage_ = 1;
  Value recommendList_ = Value::list();
  Value rankList_ = Value::list();
  Value searchList_ = Value::list();
  // The teams of the rows last drawn, for each tab.
  std::array<std::vector<Value>, 3> rows_;
};

class CooperativeMainPanel final : public MineViewBase {
 public:
  static constexpr EventType OPEN_INSTITUTE = " cooperative.open.yanjiusuo";

  CooperativeMainPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

 protected:
  void init() override;

 private:
  void onTap(MouseEvent& tap);
  void openTeamMine();

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
};

class CooperativeRulePanel final : public MineViewBase {
 public:
  CooperativeRulePanel(int page, IFarmApplication& app);

  int page() const { return page_; }

 protected:
  void init() override;

 private:
  int page_;
  IFarmApplication& app_;
};

}  // namespace tillora
