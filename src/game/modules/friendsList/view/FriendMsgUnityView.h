// One row of the friend requests: who, what became of the request and, while it awaits the host's answer, two buttons.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class MouseEvent;
class MovieClip;
struct FriendMsg;

class FriendMsgUnityView final : public Object {
 public:
  const Ref<MovieClip>& view() const { return view_; }
  uint32_t uin() const;
  // Without the player's record the row goes by their number, and can still be answered.
  void updateView();
  void destroy();

  Ref<FriendMsg> msgData;
  Value playerData;

 private:
  void init() override;
  std::string playerName() const;
  void drawPlayer();
  void showButtons(bool visible);
  void onClick(MouseEvent& click);
  void answer(int status);

  Ref<MovieClip> view_;
  bool hasAvatar_ = false;
};

}  // namespace tillora
