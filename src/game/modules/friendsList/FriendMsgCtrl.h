// The window that lists friend requests, newest first and three to a page, and answers them.
#pragma once

#include <map>
#include <vector>

#include "game/modules/common/DreamyArenaViewBase.h"

namespace tillora {

class FriendMsgUnityView;
struct FriendMsg;

class FriendMsgCtrl final : public DreamyArenaViewBase {
 public:
  using DreamyArenaViewBase::DreamyArenaViewBase;

  void show() override;

 private:
  void onClick(MouseEvent& click) override;
  void onListLoaded(const Value& answer);
  int pageCount() const;
  void turnTo(int page);
  void drawPage();
  void rebuildRows();
  void onPlayersFound(const Value::List& records);
  void redrawRows();
  // `status` is what the pending requests become.
  void answerAll(int status);
  void clearList();

  std::vector<Ref<FriendMsg>> messages_;
  int page_ = 0;
  std::vector<Ref<FriendMsgUnityView>> rows_;
  std::map<uint32_t, Value> players_;  // Everyone ever looked up.
};

}  // namespace tillora
