/*
 * Fills one row with the wording of a request and the player's name, level and vip mark, and sends
 * the host's answer. msgData must be set before updateView(), while playerData may be none. A tap
 * goes through onClick() to answer(), whose reply stores the new status in msgData and draws the
 * row again from it.
 */
#include "game/modules/friendsList/view/FriendMsgUnityView.h"

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/modules/common/FriendService.h"
#include "game/modules/friendsList/FriendMsg.h"
#include "game/utils/StringUtil.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// Pending, accepted, refused.
constexpr const char* kSentTexts[] = {"你向该玩家发送了好友请求.", "该玩家通过了你的好友请求.",
                                      "该玩家拒绝了你的好友请求."};
constexpr const char* kReceivedTexts[] = {"该玩家向你发送了好友请求.", "你通过了该玩家的好友请求.",
                                          "你拒绝了该玩家的好友请求."};

// The status doubles as the index into the texts, so their order has to follow the values of the
// FriendMsg constants. A status that is neither pending nor accepted is read as refused, which
// keeps an unknown number from running past the arrays. An owner that is neither side gives an
// empty text.
const char* textOf(const FriendMsg& message) {
  const bool refused = message.status != FriendMsg::PENDING && message.status != FriendMsg::ACCEPTED;
  const int outcome = refused ? FriendMsg::REFUSED : message.status;
  if (message.owner == FriendMsg::SENT) return kSentTexts[outcome];
  return message.owner == FriendMsg::RECEIVED ? kReceivedTexts[outcome] : "";
}

}  // namespace

void FriendMsgUnityView::init() {
  view_ = art::clip("ui.FriendList.MsgUnity");
  view_->text("nameTf").setShrinkToFit(true);
  view_->addEventListener(MouseEvent::CLICK, this, &FriendMsgUnityView::onClick);
  showButtons(false);
}

uint32_t FriendMsgUnityView::uin() const { return msgData->uin; }

std::string FriendMsgUnityView::playerName() const { return playerData["userName"].textOr(std::to_string(uin())); }

void FriendMsgUnityView::updateView() {
  drawPlayer();
  view_->text("msgTf").setText(textOf(*msgData));
  showButtons(msgData->awaitsAnswer());
}

void FriendMsgUnityView::drawPlayer() {
  view_->text("nameTf").setText(playerName());
  // Without a record the level, vip and picture parts stay as they are.
  if (playerData.isNone()) return Debugger::log("A friend request has no player record", uin());
  const int vip = playerData["vip"].toInt();
  view_->text("lvTf").setText("Lv " + std::to_string(friends::levelOf(playerData)));
  view_->text("vipLvTf").setText("V" + std::to_string(vip));
  for (const char* part : {"vipLvTf", "vipBg"}) view_->child(part).setVisible(vip > 0);
  // The row is drawn again after an answer, and the flag keeps that from adding a second picture.
  if (!std::exchange(hasAvatar_, true)) friends::addSmallAvatar(view_->clip("headImg"), playerData["uin"].textOr());
}

void FriendMsgUnityView::showButtons(bool visible) {
  for (const char* button : {"agreeBt", "refuseBt"}) view_->child(button).setVisible(visible);
}

void FriendMsgUnityView::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name == "agreeBt") {
    answer(FriendMsg::ACCEPTED);
  } else if (name == "refuseBt") {
    answer(FriendMsg::REFUSED);
  }
}

void FriendMsgUnityView::answer(int status) {
  friends::ask(friends::scriptApp(), {{"act", "accept"}, {"id", status}}, {{"fuin", uin()}, {"t", msgData->t}},
               strong(this, [this, status] {
                 const char* opening = status == FriendMsg::ACCEPTED ? "你通过了[" : "你拒绝了[";
                 // Escaped, so that a name with "<" in it shows as written and is not read as
                 // markup.
                 friends::scriptApp().showAlert(opening + StringUtil::htmlEscape(playerName()) + "]的好友请求");
                 msgData->status = status;
                 // The reply may come when the row is off the stage. The status is stored all the
                 // same, and just the drawing is left out.
                 if (view_->isOnStage()) updateView();
               }));
}

void FriendMsgUnityView::destroy() { view_->removeFromParent(true); }

}  // namespace tillora
