/*
 * Fetches the friend requests from the server, shows them a page at a time and sends the player's
 * answers for the whole list. A change of page or list goes through drawPage, which replaces the
 * rows, fills in senders already in players_ and asks for the others in a single lookup. A change
 * of status or newly found players only needs redrawRows, which keeps the rows. Replies come in
 * later, so both drawing methods do nothing without a view.
 */
#include "game/modules/friendsList/FriendMsgCtrl.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/modules/common/FriendService.h"
#include "game/modules/friendsList/FriendMsg.h"
#include "game/modules/friendsList/view/FriendMsgUnityView.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kRowsPerPage = 3;
constexpr double kRowStep = 80;
constexpr int kClearList = 3;

}  // namespace

// An empty page is drawn before the request goes out, so a window that is shown again doesn't
// present its former list while it waits. players_ is kept, so known senders aren't looked up
// again.
void FriendMsgCtrl::show() {
  initPanel(art::clip("ui.FriendList.AddFriendMsgView"));
  DreamyArenaViewBase::show();
  page_ = 0;
  messages_.clear();
  drawPage();
  friends::ask(_app, {{"act", "invitlist"}}, {}, strong(this, &FriendMsgCtrl::onListLoaded));
}

void FriendMsgCtrl::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name == "closeBt") {
    closeView();
  } else if (name == "upBt") {
    turnTo(page_ - 1);
  } else if (name == "downBt") {
    turnTo(page_ + 1);
  } else if (name == "agreeAllBt") {
    answerAll(FriendMsg::ACCEPTED);
  } else if (name == "rejectAllBt") {
    answerAll(FriendMsg::REFUSED);
  } else if (name == "removeListBt") {
    clearList();
  }
}

void FriendMsgCtrl::onListLoaded(const Value& answer) {
  messages_.clear();
  for (const Value& message : answer["list"].values()) messages_.push_back(make<FriendMsg>(message));
  // Newest first depends on the answer running from oldest to newest.
  std::ranges::reverse(messages_);
  page_ = 0;
  drawPage();
}

// Rounds up: 7 messages give (7 + 2) / 3 = 3 pages, 3 give 1 and none give 0.
int FriendMsgCtrl::pageCount() const { return (static_cast<int>(messages_.size()) + kRowsPerPage - 1) / kRowsPerPage; }

void FriendMsgCtrl::turnTo(int page) {
  // An empty list has no pages, so every turn is refused and page_ stays 0.
  if (page < 0 || page >= pageCount()) return;
  page_ = page;
  drawPage();
}

void FriendMsgCtrl::drawPage() {
  if (!view) return;
  // page_ counts from 0 and the label from 1. An empty list reads "1/1" with both buttons off.
  view->text("pageTf").setText(fmt::format("{}/{}", page_ + 1, std::max(pageCount(), 1)));
  StyleUtil::setEnabled(&view->child("upBt"), page_ > 0);
  StyleUtil::setEnabled(&view->child("downBt"), page_ + 1 < pageCount());
  rebuildRows();

  // Senders not met before, each once even if two rows share one. Their rows aren't updated here
  // but wait for onPlayersFound.
  std::vector<std::string> unknown;
  for (const auto& row : rows_) {
    if (const auto known = players_.find(row->uin()); known != players_.end()) {
      row->playerData = known->second;
      row->updateView();
    } else if (const std::string uin = std::to_string(row->uin()); std::ranges::count(unknown, uin) == 0) {
      unknown.push_back(uin);
    }
  }
  if (unknown.empty()) return;
  friends::lookUp(_app, friends::asHost(_app, {{"uinlist", join(unknown, ",")}}),
                  strong(this, &FriendMsgCtrl::onPlayersFound));
}

void FriendMsgCtrl::rebuildRows() {
  for (const auto& row : std::exchange(rows_, {})) row->destroy();
  const int first = page_ * kRowsPerPage;
  // The last page may be short: with 7 messages, page 2 starts at index 6 and gets one row.
  // Heights count from the page's first message, so that row sits at 0.
  for (int index = first; index < first + kRowsPerPage && index < std::ssize(messages_); ++index) {
    const auto& row = rows_.emplace_back(make<FriendMsgUnityView>());
    row->msgData = messages_[index];
    view->clip("container").addChild(row->view())->setY((index - first) * kRowStep);
  }
}

void FriendMsgCtrl::onPlayersFound(const Value::List& records) {
  // A player already known keeps the earlier record. The page may have turned since the question
  // was asked, so redrawRows matches records to whatever rows are up by then.
  for (const Value& record : records) players_.emplace(record["uin"].toUint(), record);
  redrawRows();
}

void FriendMsgCtrl::redrawRows() {
  if (!view) return;
  for (const auto& row : rows_) {
    // A row whose sender wasn't found is still updated, just without new player data.
    if (const auto known = players_.find(row->uin()); known != players_.end()) row->playerData = known->second;
    row->updateView();
  }
}

void FriendMsgCtrl::answerAll(int status) {
  // With nothing pending the player gets a notice and the server isn't asked.
  if (std::ranges::none_of(messages_, [](const auto& message) { return message->awaitsAnswer(); })) {
    return _app.showAlert("没有可操作性的消息.");
  }
  // The status itself serves as the id of the request. Local messages change only once the reply
  // is in, and those answered earlier keep their status.
  friends::ask(_app, {{"act", "acceptonekey"}, {"id", status}}, {}, strong(this, [this, status] {
                 _app.showAlert(status == FriendMsg::ACCEPTED ? "好友请求已全部通过." : "好友请求已全部拒绝.");
                 for (const auto& message : messages_) {
                   if (message->awaitsAnswer()) message->status = status;
                 }
                 redrawRows();
               }));
}

// Uses the same act as answerAll with an id of its own. The list is emptied here after the reply
// instead of being fetched again.
void FriendMsgCtrl::clearList() {
  if (messages_.empty()) return;
  friends::ask(_app, {{"act", "acceptonekey"}, {"id", kClearList}}, {}, strong(this, [this] {
                 messages_.clear();
                 page_ = 0;
                 drawPage();
               }));
}

}  // namespace tillora
