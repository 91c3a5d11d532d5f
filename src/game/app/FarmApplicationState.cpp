// What the application keeps for its modules: the players, the server's clock, resources and the device's facts.
#include "game/app/Consts.h"
#include "game/app/FarmApplication.h"
#include "game/app/ORBExtension.h"
#include "game/debug/Debugger.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/Cookies.h"
#include "game/model/PlayerData.h"
#include "game/services/resource/Resource.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

double clientSecond() { return std::floor(loop().now() / 1000); }

// "Tool12" is answered from the packaged art, while "Tool12.texture" is loaded like other
// addresses. A name beginning with "Mine_" counts as an icon whatever follows.
bool namesPackagedIcon(const std::string& url) {
  if (url.starts_with("Mine_")) return true;
  return (url.starts_with("Tool") || url.starts_with("Gem")) && !contains(url, ".texture");
}

// The native description of the device without its spaces; empty when there is none to be had.
std::string readDeviceDescription() {
  try {
    return replaceAll(replaceAll(ORBExtension::getInstance().getDeviceInfo(), " ", ""), "\u3000", "");
  } catch (const std::exception& error) {
    Debugger::log("getDeviceInfo", error.what(), LogType::ERROR);
    return {};
  }
}

void saveGuestBalances(const PlayerData& host) {
  PlayerData& saved = *GuestModeManager::gi().guestData()->user;
  saved.exp = host.exp;
  saved.money = host.money;
  saved.lumocash = host.lumocash;
  GuestModeManager::gi().updateGuestData();
}

}  // namespace

void FarmApplication::unloadModule(std::string_view name) {
  const Value unloaded = name;  // `name` may be the module's own.
  Application::unloadModule(name);
  dispatch(Consts::EVENT_UNLOAD_MODULE, unloaded);
}

void FarmApplication::setHostPlayer(Ref<PlayerData> player) {
  hostPlayer_ = std::move(player);
  // The player is marked before the event goes out, so listeners already see the mark. In guest
  // mode each new host also has its balances written into the guest record. Null is allowed, and
  // is still announced.
  if (hostPlayer_) {
    hostPlayer_->me = true;
    if (GuestModeManager::gi().guestMode()) saveGuestBalances(*hostPlayer_);
  }
  dispatch(Consts::EVENT_CHANGE_HOSTPLAYER, hostPlayer_);
}

void FarmApplication::setCurrentPlayer(Ref<PlayerData> player) {
  currentPlayer_ = std::move(player);
  dispatch(Consts::EVENT_CHANGE_CURRENTPLAYER, currentPlayer_);
}

double FarmApplication::serverTime() const {
  // The answer is 0 until there is a synchronised time or start-up data. From a synchronised time
  // the clock runs on by whole client seconds: 1,000 taken at client second 50 reads 1,030 at
  // second 80.
  if (syncedServerTime_ == 0 && !startupData_) return 0;
  return syncedServerTime_ + (clientSecond() - syncedClientSecond_);
}

void FarmApplication::setServerTime(double seconds) {
  // A time that is not finite is refused, as it would spoil the readings that follow. The
  // comparison is with the last accepted time, not the running clock: after 1,000, a 1,001 is
  // ignored and a 1,030 becomes the new base.
  if (!std::isfinite(seconds) || std::abs(syncedServerTime_ - seconds) <= 1) return;
  Consts::serviceTime = syncedServerTime_ = seconds;
  syncedClientSecond_ = clientSecond();
}

void FarmApplication::loadResource(const std::string& url, ResourceCallback onComplete, bool cacheFile) {
  if (!namesPackagedIcon(url)) {
    // A .texture that is already on hand is asked for by its unchanged name; other addresses pass
    // through replaceCurlowUrl() first.
    const bool isStoredBlob = url.ends_with(".texture") && hasFile(url);
    return Application::loadResource(isStoredBlob ? url : replaceCurlowUrl(url), std::move(onComplete), cacheFile);
  }
  if (!art::has(url)) return;  // A name that no packaged symbol bears gets no answer.
  notify(onComplete, make<Resource>(url, ResourceType::QVF, art::create(url)));
}

void FarmApplication::loadResourceWithVersion(const std::string& url, ResourceCallback onComplete) {
  Application::loadResourceWithVersion(replaceCurlowUrl(url), std::move(onComplete));
}

void FarmApplication::loadResourceWithOutCache(const std::string& url, ResourceCallback onComplete) {
  Application::loadResourceWithOutCache(replaceCurlowUrl(url), std::move(onComplete));
}

Ref<MovieClip> FarmApplication::persenter() {
  // The clip is kept, and its marks are scaled only as it is made; doing so on each call would
  // apply the scale again and again. At 0.5 a mark at 100 moves to 50 and is drawn half as large.
  if (presenter_) return presenter_;
  presenter_ = art::clip("MainScenePresenter");
  const double scale = Consts::GLINT_SCREEN_SCALE;
  for (const auto& mark : presenter_->children()) {
    mark->setPosition(mark->position() * scale);
    mark->setScale(mark->scaleX() * scale, mark->scaleY() * scale);
  }
  return presenter_;
}

Value FarmApplication::getPhoneMsg() {
  // Only a parsed description is kept; a failed reading answers null, and the next call tries
  // again.
  if (phoneMsg_.isMap()) return phoneMsg_;
  const std::string description = readDeviceDescription();
  if (!description.empty()) Debugger::log(description, LogType::SYSTEM);
  if (!contains(description, "MODEL")) return nullptr;

  phoneMsg_ = Value::map();
  for (const std::string& fact : split(description, ",")) {
    // "MODEL:X1" sets MODEL to X1. A fact without a colon is skipped, and of one with two colons
    // only the middle part is kept.
    if (auto parts = split(fact, ":"); parts.size() > 1) phoneMsg_.set(parts[0], parts[1]);
  }
  for (auto key :
       {"MODEL", "MANUFACTURER", "SDK_INT", "VERSION_RELEASE", "BOARD", "RAM_Info", "StorageInfo0", "StorageInfo1"}) {
    Debugger::log(key, phoneMsg_[key], LogType::SYSTEM);
  }
  return phoneMsg_;
}

Value FarmApplication::getAndroidPushParam() const {
  // No stored choice counts as switched on.
  const Value pushOnOff = Cookies::getObject("pushOnOff");
  return Value::map({{"uin", hostPlayer_ ? hostPlayer_->uin : ""},
                     {"svrTime", toText(serverTime() * 1000)},
                     {"pushURL", Consts::AND_PUSH_URL()},
                     {"appver", Consts::VERSION},
                     {"appid", toText(Consts::APP_ID)},
                     {"pushOnOff", pushOnOff.isNone() ? Value(true) : pushOnOff}});
}

}  // namespace tillora
