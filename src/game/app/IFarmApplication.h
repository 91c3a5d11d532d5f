// The application object as every module, controller, view and script sees it. Each operation is written here once, in
// terms of the state and the helpers that FarmApplication supplies.
//
//   app.showAlert("金币不足");
//   app.showDialog("确定卖出吗?", weak(this, &Warehouse::sellAll));
//   app.popUpWin(window, Utils::createGltModal);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/control/IApplication.h"
#include "runtime/core/Geometry.h"
#include "runtime/graphics/Filters.h"

namespace tillora {

class DialogViewManager;
class DisplayObject;
class FarmLand;
class FarmTextureLoader;
class FarmVars;
class LoadFriendsDataWorker;
class LoadingHelper;
class MessageBoxHelper;
class MineAPI;
class MovieClip;
class PlayerData;
class PoolFish;
class SoundHelper;
class StartupData;

// Makes the sheet that dims and blocks what lies under a pop-up: Utils::createNatModal or Utils::createGltModal.
using ModalFactory = std::function<Ref<DisplayObject>()>;
// Gets nullptr when the friends could not be loaded.
using FriendsCallback = Callback<const std::vector<Ref<PlayerData>>*>;

class IFarmApplication : public virtual IApplication {
 public:
  // Begins the way into the game once somebody has signed in, and goes back to the login screen.
  virtual void login(bool isGuestMode = false) = 0;
  virtual void loginOut() = 0;
  void exitGame();
  virtual FarmVars& appData() const = 0;

  // ---- Players. Both are empty until the home data has come, and after logout.

  // Setting the host, or any of the balances, raises "changeHostPlayer".
  virtual const Ref<PlayerData>& hostPlayer() const = 0;
  virtual void setHostPlayer(Ref<PlayerData> player) = 0;
  // The owner of the farm that is shown. Setting it raises "changeCurrentPlayer".
  virtual const Ref<PlayerData>& currentPlayer() const = 0;
  virtual void setCurrentPlayer(Ref<PlayerData> player) = 0;
  bool isHostPlayer() const;
  // The home data of the farm that is shown.
  virtual const Ref<StartupData>& startupData() const = 0;
  virtual void setStartupData(Ref<StartupData> data) = 0;

  // Without a host, as for an answer that comes after logout, these read as 0 and change nothing.
  double hostPlayerMoney() const;
  void setHostPlayerMoney(double money);
  double hostPlayerExp() const;
  void setHostPlayerExp(double exp);
  // Star diamonds, never below 0.
  double hostPlayerCash() const;
  void setHostPlayerCash(double cash);
  double hostCoupon() const;
  void setHostCoupon(double coupon);
  // Adds to all four balances; what is not a number counts as 0.
  void updateHostAccount(double gold = 0, double exp = 0, double cash = 0, double coupon = 0);

  bool isHostGameVipExpire() const;
  bool isHostGameVIP() const;
  bool isHostGameYearVIP() const;
  int hostGameVIPLv() const;
  uint32_t hostGameVIPEndtime() const;
  int hostGameVIPScore() const;

  // The server's clock in seconds. It runs on between synchronisations.
  virtual double serverTime() const = 0;
  // Ignores a time that is not finite, or within a second of the last one given.
  virtual void setServerTime(double seconds) = 0;

  // ---- Messages.

  // A toast; `msg` is markup.
  void showAlert(const std::string& msg, double time = 3000);
  // The one text dialog; dropped while it is open. With `single` it has no Cancel button.
  void showDialog(const std::string& msg, Callback<> okCallFun = {}, bool single = false, Callback<> cancelCallFun = {},
                  const std::string& tip = {});
  // Closes nothing: the text dialog goes through its own buttons.
  void removeDialog();
  // A native dialog. `clickHandler` gets "btnOK", "btnCancel" or "btnClose", or the empty text for the background.
  void showCustomDialog(const Ref<DisplayObject>& dialog, Callback<const std::string&> clickHandler = {},
                        bool modal = true, Callback<> effComplete = {}, double modalAlpha = 0.5,
                        bool clickModalClose = false);
  void removeCustomDialog(const Ref<DisplayObject>& dialog);
  // Asks before star diamonds are spent, unless the question is switched off or the player has waved it away.
  void showZuanUseConfirmDialog(const std::string& msg, Callback<> okFun = {});
  // Says how many star diamonds are missing to `needValue`, and offers the purchase page.
  void showCashBuyPanel(uint32_t needValue, bool showActEnter = true, Callback<> openCallback = {});
  // The same dialog, showing `num` as what is missing.
  void showNoCashDialog(const std::string& num, bool showActEnter = true, Callback<> openCallback = {});

  // ---- Waiting. See LoadingHelper.

  void showLoading(double x = 0, double y = 0, bool lock = false);
  void showLoadingBar(double p, double x = -1, double y = -1, const Ref<Container>& container = {});
  void showLoadingText(const std::string& msg, double size = 32, uint32_t color = 0xFFEC0B, const Filters& filter = {},
                       double px = -1, double py = -1, bool mask = true);
  void hideLoading(std::string_view type = {});
  void showContainerLoading(const Ref<Container>& container, double x, double y, std::optional<Rect> maskRect = {});
  void hideContainerLoading(const Ref<Container>& container);

  // ---- Pop-up windows of either tree. See DialogViewManager.

  void popUpWin(const Ref<DisplayObject>& viewObject, const ModalFactory& modalFactory = {},
                Callback<> onEffComplete = {}, Callback<> modalClickCallback = {}, bool playSound = true,
                double offsetX = 0, double offsetY = 0);
  void popUpWinAt(const Ref<DisplayObject>& viewObject, const ModalFactory& modalFactory = {},
                  Callback<> modalClickCallback = {}, double x = 0, double y = 0);
  // A GPU view is disposed; a native one is only taken out.
  void removePopUpWin(const Ref<DisplayObject>& viewObject, Callback<> onEffComplete = {}, bool playSound = true);
  void clearPopUpModalCnt();

  void registerToolTips(const Ref<DisplayObject>& target, const std::string& tips,
                        const std::string& group = "default");
  void unregisterToolTips(const Ref<DisplayObject>& target);
  void clearGroupToolTips(const std::string& group);

  // ---- Music. Sound effects are played through FarmAssetsManager.

  void setMusic(bool onOff, const std::string& fileName = {});
  void setSound(bool onOff);
  void playMusic(const std::string& fileName);
  // The music last started while music was on.
  const std::string& musicName() const;

  // ---- Resources and storage.

  // In test-server mode, moves an address of the asset host to the test asset host.
  std::string replaceCurlowUrl(const std::string& url) const;
  Ref<FarmTextureLoader> mainTextureLoader() const;
  // The clip whose named children mark where things stand on the farm, in screen pixels.
  virtual Ref<MovieClip> persenter() = 0;
  virtual const Ref<MineAPI>& getMineAPI() const = 0;

  // `validTime` is when the text expires, in seconds since 1970; 0 means never.
  void saveToLocalCache(std::string_view key, const std::string& value, double validTime = 0);
  std::optional<std::string> getValueInLocalCache(std::string_view key) const;

  // ---- The device and the outside world.

  // In the system's browser; or, with mode "_internal", in the game, which on closing runs an activity's function.
  void openURL(const std::string& url, std::string_view mode = "_blank", const std::string& closeCallbackFunId = {},
               const std::string& actId = "1");
  // The empty text when the device has no address.
  std::string isIPAddress() const;
  // A map of the device's facts, such as "MODEL"; null while they are unknown.
  virtual Value getPhoneMsg() = 0;
  // Reports the wish to share. Nothing is shared.
  void parloShare(int shareType, const std::string& imgURL, const std::string& title = {}, const std::string& des = {});
  void recordVexo(bool success, int pid);

  // ---- Shortcuts from one feature to another (see api/). They do nothing while the module is not running.

  // The HUD and the player panel.
  void addActivityIconToMenu(const Ref<DisplayObject>& icon, const std::string& key, int weight, uint32_t vaildtime = 0,
                             Callback<> clickFun = {});
  int getActivityInMenu() const;
  void addActivityIconToOut(const Ref<DisplayObject>& icon, const std::string& key, int weight, int showType,
                            bool autoLayout = true);
  void addIconToLeftManuBar(const Ref<DisplayObject>& icon, Callback<> callback = {}, double weight = 0);
  void removeIconFromLeftMenuBar(const Ref<DisplayObject>& icon);
  void setUIToolsMenuButtonEnabled(bool enabled);
  void calloutApp(const std::string& appName, const std::string& appURI, const std::string& appDownloadURL,
                  const std::string& appID = {}, const std::string& keyValue = {});
  void setPersonViewVisible(bool value);

  // Shops, warehouse and bag. An `itemType` is one of Consts::WAREHUSE_*.
  void showShop(const std::string& type = {}, bool isActEnterShow = true);
  void showCouponShop();
  void showWareHouse();
  void showBag(const Ref<Object>& data, bool autoSelect = true);
  void closeBag();
  void addItemToWarehouse(const std::string& itemType, int itemID, int num);
  void removeItemFromWarehouse(const std::string& itemType, int itemID, int num, int subType = -1);
  void updataWarehouse();
  // Buys star diamonds; 0 means 320.
  void openRechargeLumoCashPlatform(int count, ResultCallback successFun = {}, ErrorCallback errorFun = {});

  // The main scene.
  void upgradeLand();
  void farmItemOpreate(int id, int type, const Ref<Object>& target);
  void scarifyAndScrape(const Ref<Object>& target);
  void lockMainLayer(bool lock);
  void alignMainSceneAt(std::string_view align);
  void doBad();
  void removeStatusInfo(std::string_view type = {});
  void freezeMainScene(bool isfullScreen = false);
  void unfreezeMainScene();
  void moveLand(double moveX, double moveY);
  void operate_speedMatrue(const Ref<FarmLand>& farmland, const Ref<PoolFish>& poolfish, int costCash);
  void resetSelected(std::string_view type = {});
  void showHive(const Value& data = {});

  // Friends. The friend list's module is loaded on demand.
  void showFriendList(bool show, const std::string& mode = "default");
  void getFriendsData(FriendsCallback callback = {});
  void getFriendsStatus(FriendsCallback callback = {});
  void updateFriendData(const Ref<PlayerData>& playerData);
  Ref<PlayerData> nextPlayer();
  Ref<PlayerData> lastPlayer();
  // The callback gets a map of nicknames by uin, or null.
  void getFriendNick(Callback<const Value&> callback, const std::vector<std::string>& ids);

  // The login screen, the wheel (loaded on demand) and the configurable activities.
  void showTopTip(const std::string& msg);
  void showLoginView(bool value);
  void showSkyWheel();
  void showActivityEnter(bool value);
  void actionByEvent(const std::string& evtName, const std::string& callFunId, const std::string& actId = "1");
  void actionRmoveEvent(const std::string& evtName);
  void callActionByAId(const std::string& callFunId, const std::string& actId = "1");

  // ---- Accepted for the sake of scripts, and without effect.

  bool healthyMode() const { return false; }
  void setHealthyMode(bool) {}
  bool isSwitchingScene() const { return false; }
  void playSound(const std::string& /*fileName*/, bool /*keep*/ = false) {}
  void showFloatTxtTip(const std::string& /*tfNameConst*/, double /*size*/, Point /*spt*/, Point /*ept*/,
                       const Value& /*append*/) {}
  void showAdnetAdView(const Rect&) {}
  void hideAdnetAdView() {}

 protected:
  virtual const Ref<MessageBoxHelper>& messageBoxes() const = 0;
  virtual const Ref<LoadingHelper>& loadingIndicators() const = 0;
  virtual const Ref<SoundHelper>& soundPlayer() const = 0;
  virtual const Ref<DialogViewManager>& dialogManager() const = 0;
  virtual const Ref<LoadFriendsDataWorker>& friendsLoader() const = 0;
};

}  // namespace tillora
