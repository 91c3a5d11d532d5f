/*
 * Holds the counts, the ring prizes, the last roll's awards and the handbook that the view and the
 * panels read, and fills them from the service. The constructor takes the packs and the handbook's
 * entries from the add-on file, so they are there before the first request. An answer is stored
 * first and its callback told afterwards, so a listener finds the new state in the getters.
 * Reading and rolling both replace the counts, while buying only adds to them. The handbook takes
 * two requests in a row, the inner ring's first, and matches their counts to its entries by prize
 * id.
 */
#include "game/modules/superskywheel/SuperSkywheelModel.h"

#include <map>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/control/http/RequestEvent.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/model/warehouse/WareHouseItem.h"
#include "game/modules/business/shop/lumopay/LumoPayManager.h"
#include "game/services/server/RequestRefs.h"
#include "runtime/core/Run.h"
#include "runtime/core/Xml.h"

namespace tillora {
namespace {

constexpr int kIosPlatform = 13;
constexpr int kOtherPlatform = 14;
constexpr int kHandbookFlag = 8;

int platform() { return MobileSystemUtil::isIOS() ? kIosPlatform : kOtherPlatform; }

// Only `ecode` 0 is a success: an answer without one has done nothing.
bool succeeded(const RequestResultEvent& answer) { return answer["ecode"].looseEquals(0); }

// The entries of a list that are there, as prizes.
SuperSkywheelModel::Gifts giftsOf(const Value& list, bool withFrom) {
  // Blank entries are dropped, so what follows moves down: with the second entry blank, the third
  // becomes slot 1. The chairs are filled from the same lists that findAwardIndex searches, so the
  // slots still agree.
  SuperSkywheelModel::Gifts gifts;
  if (!list.isList()) return gifts;
  for (const Value& entry : list.values()) {
    if (entry.isNone() || (entry.isMap() && entry.size() == 0)) continue;
    auto gift = make<SuperSkywheelGiftVO>();
    gift->id = entry["id"].toInt();
    gift->num = entry["num"].toInt();
    gift->type = entry["type"].toInt();
    // The ring lists leave `from` at 0, since the list itself tells the ring. A roll's awards need
    // it, for crediting and for choosing which ring stops where.
    if (withFrom) gift->from = entry["from"].toInt();
    gifts.push_back(gift);
  }
  return gifts;
}

// `num` stays 0 here until requestSkyWheelHandbook brings the harvest counts.
Ref<SuperSkywheelGiftVO> handbookEntry(const Xml& element, int from) {
  auto gift = make<SuperSkywheelGiftVO>();
  gift->day = element.value("day").toInt();
  gift->id = element.value("id").toInt();
  gift->type = element.value("type").toInt();
  gift->lv = element.value("lv").toInt();
  gift->text = element.attribute("name");
  gift->sharePic = element.attribute("sharepic");
  gift->shareTxt = element.attribute("sharetxt");
  gift->from = from;
  return gift;
}

RequestParams handbookQuery() { return {{"platform", platform()}, {"mod", "chat"}, {"act", "getAllInfo"}}; }

}  // namespace

int SuperSkywheelModel::SW_Share_Time = 0;
const ResetEachRun kReset(SuperSkywheelModel::SW_Share_Time);

SuperSkywheelModel::SuperSkywheelModel(IFarmApplication& app) : app_(app) { readConfig(); }

void SuperSkywheelModel::readConfig() {
  for (const Xml& node : Addon::xml().child("skywheelshop").children("node")) {
    packs_.push_back({node.value("num").toInt(), node.value("cost").toInt()});
  }
  const Xml gifts = Addon::xml().child("skywheelGifts");
  const Xml texture = gifts.child("giftTexture");
  inTeamName_ = texture.attribute("inTeam");
  outTeamName_ = texture.attribute("outTeam");
  // An empty attribute falls back to a built-in name, so neither getter returns an empty text.
  if (inTeamName_.empty()) inTeamName_ = "内圈系列";
  if (outTeamName_.empty()) outTeamName_ = "外圈系列";
  for (const Xml& gift : gifts.children("gift")) handbook_.push_back(handbookEntry(gift, 1));
  for (const Xml& gift : gifts.children("outgift")) handbook_.push_back(handbookEntry(gift, 2));
}

// Overwrites rather than adds, so a total that a purchase raised locally gives way to the
// service's own figure at the next read or roll.
void SuperSkywheelModel::readCounts(const Value& answer) {
  loginDays_ = answer["days"].toInt();
  free_ = answer["free_num"].toInt();
  paid_ = answer["pay_num"].toInt();
}

void SuperSkywheelModel::getSkywheelInfo(Callback<> success, Callback<> fault) {
  auto onAnswer = [this, success, fault](const RequestResultEvent& answer) {
    // A refused answer changes nothing: the counts and prizes of the last good read stay.
    if (!succeeded(answer)) return notify(fault);
    readCounts(answer.data);
    gold_ = answer["gold"].toInt();
    small_ = giftsOf(answer["list_1"], false);
    big_ = giftsOf(answer["list_2"], false);
    notify(success);
  };
  auto onError = [this, fault] {
    app_.hideLoading("all");
    notify(fault);
  };
  app_.request(RequestRefs::CMD_SUPERSKYWHEEL_INFO, {}, {}, strong(this, onAnswer), strong(this, onError));
}

void SuperSkywheelModel::getRollResult(Callback<> success, Callback<> fault) {
  auto onAnswer = [this, success, fault](const RequestResultEvent& answer) {
    app_.hideLoading("all");
    // Cleared before the answer is judged, so that a refused roll does not leave the previous
    // prizes in currAwardList().
    awards_.clear();
    if (!succeeded(answer)) return notify(fault);
    readCounts(answer.data);
    const int gold = answer["gold"].toInt();
    // Compared before gold_ is replaced. Going from 2 to 3 sets the flag, and the controller reads
    // the wheel again once the spin has ended; staying at 2 clears it.
    goldChanged_ = gold != gold_;
    gold_ = gold;
    awards_ = giftsOf(answer["gift"], true);
    for (const auto& gift : awards_) credit(*gift);
    notify(success);
  };
  auto onError = [this, fault] {
    app_.hideLoading("all");
    awards_.clear();
    notify(fault);
  };
  app_.showLoading();
  app_.request(RequestRefs::CMD_SUPERSKYWHEEL_TURN, {}, {}, strong(this, onAnswer), strong(this, onError));
}

// The service has credited the prize already; this shows it without a reload.
void SuperSkywheelModel::credit(const SuperSkywheelGiftVO& gift) {
  // A gold finger is not an item to store: gold_ has already taken the new number from the same
  // answer.
  if (gift.type == GOLD_FINGER_TYPE) return;
  // For a prize with an id and a type, the ring decides the kind: crop seed from the inner one,
  // fish seed from the outer. Id 0 is coins, so a `num` of 500 raises the host's money by 500, and
  // the event tells whoever shows it.
  if (gift.id > 0 && gift.type > 0) {
    if (!app_.getModule(Consts::MODULE_WAREHOURSE)) return;
    if (gift.from == 1) app_.addItemToWarehouse(WareHouseItem::CROP_SEED, gift.id, gift.num);
    if (gift.from == 2) app_.addItemToWarehouse(WareHouseItem::FISH_SEED, gift.id, gift.num);
  } else if (gift.id == 0 && app_.hostPlayer()) {
    app_.hostPlayer()->money += gift.num;
    app_.dispatch(Consts::EVENT_CHANGE_HOSTPLAYER);
  }
}

void SuperSkywheelModel::requestBuySkyWheelLotteryTimes(int count, Callback<> success, Callback<> fault) {
  auto onAnswer = [this, count, success, fault](const RequestResultEvent& answer) {
    if (!succeeded(answer)) return notify(fault);
    LumoPayManager::getInstance().requestLumoCashBalance(app_);
    // No counts are read from this answer, so the purchase is added by hand: with 1 free and 2
    // paid rolls, buying 5 makes remainLotteryTimes() 8.
    paid_ += count;
    notify(success);
  };
  app_.request(RequestRefs::CMD_BUY_SKYWHEEL_TIME, {{"num", count}, {"platform", platform()}}, {},
               strong(this, onAnswer), strong(this, [fault] { notify(fault); }));
}

void SuperSkywheelModel::requestSkyWheelHandbook(Callback<> success, Callback<> fault) {
  // Kept in members because either of the two requests below can end the chain, and
  // onHandbookFailed serves both.
  handbookSuccess_ = std::move(success);
  handbookFault_ = std::move(fault);
  const std::string uId = app_.hostPlayer() ? app_.hostPlayer()->uId : std::string();
  auto onSmall = [this](const RequestResultEvent& answer) {
    std::map<int, int> counts;
    const Value repertory = answer["repertory"];
    if (repertory.isList()) {
      for (const Value& entry : repertory.values()) counts[entry["cId"].toInt()] = entry["harvestNumber"].toInt();
    }
    // An entry that the answer does not list keeps the count it had.
    for (const auto& gift : handbook_) {
      if (gift->from == 1 && counts.contains(gift->id)) gift->num = counts[gift->id];
    }
    const std::string uin = app_.loginInfo() ? app_.loginInfo()->uin : std::string();
    // Sent once the inner counts are in, so success is told only after both answers have arrived.
    app_.request(RequestRefs::CMD_GET_BIG_SKYWHEEL_HANDBOOK, handbookQuery(), {{"uId", uin}},
                 strong(this,
                        [this](const RequestResultEvent& answer) {
                          handbookLoaded_ = true;
                          std::map<int, int> counts;
                          const Value repertory = answer["repertory"];
                          if (repertory.isList()) {
                            for (const Value& entry : repertory.values()) {
                              // This answer names its fields `cid` and `hn`, against `cId` and
                              // `harvestNumber` in the first one, and an entry lacking either is
                              // passed over.
                              if (entry.has("cid") && entry.has("hn"))
                                counts[entry["cid"].toInt()] = entry["hn"].toInt();
                            }
                          }
                          for (const auto& gift : handbook_) {
                            if (gift->from != 1 && counts.contains(gift->id)) gift->num = counts[gift->id];
                          }
                          handbookFault_ = nullptr;
                          // The member is emptied before the callback runs, so a callback that
                          // asks for the handbook again does not have its new callbacks wiped.
                          notify(std::exchange(handbookSuccess_, nullptr));
                        }),
                 strong(this, &SuperSkywheelModel::onHandbookFailed));
  };
  app_.request(RequestRefs::CMD_GET_SMALL_SKYWHEEL_HANDBOOK, handbookQuery(), {{"uId", uId}, {"flag", kHandbookFlag}},
               strong(this, onSmall), strong(this, &SuperSkywheelModel::onHandbookFailed));
}

void SuperSkywheelModel::onHandbookFailed() {
  handbookSuccess_ = nullptr;
  notify(std::exchange(handbookFault_, nullptr));
}

int SuperSkywheelModel::findAwardIndex(int ring, int id, int type) const {
  const Gifts& gifts = ring == 1 ? small_ : big_;
  for (size_t i = 0; i < gifts.size(); ++i) {
    // A gold finger matches by type alone, whatever its id.
    if (gifts[i]->type == type && (gifts[i]->id == id || type == GOLD_FINGER_TYPE)) return int(i);
  }
  // With seven ordinary inner prizes in slots 0 to 6, a gold finger gives 7, the chair where the
  // view puts one when the list ends before it.
  return type == GOLD_FINGER_TYPE ? GOLD_FINGER_SLOT : -1;
}

std::optional<SuperSkywheelModel::Pack> SuperSkywheelModel::getLotteryWheelShopInfo(int index) const {
  if (index < 0 || index >= int(packs_.size())) return std::nullopt;
  return packs_[index];
}

}  // namespace tillora
