// Asks before a friend is deleted.
#pragma once

#include "game/modules/common/DreamyArenaViewBase.h"

namespace tillora {

class FriendDeleteView final : public DreamyArenaViewBase {
 public:
  using DreamyArenaViewBase::DreamyArenaViewBase;

  void show() override;

  // Runs at most once.
  Callback<> agreeFunc;

 private:
  void onClick(MouseEvent& click) override;
};

}  // namespace tillora
