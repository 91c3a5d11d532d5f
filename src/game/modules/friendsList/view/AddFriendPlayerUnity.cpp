/*
 * Fills a card from a player's record and handles taps by the name of the part that was hit.
 * setPlayerData keeps the record in data_, and both the information panel and the friend request
 * read it from there, so it must run before the card is tapped.
 */
#include "game/modules/friendsList/view/AddFriendPlayerUnity.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/common/FriendService.h"
#include "game/modules/common/PlayerInfoPanel.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

void AddFriendPlayerUnity::init() {
  EventDispatcher::init();
  view_ = art::clip("ui.FriendList.PlayerUnity");
  view_->text("nameT").setShrinkToFit(true);
  view_->addEventListener(MouseEvent::CLICK, this, &AddFriendPlayerUnity::onClick);
}

void AddFriendPlayerUnity::setPlayerData(const Value& record) {
  data_ = record;
  const int vip = record["vip"].toInt();
  view_->text("nameT").setText(record["userName"].textOr());
  view_->text("lvT").setText("Lv." + std::to_string(friends::levelOf(record)));
  view_->text("vip/lvTf").setText("V" + std::to_string(vip));
  // A vip of 0 hides the badge together with the level written in it.
  view_->child("vip").setVisible(vip != 0);
  friends::addSmallAvatar(view_->clip("headImg"), record["uin"].textOr());
}

void AddFriendPlayerUnity::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name == "headTouch") {
    showInfo();
  } else if (name == "addBt") {
    invite();
  }
}

void AddFriendPlayerUnity::showInfo() {
  // The panel is made on the first tap and reused. It gets the data at each opening, since the
  // card may have been given another record meanwhile.
  if (!info_) info_ = make<PlayerInfoPanel>(friends::scriptApp());
  info_->show();
  info_->setData(data_);
}

void AddFriendPlayerUnity::closeInfo() {
  if (info_) info_->closeView();
}

void AddFriendPlayerUnity::invite() {
  // Listeners hear ADD_FRIEND from the reply, not from the tap.
  friends::ask(friends::scriptApp(), {{"act", "invit"}}, {{"fuin", data_["uin"]}}, strong(this, [this] {
                 friends::scriptApp().showAlert("好友请求已发送,请等待对方通过.");
                 dispatch(ADD_FRIEND);
               }));
}

// The panel is closed on its own, as removing the card's clip is a separate step.
void AddFriendPlayerUnity::destroy() {
  closeInfo();
  view_->removeFromParent(true);
}

}  // namespace tillora
