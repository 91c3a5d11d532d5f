// The mine's static help sheets: what a miner's attributes mean, what dream skills are, how the attribute grid works,
// and the rules pages of the remote mines. They hold nothing but their art and ask to be closed through "closePanel".
#pragma once

#include <string>

#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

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
