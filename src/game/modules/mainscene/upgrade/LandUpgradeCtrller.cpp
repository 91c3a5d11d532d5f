/*
 * Runs an upgrade from the first question to the changed plot. updateLand sends one query per
 * entry of kTargets, onTerms gathers the answers in data_, and after the last one endQueries
 * fetches the item counts and openWindow shows the window. A confirmed choice comes back through
 * the condition's callback to upgradeLand, which posts the order; onUpgradeAnswer then charges the
 * host and updates the plot. scene_ doubles as the sign that the controller is still in use, so
 * steps that touch the scene or open the window test it first.
 */
#include "game/modules/mainscene/upgrade/LandUpgradeCtrller.h"

#include <cmath>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/app/api/IModuleMainScene.h"
#include "game/configs/LandTypeEnum.h"
#include "game/control/VRToolProxy.h"
#include "game/debug/Debugger.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/upgrade/UpgradeWindow.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/Utils.h"
#include "runtime/display/Art.h"

namespace tillora {
namespace {

constexpr int kPlotNotEmpty = -30341;
constexpr int kDiamondsBuyLand = 4;  // The `type` of the request that spends star diamonds.

// Refusals of the request itself, which say nothing about the land.
constexpr int kRequestRefused[] = {-10000, RequestResultEvent::ECODE_LOGIN_EXPIRED, -20004};

// Ties a kind to its request, which serves both the query and the order. Where notEmptyText is
// left empty, a refusal because of a plot that is not empty shows no alert.
struct Target {
  int kind;
  int requestId;
  std::string_view formName;
  std::string_view notEmptyText = {};
};

// In the order in which the terms are asked for.
constexpr Target kTargets[] = {
    {LandTypeEnum::GOLDEN, RequestRefs::CMD_UPGRADE_GOLD, "gold", "不是空地，无法升级为金土地"},
    {LandTypeEnum::BLACK, RequestRefs::CMD_UPGRADE_BLACK, "black", "不是空地，无法升级为黑土地"},
    {LandTypeEnum::RED, RequestRefs::CMD_UPGRADE_RED, "red"},
    {LandTypeEnum::PURPLE, RequestRefs::CMD_UPGRADE_ZJ, "zj", "不是空地，无法升级为紫晶土地"},
    {LandTypeEnum::BLUE, RequestRefs::CMD_UPGRADE_BLUE, "blue"},
    {LandTypeEnum::NEWBLACK, RequestRefs::CMD_UPGRADE_NEWBLACK, "newblack"},
};

// The kind must be in kTargets, as the result of the search is not tested. upgradeLand ensures
// this by finding a condition first: the slots for conditions cover the same six kinds.
const Target& targetOf(int kind) { return *std::ranges::find(kTargets, kind, &Target::kind); }

// A refusal that concerns the land, such as -11, still counts as terms, because judge turns it
// into a status for the cell.
bool givesTerms(const Value& answer) {
  return answer.truthy() && std::ranges::count(kRequestRefused, answer["ecode"].toInt()) == 0;
}

struct Order {
  int requestId;
  Value form;
};

// Writes into the caller's form despite the const reference; orderFor sends that same form.
void addMaterials(const Value& form, const LandUpgradeCondition& terms, std::initializer_list<int> itemIds) {
  form.set("op", 1).set("coupon", terms.coupon);
  for (int itemId : itemIds) form.set("vt" + std::to_string(itemId), terms.needed(itemId));
}

// The price fields set here do double duty: the server gets them, and charge later reads them back
// from the posted form to know what to deduct. Red land for 5000 gold gives confirm = 1 and money
// = 5000; for 20 diamonds it gives type = 4 and zuan = 20 and goes out under another request id.
Order orderFor(const Target& target, const LandUpgradeCondition& terms, UpgradePayType op, int place) {
  const Value form = Value::map({{"land", target.formName}, {"place", place}});
  const bool withDiamonds = op == UpgradePayType::Diamonds;
  if (target.kind == LandTypeEnum::BLUE) {
    addMaterials(form, terms, {274, 275, 276});
  } else if (target.kind == LandTypeEnum::NEWBLACK) {
    addMaterials(form, terms, {2173, 2174, 1575, 1576, 1577, 1578});
  } else if (target.kind == LandTypeEnum::PURPLE) {
    // Purple land uses one request for both currencies, so `op` carries the choice: 1 for coupons,
    // 2 for diamonds.
    form.set("op", static_cast<int>(op))
        .set(withDiamonds ? "zuan" : "coupon", withDiamonds ? terms.zuan : terms.coupon);
  } else if (withDiamonds) {
    form.set("type", kDiamondsBuyLand).set("zuan", terms.zuan).set("v_client", 1);
    return {RequestRefs::CMD_OPERATE_MATRUE, form};
  } else {
    form.set(target.kind == LandTypeEnum::RED ? "confirm" : "op", 1).set("money", terms.money);
  }
  return {target.requestId, form};
}

// The diamond purchase of red, black and gold land may report success by an ecode of 0 instead of
// a code of 1.
bool isSuccess(const RequestResultEvent& answer) {
  return answer["code"].toInt() == 1 ||
         (answer.requestId == RequestRefs::CMD_OPERATE_MATRUE && answer["ecode"].looseEquals(0));
}

}  // namespace

LandUpgradeCtrller::LandUpgradeCtrller(IFarmApplication& app, IModuleMainScene& moduleMainScene)
    : app_(app), scene_(&moduleMainScene) {}

void LandUpgradeCtrller::finalize() {
  // From here on onTerms returns before it counts, so endQueries will not run for this round and
  // the loading sign has to be hidden here.
  scene_ = nullptr;
  if (outstandingQueries_ > 0) app_.hideLoading();
  closeWindow();
}

void LandUpgradeCtrller::updateLand() {
  if (outstandingQueries_ > 0 || !scene_ || !scene_->getAllLands()) return;
  data_ = make<LandUpgradeData>();
  // The full count is set before the first request goes out, so that an early answer cannot bring
  // it to zero and end the round.
  outstandingQueries_ = std::size(kTargets);
  queryFailed_ = false;
  app_.showLoading();
  for (const Target& target : kTargets) {
    app_.request(target.requestId, {}, {},
                 strong(this, [this](const RequestResultEvent& answer) { onTerms(answer.requestId, answer.data); }),
                 strong(this, &LandUpgradeCtrller::onQueryFailed));
  }
}

// A logic error still brings the server's answer, with the ecode that judge needs. Any other error
// passes on an empty value, which marks the round as failed.
void LandUpgradeCtrller::onQueryFailed(const RequestErrorEvent& error) {
  const bool carriesAnswer = error.errorType == RequestError::HTTP_ERR_LOGIC_ERROR && error.serverLogicErrorVO;
  onTerms(error.requestId, carriesAnswer ? error.serverLogicErrorVO->responseData : Value());
}

// Every answer is counted, good or bad, or the loading sign would stay. One without terms fails
// the whole round, even if the other five were fine.
void LandUpgradeCtrller::onTerms(int requestId, const Value& answer) {
  if (!scene_) return;
  if (givesTerms(answer)) {
    const int kind = std::ranges::find(kTargets, requestId, &Target::requestId)->kind;
    data_->setLandCondition(app_.hostPlayerMoney(), app_.hostCoupon(), app_.hostPlayerCash(), kind, answer,
                            weak(this, &LandUpgradeCtrller::upgradeLand));
  } else {
    queryFailed_ = true;
  }
  if (--outstandingQueries_ == 0) endQueries();
}

void LandUpgradeCtrller::endQueries() {
  app_.hideLoading();
  if (queryFailed_) return app_.showAlert("获取升级信息失败，请稍候再试试");
  Debugger::log("init VRTool ", LogType::WARNING);
  // The window compares the player's items with the amounts needed, so their counts are fetched
  // before it opens.
  VRToolProxy::registered()->requestVRTools(weak(this, &LandUpgradeCtrller::openWindow));
}

// A second round can have begun, or even ended, while the first waited for the item counts.
void LandUpgradeCtrller::openWindow() {
  if (!scene_ || window_ || outstandingQueries_ > 0 || queryFailed_) return;
  window_ = make<UpgradeWindow>(app_);
  window_->addEventListener(Event::CLOSE, this, [this] { closeWindow(); });
  // Cancelling starts over: app_.upgradeLand() is handed on as the step to run once this window
  // has been removed.
  window_->addEventListener(UpgradeWindow::BACK_UP_MAIN_PANEL, this,
                            [this] { closeWindow(weak(this, [this] { app_.upgradeLand(); })); });
  window_->setScale(Consts::GLINT_SCREEN_SCALE);
  window_->setUI(data_);
  app_.popUpWin(window_, Utils::createNatModal);
}

void LandUpgradeCtrller::closeWindow(Callback<> onClosed) {
  // window_ is cleared first, so a second call finds nothing and returns. In that case onClosed is
  // not called either.
  const auto window = std::exchange(window_, nullptr);
  if (!window) return;
  window->removeEventListeners(this);
  window->setMouseChildren(false);  // A second tap while it shrinks must not buy again.
  app_.removePopUpWin(window, std::move(onClosed));
}

void LandUpgradeCtrller::upgradeLand(int landType, UpgradePayType op, int place) {
  const auto terms = data_->condition(landType);
  if (!terms) return;
  const Order order = orderFor(targetOf(landType), *terms, op, place);
  // Whoever has signed in by the time of the answer must not pay for it.
  auto onAnswer = [this, landType, login = app_.loginInfo()](const RequestResultEvent& answer) {
    if (login == app_.loginInfo()) onUpgradeAnswer(landType, answer);
  };
  app_.request(order.requestId, {}, order.form, strong(this, onAnswer),
               strong(this, [this] { app_.showAlert("无法连接服务器"); }));
}

// The charge and the warehouse update do not depend on the scene: the purchase has gone through
// even if the player has left it.
void LandUpgradeCtrller::onUpgradeAnswer(int landType, const RequestResultEvent& answer) {
  if (isSuccess(answer)) {
    charge(answer.postParam);
    app_.updataWarehouse();
    if (scene_) showUpgraded(landType, answer);
    return;
  }
  const std::string reason = answer["code"].toInt() == kPlotNotEmpty ? std::string(targetOf(landType).notEmptyText)
                                                                     : answer["direction"].textOr();
  if (!reason.empty()) app_.showAlert(reason);
}

// Only fields present in the posted form cost anything. A form with zuan = 20 skips gold and
// coupons and passes -20 as the third argument. std::abs makes the deduction independent of the
// sign in the form.
void LandUpgradeCtrller::charge(const Value& form) {
  const auto price = [&](std::string_view field) { return std::abs(form[field].numberOr(0)); };
  if (price("money") != 0) app_.updateHostAccount(-price("money"));
  if (price("coupon") != 0) app_.updateHostAccount(0, 0, 0, -price("coupon"));
  if (price("zuan") != 0) app_.updateHostAccount(0, 0, -price("zuan"));
}

void LandUpgradeCtrller::showUpgraded(int landType, const RequestResultEvent& answer) {
  const auto dialog = art::create("UpgredeSucceedView");
  dialog->setScale(Consts::GLINT_SCREEN_SCALE);
  dialog->setTouchable(false);  // A tap on it goes to the sheet, which removes it.
  // The sheet's callback holds the dialog weakly, so it does not keep it alive by itself.
  app_.popUpWin(dialog, Utils::createNatModal, {},
                [&app = app_, dialog = Weak(dialog.get())] { app.removePopUpWin(dialog.lock()); });

  // The player may have gone visiting while the answer was on its way.
  if (!app_.isHostPlayer()) return;
  // The plot comes from the order and is replaced if the answer names one. The other fields are
  // copied only when the answer has them, so that updateFarmlandAt gets no made-up values.
  const Value update = Value::map({{"place", answer.postParam["place"]}});
  for (std::string_view field : {"place", "output", "leavings", "min"}) {
    if (answer.data.has(field)) update.set(field, answer[field]);
  }
  scene_->updateFarmlandAt(update, landType);
}

}  // namespace tillora
