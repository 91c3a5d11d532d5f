// Leads every tap on the HUD to its feature, follows the player between farms, and owns the windows that the HUD opens.
// It logs out and deletes friends itself.
#pragma once

#include <string>

#include "game/control/http/RequestEvent.h"
#include "game/modules/uitools/activity/ActivityMenuModel.h"

namespace tillora {

class FriendDeleteView;
class IFarmApplication;
class MailboxController;
class NoticeController;
class PlumeGiftController;
class SettingWin;
class UIToolsModel;
class UIToolsView;

class UIToolsController final : public Object {
 public:
  UIToolsController(IFarmApplication& app, Ref<UIToolsModel> model) : app_(app), model_(std::move(model)) {}

  void initialze();
  // Also fills the view's activity menu from the store.
  void initViewComplete(Ref<UIToolsView> view);
  void finalize();

  // Counted: the HUD takes touches again once every disabling has been matched.
  void setButtonMenuEnabled(bool enabled);
  void addIconToActivityMenu(const ActivityEntry& entry);

  // Both do nothing until the player has entered the farm.
  void showNotice();
  void closeNotice();

  // Deletes the friend whose farm is shown, without asking; does nothing while an earlier deletion awaits its answer.
  void deleteFriend();

 private:
  void onStartupData(Event& event);
  void onGameDataReloaded(Event& event);
  void onCurrentPlayerChanged();
  void onLogout();
  void onSceneTouched();
  void onIntroPlayed();

  void onButtonClicked(Event& click);
  void onLeftButtonClicked(Event& click);
  void showMailbox();
  void showFamily();
  void playPrank();
  void returnHome();

  void confirmDeleteFriend();
  void onDeletionAnswered(const std::string& uin, const Value& answer);

  void showSettings();
  void onSettingChosen(Event& choice);
  void confirmLogout();
  void releaseTouches();
  void logOut();

  IFarmApplication& app_;
  Ref<UIToolsModel> model_;
  Ref<UIToolsView> view_;
  Ref<PlumeGiftController> gift_;
  Ref<MailboxController> mailbox_;
  Ref<NoticeController> notice_;
  Ref<SettingWin> settings_;
  Ref<FriendDeleteView> deleteConfirmation_;
  int maskCount_ = 0;
  bool deleting_ = false;
};

}  // namespace tillora
