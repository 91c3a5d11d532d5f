/*
 * Keeps the hive's record in step with the server and works out how far the present phase has run.
 * Requests go through send(), which tells failure from success and on success runs the request's
 * own step before the caller's callback. Those steps edit the record, charge the account or raise
 * an event on the application. The timing methods measure against waitTime, which evaluatePhase()
 * has to set first; until then it is 0, and any elapsed time counts as over.
 */
#include "game/modules/mainscene/farmland/hive/HiveModel.h"

#include <fmt/core.h>
#include <algorithm>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/configs/GameVIPConfig.h"
#include "game/configs/HiveConfig.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/modules/mainscene/farmland/hive/HiveConsts.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/TimeUtils.h"
#include "game/utils/Utils.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

constexpr int kTimeout = 15000;
constexpr int kExplainedRefusal = -104;
// A rental month counts as 31 days, 2,678,400 seconds, whatever the calendar says.
constexpr double kSecondsPerMonth = 31 * 24 * 3600;

HiveModel::Offers readOffers(const Xml& section) {
  HiveModel::Offers offers;
  for (const Xml& item : section.children("item")) {
    offers[item.value("id").toInt()] = {.title = item.attribute("title"),
                                        .oldPrice = item.value("old_price").toInt(),
                                        .newPrice = item.value("new_price").toInt(),
                                        .num = item.value("num").toInt(),
                                        .tag = item.attribute("tag")};
  }
  return offers;
}

// The amounts are unsigned, so a plain difference could wrap round: 100 less 130 gives 0 here.
uint32_t minusOrZero(uint32_t amount, uint32_t taken) { return amount - std::min(amount, taken); }

}  // namespace

HiveModel::HiveModel(IFarmApplication& app) : app_(app) {
  const Xml config = Addon::xml().child("hiveCfg");
  honeySellPrice = config.child("honey").value("sell_price").toInt();
  pollenCfg = readOffers(config.child("pollen"));
  helperCfg = readOffers(config.child("helper"));
  for (int i = 0; i < kMostBees; ++i) beePos[i] = Utils::getUIPersenter()->child("bee" + toText(i + 1)).position();
}

// ---- Timing.

std::optional<bool> HiveModel::evaluatePhase() {
  const bool working = hiveVO.status == HiveConsts::BEE_WORK;
  if (!working && hiveVO.status != HiveConsts::BEE_REST) return std::nullopt;
  const auto level = HiveConfig::getHiveCfgByLevel(hiveVO.level);
  if (!level) {
    trace(fmt::format("hive: level {} is not configured", hiveVO.level));
    return std::nullopt;
  }
  // Only rest is shortened, and not below zero: a resttime of 3600 with a reduction of 600 leaves
  // 3000. The early returns above leave waitTime as it was.
  waitTime = working ? level->worktime : minusOrZero(level->resttime, restReduction());
  return isPhaseOver();
}

uint32_t HiveModel::restReduction() const {
  if (!app_.hostPlayer() || !app_.isHostGameVIP()) return 0;
  const auto vip = GameVIPConfig::getVipCfgVO(app_.hostPlayer()->gamevipLv);
  return vip ? std::max(vip->beerest, 0) : 0;
}

uint32_t HiveModel::costTime() const {
  // With a stamp of 0 no phase has begun, and a stamp ahead of the server's clock counts as no
  // time passed.
  return hiveVO.stamp == 0 ? 0 : toUint(std::max(app_.serverTime() - hiveVO.stamp, 0.0));
}

// At exactly waitTime this is 0 while isPhaseOver() is still false, because that asks for more
// than waitTime.
uint32_t HiveModel::remainTime() const { return minusOrZero(waitTime, costTime()); }

std::string HiveModel::remainTimeStr() const { return TimeUtils::formatTimeByHour(remainTime()); }

// With 300 seconds gone of 200 this gives 1.5; a waitTime of 0 gives 1 instead of a division by
// zero.
double HiveModel::remainProgress() const { return waitTime == 0 ? 1 : static_cast<double>(costTime()) / waitTime; }

// ---- Requests.

void HiveModel::send(int requestId, const RequestParams& form, const std::string& failureText, Done callback,
                     Callback<const Value&> onSuccess) {
  auto failed = [this, failureText, callback] {
    if (!failureText.empty()) app_.showAlert(failureText);
    notify(callback, false);
  };
  auto answered = [=, this](const RequestResultEvent& answer) {
    // Tested before the general failure, which would show failureText and call back; this path
    // shows the server's `direction` and returns without the callback.
    if (requestId == RequestRefs::CMD_HIVE_UPGRADE && answer.ecode() == kExplainedRefusal) {
      return app_.showAlert(answer["direction"].textOr(failureText));
    }
    if (!answer.data.isMap() || !answer.ok()) return failed();
    // The record is changed first, so the callback already sees the new state.
    onSuccess(answer.data);
    notify(callback, true);
  };
  app_.request(requestId, {}, form, strong(this, answered), strong(this, failed),
               {.timeout = kTimeout, .isShowLoading = true});
}

void HiveModel::requestIndex(Done callback) {
  if (!app_.hostPlayer()) return notify(callback, false);
  send(RequestRefs::CMD_HIVE_INDEX, {{"ownerId", app_.hostPlayer()->uId}}, "", callback, [this](const Value& answer) {
    // The whole record is replaced, even while another farm is shown. The home data then belongs
    // to that farm, so the copy below is made at home only.
    hiveVO = HiveVO::parse(answer);
    const Ref<StartupData>& home = app_.startupData();
    if (!home || !app_.isHostPlayer()) return;
    home->hiveHelperVaild = hiveVO.helperVaildTime;
    home->hive_worktime = hiveVO.helperWorktime;
    home->hive_status = hiveVO.status;
    home->hive_level = hiveVO.level;
    home->hive_stamp = hiveVO.stamp;
  });
}

void HiveModel::requestToWork(Done callback) {
  send(RequestRefs::CMD_HIVE_WORK, {}, "放蜂失败，请重试!", callback,
       [this](const Value& answer) { changePhase(HiveConsts::BEE_REST, HiveConsts::BEE_WORK, answer); });
}

void HiveModel::requestHarvest(Done callback) {
  send(RequestRefs::CMD_HIVE_HARVEST, {}, "收取失败，请重试!", callback,
       [this](const Value& answer) { changePhase(HiveConsts::BEE_WORK, HiveConsts::BEE_REST, answer); });
}

void HiveModel::changePhase(uint32_t from, uint32_t to, const Value& answer) {
  // The status moves on only from the expected phase, but the stamp is taken from the answer
  // either way, so the timing restarts in both cases.
  if (hiveVO.status == from) hiveVO.status = to;
  hiveVO.stamp = answer["stamp"].toUint();
}

void HiveModel::requestFeed(Done callback, bool useMoney) {
  const RequestParams form = useMoney ? RequestParams() : RequestParams{{"free", 1}};
  send(RequestRefs::CMD_HIVE_RESTEND, form, "喂食失败, 请重试!", callback, [this, useMoney](const Value&) {
    app_.showAlert("喂食成功, 可以立即开工啦！");
    if (useMoney) app_.updateHostAccount(-hiveVO.getFeedsMoneyNeed());
    app_.dispatch(Consts::EVENT_UPDATE_HIVE);
  });
}

void HiveModel::requestUpgrade(Done callback, double coupon) {
  send(RequestRefs::CMD_HIVE_UPGRADE, {}, "升级失败，请重试!", callback, [this, coupon](const Value&) {
    app_.updateHostAccount(0, 0, 0, coupon);
    app_.showAlert("我们的家又迎来了新成员,我们的目标是 - 称霸昆虫界!");
    app_.dispatch(Consts::EVENT_UPDATE_HIVE);
  });
}

void HiveModel::requestSet(Done callback, int status, int type) {
  send(RequestRefs::CMD_HIVE_SET, {{"status", status}, {"type", type}}, "设置蜂巢助手失败，请重试 ! ", callback,
       [this](const Value& answer) {
         if (const double gold = answer["useMoney"].toNumber(); gold > 0) app_.updateHostAccount(-gold);
         app_.dispatch(Consts::EVENT_UPDATE_HIVE);
       });
}

void HiveModel::requestBuy(Done callback, int type, int num, int price) {
  send(RequestRefs::CMD_HIVE_BUY, {{"type", type}, {"num", num}}, "购买失败, 请重试!", callback,
       [=, this](const Value&) {
         app_.updateHostAccount(0, 0, -price);
         if (type == kPollen) app_.showAlert(fmt::format("成功购买{}个花粉!", num));
         if (type == kHelperMonths) extendRental(num);
         app_.dispatch(Consts::EVENT_UPDATE_HIVE);
       });
}

// A rental that has ended, or never began, starts now.
void HiveModel::extendRental(int months) {
  // A running rental grows from its end: one ending at 1,000,000, with the clock at 900,000, goes
  // to 3,678,400 for one month. Had it ended at 500,000, the result would be 3,578,400.
  hiveVO.helperVaildTime =
      toUint(std::max<double>(hiveVO.helperVaildTime, app_.serverTime()) + months * kSecondsPerMonth);
  // The scene decides from this copy whether the helper stands there, so it must change before
  // requestBuy() raises its event.
  if (app_.startupData() && app_.isHostPlayer()) app_.startupData()->hiveHelperVaild = hiveVO.helperVaildTime;
  const bool vip = app_.hostPlayer() && app_.hostPlayer()->m_vip_s == 1;
  app_.showAlert(fmt::format("{}{}个月蜂巢助手!", vip ? "VIP成功购买" : "成功购买", months));
}

void HiveModel::requestSell(Done callback, uint32_t num) {
  send(RequestRefs::CMD_HIVE_SELL, {{"num", num}}, "出售失败, 请重试!", callback, [this, num](const Value& answer) {
    app_.showAlert(fmt::format("成功售出{}个蜂蜜!", num));
    hiveVO.honey = minusOrZero(hiveVO.honey, num);
    const double price = answer["addValue"].toNumber();
    // The server's price per unit wins if positive. Selling 10 with an answer of 0 and a
    // honeySellPrice of 5 adds 50.
    app_.updateHostAccount(0, 0, 0, num * (price > 0 ? price : honeySellPrice));
    app_.dispatch(Consts::EVENT_UPDATE_HIVE);
  });
}

}  // namespace tillora
