// The mine's static help sheets: what a miner's attributes mean, what dream skills are, and how the attribute grid
// works. They hold nothing but their art and ask to be closed through "closePanel".
#pragma once

#include "game/modules/mainscene/mine/views/base/MineViewBase.h"

namespace tillora {

class MovieClip;

class WorkerAttriIntroduction final : public MineViewBase {
 private:
  friend Ref<WorkerAttriIntroduction> make<WorkerAttriIntroduction>();
  WorkerAttriIntroduction() = default;
  void init() override;
};

class SkillIntroduction final : public MineViewBase {
 private:
  friend Ref<SkillIntroduction> make<SkillIntroduction>();
  SkillIntroduction() = default;
  void init() override;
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
