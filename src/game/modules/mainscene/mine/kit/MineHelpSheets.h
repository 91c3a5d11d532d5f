// The mine's static help sheets: what a miner's attributes mean, what dream skills are, how the attribute grid works,
// and the rules pages of the remote mines. They hold nothing but their art and ask to be closed through "closePanel".
#pragma once

#include <string>

#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

class IFarmApplication;
class MovieClip;

// A sheet of one art symbol whose only control is its press-scaling "closeBtn". A `frame` above 0 stops the art on
// that frame; `enlarge` scales the sheet over the window's base scale.
class MineHelpSheet : public MineViewBase {
 protected:
  explicit MineHelpSheet(std::string symbol, int frame = 0, double enlarge = 1);

 private:
  void init() override;

  std::string symbol_;
  int frame_;
  double enlarge_;
};

class WorkerAttriIntroduction final : public MineHelpSheet {
 private:
  friend Ref<WorkerAttriIntroduction> make<WorkerAttriIntroduction>();
  WorkerAttriIntroduction() : MineHelpSheet("workerAttriIntroduction") {}
};

class SkillIntroduction final : public MineHelpSheet {
 private:
  friend Ref<SkillIntroduction> make<SkillIntroduction>();
  SkillIntroduction() : MineHelpSheet("SkillIntroduction") {}
};

// The rules pages of the remote mines, the hub's and a mine's: one sheet at 1.2 times the base scale over the clip of
// each, known by its panel's name.
template <const char* Symbol, const char* Name>
class RemoteMineRules final : public MineHelpSheet {
 public:
  RemoteMineRules(int frame, IFarmApplication& /*app*/) : MineHelpSheet(Symbol, frame, 1.2) { setName(Name); }
};

inline constexpr char kHubRulesArt[] = "RemoteMinesInfoPanel";
inline constexpr char kHubRulesName[] = "RemoteMinesRulePanel";
inline constexpr char kMineRulesArt[] = "remoteMinesBattleInfo";
inline constexpr char kMineRulesName[] = "RemoteMinesBattleInfoPanel";
// The hub's rules and a remote mine's, each on frame 5 of its art.
using RemoteMinesRulePanel = RemoteMineRules<kHubRulesArt, kHubRulesName>;
using RemoteMinesBattleInfoPanel = RemoteMineRules<kMineRulesArt, kMineRulesName>;

// Closed by a plain click of its `closeBt`, without the press scaling of the other buttons.
class MinerAttributeInfoPanel final : public MineViewBase {
 private:
  friend Ref<MinerAttributeInfoPanel> make<MinerAttributeInfoPanel>();
  MinerAttributeInfoPanel() = default;
  void init() override;
  void destory() override;
  void onClick(MouseEvent& click);

  Ref<MovieClip> skin_;
};

}  // namespace tillora
