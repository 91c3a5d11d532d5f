// Binds check boxes into a group, of which one or several can be ticked. It raises nothing; the boxes do.
#pragma once

#include <vector>

#include "game/modules/common/SelectBoxCtrl.h"

namespace tillora {

class GroupSelectBoxCtrl final : public Object {
 public:
  enum class Mode { Single, Several };

  GroupSelectBoxCtrl(const std::vector<Ref<MovieClip>>& clips, Mode mode);

  const std::vector<Ref<SelectBoxCtrl>>& boxes() const { return boxes_; }
  std::vector<bool> ticked() const;
  // A box without a flag is cleared.
  void setSelect(const std::vector<bool>& flags);
  // A map whose "result" is the index of the ticked box or -1 for a single choice, and else the list of flags.
  Value getResult() const;
  void destory();

 private:
  void init() override;
  void clearOthers(Event& tap);

  std::vector<Ref<SelectBoxCtrl>> boxes_;
  Mode mode_;
};

}  // namespace tillora
