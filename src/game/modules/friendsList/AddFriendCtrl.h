// The window in which players are found, by their number or by a hobby, and asked to be friends. The host's own hobby
// is set here too.
#pragma once

#include <string>
#include <vector>

#include "game/modules/common/DreamyArenaViewBase.h"

namespace tillora {

class AddFriendPlayerUnity;
class AddFriendSelectBox;

class AddFriendCtrl final : public DreamyArenaViewBase {
 public:
  using DreamyArenaViewBase::DreamyArenaViewBase;

  void show() override;
  void closeView() override;

 private:
  void onClick(MouseEvent& click) override;
  void loadHobby();
  void saveHobby();
  void searchByNumber();
  void searchByHobby();
  void lookUp(const std::string& uins);
  void rebuildCards();
  void onInvited(Event& invitation);

  Value::List results_;
  std::vector<Ref<AddFriendPlayerUnity>> cards_;
  Ref<AddFriendSelectBox> wantedHobby_;
  Ref<AddFriendSelectBox> ownHobby_;
};

}  // namespace tillora
