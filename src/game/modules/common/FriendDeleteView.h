// Asks before a friend is deleted: from a friend's card in the friend bar, and from the HUD on the friend's farm.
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
