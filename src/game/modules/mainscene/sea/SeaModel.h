// The sea hub's one model and the game's only client of the sea server. It sends the sea's commands one at a time over
// the gateway link, applies each reply to its own state and to the player's account, raises an event for each outcome,
// keeps the weekly friend ranking (with a copy in the local store), and holds the state of the running round, whose
// combat values it computes and whose signed report it sends.
//
// The sea controller makes one for each visit to the hub and destroys it when the player leaves. Every request
// captures what it concerns (the gun, gem, slot, friend, offer, package, card or price) when it is really sent, and
// its reply is applied to that, whatever the windows have selected since; a dropped command changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/gateway/Farm_DataIFC/Messages.h"
#include "runtime/core/Event.h"

namespace tillora {

class DisplayObject;
class GemVO;
class GunVO;
class IFarmApplication;
class RlySocket;
class RlySocketEvent;
struct RlyOutcome;
class SeaScoreKeeper;
class Timer;

// One row of the weekly ranking.
class SeaPlayer final : public Object {
 public:
  int sortID = 0;  // From 1.
  std::string name;
  uint32_t gunLevel = 0;
  uint32_t score = 0;
  std::string uin;
  uint32_t harvest = 0;  // 1: this friend's stamina waits to be collected.
  uint32_t present = 0;  // 1: stamina has been sent to this friend today.
  uint32_t gunId = 0;

  Value toValue() const;
  // Copies the keys that a SeaPlayer has.
  static Ref<SeaPlayer> fromValue(const Value& record);
};

// A reward of a round: an item type code, an id and a count.
struct SeaAward {
  int type = 0;
  int id = 0;
  int num = 0;
};

class SeaModel final : public EventDispatcher {
 public:
  // Raised on the model.
  static constexpr EventType CONN_SUCCEED = "conn_succeed";
  static constexpr EventType CONN_FAIL = "conn_fail";
  static constexpr EventType UPDATE_INDEX = "updateIndex";
  static constexpr EventType UPDATE_SEA_HOST = "updateSeaHost";
  static constexpr EventType UPDATE_SLOTS = "updateSlots";  // Data true.
  static constexpr EventType PAY_GAME = "payGame";
  static constexpr EventType REPORT_GAME = "reportGame";
  static constexpr EventType CANCEL_REPORT_GAME = "cancelReportGame";
  static constexpr EventType BUY_HP = "buyHP";
  static constexpr EventType BUY_GUN = "buyGun";
  static constexpr EventType UPDATE_GUN = "updateGun";
  static constexpr EventType EQUIP_GUN = "equipGun";
  static constexpr EventType MIX_GEM = "mixGem";  // Data: the new GemVO.
  static constexpr EventType EXCHANGE_INDEX = "exchangeIndex";
  static constexpr EventType REF_EXCHANGE = "refExchange";
  static constexpr EventType EXCHANGE_ITEM = "exchangeItem";
  static constexpr EventType FAN_PAI = "fanPai";
  static constexpr EventType UPDATE_SEA_SORT = "updateSeaSort";
  static constexpr EventType UPDATE_ALL_SORT_LIST = "updateAllSortList";
  // Data: the SeaPlayer, bubbling, after a gun change; none (meaning curSeaPlayer) after one gift or collection; each
  // SeaPlayer, not bubbling, after a gift to all or a collection from several.
  static constexpr EventType UPDATE_SEA_PLAYER = "updateSeaPlayer";
  // Raised by others for the controller: the gem window with the touched slot item, and the round.
  static constexpr EventType UNLOCK_GEM_SLOT = "unlockGemSlot";
  static constexpr EventType EXIT_GAME = "exitGame";
  static constexpr EventType GAME_OVER = "gameOver";
  // A command failed, after its message; data: the command's number.
  static constexpr EventType COMMAND_FAIL = "commandFail";

  static constexpr int kHpPeriod = 1200;     // Seconds per stamina point.
  static constexpr int kGameCost = 20;       // Stamina that a round takes.
  static constexpr int kWarehouseSize = 12;  // Cells of the gem warehouse.
  static constexpr int kAllCardsPrice = 40;  // Star diamonds for the other luck cards.

  explicit SeaModel(IFarmApplication& app);
  ~SeaModel() override;

  // Life cycle.
  // Starts the score keeper, then reads the add-on's seaPoolCfg.
  void initialize();
  // Takes the link and connects, when there is none and a host player.
  void connetSocket();
  // Forgets the link: disposes it when `depth`, else only closes it.
  void destorySocket(bool depth = false);
  void destory();

  // Commands. Each is sent only while no other is in flight; otherwise it is dropped without a message.
  void reqIndex();                                    // 100
  void updateGun();                                   // 101: curGun one level up.
  void swtichGun(int gunId);                          // 102
  void equipGem();                                    // 103: curGem into the first free slot.
  void unEquipGem();                                  // 103: the gem of curGemSlotId out.
  void mixGem(const Ref<GemVO>& gem);                 // 104: five of the gem into one of the next level.
  void payGame();                                     // 105
  void reportGame(bool showLoading = true);           // 106
  void buyGun();                                      // 107: curGun.
  void getHp(const std::vector<std::string>& uins);   // 108
  void sendHp(const std::vector<std::string>& uins);  // 109
  void buyShell(int packageNumber);                   // 110: 1 to 3.
  void buyHP();                                       // 111
  void turnCard(int cardNumber, int kind = 0);        // 113: kind 0 the free card 1 to 5, kind 1 all others.
  void unlockGemSlot(int costType, int costValue);    // 114: cost type 0 shells, 1 star diamonds.
  void reqExchangeIndex();                            // 115
  void refExchange();                                 // 116
  void exchangeItem(int offerNumber);                 // 117: from 1.
  void updateSeaSort();                               // 118
  void ignoreSort(const std::string& uin);            // 119

  // State.
  void equipGun(int gunId);
  int selectGunIndex() const;
  void parseWeapon(GunVO& gun, const std::optional<Farm_DataIFC::WeaponData>& record) const;
  void updateGems(const std::map<int32_t, Farm_DataIFC::Stone>& stones);
  void addGemToWarehouse(int gemId, int count);
  void updateSortList();
  void upHostAccount(int type, int id, int amount);
  // The first opened slot without a gem; the number of opened slots when all are full.
  int getSlotIndex() const;
  bool oneKeyCanGet() const;
  bool oneKeyCanSend() const;
  void updateSeaHost();
  void updateSlots();
  // The seconds since the stamina stamp by now; beyond a period when the stamp lies ahead.
  int64_t hpElapsed() const;
  // A point has just grown: the stamp is now.
  void restartHpStamp();
  // The stored value under which the ranking is kept between visits.
  static constexpr char SORT_COOKIE[] = "seaSortData";
  // Writes sortList under SORT_COOKIE.
  void storeSortList() const;
  // True while a command waits for its reply.
  bool busy() const { return inFlight_.has_value(); }
  // Once the index has been applied: until then the player's figures are not known.
  bool hasIndex() const { return hasIndex_; }

  // Combat values, recomputed by updateAttack() from curGun and the equipped gems.
  void updateAttack();
  double baseAttack() const;
  double attack() const { return _baseAttack + _addAttack; }
  double attackSpeed() const { return _attackSpeed; }
  double bulletSpeed() const;
  double getBigAttack();
  double getKillAttack();
  int getSkillRate();
  // The next friend to beat: {uin, name, score}, score "新纪录" past the top; undefined without a ranking.
  Value compareScore();
  int highScoreCent() const;
  double bigRate() const { return _bigRate; }
  double killRate() const { return _killRate; }
  double bigHurtRate() const { return _bigHurtRate; }
  double dotRate() const { return _dotRate; }
  double slowRate() const { return _slowRate; }
  double freezeRate() const { return _freezeRate; }
  double scoreRete() const { return _scoreRete; }

  // The round's score.
  void clearScoreByC();
  void addScoreByC(int value);
  // The text that the report signs, without its digest.
  std::string reportSignText(int32_t score) const;

  // Settings.
  std::string host;
  uint32_t port = 8865;
  uint32_t timeout = 3000;
  uint32_t tickTime = 30000;
  std::string fgk;

  // The player.
  uint32_t seaLevel = 0;
  uint32_t seaExp = 0;
  uint32_t hostHp = 0;
  uint32_t hpStamp = 0;    // Seconds since the stamina stamp, when the index came.
  double hpStampTime = 0;  // The server time at which hpStamp held.
  uint32_t hostShell = 0;
  int buyHPTimes = 1;
  int getHpTimes = 0;
  uint32_t todayStar = 0;
  uint32_t highScore = 0;
  int gameInvalid = 0;
  std::string gameTips;

  // Guns and gems.
  std::vector<Ref<GunVO>> guns;
  Ref<GunVO> curGun;
  int weaponID = 0;
  std::vector<Farm_DataIFC::Slot> gemSlots;
  // A list of GemVO objects, which the gem window's list edits in place.
  Value gems = Value::list();
  int stoneNum = 0;
  Ref<GemVO> curGem;
  // The slot item that the player touched last, and its slot number, 1 to 6; the gem window sets both.
  Weak<DisplayObject> curGemSlot;
  int curGemSlotId = 0;
  int equiqGemType = 0;  // 1 after equipGem(), 2 after unEquipGem().
  std::vector<Value> nomalFishs;

  // The ranking.
  std::vector<Ref<SeaPlayer>> sortList;
  std::vector<std::string> uins;
  Ref<SeaPlayer> hostSeaPlayer;
  Ref<SeaPlayer> curSeaPlayer;
  int _oldSort = 0;

  // Exchange and luck cards.
  std::vector<Farm_DataIFC::ExchangeItem> exchageItems;
  int refTimes = 0;
  int curExchageID = 0;
  int buyShellID = 0;
  bool isGetOneCard = false;
  int fanPaiID = 0;
  int getCardType = 0;
  std::vector<Farm_DataIFC::RspItem> paiItems;

  // The round.
  int gameLoopTime = 90;
  uint32_t delayLength = 30;
  uint32_t delayMaxTimes = 2;
  int delayPrice = 20;
  int alreadyDelayTime = 0;
  int curScore = 0;
  uint32_t totalScore = 0;
  uint32_t killTimeFishNum = 0;
  uint32_t killStarFishNum = 0;
  int countGameTime = 0;
  int pauseGameTime = 0;
  bool isNewSeaPlayer = false;

  // The report.
  int gameScore = 0;
  int scoreLevel = 1;
  std::vector<SeaAward> awads;

 private:
  // What a command concerns, taken when it is sent.
  struct Sent {
    int cmd = 0;
    Ref<GunVO> gun;
    Ref<GemVO> gem;
    Ref<SeaPlayer> player;
    int number = 0;  // Package, offer, card kind, slot or gun id.
    int costType = 0;
    int costValue = 0;
    int fanPaiBefore = 0;  // The card turned before a free card's request, which a failure gives back.
    std::string uin;
    bool showLoading = true;
  };

  bool canSend() const;
  bool send(Sent sent, const ByteArray& request);
  template <class Message>
  bool send(Sent sent, const Message& message);
  void onConnect(RlySocketEvent& event);
  void onReply(RlySocketEvent& event);
  void apply(const Sent& sent, ByteArray& payload);
  void fail(const Sent& sent, const RlyOutcome& outcome);
  void applyIndex(const Farm_DataIFC::RspIndex& reply);
  void buildFishPool();
  void applyFriendList(const Farm_DataIFC::RspFriList& reply);
  void applyReport(const Farm_DataIFC::RspEndGame& reply);
  void onReportFailed();
  void askResend();
  void gunToEquipped();
  void takeShells(int64_t amount);
  void takeCash(int64_t amount);

  IFarmApplication& app_;
  RlySocket* socket_ = nullptr;
  std::optional<Sent> inFlight_;
  bool hasIndex_ = false;
  Ref<SeaScoreKeeper> scoreKeeper_;
  std::optional<Farm_DataIFC::ReqEndGame> report_;  // Of the running round, once sent: a resend sends it again.
  bool scoreBonusDue_ = true;
  bool _isNewScore = false;
  Ref<Timer> resendTimer_;

  // Combat values.
  double _baseAttack = 0;
  double _bigRate = 0;
  double _killRate = 0;
  double _addAttack = 0;
  double _bigHurtRate = 0;
  double _dotRate = 0;
  double _slowRate = 0;
  double _freezeRate = 0;
  double _attackSpeed = 0;
  double _bulletSpeed = 0;
  double _scoreRete = 0;
};

template <class Message>
bool SeaModel::send(Sent sent, const Message& message) {
  ByteArray buffer;
  Message::writeTo(buffer, message);
  return send(std::move(sent), buffer);
}

}  // namespace tillora
