// The farmland model's work on the host's own plots: planting, digging, fertilising and speeding up.
#include "game/app/IFarmApplication.h"
#include "game/configs/DataZH.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/LoginData.h"
#include "game/modules/mainscene/farmland/FarmLandModel.h"
#include "game/services/server/RequestRefs.h"
#include "game/services/texture/FarmAssetsManager.h"

namespace tillora {
namespace {

constexpr char kAlreadySownText[] = "该土地已经播种过了哦！";
constexpr char kNoAnswerText[] = "数据通讯失败";
constexpr int kGuestPlantExp = 2;
constexpr int kGuestDigExp = 3;
// The value of "type" that asks for a crop to be sped up. The same request with another type buys
// dog food, see sendDogFood.
constexpr int kCropSpeedUp = 1;
constexpr int kEcodeSystemBusy = -10000;

// A crop without a configuration counts as an ordinary seed.
const char* seedShelf(int cropId) {
  const auto crop = DataZH::getCropConfigById(cropId);
  return crop && crop->isCouponSeed() ? Consts::WAREHUSE_COUPON_CROP_SEED : Consts::WAREHUSE_CROP_SEED;
}

std::string speedUpRefusalText(const Value& answer) {
  if (answer["ecode"].toInt() == kEcodeSystemBusy) return "系统繁忙请稍后再试.";
  return answer["direction"].textOr("您的星钻余额不足哦！");
}

}  // namespace

// Sows a plot. The checks here need no server; a host then sends the order, while a guest gets an
// answer made up on the spot. Both end in onPlanted, so the plot, the warehouse and the account
// are updated in one place.
void FarmLandModel::operate_plant(int index, int cropID) {
  // Remembered for onNetError, which clears the loading mark of this plot.
  lastPlot_ = index;
  const auto land = getLandDataAt(index);
  // The busy mark stops a host from sending a second order for a plot before the first is
  // answered. Guests are let through.
  if (!land || (isBusy(index) && !isGuest()) || cropID <= 0) return app_.dispatch(Consts::EVENT_OPREATE_ERROR);
  if (!land->isEmpty()) {
    // This refusal goes out on a short timer, so its listeners hear it after the error event
    // dispatched below.
    refuseSoon(index, kAlreadySownText);
    return app_.dispatch(Consts::EVENT_OPREATE_ERROR);
  }

  const Order order = plotOrder(RequestRefs::CMD_OPERATE_PLANT, {index});
  // The form is a handle to shared contents, which is why it can be filled in although the order
  // is const.
  order.form.set("cId", cropID);
  setLandLoading(true, index, LandAnimEnum::PLANT);
  FarmAssetsManager::playSound(Consts::SOUND_DIG);
  if (!isGuest()) return send(order, &FarmLandModel::onPlanted);
  // Passing through deliver clears the loading mark just as a server's answer would. With crop 5
  // the answer holds code 1, cId 5 and 2 points of experience.
  deliver(order, &FarmLandModel::onPlanted, Value::map({{"code", 1}, {"cId", cropID}, {"exp", kGuestPlantExp}}));
}

void FarmLandModel::onPlanted(const Order& order, const Value& answer) {
  const int index = shownIndex(order);
  if (answer.isNone()) {
    app_.showAlert("播种失败啦!");
    return app_.dispatch(Consts::EVENT_OPREATE_ERROR);
  }
  if (answer["code"].toInt() != 1) return onPlantRefused(index, reasonOf(answer));

  const int cropId = answer["cId"].toInt();
  // The player may have gone to another farm since the order was sent. The plot is then left
  // alone, but the seed is still taken from the warehouse and the account still credited.
  if (const auto land = getLandDataAt(index)) {
    land->cId = cropId;
    land->step = FarmLand::STEP_SOWN;
    land->plantTime = std::floor(app_.serverTime());
    land->harvestTimes = 0;
    landChanged(index);
    dispatch(EVENT_LAND_PLANT, index);
  }
  reportComplete(index, "plant");
  app_.removeItemFromWarehouse(seedShelf(cropId), cropId, 1);
  // The limit is announced once per run of answers without experience. For answers of 2, 0, 0, 2
  // and 0 the event goes out at the second and the fifth.
  if (answer["exp"].toInt() > 0) {
    plantExpLimitSeen_ = false;
  } else if (answer["exp"].looseEquals(0) && !std::exchange(plantExpLimitSeen_, true)) {
    dispatch(EVENT_MAX_PLATNT_EXP, nullptr);
  }
  credit(index, answer);
}

void FarmLandModel::onPlantRefused(int index, Value msg) {
  // The server refuses the spot although the plot looked empty here, so the local record is out of
  // date. The player gets the clearer text and the plot is loaded again.
  if (msg == Value("不可以种在这里哦！")) {
    msg = kAlreadySownText;
    if (index >= 0) {
      reloadAllLands(index);
      dispatch(EVENT_LAND_PLANT, index);
    }
  }
  refuse(index, msg);
  app_.dispatch(Consts::EVENT_OPREATE_ERROR);
}

void FarmLandModel::operate_scarify(int index) {
  const auto land = getLandDataAt(index);
  if (land && isGuest()) {
    // The credit comes before emptyPlot, because clearing the crop would wipe out the state that
    // this test reads. Only a withered crop earns a guest experience.
    if (land->cropStatus == FarmLand::STEP_WITHERED) credit(index, Value::map({{"exp", kGuestDigExp}}));
    emptyPlot(index);
    return reportComplete(index, "scarify");
  }

  lastPlot_ = index;
  // A pass through canHandler also proves that land is not null, which the form below relies on.
  if (!canHandler(index) || !app_.isHostPlayer()) return;
  const Order order = plotOrder(RequestRefs::CMD_OPERATE_SCARIFY, {index});
  order.form.set("cropStatus", land->step);
  setLandLoading(true, index, LandAnimEnum::DIG);
  send(order, &FarmLandModel::onDug);
}

void FarmLandModel::onDug(const Order& order, const Value& answer) {
  // Nothing to undo here: deliver has already taken the loading mark off the plot.
  if (answer.isNone()) return;
  const int index = shownIndex(order);
  if (answer["code"].toInt() != 1) {
    // The server's text is passed on for code 0 only; other refusals go out with an empty message.
    const Value msg = answer["code"].looseEquals(0) ? answer["direction"] : "";
    // The plot was dug earlier and the model did not know, so it catches up before reporting the
    // refusal.
    if (msg == Value("已经锄过这块地了哟！")) emptyPlot(index);
    return refuse(index, msg);
  }

  emptyPlot(index);
  if (const Value found = answer["randsend"]; !found.isNone()) {
    dispatch(EVENT_DIG_OUT_ITEMS, Value::map({{"cropID", found["id"].toInt()}}));
  }
  credit(index, answer);
  reportComplete(index, "scarify");
  FarmAssetsManager::playSound(Consts::SOUND_DIG);
}

// Does nothing for an index without a plot, so answers for a farm no longer shown can be passed
// in.
void FarmLandModel::emptyPlot(int index) {
  if (const auto land = getLandDataAt(index)) {
    land->clearCrop();
    landChanged(index);
  }
}

void FarmLandModel::operate_fertilize(int index, int tid) {
  lastPlot_ = index;
  if (!canHandler(index) || !app_.isHostPlayer() || tid <= 0) return reportError(index, nullptr, TYPE_FERTILIZE);
  // Needs the canHandler check above, which guarantees a plot at this index.
  const FarmLand& land = *lands_[index];
  if (land.isRipe() || land.step == FarmLand::STEP_OVER) {
    return reportError(index, "谢谢主人,我已经可以收获了", TYPE_FERTILIZE);
  }
  if (land.step == FarmLand::STEP_WITHERED) return refuseFertilizer(index, "我已经枯萎了,不用再施肥啦。");
  // One ordinary fertiliser is allowed per growth step, as checkCropGrowState clears the flag when
  // the step changes. Tools numbered from ORGANIC_FERTILIZER_BEGIN_ID upwards may still be used on
  // a fertilised crop.
  if (land.fertilize && tid < ORGANIC_FERTILIZER_BEGIN_ID) return refuseFertilizer(index, "谢谢主人,我已经很饱了");

  setLandLoading(true, index, LandAnimEnum::FERTILIZE);
  FarmAssetsManager::playSound(Consts::SOUND_FERT);
  const Order order = plotOrder(RequestRefs::CMD_OPERATE_FERTILIZE, {index});
  order.form.set("tId", tid).set("type", TYPE_FERTILIZE);
  send(order, &FarmLandModel::onFertilized);
}

void FarmLandModel::onFertilized(const Order& order, const Value& answer) {
  const int index = shownIndex(order);
  if (answer.isNone()) return refuseFertilizer(index, kNoAnswerText);
  if (!isAccepted(answer)) return refuseFertilizer(index, reasonOf(answer));

  applyBoost(index, answer["status"]);
  credit(index, answer);
  FarmAssetsManager::playSound(Consts::SOUND_BUSINESS);
  // The tool's id comes from the order's own form, so the tool taken away is the one that was
  // asked for.
  app_.removeItemFromWarehouse(Consts::WAREHUSE_TOOLS, order.form["tId"].toInt(), 1, Consts::ITEM_TYPE_TOOL);
  app_.dispatch(Consts::WAREHUSE_TOOLS, getLandDataAt(index));
  reportComplete(index, TYPE_FERTILIZE);
}

void FarmLandModel::refuseFertilizer(int index, const Value& msg) {
  refuse(index, msg, TYPE_FERTILIZE);
  FarmAssetsManager::playSound(Consts::SOUND_NOT_DO);
}

void FarmLandModel::operate_speedMatrue(int index) {
  lastPlot_ = index;
  if (!canHandler(index) || !app_.isHostPlayer()) return reportError(index, nullptr, TYPE_SPEED);
  const Order order = plotOrder(RequestRefs::CMD_OPERATE_MATRUE, {index});
  order.form.set("type", kCropSpeedUp);
  setLandLoading(true, index, LandAnimEnum::FERTILIZE);
  // A guest's order is answered by the guest manager but handled by the same method as a host's.
  if (isGuest()) return askGuestManager(order, &FarmLandModel::onSpedUp);
  send(order, &FarmLandModel::onSpedUp);
}

void FarmLandModel::onSpedUp(const Order& order, const Value& answer) {
  const int index = shownIndex(order);
  if (!answer["ecode"].looseEquals(0)) {
    FarmAssetsManager::playSound(Consts::SOUND_NOT_DO);
    // An empty answer has to be told apart before its fields are read for a refusal text.
    if (answer.isNone()) return reportError(index, kNoAnswerText, TYPE_SPEED);
    app_.showAlert(speedUpRefusalText(answer));
    // The alert has already told the player why, so the event carries no message and just ends the
    // operation.
    return reportError(index, {}, TYPE_SPEED);
  }

  applyBoost(index, answer["status"]);
  app_.dispatch(Consts::EVENT_OPREATE_COMPLETE,
                Value::map({{"target", "crop"}, {"type", TYPE_SPEED}, {"index", index}}));
  const int pay = answer["pay"].toInt();
  // The price comes from the answer. With 100 in cash and a pay of 5 the host is left with 95, and
  // for a guest the cached sum grows by the same 5.
  app_.setHostPlayerCash(app_.hostPlayerCash() - pay);
  if (isGuest()) GuestModeManager::gi().setCacheLumoCash(GuestModeManager::gi().cacheLumoCash() + pay);
  app_.dispatch(Consts::EVENT_CHANGE_HOSTPLAYER);
  FarmAssetsManager::playSound(Consts::SOUND_BUSINESS);
}

// The status overwrites the plot's record, and the "fertilize" flag tells listeners what kind of
// change it was. Fertilising and speeding up both end here.
void FarmLandModel::applyBoost(int index, const Value& status) {
  if (const auto land = getLandDataAt(index)) {
    land->copyFrom(status);
    landChanged(index, "fertilize");
  }
}

}  // namespace tillora
