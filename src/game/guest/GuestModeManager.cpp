/*
 * Keeps a guest's farm on the device and the server, and answers trades, speed-ups and harvests
 * locally. Loading tries the device's save first and asks the server only if that cannot be
 * restored; updating writes the whole farm to both. Local answers are built from the request and
 * the crop configuration without touching the kept farm, so applying one and then calling
 * updateGuestData() is left to the receiver.
 */
#include "game/guest/GuestModeManager.h"

#include "game/configs/DataZH.h"
#include "game/debug/Debugger.h"
#include "game/guest/GuestDevice.h"
#include "game/guest/GuestPlayTime.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/mobile/StageInstance.h"
#include "game/services/server/PlatformRefs.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/GameMathUtil.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/net/Http.h"

namespace tillora {

bool GuestModeManager::guestRealname = false;

namespace {

const ResetEachRun kReset(GuestModeManager::guestRealname);

constexpr double kPatience = 15'000;
constexpr int kRipe = 6, kWithered = 7;

// perRun() is given no constructor arguments, so it holds this wrapper and gi() fills in the
// manager on first use.
struct Instance {
  Ref<GuestModeManager> manager;
};

std::string saveKey() { return guestDeviceId() + "guestLocalData"; }
std::string spentKey() { return guestDeviceId() + "_lumocash"; }

int outputOf(int cropId) {
  const auto crop = DataZH::getCropConfigById(cropId);
  return crop ? crop->params.value("output").toInt() : 0;
}

// The sign of the unit price gives the direction: 3 seeds bought at 10 make money -30, 3 sold at
// 10 make it 30, while num is 3 both times.
Value trade(const Value& form, double unitPrice) {
  return Value::map({{"cId", form["cId"]},
                     {"cName", form["name"]},
                     {"num", form["number"]},
                     {"money", unitPrice * form["number"].toNumber()}});
}

// The price follows from the time the plot still had to grow; the status describes the plot
// afterwards, ripe and with its full output still to be taken.
Value speedUp(const PlantedCrop& land) {
  const auto crop = DataZH::getCropConfigById(land.cId);
  const double secondsLeft = CropConfig::getFarmStatusInfo(land).value_or(FarmStatusInfo()).leftAllTime;
  const Value status = Value::map({{"cId", land.cId},
                                   {"cropStatus", kRipe},
                                   {"leavings", outputOf(land.cId)},
                                   {"harvestTimes", crop ? crop->getHarvestNum() : 0},
                                   {"plantTime", 0}});
  return Value::map({{"pay", GameMathUtil::calcTimeToGems(toInt(secondsLeft), "crop")}, {"status", status}});
}

// The whole output goes into the harvest at once, so leavings drops to 0 and the plot is left
// withered.
Value harvest(const Value& form, const PlantedCrop& land) {
  const Value status = Value::map({{"cId", land.cId},
                                   {"cropStatus", kWithered},
                                   {"harvestTimes", 1},
                                   {"humidity", 1},
                                   {"leavings", 0},
                                   {"oldhumidity", 1},
                                   {"plantTime", form["plantTime"]}});
  return Value::map(
      {{"code", 1}, {"farmlandIndex", form["index"]}, {"harvest", outputOf(land.cId)}, {"status", status}});
}

Value localAnswer(int requestId, const Value& form, const PlantedCrop& land) {
  switch (requestId) {
    case RequestRefs::BUY_SEEDS: return trade(form, -form["price"].toNumber());
    case RequestRefs::SELL_PLANT:
    case RequestRefs::SELL_SEED: return trade(form, form["sale"].toNumber());
    case RequestRefs::SELL_ALL_SEEDS:
    case RequestRefs::SELL_ALL_PLANTS: return Value::map({{"money", form["money"]}});
    case RequestRefs::CMD_OPERATE_MATRUE: return speedUp(land);
    case RequestRefs::CMD_OPERATE_HARVEST: return harvest(form, land);
    // An id without a case gives an empty map, which localRequest() still marks with ecode 0.
    default: return Value::map();
  }
}

}  // namespace

GuestModeManager& GuestModeManager::gi(bool isGuestMode, IFarmApplication* app) {
  Ref<GuestModeManager>& manager = perRun<Instance>().manager;
  if (!manager) manager = make<GuestModeManager>(isGuestMode, app);
  return *manager;
}

std::string GuestModeManager::GUEST_CGI() {
  return "https://" + setting("hosts.second") + "/cgi-bin/cgi_ios_guest_zuan";
}

GuestModeManager::GuestModeManager(bool isGuestMode, IFarmApplication* app)
    : guestMode_(isGuestMode), app_(app), guestData_(make<GuestData>()) {}

void GuestModeManager::updateGuestData(Ref<GuestData> data) {
  // Without `data` the current farm stays, so changes made in place through guestData() are stored
  // as well.
  if (data) guestData_ = std::move(data);
  const std::string json = guestData_->toJson();
  Cookies::setObject(saveKey(), json, 0, /*flushNow=*/true);
  remoteRequest(GUEST_CGI(), {{"act", "upload"}, {"data", base64Encode(json)}});
}

void GuestModeManager::loadGuestData() {
  // A failed restore() leaves the farm as it was while the server is asked. After a good one the
  // event goes out before this method returns, so listeners must be attached beforehand.
  if (guestData_->restore(Cookies::getObject(saveKey()).textOr())) {
    dispatch(UPDATE_GUEST_DATA);
  } else {
    remoteRequest(GUEST_CGI(), {{"act", "load"}}, strong(this, &GuestModeManager::onRemoteSave));
  }
  reportStart();
}

// Only a clear "no save" starts a new farm, since that replaces the server's copy.
void GuestModeManager::onRemoteSave(const std::optional<std::string>& text) {
  const Value answer = parseJson(text.value_or("")).value_or(Value());
  // A transport failure arrives as no text and ends here too, before anything is written, so
  // neither the device's save nor the server's copy is replaced.
  if (!answer.has("ecode")) return dispatch(LOAD_FAILED);
  if (!answer["ecode"].looseEquals(0) || answer["data"].textOr().empty()) {
    updateGuestData(GuestData::newFarm());
    return dispatch(UPDATE_GUEST_DATA);
  }
  const std::string json = base64Decode(answer["data"].toText()).value_or("");
  if (!guestData_->restore(json)) return dispatch(LOAD_FAILED);
  // Stored on the device only, since the server has just sent this very text.
  Cookies::setObject(saveKey(), json);
  dispatch(UPDATE_GUEST_DATA);
  reportStart();
}

void GuestModeManager::reportStart() {
  // Made once and kept, so that later calls share one timer. If the constructor got no
  // application, the stage's must exist by now.
  if (!playTime_) playTime_ = make<GuestPlayTime>(app_ ? *app_ : *StageInstance::app);
  playTime_->reportStart();
}

void GuestModeManager::clear() {
  // No event is dispatched here, so views must be refreshed by the caller.
  setCacheLumoCash(0);
  updateGuestData(GuestData::newFarm());
}

void GuestModeManager::localRequest(int requestId, ResultCallback onComplete, const RequestParams& form,
                                    const PlantedCrop& land) {
  RequestResultEvent answer(localAnswer(requestId, form, land).set("ecode", 0));
  answer.requestId = requestId;
  answer.postParam = form;
  notify(std::move(onComplete), answer);
}

void GuestModeManager::remoteRequest(const std::string& url, const RequestParams& form, RemoteCallback callback,
                                     const std::string& method) {
  // A form that is no map is replaced by an empty one, so that the device id and platform can be
  // added to any request.
  const Value fields = form.isMap() ? Value(form) : Value::map();
  fields.set("deviceId", guestDeviceId()).set("platform", PlatformRefs::IOS);

  HttpRequest request{.url = url, .method = method, .idleTimeout = kPatience};
  if (method == "GET") {
    request.url = RequestRefs::appendGetParams(url, fields);
  } else {
    request.body = encodeForm(fields);
  }
  fetch(std::move(request), {.onDone = [callback](const HttpResponse& response) {
          // The body of a failed response is dropped, so the callback sees nothing instead of an
          // error page.
          notify(callback, response.ok() ? std::optional(response.body) : std::nullopt);
        }});
}

// Reads from the same place that setCacheLumoCash() writes to, the keychain on mobile and the
// cookies elsewhere. A store that throws counts as nothing spent.
int GuestModeManager::cacheLumoCash() const {
  try {
    if (!MobileSystemUtil::isMobile()) return Cookies::getObject(spentKey()).toInt();
    return Value(ORBExtension::getInstance().getKeychain(spentKey())).toInt();
  } catch (const std::exception&) {
    return 0;
  }
}

void GuestModeManager::setCacheLumoCash(int spent) {
  try {
    if (MobileSystemUtil::isMobile()) {
      ORBExtension::getInstance().saveKeychain(spentKey(), toText(spent));
    } else {
      Cookies::setObject(spentKey(), spent);
    }
  } catch (const std::exception& error) {
    Debugger::log("cacheLumoCash", error.what(), LogType::ERROR);
  }
}

}  // namespace tillora
