/*
 * Searches for players and shows a card for each one found. A typed number goes straight to
 * lookUp, while a hobby is first exchanged with the server for a list of numbers; lookUp then
 * stores the records and rebuildCards draws them. An invitation takes its record out of the
 * results and draws the rest again. Answers may arrive after the window has closed, so the view is
 * tested before it is used.
 */
#include "game/modules/friendsList/AddFriendCtrl.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/modules/common/FriendService.h"
#include "game/modules/friendsList/view/AddFriendPlayerUnity.h"
#include "game/modules/friendsList/view/AddFriendSelectBox.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// A hobby's id is its position plus 1; 0 is none.
const std::vector<std::string> kHobbies = {"休闲种植", "互助互偷", "图鉴收集", "装扮农场", "聊天交友", "其他"};
// Saving and reading the hobby share the act "set"; the type tells them apart.
constexpr int kSaveHobby = 1;
constexpr int kReadHobby = 2;

constexpr int kColumns = 3;
constexpr Point kCardStep(160, 85);

}  // namespace

void AddFriendCtrl::show() {
  initPanel(art::clip("ui.FriendList.AddFriendView"));
  // The selectors wrap clips of the panel, so the panel must exist first, and loadHobby needs the
  // second selector.
  wantedHobby_ = make<AddFriendSelectBox>(&view->clip("sel_0"), kHobbies);
  ownHobby_ = make<AddFriendSelectBox>(&view->clip("sel_1"), kHobbies);
  DreamyArenaViewBase::show();
  loadHobby();
}

void AddFriendCtrl::closeView() {
  // The cards only close their info here; they stay listed until the next rebuildCards destroys
  // them.
  for (const auto& card : cards_) card->closeInfo();
  DreamyArenaViewBase::closeView();
}

void AddFriendCtrl::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name == "closeBt") {
    closeView();
  } else if (name == "searchBt_0") {
    searchByNumber();
  } else if (name == "searchBt_1") {
    searchByHobby();
  } else if (name == "setBt") {
    saveHobby();
  }
}

void AddFriendCtrl::loadHobby() {
  // The answer is tied to the selector of this showing, not to whichever one the window holds
  // later. A hobby of 3 selects position 2, and 0 leaves the selector alone.
  friends::ask(_app, {{"act", "set"}}, {{"type", kReadHobby}}, [selector = ownHobby_](const Value& answer) {
    if (const int hobby = answer["hobby"].toInt(); hobby > 0) selector->setSelectLab(hobby - 1);
  });
}

void AddFriendCtrl::saveHobby() {
  // With nothing selected the index is -1, so the id sent is 0, no hobby.
  friends::ask(_app, {{"act", "set"}}, {{"id", ownHobby_->selectIndex() + 1}, {"type", kSaveHobby}},
               strong(this, [this] { _app.showAlert("兴趣设置成功"); }));
}

void AddFriendCtrl::searchByNumber() {
  if (const std::string& typed = view->text("lumoTF").text(); !typed.empty()) lookUp(typed);
}

void AddFriendCtrl::searchByHobby() {
  if (wantedHobby_->selectIndex() < 0) return;
  friends::ask(_app, {{"act", "s"}}, {{"id", wantedHobby_->selectIndex() + 1}},
               strong(this, [this](const Value& answer) {
                 // Without the window there is no use in a second request.
                 if (view) lookUp(answer["list"].textOr());
               }));
}

void AddFriendCtrl::lookUp(const std::string& uins) {
  friends::lookUp(_app, friends::asHost(_app, {{"uinlist", uins}}), strong(this, [this](const Value::List& records) {
                    results_ = records;
                    rebuildCards();
                  }));
}

void AddFriendCtrl::rebuildCards() {
  // Emptying the list first makes the places count from 0 again. The old cards are destroyed even
  // when the window is gone.
  for (const auto& card : std::exchange(cards_, {})) card->destroy();
  if (!view) return;
  for (const Value& record : results_) {
    const int place = static_cast<int>(cards_.size());
    const auto& card = cards_.emplace_back(make<AddFriendPlayerUnity>());
    card->setPlayerData(record);
    card->addEventListener(AddFriendPlayerUnity::ADD_FRIEND, this, &AddFriendCtrl::onInvited);
    // Cards fill rows of three from the left: place 4 is column 1 of row 1, at (160, 85).
    card->view()->setPosition(place % kColumns * kCardStep.x, place / kColumns * kCardStep.y);
    view->clip("playerContainer").addChild(card->view());
  }
}

void AddFriendCtrl::onInvited(Event& invitation) {
  const Value uin = invitation.target().as<AddFriendPlayerUnity>()->data()["uin"];
  const auto invited = std::ranges::find_if(results_, [&](const Value& record) { return record["uin"] == uin; });
  if (invited != results_.end()) results_.erase(invited);
  // This destroys the very card whose event is being handled, so the card must not be used
  // afterwards.
  rebuildCards();
}

}  // namespace tillora
