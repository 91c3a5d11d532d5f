// The card of a player who has been found. Its picture opens their information; its button asks them to be friends.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class MouseEvent;
class MovieClip;
class PlayerInfoPanel;

class AddFriendPlayerUnity final : public EventDispatcher {
 public:
  // Raised when the server has taken the friend request.
  static constexpr EventType ADD_FRIEND = "AddFriendPlayerUnity_Event_AddFriend";

  const Ref<MovieClip>& view() const { return view_; }
  const Value& data() const { return data_; }
  void setPlayerData(const Value& record);
  // Takes down the information panel, if the card has one open.
  void closeInfo();
  void destroy();

 private:
  void init() override;
  void onClick(MouseEvent& click);
  void showInfo();
  void invite();

  Ref<MovieClip> view_;
  Value data_;
  Ref<PlayerInfoPanel> info_;
};

}  // namespace tillora
