// The round's side of the sea model: combat values and rolls, the next friend to beat, the grade and the signed report.
#include <algorithm>
#include <cmath>

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/MD5.h"
#include "game/configs/SeaConfig.h"
#include "game/gateway/Farm_DataIFC/ECmdId.h"
#include "game/gateway/vosk/relayd/RlySocket.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/SeaScoreKeeper.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Settings.h"

namespace tillora {
namespace {

using namespace Farm_DataIFC;

// The largest signed 32-bit value, so a kill outweighs any damage an int can hold and still
// converts to one.
constexpr double kKillAttack = 2147483647;
// Percent of the base attack that a critical hit deals before _bigHurtRate is added.
constexpr double kCritBase = 250;
constexpr double kResendDialogDelay = 500;
constexpr double kResendDelay = 2000;

// One numbering shared by the skills' attrId, the gun attributes' type and the gems' type. The
// three switches in updateAttack() each take a different part of it, and getSkillRate() returns
// kDot, kSlow or kFreeze from it.
enum Kind {
  kScore = 2,
  kAttack = 3,
  kBig = 4,
  kHurt = 5,
  kDot = 6,
  kSlow = 7,
  kFreeze = 8,
  kSpeed = 12,
  kKill = 13,
  kBigRate = 14
};

double roll() { return randomNumber() * 100; }

}  // namespace

// Rebuilds the combat values from zero, so calling it again after a change of gun or gems never
// counts a bonus twice. Without a gun they all stay 0. The gun's base values must be in place
// before the gems, because a kSpeed gem multiplies _attackSpeed.
void SeaModel::updateAttack() {
  _baseAttack = _bigRate = _killRate = _addAttack = _bigHurtRate = 0;
  _dotRate = _slowRate = _freezeRate = _attackSpeed = _bulletSpeed = _scoreRete = 0;
  if (!curGun) return;
  const GunVO& gun = *curGun;
  const double base = gun.property("baseAttack").toNumber();
  _baseAttack = base;
  // The config holds tenths of a percent: a baseBig of 125 becomes 12.5, the scale that roll() is
  // compared with.
  _bigRate = gun.property("baseBig").toNumber() / 10;
  _killRate = gun.property("baseKill").toNumber() / 10;
  _attackSpeed = gun.property("baseSpeed").toNumber();
  _bulletSpeed = gun.property("bulletSpeed").toNumber();

  for (const Value& skill : gun.property("baseSkill").values()) {
    // Skill rates lose their fraction, unlike the attributes and gems below: an attrNum of 125
    // counts as 12.
    const double rate = std::trunc(skill["attrNum"].toNumber() / 10);
    switch (skill["attrId"].toInt()) {
      case kDot: _dotRate += rate; break;
      case kSlow: _slowRate += rate; break;
      case kFreeze: _freezeRate += rate; break;
      default: break;
    }
  }

  for (const Value& attr : gun.propertys().values()) {
    // The bonus grows with the level in tenths: level 3 with length 20 gives 6.
    const double a = attr["level"].toNumber() * attr["length"].toNumber() / 10;
    switch (attr["type"].toInt()) {
      // _scoreRete is a fraction, not a percentage, so an attribute worth 6 adds 0.06.
      case kScore: _scoreRete += a / 100; break;
      case kAttack: _addAttack += a; break;
      case kBig: _bigHurtRate += a; break;
      // A percentage of the gun's base attack, turned into flat damage: base 200 with 6 percent
      // adds 12.
      case kHurt: _addAttack += base * a / 100; break;
      case kDot: _dotRate += a; break;
      case kSlow: _slowRate += a; break;
      case kFreeze: _freezeRate += a; break;
      default: break;
    }
  }

  for (const Slot& slot : gemSlots) {
    // An id of 0 marks an empty slot just as a missing stone does; both are passed over before the
    // config is looked up.
    if (!slot.stone || slot.stone->stoneId == 0) continue;
    const Value gem = SeaConfig::getGemCfg(slot.stone->stoneId);
    // Stone levels count from 1, the levelup list from 0.
    const double v = gem["levelup"][slot.stone->level - 1]["value"].toNumber();
    switch (gem["type"].toInt()) {
      case kScore: _scoreRete += v * 0.001; break;
      case kAttack: _addAttack += v; break;
      case kBig: _bigHurtRate += v / 10; break;
      case kHurt: _addAttack += base * (v / 10) / 100; break;
      case kDot: _dotRate += v / 10; break;
      case kSlow: _slowRate += v / 10; break;
      case kFreeze: _freezeRate += v / 10; break;
      case kSpeed:
        // Gems of this kind compound: two with v = 100 leave 0.81 of _attackSpeed, not 0.8, while
        // each adds a flat 0.1 to the bullet speed.
        _attackSpeed *= 1 - v / 1000;
        _bulletSpeed += v / 1000;
        break;
      case kKill: _killRate += v / 10; break;
      case kBigRate: _bigRate += v / 10; break;
      default: break;
    }
  }
}

double SeaModel::baseAttack() const { return curGun ? curGun->property("baseAttack").toNumber() : 0; }

// The stored speed is per frame at 60 frames a second. At 30 frames a second a speed of 6 becomes
// 12, so bullets cover the same distance in the same time.
double SeaModel::bulletSpeed() const { return _bulletSpeed * 60 / Consts::FRAME_RATE; }

// 0 means no critical hit. With _baseAttack 100 and _bigHurtRate 20 a hit returns 270; _addAttack
// has no part in it.
double SeaModel::getBigAttack() { return roll() <= _bigRate ? _baseAttack * (kCritBase + _bigHurtRate) / 100 : 0; }

double SeaModel::getKillAttack() { return roll() <= _killRate ? kKillAttack : 0; }

// Draws twice: first one of the effects with a positive rate, each equally likely, then that
// effect's own rate. With dot at 20 and slow at 40, a shot therefore causes dot in 10 percent of
// cases and slow in 20. 0 means no effect.
int SeaModel::getSkillRate() {
  std::vector<std::pair<int, double>> candidates;
  if (_dotRate > 0) candidates.emplace_back(kDot, _dotRate);
  if (_slowRate > 0) candidates.emplace_back(kSlow, _slowRate);
  if (_freezeRate > 0) candidates.emplace_back(kFreeze, _freezeRate);
  if (candidates.empty()) return 0;
  // The min() keeps the index inside the list even if the random number were to reach 1.
  const size_t pick = std::min(candidates.size() - 1, static_cast<size_t>(randomNumber() * candidates.size()));
  return roll() <= candidates[pick].second ? candidates[pick].first : 0;
}

// Finds the player just ahead of curScore. It relies on sortList running from the highest score
// down: with 900, 500, 300 and a curScore of 600 the search stops at 500 and the 900 player is
// returned. An empty list gives an empty value.
Value SeaModel::compareScore() {
  if (sortList.empty()) return {};
  const auto record = [](const SeaPlayer& player, Value score) {
    return Value::map({{"uin", player.uin}, {"name", player.name}, {"score", std::move(score)}});
  };
  // Once set, the flag holds until clearScoreByC(), and applyReport() uses it to decide whether
  // the host's score is replaced.
  if (!_isNewScore && hostSeaPlayer && curScore > static_cast<int64_t>(hostSeaPlayer->score)) _isNewScore = true;
  const auto found = std::ranges::find_if(
      sortList, [&](const Ref<SeaPlayer>& player) { return static_cast<int64_t>(player->score) <= curScore; });
  const size_t i = found - sortList.begin();
  if (i == 0) {
    const SeaPlayer& top = *sortList.front();
    if (curScore > static_cast<int64_t>(top.score) && _isNewScore && hostSeaPlayer) {
      return record(*hostSeaPlayer, "新纪录");
    }
    return record(top, top.score);
  }
  // When nobody is at or below curScore, i equals the list's size and this is the last player, the
  // nearest one to beat.
  return record(*sortList[i - 1], sortList[i - 1]->score);
}

int SeaModel::highScoreCent() const {
  return curScore < static_cast<int64_t>(highScore) ? static_cast<int>(highScore - curScore) : 0;
}

// Prepares the next round's report: dropping report_ makes reportGame() build a new one, and
// scoreBonusDue_ lets the score bonus apply once more. curScore is not touched here.
void SeaModel::clearScoreByC() {
  if (scoreKeeper_) scoreKeeper_->clearScore();
  _isNewScore = false;
  scoreBonusDue_ = true;
  report_.reset();
}

void SeaModel::addScoreByC(int value) {
  if (scoreKeeper_) scoreKeeper_->addScore(value);
}

// The text behind the report's seakey. The order of the pieces is part of the signature, and
// `score` has to be the value sent in the report's score field.
std::string SeaModel::reportSignText(int32_t score) const {
  const std::string uin = app_.hostPlayer() ? app_.hostPlayer()->uin : "0";
  const int64_t time =
      static_cast<int64_t>(app_.appData().gameSvrTime) + toInt64(parseNumber(setting("sea.report_addend")));
  const std::string token = app_.loginInfo() ? app_.loginInfo()->token : "";
  return uin + std::to_string(time) + setting("sea.report_text") + token + std::to_string(score);
}

// The report is built once and kept in report_, so a resend carries the same numbers and the same
// seakey even if the server time has moved on. When canSend() refuses, nothing is built and the
// bonus stays due.
void SeaModel::reportGame(bool showLoading) {
  if (!canSend()) return;
  if (!report_) {
    gameScore = scoreKeeper_ ? scoreKeeper_->getScore() : 0;
    // The exchange lets the bonus in only once a round: 1000 with a _scoreRete of 0.25 becomes
    // 1250. gameScore, the score that is sent, stays without it.
    if (std::exchange(scoreBonusDue_, false)) curScore = static_cast<int>(std::trunc(curScore * (1 + _scoreRete)));
    // The share of the possible score in whole percent: 450 of 600 gives 75. A total of 0 counts
    // as 0 percent and avoids the division.
    const int p = totalScore == 0 ? 0 : static_cast<int>(std::trunc(double(gameScore) / totalScore * 100));
    int byScore = 1;
    int byTime = 1;
    // The last matching row wins, so the rows have to run from the lowest demands to the highest.
    // The grade is the weaker of the two results: 4 by score and 2 by timeFish give 2.
    for (const Value& row : SeaConfig::seaConfs["scoringRate"].values()) {
      if (row["score"].toNumber() <= p) byScore = row["level"].toInt();
      if (row["timeFish"].toNumber() <= killTimeFishNum) byTime = row["level"].toInt();
    }
    scoreLevel = std::min(byScore, byTime);
    report_ = ReqEndGame{.starFish = static_cast<int32_t>(killStarFishNum),
                         .totalScore = static_cast<int32_t>(totalScore),
                         .pinji = scoreLevel,
                         .score = gameScore,
                         .timeFish = static_cast<int32_t>(killTimeFishNum),
                         .delayTimes = alreadyDelayTime,
                         .seakey = MD5::calculate(reportSignText(gameScore))};
  }
  send({.cmd = CMD_GAME_END, .showLoading = showLoading}, *report_);
}

// Credits the rewards locally and lists the positive amounts in awads for display. The event goes
// out last, so its listeners find the balances, the ranking and the host's data already updated.
void SeaModel::applyReport(const RspEndGame& reply) {
  awads.clear();
  const auto award = [&](int amount, int type, int id) {
    if (amount > 0) awads.push_back({type, id, amount});
  };
  // Added in 64 bits and capped, so a large reward cannot wrap the unsigned shell count round to a
  // small one.
  if (reply.beike > 0)
    hostShell = static_cast<uint32_t>(std::min<int64_t>(UINT32_MAX, int64_t{hostShell} + reply.beike));
  award(reply.beike, Consts::ITEM_TYPE_SEA_ITEM, Consts::ITEM_TYPE_SEA_SHELL_ID);
  if (reply.coin > 0) app_.setHostPlayerMoney(app_.hostPlayerMoney() + reply.coin);
  award(reply.coin, Consts::ITEM_TYPE_MONEY, 0);
  if (reply.coupon > 0) app_.setHostCoupon(app_.hostCoupon() + reply.coupon);
  award(reply.coupon, Consts::ITEM_TYPE_COUPON, 0);
  if (reply.exp > 0) seaExp += static_cast<uint32_t>(reply.exp);
  award(reply.exp, Consts::ITEM_TYPE_EXP_ALTER, 0);
  if (reply.star > 0) app_.setHostPlayerCash(app_.hostPlayerCash() + reply.star);
  award(reply.star, Consts::ITEM_TYPE_CASH, 0);

  // Runs before the sortID check below, which must see the ranking with the new score in it. A
  // negative curScore is stored as 0, since the field is unsigned.
  if (_isNewScore && hostSeaPlayer) {
    hostSeaPlayer->score = static_cast<uint32_t>(std::max(0, curScore));
    updateSortList();
  }
  if (hostSeaPlayer && hostSeaPlayer->sortID != _oldSort) {
    updateSeaSort();
  } else {
    storeSortList();
  }
  // Pays for the round's delays: 3 delays at a price of 20 take 60. Widening first keeps the
  // product from overflowing an int.
  takeCash(int64_t{alreadyDelayTime} * delayPrice);
  updateSeaHost();
  dispatch(REPORT_GAME);
}

// Clearing the timer first means that failures in quick succession lead to one dialog.
void SeaModel::onReportFailed() {
  clearTimer(resendTimer_);
  resendTimer_ = setTimeout(this, kResendDialogDelay, &SeaModel::askResend);
}

// Agreeing shows the loading screen at once and resends after kResendDelay, hence
// reportGame(false). Both answers are bound weakly, so a dialog that outlives the model calls
// nothing.
void SeaModel::askResend() {
  app_.showDialog("游戏数据上报失败了，是否重新提交?",
                  weak(this,
                       [this] {
                         app_.showLoading();
                         clearTimer(resendTimer_);
                         resendTimer_ = setTimeout(this, kResendDelay, [this] { reportGame(false); });
                       }),
                  false, weak(this, [this] { dispatch(CANCEL_REPORT_GAME); }));
}

}  // namespace tillora
