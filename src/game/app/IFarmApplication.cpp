// The application's services. Its shortcuts between features are in Shortcuts.cpp, and its two dialogs about star
// diamonds in CashDialogs.cpp.
#include "game/app/IFarmApplication.h"

#include "game/app/Consts.h"
#include "game/app/ORBExtension.h"
#include "game/debug/Debugger.h"
#include "game/managers/DialogViewManager.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/CustomWebView.h"
#include "game/mobile/LoadingHelper.h"
#include "game/mobile/MessageBoxHelper.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/mobile/SoundHelper.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/ToolTips.h"
#include "game/services/texture/FarmTextureLoader.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

// What a tunnel gives in place of a hardware address.
constexpr std::string_view kTunnelAddress = "00-00-00-00-00-00-00-E0";

// Reads one member of the host's record through a member pointer, so that each getter below names
// only its field. Without a host it gives 0 in the field's own type, which lets the getters run
// before the home data and after logout.
template <class Field>
Field hostField(const IFarmApplication& app, Field PlayerData::*field) {
  return app.hostPlayer() ? (*app.hostPlayer()).*field : 0;
}

// Changes the balance in the host's record and then sets that same record as host again. The
// second step looks idle but is what raises "changeHostPlayer"; writing the field alone would
// leave listeners with the old amount.
void setBalance(IFarmApplication& app, double PlayerData::*balance, double amount) {
  if (!app.hostPlayer()) return;
  (*app.hostPlayer()).*balance = amount;
  app.setHostPlayer(app.hostPlayer());
}

// One NaN added to a balance would make it NaN, and every later sum as well.
double zeroIfNaN(double number) { return std::isnan(number) ? 0 : number; }

// Skips links that are down, have no hardware address or carry the tunnel's, and takes the first
// one left. That link settles the answer: if it has no addresses, the result is empty and later
// links are not tried.
std::string firstRealAddress() {
  for (const NetworkInterface& link : device().networkInterfaces()) {
    if (!link.active || link.hardwareAddress.empty() || link.hardwareAddress == kTunnelAddress) continue;
    return link.addresses.empty() ? "" : link.addresses.front();
  }
  return {};
}

}  // namespace

void IFarmApplication::exitGame() { device().exit(); }

// ---- Players.

bool IFarmApplication::isHostPlayer() const {
  // Compares uin and not the pointers, so two separate records of one player count as the same.
  // False while either is empty.
  return hostPlayer() && currentPlayer() && hostPlayer()->uin == currentPlayer()->uin;
}

double IFarmApplication::hostPlayerMoney() const { return hostField(*this, &PlayerData::money); }
double IFarmApplication::hostPlayerExp() const { return hostField(*this, &PlayerData::exp); }
double IFarmApplication::hostPlayerCash() const { return hostField(*this, &PlayerData::lumocash); }
double IFarmApplication::hostCoupon() const { return hostField(*this, &PlayerData::coupon); }

void IFarmApplication::setHostPlayerMoney(double money) { setBalance(*this, &PlayerData::money, money); }
void IFarmApplication::setHostPlayerExp(double exp) { setBalance(*this, &PlayerData::exp, exp); }
// Clamps before storing: 30 less 50 comes to -20 and is stored as 0. With 0.0 as the first
// argument, std::max also turns NaN into 0, since no comparison with NaN holds.
void IFarmApplication::setHostPlayerCash(double cash) { setBalance(*this, &PlayerData::lumocash, std::max(0.0, cash)); }
void IFarmApplication::setHostCoupon(double coupon) { setBalance(*this, &PlayerData::coupon, coupon); }

// Takes differences, not new totals, so a negative amount spends. Each setter announces its own
// change, even for a difference of 0, so with a host one call raises "changeHostPlayer" four
// times, and a listener can see the new gold beside the old exp.
void IFarmApplication::updateHostAccount(double gold, double exp, double cash, double coupon) {
  setHostPlayerMoney(hostPlayerMoney() + zeroIfNaN(gold));
  setHostPlayerExp(hostPlayerExp() + zeroIfNaN(exp));
  setHostPlayerCash(hostPlayerCash() + zeroIfNaN(cash));
  setHostCoupon(hostCoupon() + zeroIfNaN(coupon));
}

// The clock is cut to whole seconds and the end second itself still counts: with an end of 1000, a
// time of 1000.9 becomes 1000 and has not expired, while 1001 has. Without a host the end reads as
// 0, which a clock at 1 or more has passed.
bool IFarmApplication::isHostGameVipExpire() const {
  return hostField(*this, &PlayerData::gamevip_endts) < std::trunc(serverTime());
}

bool IFarmApplication::isHostGameVIP() const { return hostGameVIPLv() > 0 && !isHostGameVipExpire(); }
// isHostGameVIP must come first: without a host the level reads as 0 and the test fails, which
// guards the direct use of hostPlayer() after it.
bool IFarmApplication::isHostGameYearVIP() const { return isHostGameVIP() && hostPlayer()->gamevip_y > 0; }
int IFarmApplication::hostGameVIPLv() const { return hostField(*this, &PlayerData::gamevipLv); }
uint32_t IFarmApplication::hostGameVIPEndtime() const { return toUint(hostField(*this, &PlayerData::gamevip_endts)); }
int IFarmApplication::hostGameVIPScore() const { return hostField(*this, &PlayerData::gamevip_score); }

// ---- Messages and waiting.

void IFarmApplication::showAlert(const std::string& msg, double time) { messageBoxes()->showAlert(msg, time); }

void IFarmApplication::showDialog(const std::string& msg, Callback<> okCallFun, bool single, Callback<> cancelCallFun,
                                  const std::string& tip) {
  messageBoxes()->showDialog(msg, std::move(okCallFun), single, std::move(cancelCallFun), tip);
}

void IFarmApplication::removeDialog() { messageBoxes()->removeDialog(); }

void IFarmApplication::showCustomDialog(const Ref<DisplayObject>& dialog, Callback<const std::string&> clickHandler,
                                        bool modal, Callback<> effComplete, double modalAlpha, bool clickModalClose) {
  messageBoxes()->showCustomDialog(dialog, std::move(clickHandler), modal, std::move(effComplete), modalAlpha,
                                   clickModalClose);
}

void IFarmApplication::removeCustomDialog(const Ref<DisplayObject>& dialog) {
  messageBoxes()->removeCustomDialog(dialog);
}

void IFarmApplication::showLoading(double x, double y, bool lock) { loadingIndicators()->showLoading(x, y, lock); }

void IFarmApplication::showLoadingBar(double p, double x, double y, const Ref<Container>& container) {
  loadingIndicators()->showLoadingBar(p, x, y, container);
}

void IFarmApplication::showLoadingText(const std::string& msg, double size, uint32_t color, const Filters& filter,
                                       double px, double py, bool mask) {
  loadingIndicators()->showLoadingText(msg, size, color, filter, px, py, mask);
}

void IFarmApplication::hideLoading(std::string_view type) { loadingIndicators()->hideLoading(type); }

void IFarmApplication::showContainerLoading(const Ref<Container>& container, double x, double y,
                                            std::optional<Rect> maskRect) {
  loadingIndicators()->showContainerLoading(container, x, y, maskRect);
}

void IFarmApplication::hideContainerLoading(const Ref<Container>& container) {
  loadingIndicators()->hideContainerLoading(container);
}

// ---- Pop-up windows and tooltips.

void IFarmApplication::popUpWin(const Ref<DisplayObject>& viewObject, const ModalFactory& modalFactory,
                                Callback<> onEffComplete, Callback<> modalClickCallback, bool playSound, double offsetX,
                                double offsetY) {
  dialogManager()->popUpWin(viewObject, modalFactory, std::move(onEffComplete), std::move(modalClickCallback),
                            playSound, offsetX, offsetY);
}

void IFarmApplication::popUpWinAt(const Ref<DisplayObject>& viewObject, const ModalFactory& modalFactory,
                                  Callback<> modalClickCallback, double x, double y) {
  dialogManager()->popUpWinAt(viewObject, modalFactory, std::move(modalClickCallback), x, y);
}

void IFarmApplication::removePopUpWin(const Ref<DisplayObject>& viewObject, Callback<> onEffComplete, bool playSound) {
  dialogManager()->removePopUpWin(viewObject, std::move(onEffComplete), playSound);
}

void IFarmApplication::clearPopUpModalCnt() { dialogManager()->clearModalCnt(); }

void IFarmApplication::registerToolTips(const Ref<DisplayObject>& target, const std::string& tips,
                                        const std::string& group) {
  ToolTips::instance().registerTarget(target, tips, group);
}

void IFarmApplication::unregisterToolTips(const Ref<DisplayObject>& target) { ToolTips::instance().unregister(target); }

void IFarmApplication::clearGroupToolTips(const std::string& group) { ToolTips::instance().clearGroup(group); }

// ---- Music.

void IFarmApplication::setMusic(bool onOff, const std::string& fileName) { soundPlayer()->setMusic(onOff, fileName); }
void IFarmApplication::setSound(bool onOff) { soundPlayer()->setSound(onOff); }
void IFarmApplication::playMusic(const std::string& fileName) { soundPlayer()->startPlayMusic(fileName); }
const std::string& IFarmApplication::musicName() const { return soundPlayer()->musicName(); }

// ---- Resources and storage.

std::string IFarmApplication::replaceCurlowUrl(const std::string& url) const {
  if (!Consts::DEBUG_SERVER) return url;
  const std::string host = setting("hosts.asset");
  // The closing slash is part of the match, so a longer host name that merely begins with the
  // asset host's is left alone. With asset host A and test host T, "/i/x.png" on A moves to T over
  // https, while "/i/x.texture" stays on A but goes over http.
  for (const std::string& origin : {"http://" + host + "/", "https://" + host + "/"}) {
    if (!url.starts_with(origin)) continue;
    // The test host has no texture blobs.
    const std::string target = url.ends_with(".texture") ? "http://" + host : "https://" + setting("hosts.test_asset");
    return target + "/" + url.substr(origin.size());
  }
  return url;
}

Ref<FarmTextureLoader> IFarmApplication::mainTextureLoader() const { return textureLoader().as<FarmTextureLoader>(); }

void IFarmApplication::saveToLocalCache(std::string_view key, const std::string& value, double validTime) {
  // Seconds become milliseconds here; 0 stays 0 and so keeps its meaning of no expiry.
  Cookies::setObject(key, value, validTime * 1000);
}

std::optional<std::string> IFarmApplication::getValueInLocalCache(std::string_view key) const {
  const Value stored = Cookies::getObject(key);
  // A value of another type under this key reads as absent, so callers get text or nothing.
  return stored.isText() ? std::optional(stored.toText()) : std::nullopt;
}

// ---- The device and the outside world.

void IFarmApplication::openURL(const std::string& url, std::string_view mode, const std::string& closeCallbackFunId,
                               const std::string& actId) {
  // Only the exact mode "_internal" stays in the game. On the way to the system's browser,
  // closeCallbackFunId and actId are ignored.
  if (mode != "_internal") {
    device().openUrl(url);
    return;
  }
  // Captures copies of both ids, because the referenced texts may be gone by the time the player
  // closes the page. With the default, empty closeCallbackFunId, closing runs nothing.
  auto onClose = [this, closeCallbackFunId, actId] {
    if (!closeCallbackFunId.empty()) callActionByAId(closeCallbackFunId, actId);
  };
  CustomWebView::show(url, &stage(), art::create("DefaultCloseButton"), weak(this, onClose));
}

// Gives the address itself, not a yes or no. On iOS the native extension is asked, which needs
// ORBExtension::init to have found its context; other mobile systems go through the network
// interfaces. The result is logged even when it is empty.
std::string IFarmApplication::isIPAddress() const {
  if (!MobileSystemUtil::isMobile()) return {};
  std::string address = MobileSystemUtil::isIOS() ? ORBExtension::getInstance().getAddressIp() : firstRealAddress();
  Debugger::log(address, LogType::SYSTEM);
  return address;
}

void IFarmApplication::parloShare(int shareType, const std::string&, const std::string&, const std::string&) {
  // The pid is chosen once and given to both calls, so that the start and the event fall under the
  // same number.
  const int pid = MobileSystemUtil::isIOS() ? EventRecorder::IOS_PARLO_SHARE : EventRecorder::AND_PARLO_SHARE;
  EventRecorder::startARequest(pid);
  EventRecorder::recordParloShareEvent(pid, shareType);
}

void IFarmApplication::recordVexo(bool success, int pid) {
  if (success) {
    EventRecorder::recordSueecssEvent(pid);
  } else {
    EventRecorder::recordErrorEvent(pid, 0, 0);
  }
}

}  // namespace tillora
