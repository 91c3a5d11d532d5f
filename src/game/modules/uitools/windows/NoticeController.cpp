/*
 * Decides whether a configured notice must be forced on the player, and runs the notice window
 * whether forced or asked for. initialize() fetches the record of seen pop-ups; if the notice is
 * due, it is recorded as seen and shown, otherwise the activities start at once. For a forced
 * notice, isQt_ carries the duty to start the activities over to closeNoticeView(). The entrance
 * to the activities is hidden while the notice is open.
 */
#include "game/modules/uitools/windows/NoticeController.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/configs/DataZH.h"
#include "game/model/StartupData.h"
#include "game/modules/uitools/windows/NoticeView.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/TimeUtils.h"
#include "game/utils/Utils.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"

namespace tillora {
namespace {

constexpr Point kSize(630, 456);
constexpr int kRecordCommand = 1;

// Gives an empty value if no entry has the id; callers test it with isNone().
Value entryWithId(const Value& list, int id) {
  for (const Value& entry : list.values()) {
    if (entry["id"].looseEquals(id)) return entry;
  }
  return {};
}

bool isWithinPeriod(const Value& popUp, double time) {
  const auto date = [&](const char* key) { return replaceAll(popUp[key].textOr(), "-", "/"); };
  return TimeUtils::checkVaildTime(date("startTime"), date("endTime"), time);
}

}  // namespace

void NoticeController::initialize() {
  if (destroyed_) return;
  app_.request(RequestRefs::CMD_QT, {}, {{"appid", Consts::APP_ID}},
               strong(this, [this](const RequestResultEvent& answer) { onPopUpFlags(answer.data); }),
               strong(this, [this] { onPopUpFlags({}); }));
}

void NoticeController::onPopUpFlags(const Value& answer) {
  if (destroyed_) return;
  const Xml flag = Addon::xml().child("qtFlag");
  const int actId = flag.value("id").toInt();
  const auto name = flag && answer["ecode"].looseEquals(0) ? dueName(actId, answer["list"]) : std::nullopt;
  if (!name) {
    app_.showActivityEnter(true);
    return startActivities();
  }
  // Set before the view is shown, and needed even if the player already has the notice open:
  // showNoticeView() then adds no second one, and closing the first starts the activities.
  isQt_ = true;
  app_.request(RequestRefs::CMD_QT, {},
               {{"appid", Consts::APP_ID}, {"cmd", kRecordCommand}, {"id", actId}, {"name", *name}});
  showNoticeView();
}

std::optional<std::string> NoticeController::dueName(int actId, const Value& seen) const {
  const Value record = entryWithId(seen, actId);
  // A player with no record gets the notice without a look at the period.
  if (record.isNone()) return "手机强弹";
  const Value popUp = entryWithId(DataZH::getPopConfig(), actId);
  // The last showing counts only if it fell within the current period. With a period from day 10
  // to day 20 and today day 12, a stamp of day 5 makes the notice due, and a stamp of day 11 does
  // not.
  const bool due =
      !popUp.isNone() && isWithinPeriod(popUp, app_.serverTime()) && !isWithinPeriod(popUp, record["stamp"].toNumber());
  return due ? std::optional(popUp["name"].textOr()) : std::nullopt;
}

void NoticeController::showNoticeView() {
  app_.showActivityEnter(false);
  if (view_) return;
  view_ = make<NoticeView>(kSize.x, kSize.y);
  view_->setScale(Consts::GLINT_SCREEN_SCALE);
  view_->addEventListener(NoticeView::CLOSE, this, &NoticeController::closeNoticeView);
  app_.popUpWin(view_, Utils::createGltModal);

  const auto onAnswer = [this](const RequestResultEvent& answer) {
    app_.hideLoading("all");
    // The player may have closed the notice before its text arrived.
    if (view_ && answer["code"].toInt() == 1) view_->setText(answer["content"].textOr());
  };
  const auto onFailure = [this] {
    app_.hideLoading("all");
    app_.showAlert("网络异常，请重试.");
  };
  app_.showLoading();
  app_.request(RequestRefs::CHECK_SYSTEM_MSG, {}, {{"appId", setting("account.notice_game_id")}},
               strong(this, onAnswer), strong(this, onFailure));
}

void NoticeController::closeNoticeView() {
  if (view_) view_->removeEventListeners(this);
  app_.removePopUpWin(std::exchange(view_, nullptr));
  app_.showActivityEnter(true);
  // The flag is cleared as it is read, so a notice that the player opens later does not start the
  // activities again.
  if (std::exchange(isQt_, false)) startActivities();
}

void NoticeController::startActivities() { app_.dispatch(Consts::EVENT_UPDATE_ACT, app_.startupData()); }

void NoticeController::destory() {
  destroyed_ = true;
  if (view_) view_->removeEventListeners(this);
  app_.removePopUpWin(std::exchange(view_, nullptr), {}, /*playSound=*/false);
}

}  // namespace tillora
