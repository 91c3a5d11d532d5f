/*
 * Keeps the state of the sea hub and exchanges commands with its server over one link. A request
 * method packs what its reply will need into a Sent record and hands it to send(), which lets one
 * command out at a time. onReply() takes the record back; apply() then decodes the reply, changes
 * the state and dispatches events, while fail() undoes early changes and tells the player.
 * initialize() must run before connetSocket(), which uses its host, port and time-out. The reply
 * to reqIndex() fills the state that the other commands build on.
 */
#include "game/modules/mainscene/sea/SeaModel.h"

#include <algorithm>
#include <cmath>

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/configs/MD5.h"
#include "game/configs/SeaConfig.h"
#include "game/debug/Debugger.h"
#include "game/gateway/Farm_DataIFC/ECmdId.h"
#include "game/gateway/vosk/relayd/RlySocket.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/sea/SeaScoreKeeper.h"
#include "game/modules/mainscene/sea/gem/GemVO.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Settings.h"

namespace tillora {
namespace {

using namespace Farm_DataIFC;

constexpr char kParseError[] = "Scoket 通讯或解析错误.";
constexpr char kBought[] = "购买成功!";
constexpr int kPlatformAndroid = 14;
constexpr int kPlatformOther = 13;
// Counts the fish that must show as well as the random ones.
constexpr int kPoolSize = 10;
constexpr int kMaxHarvests = 20;
constexpr int kHpBought = 60;
constexpr int kRefreshPrice = 20;
// A stone's key is its gem id times this, plus its level: 300002 is gem 3 at level 2.
constexpr int kStoneKey = 100000;

// A missing record in a reply, which ends its handling like a reply that does not read.
struct Missing {};

// Unwraps a record that the handling cannot do without. The throw ends apply() and is caught in
// onReply(). The result refers into the argument, so the reply must outlive it.
template <class T>
const T& need(const std::optional<T>& value) {
  if (!value) throw Missing();
  return *value;
}

// Works on 64 bits so that a difference below zero can be seen: 30 shells less 50 become 0 instead
// of wrapping to a huge count.
uint32_t clampDown(int64_t value) { return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX)); }

// Ranking ties go by user number, taken as a signed 32-bit integer.
int32_t rankingUin(const std::string& uin) { return static_cast<int32_t>(static_cast<uint32_t>(parseNumber(uin))); }

std::string decimal(int64_t value) { return std::to_string(value); }

// Null means that the command has no text of its own, and fail() shows its general dialog instead.
const char* failureText(int cmd) {
  switch (cmd) {
    case CMD_INDEX: return "捕鱼系统通讯异常，请重试!";
    case CMD_UP_GUN: return "升级捕鱼枪失败!";
    case CMD_EQUIP_STONE: return "装备宝石失败!";
    case CMD_MIX_STONE: return "合成宝石失败!";
    case CMD_GAME_BEGIN: return "与服务器连接异常!";
    case CMD_BUY_GUN: return "购买捕鱼枪失败!";
    case CMD_HARVEST_TILI: return "接收体力失败!";
    case CMD_PRESENT_TILI: return "赠送体力失败!";
    case CMD_BUY_BEIKE: return "购买贝壳失败!";
    case CMD_OPEN_SLOT: return "开宝石槽失败!";
    case CMD_EXCHANGE_INDEX: return "兑换物品首页拉取失败!";
    case CMD_EXCHANGE_REFRESH: return "刷新物品失败!";
    case CMD_EXCHANGE_ITEM: return "兑换物品失败!";
    case CMD_IGNORE_FRI: return "忽略好友排名请求失败!";
    default: return nullptr;
  }
}

}  // namespace

// A total of 3000000000 is reported as 2147483647, the largest value that fits, instead of
// wrapping to a negative score.
int32_t SeaScoreKeeper::getScore() const {
  return static_cast<int32_t>(std::clamp<int64_t>(total_, INT32_MIN, INT32_MAX));
}

Value SeaPlayer::toValue() const {
  return Value::map({{"sortID", sortID},
                     {"name", name},
                     {"gunLevel", gunLevel},
                     {"score", score},
                     {"uin", uin},
                     {"harvest", harvest},
                     {"present", present},
                     {"gunId", gunId}});
}

// A key that is absent leaves the field's default, and a record that is no map gives a player with
// defaults throughout, so the result is never null.
Ref<SeaPlayer> SeaPlayer::fromValue(const Value& record) {
  auto player = make<SeaPlayer>();
  if (!record.isMap()) return player;
  if (record.has("sortID")) player->sortID = record["sortID"].toInt();
  if (record.has("name")) player->name = record["name"].toText();
  if (record.has("gunLevel")) player->gunLevel = record["gunLevel"].toUint();
  if (record.has("score")) player->score = record["score"].toUint();
  if (record.has("uin")) player->uin = record["uin"].toText();
  if (record.has("harvest")) player->harvest = record["harvest"].toUint();
  if (record.has("present")) player->present = record["present"].toUint();
  if (record.has("gunId")) player->gunId = record["gunId"].toUint();
  return player;
}

SeaModel::SeaModel(IFarmApplication& app) : app_(app) {}

SeaModel::~SeaModel() = default;

// Life cycle.

void SeaModel::initialize() {
  // Built in and started on every system: the round's score must never go unkept.
  scoreKeeper_ = make<SeaScoreKeeper>();
  // Stands when the configuration has no sea section; otherwise the section's own host replaces it
  // below.
  host = setting("hosts.gateway");
  const Xml cfg = Addon::xml().child("seaPoolCfg");
  if (!cfg) return;
  const auto number = [&](std::string_view name) { return toInt(parseNumber(cfg.attribute(name))); };
  host = cfg.attribute("scoketHost");
  // A port or time-out that is missing or no number would make the link refuse to connect, so the defaults stay.
  if (number("scoketPort") > 0) port = number("scoketPort");
  if (number("scoketTimeout") > 0) timeout = number("scoketTimeout");
  // Negative values become 0, and so does anything else below the floor; unlike port and time-out,
  // 0 is accepted here.
  tickTime = std::max(0, number("scoketTickTime"));
  delayMaxTimes = std::max(0, number("gameMaxDelayTimes"));
  delayPrice = number("gameDelayCost");
  fgk = cfg.attribute("fgk");
}

void SeaModel::connetSocket() {
  const Ref<PlayerData>& player = app_.hostPlayer();
  // A link that is already held is left alone, so repeated calls add no second set of listeners.
  // Without a host player there is no user number to connect with.
  if (socket_ || !player) return;
  app_.showLoading();
  socket_ = &RlySocket::instance();
  const Ref<LoginData>& login = app_.loginInfo();
  const std::string skey = login ? login->openid + "|" + login->token : "|";
  socket_->initSock(host, port, player->uin, skey, MobileSystemUtil::isAndroid() ? kPlatformAndroid : kPlatformOther,
                    Consts::VERSION, 1, 1, timeout);
  socket_->setHeartbeatTime(tickTime);
  // Listeners are in place before connect(), so an outcome that arrives at once is not missed.
  // Success and error share one handler, which tells them apart by the code.
  socket_->addEventListener(RlySocketEvent::EVENT_CONNECT_SUCCESS, this, &SeaModel::onConnect);
  socket_->addEventListener(RlySocketEvent::EVENT_CONNECT_ERROR, this, &SeaModel::onConnect);
  socket_->addEventListener(RlySocketEvent::EVENT_SEND_MSG_SUCCESS, this, &SeaModel::onReply);
  socket_->addEventListener(RlySocketEvent::EVENT_SEND_MSG_ERROR, this, &SeaModel::onReply);
  socket_->connect();
}

void SeaModel::destorySocket(bool depth) {
  if (socket_) {
    // Removed first, so that closing the link calls nothing back into this model.
    socket_->removeEventListeners(this);
    depth ? socket_->dispose() : socket_->closeConnect();
  }
  // The socket is a shared instance that this model does not own, so only the pointer is cleared.
  // Forgetting the command in flight matters too: its reply will not be heard, and send() would
  // refuse every later command.
  socket_ = nullptr;
  inFlight_.reset();
}

void SeaModel::destory() {
  scoreKeeper_ = nullptr;
  destorySocket(true);
  // Also when the link was dropped before: what it still holds must not go out on the next visit.
  RlySocket::instance().removeEventListeners(this);
  RlySocket::instance().dispose();
  clearTimer(resendTimer_);
  sortList.clear();
  uins.clear();
  guns.clear();
  gems = Value::list();
  curGun = nullptr;
  gemSlots.clear();
  curGem = nullptr;
  curGemSlot = nullptr;
  exchageItems.clear();
  curSeaPlayer = nullptr;
  hostSeaPlayer = nullptr;
  awads.clear();
  paiItems.clear();
  nomalFishs.clear();
  weaponID = 0;
}

// The sending rule.

bool SeaModel::send(Sent sent, const ByteArray& request) {
  // There is no queue: a command that comes while another is in flight, or without a link, is
  // dropped and the caller learns it from the result.
  if (inFlight_ || !socket_) return false;
  const int cmd = sent.cmd;
  if (sent.showLoading) app_.showLoading();
  // Recorded before the request goes out, so that an answer during the call already finds its
  // command. The number was copied above because the record is moved from here.
  inFlight_ = std::move(sent);
  socket_->sendRequest(static_cast<uint32_t>(cmd), request.bytes());
  return true;
}

// Asked first by methods that change state or show an alert before sending, so that a refused
// command leaves no trace.
bool SeaModel::canSend() const { return !inFlight_ && socket_; }

// Commands.

void SeaModel::reqIndex() { send({.cmd = CMD_INDEX}, ReqComm{}); }

void SeaModel::updateGun() {
  if (!canSend() || !curGun) return;
  // Never asks beyond the gun's maximum: with a maximum of 10, level 9 asks for 10, and level 10
  // asks for 10 again.
  const uint32_t next = std::min<uint32_t>(curGun->property("maxLevel").toUint(), curGun->level() + 1);
  send({.cmd = CMD_UP_GUN, .gun = curGun}, ReqUpGun{.gid = curGun->id(), .level = static_cast<int32_t>(next)});
}

void SeaModel::swtichGun(int gunId) {
  if (gunId == weaponID) return;
  // Gun numbers start at 1 and places in the list at 0. A gun that is not bought, or a number
  // outside the list, is not requested.
  const int index = gunId - 1;
  const bool owned = index >= 0 && index < std::ssize(guns) && guns[index]->isBought;
  // Not sent, for whatever reason: the round must fight with the gun that is equipped.
  if (!owned || !send({.cmd = CMD_EQUIP_GUN, .number = gunId}, ReqComm{.reserve = gunId})) gunToEquipped();
}

void SeaModel::equipGem() {
  if (!canSend() || !curGem) return;
  // 1 puts the chosen gem on and 2, in unEquipGem(), takes one off. The same number travels in the
  // Sent record, and the reply restores it from there.
  equiqGemType = 1;
  const ReqEquipStone request{
      .stone = Stone{.stoneId = curGem->id(), .level = curGem->level, .num = 1}, .index = 0, .type = 1};
  send({.cmd = CMD_EQUIP_STONE, .gem = curGem, .number = 1}, request);
}

void SeaModel::unEquipGem() {
  if (!canSend()) return;
  equiqGemType = 2;
  // Names the slot to empty instead of a stone, so no gem needs to be selected.
  send({.cmd = CMD_EQUIP_STONE, .number = 2}, ReqEquipStone{.index = curGemSlotId, .type = 2});
}

void SeaModel::mixGem(const Ref<GemVO>& gem) {
  if (!canSend() || !gem || !gem->stone) return;
  send({.cmd = CMD_MIX_STONE, .gem = gem}, ReqMixStone{.stone = *gem->stone, .onekey = 0});
}

void SeaModel::payGame() { send({.cmd = CMD_GAME_BEGIN}, ReqComm{}); }

void SeaModel::buyGun() {
  if (!canSend() || !curGun) return;
  send({.cmd = CMD_BUY_GUN, .gun = curGun, .number = curGun->id()}, ReqComm{.reserve = curGun->id()});
}

namespace {
Optional<std::vector<int64_t>> uinNumbers(const std::vector<std::string>& uins) {
  std::vector<int64_t> numbers;
  for (const std::string& uin : uins) numbers.push_back(static_cast<int64_t>(parseNumber(uin)));
  return numbers;
}
}  // namespace

void SeaModel::getHp(const std::vector<std::string>& numbers) {
  if (!canSend()) return;
  if (getHpTimes > kMaxHarvests) return app_.showAlert("每天只可以接收20点体力哦～!");
  // The player selected now travels with the command, because curSeaPlayer may be another one when
  // the reply comes.
  send({.cmd = CMD_HARVEST_TILI, .player = curSeaPlayer}, ReqOneKey{.vUin = uinNumbers(numbers)});
}

void SeaModel::sendHp(const std::vector<std::string>& numbers) {
  if (!canSend()) return;
  send({.cmd = CMD_PRESENT_TILI, .player = curSeaPlayer}, ReqOneKey{.vUin = uinNumbers(numbers)});
}

void SeaModel::buyShell(int packageNumber) {
  if (!canSend()) return;
  buyShellID = packageNumber;
  send({.cmd = CMD_BUY_BEIKE, .number = packageNumber}, ReqComm{.reserve = packageNumber});
}

void SeaModel::buyHP() {
  if (!canSend()) return;
  // The price depends on how many times stamina was bought today. It is kept in the record, so the
  // reply takes exactly the price that was looked up when sending.
  const Value price = SeaConfig::seaConfs["buyHealth"][buyHPTimes]["star"];
  send({.cmd = CMD_BUY_TILI, .number = buyHPTimes, .costType = 1, .costValue = price.toInt()}, ReqComm{});
}

// Kind 0 turns one chosen card, which is possible once; kind 1 takes all cards for kAllCardsPrice.
void SeaModel::turnCard(int cardNumber, int kind) {
  if (!canSend()) return;
  if (kind == 0 && isGetOneCard) return app_.showAlert("您已经抽取过了!");
  if (kind == 0 && cardNumber == fanPaiID) return;
  getCardType = kind;
  const int before = fanPaiID;
  // Set ahead of the reply, so another tap on the same card does nothing. The former number goes
  // along for a failure: turning from 2 to 5 records 2, and fail() puts 2 back.
  if (kind == 0) fanPaiID = cardNumber;
  send({.cmd = CMD_FAN_PAI, .number = kind, .fanPaiBefore = before}, ReqComm{.reserve = kind});
}

void SeaModel::unlockGemSlot(int costType, int costValue) {
  // A cost type of 0 means shells and any other means diamonds, as the reply's handling reads it.
  // Both values are held for the reply, which brings only the slots.
  send({.cmd = CMD_OPEN_SLOT, .costType = costType, .costValue = costValue}, ReqComm{});
}

void SeaModel::reqExchangeIndex() { send({.cmd = CMD_EXCHANGE_INDEX}, ReqComm{}); }

void SeaModel::refExchange() { send({.cmd = CMD_EXCHANGE_REFRESH}, ReqComm{}); }

void SeaModel::exchangeItem(int offerNumber) {
  if (!canSend()) return;
  curExchageID = offerNumber;
  send({.cmd = CMD_EXCHANGE_ITEM, .number = offerNumber}, ReqComm{.reserve = offerNumber});
}

void SeaModel::updateSeaSort() { send({.cmd = CMD_GET_FRIENDLIST}, ReqComm{}); }

void SeaModel::ignoreSort(const std::string& uin) {
  // The request carries the number cut to 32 bits, while the full text stays in the record to find
  // the player in the ranking later.
  send({.cmd = CMD_IGNORE_FRI, .uin = uin}, ReqComm{.reserve = static_cast<uint32_t>(parseNumber(uin))});
}

// Link events.

void SeaModel::onConnect(RlySocketEvent& event) {
  app_.hideLoading();
  dispatch(event.data.ecode == 0 ? CONN_SUCCEED : CONN_FAIL);
}

void SeaModel::onReply(RlySocketEvent& event) {
  const RlyOutcome& outcome = event.data;
  const int cmd = static_cast<int>(outcome.cmd.value_or(0));
  // Emptied before anything is handled, so that a listener called from apply() or fail() can send
  // the next command at once.
  std::optional<Sent> sent = std::exchange(inFlight_, std::nullopt);
  app_.hideLoading();
  // A failure of the link itself concerns the one command in flight.
  if (!sent || (outcome.cmd && sent->cmd != cmd)) sent = Sent{.cmd = cmd};
  if (outcome.ecode != 0) return fail(*sent, outcome);
  ByteArray payload(outcome.bytes.value_or(Bytes()));
  // An unreadable payload and a missing record end alike: they are logged, and the success event
  // of the command does not go out.
  try {
    apply(*sent, payload);
    return;
  } catch (const FormatError&) {
  } catch (const Missing&) {
  }
  Debugger::log(kParseError, cmd, LogType::NETWORK);
  if (sent->cmd == CMD_FAN_PAI) fanPaiID = sent->fanPaiBefore;
  // An index that does not read leaves nothing to show: the controller lets the hub go.
  if (sent->cmd == CMD_INDEX) dispatch(COMMAND_FAIL, sent->cmd);
  // Nor does a report's, whose round is over: it is offered again, or given up, as when it fails.
  if (sent->cmd == CMD_GAME_END) fail(*sent, {.ecode = RlySocket::CMD_NOFIX, .msg = kParseError});
}

void SeaModel::fail(const Sent& sent, const RlyOutcome& outcome) {
  Debugger::log("sea command failed", sent.cmd, outcome.ecode, outcome.msg, LogType::NETWORK);
  // A card that was not turned can be turned again, and a close still asks about it.
  if (sent.cmd == CMD_FAN_PAI) fanPaiID = sent.fanPaiBefore;
  // These three commands fail without a message to the player. The others show one, and
  // COMMAND_FAIL goes out in either case.
  switch (sent.cmd) {
    case CMD_EQUIP_GUN: gunToEquipped(); return dispatch(COMMAND_FAIL, sent.cmd);
    case CMD_GAME_END: onReportFailed(); return dispatch(COMMAND_FAIL, sent.cmd);
    case CMD_GET_FRIENDLIST: return dispatch(COMMAND_FAIL, sent.cmd);
    default: break;
  }
  if (const char* text = failureText(sent.cmd)) {
    app_.showAlert(text);
  } else {
    app_.showDialog("请求失败,请重试!", {}, true);
  }
  dispatch(COMMAND_FAIL, sent.cmd);
}

// Replies carry little of what was asked, so the cases take the rest from `sent`: the gun, gem or
// player, the price, the number. When the reply matched no command in flight, `sent` holds just
// the command, hence the null checks.
void SeaModel::apply(const Sent& sent, ByteArray& payload) {
  switch (sent.cmd) {
    case CMD_INDEX: applyIndex(RspIndex::readFrom(payload)); return dispatch(UPDATE_INDEX);
    case CMD_UP_GUN: {
      const RspUpGun reply = RspUpGun::readFrom(payload);
      FarmAssetsManager::playSound("upGun");
      takeShells(reply.beike);
      takeCash(reply.star);
      updateSeaHost();
      // Shells and diamonds are already charged here; without the gun only its new level cannot be
      // stored.
      if (!sent.gun) return;
      parseWeapon(*sent.gun, reply.wp);
      updateAttack();
      // Only the equipped gun is shown beside the player's name.
      if (hostSeaPlayer && sent.gun->id() == weaponID) {
        hostSeaPlayer->gunId = sent.gun->id();
        hostSeaPlayer->gunLevel = sent.gun->level();
        storeSortList();
        dispatch(UPDATE_SEA_PLAYER, hostSeaPlayer, true);
      }
      return dispatch(UPDATE_GUN);
    }
    case CMD_EQUIP_GUN: {
      const RspComm reply = RspComm::readFrom(payload);
      // The server's answer decides which gun is equipped, not the number that was asked for.
      equipGun(reply.reserve);
      updateAttack();
      if (hostSeaPlayer && curGun) {
        hostSeaPlayer->gunId = curGun->id();
        hostSeaPlayer->gunLevel = curGun->level();
        storeSortList();
        dispatch(UPDATE_SEA_PLAYER, hostSeaPlayer, true);
      }
      return dispatch(EQUIP_GUN);
    }
    case CMD_EQUIP_STONE: {
      const RspEquipStone reply = RspEquipStone::readFrom(payload);
      gemSlots = need(reply.vSlot);
      // Taken from the command itself, as equiqGemType may have changed since it was sent.
      equiqGemType = sent.number;
      updateAttack();
      return updateSlots();
    }
    case CMD_MIX_STONE: {
      RspMixStone::readFrom(payload);
      if (!sent.gem) return;
      // Five stones become one of the next level: from 12 at level 2, 7 remain, the price is read
      // from entry 1 of the steps, and the event carries one new stone at level 3. The list of
      // gems itself is not changed here.
      sent.gem->num -= 5;
      const Value step = sent.gem->cfg()["levelup"][sent.gem->level - 1];
      takeShells(step["shell"].toInt64());
      takeCash(step["star"].toInt64());
      updateSeaHost();
      auto made = make<GemVO>();
      made->setId(sent.gem->id());
      made->level = sent.gem->level + 1;
      made->num = 1;
      return dispatch(MIX_GEM, made);
    }
    case CMD_GAME_BEGIN: {
      // Without the round's time stamp no report of it could be signed.
      const int32_t stamp = RspComm::readFrom(payload).reserve;
      if (stamp == 0) throw Missing();
      app_.appData().gameSvrTime = stamp;
      return dispatch(PAY_GAME);
    }
    case CMD_GAME_END: return applyReport(RspEndGame::readFrom(payload));
    case CMD_BUY_GUN: {
      const RspComm reply = RspComm::readFrom(payload);
      FarmAssetsManager::playSound("buyGun");
      if (sent.gun) takeShells(toInt(parseNumber(sent.gun->property("buyBeike").toText())));
      updateSeaHost();
      // Runs before the gun is marked as bought and before updateAttack(), so the attack is worked
      // out for the new gun.
      equipGun(reply.reserve);
      if (sent.gun) sent.gun->isBought = true;
      updateAttack();
      app_.showAlert(kBought);
      return dispatch(BUY_GUN);
    }
    case CMD_HARVEST_TILI: {
      const RspOneKey reply = RspOneKey::readFrom(payload);
      // Must come before hostHp is replaced, as the difference is what was collected: from 45 to
      // 52 adds 7 to today's count.
      getHpTimes += reply.health - static_cast<int>(hostHp);
      hostHp = clampDown(reply.health);
      updateSeaHost();
      // 0 answers for the one player who was selected; any other value means a collection from
      // several at once.
      if (reply.onekey == 0) {
        if (sent.player) sent.player->harvest = 0;
        storeSortList();
        dispatch(UPDATE_SEA_PLAYER);
      } else {
        const std::vector<int64_t> collected = reply.vUins.value_or(std::vector<int64_t>());
        // Goes over a copy of the list, since a listener may change sortList while the event is
        // handled.
        for (const Ref<SeaPlayer>& player : std::vector(sortList)) {
          if (std::ranges::find(collected, static_cast<int64_t>(parseNumber(player->uin))) == collected.end()) continue;
          player->harvest = 0;
          dispatch(UPDATE_SEA_PLAYER, player);
        }
        updateSortList();
        storeSortList();
      }
      return app_.showAlert("体力接收成功!");
    }
    case CMD_PRESENT_TILI: {
      const RspOneKey reply = RspOneKey::readFrom(payload);
      if (reply.onekey == 0) {
        if (sent.player) sent.player->present = 1;
        storeSortList();
        dispatch(UPDATE_SEA_PLAYER);
      } else {
        // Unlike a collection, the reply's numbers are not consulted: everyone in the list is
        // marked as having been sent stamina.
        for (const Ref<SeaPlayer>& player : std::vector(sortList)) {
          player->present = 1;
          dispatch(UPDATE_SEA_PLAYER, player);
        }
        updateSortList();
        storeSortList();
      }
      return app_.showAlert("体力赠送成功!");
    }
    case CMD_BUY_BEIKE: {
      RspComm::readFrom(payload);
      app_.showAlert(kBought);
      // Packages are numbered from 1 and listed from 0, so package 3 is entry 2. The check comes
      // before shells and diamonds are touched.
      const Value pack = SeaConfig::seaConfs["buyBeike"][sent.number - 1];
      if (!pack.isMap()) throw Missing();
      hostShell = clampDown(int64_t{hostShell} + toInt(parseNumber(pack["num"].toText())));
      takeCash(toInt(parseNumber(pack["star"].toText())));
      return updateSeaHost();
    }
    case CMD_BUY_TILI:
      RspComm::readFrom(payload);
      app_.showAlert(kBought);
      hostHp = clampDown(int64_t{hostHp} + kHpBought);
      takeCash(sent.costValue);
      updateSeaHost();
      // Counts on from the number that was sent, which moves buyHP() to the next price in its
      // table.
      buyHPTimes = sent.number + 1;
      return dispatch(BUY_HP);
    case CMD_FAN_PAI: {
      const RspFanPai reply = RspFanPai::readFrom(payload);
      isGetOneCard = true;
      paiItems = reply.vItem.value_or(std::vector<RspItem>());
      getCardType = sent.number;
      // Only the paid turn of all cards is charged. It also clears the selected card, as none
      // stands out any more.
      if (sent.number == 1) {
        fanPaiID = -1;
        takeCash(kAllCardsPrice);
      }
      // The prizes are credited before FAN_PAI goes out, so listeners already see the new
      // balances.
      for (const RspItem& item : paiItems) upHostAccount(item.type, item.id, item.num);
      return dispatch(FAN_PAI);
    }
    case CMD_OPEN_SLOT: {
      const RspOpenSlot reply = RspOpenSlot::readFrom(payload);
      FarmAssetsManager::playSound("unLock");
      gemSlots = need(reply.vSlot);
      // The reply names no price, so the one stored when the command was sent is taken.
      sent.costType == 0 ? takeShells(sent.costValue) : takeCash(sent.costValue);
      updateSeaHost();
      return updateSlots();
    }
    case CMD_EXCHANGE_INDEX: {
      const RspExchangeIndex reply = RspExchangeIndex::readFrom(payload);
      refTimes = reply.exRefreshTimes;
      exchageItems = reply.vExchange.value_or(std::vector<ExchangeItem>());
      return dispatch(EXCHANGE_INDEX);
    }
    case CMD_EXCHANGE_REFRESH: {
      const RspExchangeIndex reply = RspExchangeIndex::readFrom(payload);
      exchageItems = reply.vExchange.value_or(std::vector<ExchangeItem>());
      refTimes = reply.exRefreshTimes;
      // Uses the count that this reply brought, which is why refTimes is set first: a count of 3
      // takes 60.
      takeCash(int64_t{kRefreshPrice} * refTimes);
      updateSeaHost();
      return dispatch(REF_EXCHANGE);
    }
    case CMD_EXCHANGE_ITEM: {
      const RspExchangeItem reply = RspExchangeItem::readFrom(payload);
      const ExchangeItem& item = need(reply.item);
      app_.showAlert("兑换成功");
      // The price needs no announcement of its own, because upHostAccount() ends with one that
      // covers both price and goods.
      item.extype == Consts::ITEM_TYPE_CASH ? takeCash(item.exnum) : takeShells(item.exnum);
      upHostAccount(item.itemtype, item.itemid, item.itemnum);
      return dispatch(EXCHANGE_ITEM);
    }
    case CMD_GET_FRIENDLIST: applyFriendList(RspFriList::readFrom(payload)); return dispatch(UPDATE_SEA_SORT);
    case CMD_IGNORE_FRI: {
      const auto found =
          std::ranges::find_if(sortList, [&](const Ref<SeaPlayer>& player) { return player->uin == sent.uin; });
      // The player may have left the list since the request, for instance through a new friend
      // list, so a miss is allowed. Removing one leaves a gap in the places, which
      // updateSortList() closes.
      if (found != sortList.end()) sortList.erase(found);
      updateSortList();
      storeSortList();
      return dispatch(UPDATE_ALL_SORT_LIST);
    }
    default: return;
  }
}

void SeaModel::applyIndex(const RspIndex& reply) {
  const UserBaseData& base = need(reply.userBase);
  seaLevel = clampDown(base.level);
  // Level 10 is the highest kept: a level of 12 is stored as 10, with no experience towards
  // another.
  if (base.level >= 10) {
    seaLevel = 10;
    seaExp = 0;
  } else {
    seaExp = clampDown(base.exp);
  }
  // Reads seaLevel, so it must follow the lines above.
  buildFishPool();
  hostHp = clampDown(base.health);
  hostShell = clampDown(base.beike);
  hasIndex_ = true;
  // Wraps, as the server's clock may be behind the stamp.
  hpStamp = static_cast<uint32_t>(static_cast<int64_t>(app_.serverTime()) - base.health_stamp);
  // The moment at which hpStamp was right; hpElapsed() adds the time that has passed since.
  hpStampTime = app_.serverTime();
  const DayClearStruct& day = need(reply.stdayClear);
  buyHPTimes = day.buyHealthTimes;
  todayStar = clampDown(day.todayStar);
  getHpTimes = day.todayHarvestPresentTimes;
  highScore = clampDown(need(reply.history).historyHighScore);

  // Gathered apart and moved in when complete, so a Missing thrown by parseWeapon() leaves the
  // earlier guns in place. All six get an entry, and those without a record stay as setId() leaves
  // them.
  std::vector<Ref<GunVO>> fresh;
  for (int id = 1; id <= 6; ++id) {
    auto gun = make<GunVO>();
    gun->setId(id);
    const auto owned = reply.mWeapon.find(id);
    if (owned != reply.mWeapon.end()) parseWeapon(*gun, owned->second);
    fresh.push_back(gun);
  }
  guns = std::move(fresh);
  weaponID = static_cast<int>(reply.stGameData.weaponId);
  // With no gun equipped, weaponID is 0 and the clamp selects the first gun, so curGun is never
  // null after an index.
  curGun = guns[std::clamp(weaponID - 1, 0, 5)];
  gemSlots = reply.stGameData.vSlot.value_or(std::vector<Slot>());
  updateGems(reply.mStone.value_or(std::map<int32_t, Stone>()));
  // Needs the guns, the selected gun and the slots from above.
  updateAttack();
  buyShellID = 0;
  gameInvalid = reply.canUse;
  gameTips = reply.text.value_or("");
}

// Fills the pool for the sea level: random fish first, then those that must show. At level 0 the
// former pool stays.
void SeaModel::buildFishPool() {
  if (seaLevel == 0) {
    Debugger::log("鱼塘数据有误!", LogType::SYSTEM);
    return;
  }
  const auto listed = SeaConfig::mustShowFish.find(static_cast<int>(seaLevel));
  const std::vector<int> must = listed == SeaConfig::mustShowFish.end() ? std::vector<int>() : listed->second;
  std::vector<Value> mustFish;
  for (const int id : must) mustFish.push_back(SeaConfig::getFishCfg(id));
  std::vector<Value> draws;
  for (const Value& fish : SeaConfig::normalFishes) {
    if (std::ranges::find(must, fish["id"].toInt()) == must.end()) draws.push_back(fish);
  }
  // Every normal fish must show: the random places are filled from those.
  if (draws.empty()) draws = mustFish;
  std::vector<Value> pool;
  // With 4 fish that must show, 6 random places are left. A fish may be drawn more than once. If
  // neither list has a fish, the loop ends at once instead of indexing an empty list.
  for (int place = std::ssize(must); place < kPoolSize && !draws.empty(); ++place) {
    // A random 0.5 over 8 fish picks entry 4. The upper limit keeps a product that rounds up to 8
    // within the list.
    pool.push_back(draws[std::min(draws.size() - 1, static_cast<size_t>(randomNumber() * draws.size()))]);
  }
  pool.insert(pool.end(), mustFish.begin(), mustFish.end());
  nomalFishs = std::move(pool);
}

void SeaModel::applyFriendList(const RspFriList& reply) {
  uins.clear();
  sortList.clear();
  hostSeaPlayer = nullptr;
  const Ref<PlayerData>& host = app_.hostPlayer();
  for (const auto& [key, info] : reply.mFriInfo.value_or(std::map<int64_t, FriInfo>())) {
    // Records with smaller user numbers are left out of the ranking.
    if (info.uin < 10000) continue;
    auto player = make<SeaPlayer>();
    player->gunId = static_cast<uint32_t>(info.gunId);
    player->gunLevel = static_cast<uint32_t>(info.gunLevel);
    player->name = info.name.value_or("");
    player->score = static_cast<uint32_t>(info.score);
    player->harvest = static_cast<uint32_t>(info.harvest);
    player->present = static_cast<uint32_t>(info.present);
    player->uin = decimal(info.uin);
    if (host && player->uin == host->uin) {
      // The same object goes into sortList, so later changes to hostSeaPlayer show in the ranking
      // and are stored with it.
      hostSeaPlayer = player;
      player->name = host->userName;
    }
    sortList.push_back(player);
    uins.push_back(player->uin);
  }
  updateSortList();
  storeSortList();
  // Read after updateSortList(), which is what gives the players their places. 0 means that the
  // player is not in the list.
  _oldSort = hostSeaPlayer ? hostSeaPlayer->sortID : 0;
}

// State.

void SeaModel::equipGun(int gunId) {
  // Only a change of number moves curGun. When another gun is merely selected, gunToEquipped() is
  // the way back to the equipped one.
  if (gunId == weaponID) return;
  weaponID = gunId;
  if (!guns.empty()) curGun = guns[std::clamp(gunId - 1, 0, static_cast<int>(guns.size()) - 1)];
}

int SeaModel::selectGunIndex() const { return curGun ? curGun->id() - 1 : 0; }

void SeaModel::parseWeapon(GunVO& gun, const std::optional<WeaponData>& record) const {
  // No record means nothing to take over: the gun keeps its level and its bought state.
  if (!record) return;
  gun.setLevel(static_cast<uint32_t>(record->level));
  gun.isBought = true;
  const std::map<int32_t, WeaponAttr> attrs = record->mWpattr.value_or(std::map<int32_t, WeaponAttr>());
  for (const Value& attr : gun.propertys().values()) {
    const auto found = attrs.find(attr["type"].toInt());
    // The record must cover every attribute of the gun; one that is absent makes the whole reply
    // count as unreadable.
    if (found == attrs.end()) throw Missing();
    attr.set("level", found->second.attrlevel);
  }
}

// Rebuilds the warehouse from the server's stones and pads it with empty gems, whose id is 0, up
// to kWarehouseSize. The padding stands at the end, which addGemToWarehouse() relies on.
void SeaModel::updateGems(const std::map<int32_t, Stone>& stones) {
  stoneNum = 0;
  gems = Value::list();
  for (const auto& [key, stone] : stones) {
    const int id = key / kStoneKey;
    if (id <= 0 || stone.num <= 0) continue;
    auto gem = make<GemVO>();
    gem->setId(id);
    gem->level = key % kStoneKey;
    gem->num = stone.num;
    gem->stone = stone;
    gems.push(gem);
    // Counts entries, not stones: 7 of one kind and level add 1.
    ++stoneNum;
  }
  while (std::ssize(gems.items()) < kWarehouseSize) gems.push(make<GemVO>());
}

// New gems arrive at level 1, so they join an entry of the same id only at that level. Otherwise
// they get a new entry at the front.
void SeaModel::addGemToWarehouse(int gemId, int count) {
  for (const Value& entry : gems.values()) {
    const Ref<GemVO> gem = entry.as<GemVO>();
    if (gem && gem->id() == gemId && gem->level == 1) {
      gem->num += count;
      return;
    }
  }
  std::vector<Value>& list = gems.items();
  const bool hasEmpty = std::ranges::any_of(list, [](const Value& entry) {
    const Ref<GemVO> gem = entry.as<GemVO>();
    return gem && gem->id() == 0;
  });
  // Gives up one empty place so the warehouse keeps its size. When it is full of real gems nothing
  // is dropped and the list grows.
  if (std::ssize(list) <= kWarehouseSize && hasEmpty) list.pop_back();
  auto gem = make<GemVO>();
  gem->setId(gemId);
  gem->level = 1;
  gem->num = count;
  list.insert(list.begin(), Value(gem));
  ++stoneNum;
}

// Higher scores come first. Equal scores still get different places: 50, 50 and 30 become 1, 2 and
// 3, with the lower user number ahead.
void SeaModel::updateSortList() {
  std::ranges::stable_sort(sortList, [](const Ref<SeaPlayer>& a, const Ref<SeaPlayer>& b) {
    if (a->score != b->score) return a->score > b->score;
    return rankingUin(a->uin) < rankingUin(b->uin);
  });
  for (size_t i = 0; i < sortList.size(); ++i) sortList[i]->sortID = static_cast<int>(i) + 1;
}

void SeaModel::storeSortList() const {
  Value list = Value::list();
  for (const Ref<SeaPlayer>& player : sortList) list.push(player->toValue());
  Cookies::setObject(SORT_COOKIE, toJson(list));
}

// Credits a prize or an exchanged item to wherever its type is kept. Among sea items, id 1000 is
// stamina and 2000 is shells, and other ids are gems. Types not listed change no balance here and
// only refresh the warehouse.
void SeaModel::upHostAccount(int type, int id, int amount) {
  switch (type) {
    case Consts::ITEM_TYPE_MONEY: app_.setHostPlayerMoney(app_.hostPlayerMoney() + amount); break;
    case Consts::ITEM_TYPE_CASH: app_.setHostPlayerCash(app_.hostPlayerCash() + amount); break;
    case Consts::ITEM_TYPE_COUPON: app_.setHostCoupon(app_.hostCoupon() + amount); break;
    case Consts::ITEM_TYPE_SEA_ITEM:
      if (id == 1000) {
        hostHp = clampDown(int64_t{hostHp} + amount);
      } else if (id == 2000) {
        hostShell = clampDown(int64_t{hostShell} + amount);
      } else {
        addGemToWarehouse(id, amount);
      }
      break;
    default: app_.updataWarehouse(); break;
  }
  updateSeaHost();
}

// The first slot without a stone, where a stone id of 0 also counts as empty. When all are taken
// the result equals the number of slots, so it must be checked before it is used as an index.
int SeaModel::getSlotIndex() const {
  for (size_t i = 0; i < gemSlots.size(); ++i) {
    if (!gemSlots[i].stone || gemSlots[i].stone->stoneId == 0) return static_cast<int>(i);
  }
  return static_cast<int>(gemSlots.size());
}

// True when somebody other than the player has stamina waiting. The player's own entry is in the
// same list and must not count.
bool SeaModel::oneKeyCanGet() const {
  const std::string own = app_.hostPlayer() ? app_.hostPlayer()->uin : "";
  return std::ranges::any_of(sortList, [&](const Ref<SeaPlayer>& p) { return p->uin != own && p->harvest == 1; });
}

bool SeaModel::oneKeyCanSend() const {
  const std::string own = app_.hostPlayer() ? app_.hostPlayer()->uin : "";
  return std::ranges::any_of(sortList, [&](const Ref<SeaPlayer>& p) { return p->uin != own && p->present == 0; });
}

void SeaModel::updateSeaHost() { dispatch(UPDATE_SEA_HOST); }

// A stamp of 60 taken at server time 1000 gives 90 at time 1030. If the clock goes back, the
// result stays at the stamp instead of falling below it.
int64_t SeaModel::hpElapsed() const { return int64_t{hpStamp} + std::max(0.0, app_.serverTime() - hpStampTime); }

// Both values change together, or the time since the old moment would be counted again.
void SeaModel::restartHpStamp() {
  hpStamp = 0;
  hpStampTime = app_.serverTime();
}

void SeaModel::updateSlots() { dispatch(UPDATE_SLOTS, true); }

// weaponID is the equipped gun, while curGun may be another one that is selected. This brings
// curGun and the attack values back in line with it.
void SeaModel::gunToEquipped() {
  if (guns.empty()) return;
  curGun = guns[std::clamp(weaponID - 1, 0, static_cast<int>(guns.size()) - 1)];
  updateAttack();
}

void SeaModel::takeShells(int64_t amount) { hostShell = clampDown(int64_t{hostShell} - amount); }

// Diamonds belong to the application's player, not to this model, so views of the hub learn of the
// change through updateSeaHost(), which callers raise.
void SeaModel::takeCash(int64_t amount) { app_.setHostPlayerCash(app_.hostPlayerCash() - static_cast<double>(amount)); }

}  // namespace tillora
