/*
 * Turns application events and taps on the HUD into calls on the application, the model, the view
 * and the windows. initialze() has to run before initViewComplete(), and finalize() ends the work
 * of both by dropping the listeners, the view and the windows. An event or an answer can still
 * arrive after that, so such handlers test view_ first. maskCount_ decides both whether the view
 * takes touches and whether a button's tap is acted on.
 */
#include "game/modules/uitools/UIToolsController.h"

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/app/LoadingCartoon.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/modules/common/FriendDeleteView.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/modules/uitools/HudButtons.h"
#include "game/modules/uitools/UIToolsModel.h"
#include "game/modules/uitools/UIToolsView.h"
#include "game/modules/uitools/activity/ActIconLayer.h"
#include "game/modules/uitools/windows/AboutView.h"
#include "game/modules/uitools/windows/MailboxController.h"
#include "game/modules/uitools/windows/NoticeController.h"
#include "game/modules/uitools/windows/PlumeGiftController.h"
#include "game/modules/uitools/windows/SettingWin.h"
#include "game/modules/windows/family/FamilyModuleCtrlr.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EffHelper.h"
#include "game/utils/Utils.h"
#include "game/widgets/ViewEvent.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

constexpr double kNoticeCheckDelay = 50;
constexpr double kLogoutDelay = 1000;

// The stored entries and the layer that draws them are separate, so both are emptied; the layer
// may not exist.
void clearActivityIcons() {
  ActivityMenuModel::instance().clearActivitys();
  if (auto layer = ActIconLayer::find()) layer->clearActivitys();
}

}  // namespace

void UIToolsController::initialze() {
  app_.addEventListener(Consts::EVENT_GET_STARTUPDATA, this, &UIToolsController::onStartupData);
  app_.addEventListener(Consts::EVENT_GAMEDATA_RELOADED, this, &UIToolsController::onGameDataReloaded);
  app_.addEventListener(Consts::EVENT_CHANGE_CURRENTPLAYER, this, &UIToolsController::onCurrentPlayerChanged);
  // Ahead of the listener that unloads the HUD.
  app_.EventDispatcher::addEventListener(Consts::EVENT_LOGOUT, this, &UIToolsController::onLogout, /*priority=*/1);
  app_.addEventListener(Consts::TOUCH_GLINT_SCENE, this, &UIToolsController::onSceneTouched);
  app_.addEventListener(Consts::EVENT_INTRO_PLAYED, this, &UIToolsController::onIntroPlayed);
  // Made before the view is connected, because the VIP gift route uses gift_ without a check.
  gift_ = make<PlumeGiftController>(app_);
}

void UIToolsController::initViewComplete(Ref<UIToolsView> view) {
  view_ = std::move(view);
  view_->addEventListener(UIToolsView::BUTTON_CLICKED, this, &UIToolsController::onButtonClicked);
  view_->leftButtonMenuView().addEventListener(UIToolsLeftMenuView::LEFT_BUTTON_CLICKED, this,
                                               &UIToolsController::onLeftButtonClicked);
  // The store outlives the HUD, so entries added during an earlier load are drawn here. Later ones
  // arrive through addIconToActivityMenu().
  for (const ActivityEntry& entry : ActivityMenuModel::instance().getActivityList()) {
    view_->addIconToActivityMenu(entry);
  }
}

// Each owned window is moved out of its member before it is closed, so code that runs during the
// closing already finds the member empty.
void UIToolsController::finalize() {
  app_.removeEventListeners(this);
  view_ = nullptr;
  gift_ = nullptr;
  app_.removePopUpWin(std::exchange(settings_, nullptr), {}, /*playSound=*/false);
  if (auto mailbox = std::exchange(mailbox_, nullptr)) mailbox->destory();
  if (auto notice = std::exchange(notice_, nullptr)) notice->destory();
  if (auto confirmation = std::exchange(deleteConfirmation_, nullptr)) confirmation->closeView();
}

void UIToolsController::setButtonMenuEnabled(bool enabled) {
  // Two disablings give 2; the first enabling leaves 1 and the HUD stays blocked, the second gives
  // 0 and frees it. A surplus enabling stops at 0, so it cannot cancel out a later disabling.
  maskCount_ = std::max(maskCount_ + (enabled ? -1 : 1), 0);
  if (!view_) return;
  view_->setTouchable(maskCount_ == 0);
  // Only the step from 0 to 1 folds the menu; nested disablings leave it alone.
  if (!enabled && maskCount_ == 1) view_->iconsHostView().fold();
}

void UIToolsController::addIconToActivityMenu(const ActivityEntry& entry) {
  // The store decides whether the entry is drawn. view_ is used unchecked, so call this only
  // between initViewComplete() and finalize().
  if (ActivityMenuModel::instance().addActivity(entry)) view_->addIconToActivityMenu(entry);
}

void UIToolsController::showNotice() {
  if (notice_) notice_->showNoticeView();
}

void UIToolsController::closeNotice() {
  if (notice_) notice_->closeNoticeView();
}

// ---- The application's events. One that was raised before the HUD went may still arrive after it has.

void UIToolsController::onStartupData(Event& event) {
  if (!view_ || !event.data.as<StartupData>()) return;
  // The allowance is read from the host's player data; the event only signals that it is time to
  // look. A canbad of 3 allows pranks, 0 does not.
  model_->canDoBad = app_.hostPlayer()->canbad > 0;
  view_->updateRightIcons();
}

void UIToolsController::onGameDataReloaded(Event& event) {
  // On the host's own farm the reloaded data also refreshes the prank button. On a friend's farm
  // only the model is brought up to date.
  if (app_.isHostPlayer()) onStartupData(event);
  model_->reload();
}

void UIToolsController::onCurrentPlayerChanged() {
  // Set before reload(), so that listeners to the model's change event already see it.
  app_.appData().currentPalyerHaveChanged = true;
  model_->reload();
}

void UIToolsController::onLogout() {
  // Cancelling the account also ends here, without having passed logOut().
  clearActivityIcons();
  // The icons are cleared ahead of this check because their store does not depend on the view.
  if (!view_) return;
  view_->setLeftMenueEnabled(false);
  view_->setActivityMenuEnabled(false);
}

void UIToolsController::onSceneTouched() {
  if (!view_) return;
  view_->iconsHostView().fold();
  view_->activityMenu().hideIcons();
}

void UIToolsController::onIntroPlayed() {
  // The notice controller is made once; when the event repeats, the existing one is kept.
  if (!view_ || notice_) return;
  notice_ = make<NoticeController>(app_);
  setTimeout(notice_.get(), kNoticeCheckDelay, &NoticeController::initialize);
}

// ---- Buttons.

void UIToolsController::onButtonClicked(Event& click) {
  using namespace hud_button;
  struct Route {
    std::string_view name;
    Callback<> action;
    bool foldAfter = false;
  };
  // A name that is missing from this table, such as kMenu, is ignored here. Routes that leave
  // foldAfter false keep the menu as it is, unless their action folds it, as showSettings() does.
  const Route routes[] = {
      {kSettings, [this] { showSettings(); }},
      {kMail, [this] { showMailbox(); }, true},
      {kNotice, [this] { showNotice(); }, true},
      {kUpgradeLand, [this] { app_.upgradeLand(); }, true},
      {kSkyWheel, [this] { app_.showSkyWheel(); }},
      {kRelicTest, [this] { app_.dispatch("ShowYiJiModule"); }},
      {kVipGift, [this] { gift_->checkStatus(); }, true},
      {kShop, [this] { app_.showShop(); }, true},
      {kWarehouse, [this] { app_.showWareHouse(); }, true},
      {kCouponShop, [this] { app_.showCouponShop(); }, true},
      {kFamily, [this] { showFamily(); }},
      {kPrank, [this] { playPrank(); }},
      {kReturnHome, [this] { returnHome(); }},
      {kDeleteFriend, [this] { confirmDeleteFriend(); }},
  };
  const Route* route = std::ranges::find(routes, click.data.textOr(), &Route::name);
  // The count is tested here as well as in the view's touchability, so a click event that still
  // arrives while the HUD is disabled has no effect.
  if (maskCount_ > 0 || route == std::end(routes)) return;
  route->action();
  // The action runs other features' code, so view_ is tested again afterwards.
  if (route->foldAfter && view_) view_->iconsHostView().fold();
}

void UIToolsController::onLeftButtonClicked(Event& click) {
  // The event carries the icon itself, which is the key to its entry. An icon that has left the
  // column since the touch yields nullptr, and the tap is dropped.
  const EntityUIToolsLeftButton* entry = model_->getLeftButtonEntityByIcon(click.data.as<DisplayObject>());
  if (!entry) return;
  EffHelper::clickDisplayEff(entry->icon);
  notify(entry->callBackFunction);
}

void UIToolsController::showMailbox() {
  // Created at the first tap and kept until finalize().
  if (!mailbox_) mailbox_ = make<MailboxController>(app_);
  mailbox_->showMailMainView();
}

void UIToolsController::showFamily() {
  const Ref<NMXCtrlr> controller = NMXCtrlrManager::instance().getCtrlrByKey("FamilyModuleCtrlr");
  // If no controller of this type is registered, the tap does nothing.
  if (const auto family = controller.as<FamilyModuleCtrlr>()) family->onTouchFamilyIcon();
}

void UIToolsController::playPrank() {
  // Reads the current count instead of canDoBad, which is refreshed only when player data arrives.
  // At 0 the player is told so and the flag is brought into line.
  if (app_.hostPlayer()->canbad > 0) {
    FarmAssetsManager::playSound(Consts::SOUND_DOBAD);
    return app_.doBad();
  }
  app_.showAlert("每天最多使坏50次哦");
  model_->canDoBad = false;
  view_->updateRightIcons();
}

void UIToolsController::returnHome() {
  FarmAssetsManager::playSound(Consts::SOUND_CLICK);
  // Going home is a visit to a farm like any other, with the host as the player to visit.
  app_.dispatch(Consts::EVENT_GOTO_FRIENDHOME, app_.hostPlayer());
}

// ---- Deleting the friend whose farm is shown.

void UIToolsController::confirmDeleteFriend() {
  deleteConfirmation_ = make<FriendDeleteView>(app_);
  // Weak, because the controller owns the window and a strong callback would let the two keep each
  // other alive.
  deleteConfirmation_->agreeFunc = weak(this, &UIToolsController::deleteFriend);
  deleteConfirmation_->show();
}

void UIToolsController::deleteFriend() {
  // Tests and sets the flag in one step: of two quick confirmations, the second returns here and
  // sends nothing. onDeletionAnswered() clears it on success and failure alike.
  if (std::exchange(deleting_, true)) return;
  app_.showLoading();
  // By the time of the answer another farm may be on screen.
  const std::string uin = app_.currentPlayer()->uin;
  ScriptUtil::requestByURL(
      "https://" + setting("hosts.main") + "/cgi-bin/cgi_farm_friend?act=del", {}, {{"fuin", uin}},
      strong(this, [this, uin](const RequestResultEvent& answer) { onDeletionAnswered(uin, answer.data); }),
      strong(this, [this, uin] { onDeletionAnswered(uin, {}); }), /*showLoading=*/true);
}

void UIToolsController::onDeletionAnswered(const std::string& uin, const Value& answer) {
  // Done before the result is looked at, so that every outcome allows another attempt and takes
  // the loading display away.
  deleting_ = false;
  app_.hideLoading();
  if (!answer["ecode"].looseEquals(0)) {
    // The server's own explanation is preferred; the general text stands in when there is none.
    return app_.showAlert(answer["direction"].truthy() ? answer["direction"].toText() : "系统繁忙,请稍后重试!");
  }
  app_.showAlert("删除成功！");
  app_.dispatch("deleteFriend", uin);
  // The HUD may have been unloaded while the request was under way; then there is no return home.
  if (view_) returnHome();
}

// ---- Settings and logging out.

void UIToolsController::showSettings() {
  // One settings window at a time. The member stays set until the window's removal has finished,
  // so a tap during the closing opens no second one.
  if (settings_) return;
  settings_ = make<SettingWin>(app_);
  settings_->addEventListener(ViewEvent::CHILD_CLICK, this, &UIToolsController::onSettingChosen);
  app_.popUpWin(settings_, Utils::createNatModal);
  view_->iconsHostView().fold();
}

void UIToolsController::onSettingChosen(Event& choice) {
  if (!settings_) return;
  // Only the first choice counts; further clicks while the window closes are no longer heard.
  settings_->removeEventListeners(this);
  const std::string name = choice.data["name"].textOr();
  app_.removePopUpWin(settings_, strong(this, [this] {
                        settings_ = nullptr;
                        setButtonMenuEnabled(true);
                      }));
  // With any other name the window just closes.
  if (name == SettingWin::APP_INFO) {
    app_.showActivityEnter(false);
    app_.popUpWin(make<AboutView>(app_), Utils::createGltModal);
  } else if (name == SettingWin::LOG_OUT) {
    confirmLogout();
  }
}

void UIToolsController::confirmLogout() {
  // Blocks the whole GPU stage while the question is open. Both callbacks must therefore reach
  // releaseTouches(), which logOut() calls itself.
  stage().gpuStage().setTouchable(false);
  app_.showDialog("确定退出登录?", weak(this, &UIToolsController::logOut), /*single=*/false,
                  weak(this, &UIToolsController::releaseTouches));
}

void UIToolsController::releaseTouches() {
  stage().gpuStage().setTouchable(true);
  setButtonMenuEnabled(true);
}

void UIToolsController::logOut() {
  clearActivityIcons();
  app_.showActivityEnter(false);
  releaseTouches();
  make<LoadingCartoon>(app_)->showCartoon();
  // Guest mode is switched off before the event goes out, so its listeners already see the player
  // as no guest. onLogout() then clears the icons once more, which changes nothing.
  setTimeout(this, kLogoutDelay, [this] {
    GuestModeManager::gi().setGuestMode(false);
    app_.dispatch(Consts::EVENT_LOGOUT);
  });
}

}  // namespace tillora
