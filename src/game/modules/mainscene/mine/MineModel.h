// The one model of the mine: the server's records as it sent them, a few flags of the client, lookups and local
// patches over the records, and one request wrapper per server action. It tells nobody of changes: a screen that
// patches a record redraws itself and raises one of the scene's redraw events.
//
// Every wrapper shows the locked loading indicator, sends, hides the indicator on the answer and calls back only on
// `ecode` 0; any other code shows its failure text as a toast. A transport failure only removes the indicator, unless
// the wrapper says otherwise. A reload replaces `_homeData`: look records up again after one.
//
//   model->work(owner, 2, miner.id(), 0, weak(this, [this] { reloadHome(); }));
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/modules/mainscene/mine/MineHomeData.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Xml.h"

namespace tillora {

class BitmapData;
class Container;
class DisplayObject;
class MovieClip;
class IFarmApplication;
class RequestErrorEvent;
class RequestResultEvent;

class MineModel final : public Object {
 public:
  using Answer = Callback<const Value&>;

  struct PitLevelUpCost {
    int need_kd = 0;
    int need_baoshi = 0;
    int cl = 0;
  };
  struct Position {
    int position = 2;
    int vicePresidentNum = 0;
  };
  struct PageInfo {
    int page = 0;
    int maxPage = 0;
  };
  // (slot 1 to page size, the page's view, the entry or null).
  using PageSlotFunction = Callback<int, const Ref<Container>&, const Value&>;

  explicit MineModel(IFarmApplication& app);

  // `ecode` 0, as a number or a text; an answer without one did nothing.
  static bool isSuccess(const Value& answer);

  IFarmApplication& app() const { return app_; }

  // ---- Records and flags.

  MineHomeData _homeData;        // The player's own mine.
  MineHomeData _othersHomeData;  // The mine last visited; kept after coming home.
  // The visited player {`uin`, `userName`, `lv`}: set by the screen that starts a visit, before gotoOthersMine.
  Value _othersUserData;
  Value _friendList;  // The last friend-mine list answer, also a failed one: `userlist`.
  RemoteMineHub _remoteMinesList;
  TeamOverview _cooperativeList;
  Value _cooperativeWarehouseList;  // `item_list`
  int disbandTime = 0;
  int guideFlag = 0;  // 1 while the first-visit tour is due.
  bool UpgradeMapflag = false;
  bool l_alertHFlag = true;
  // The player's equipment: the home data's own `equipList` once an answer brought one.
  Value equipList = Value::list();

  // ---- Lookups and patches over the own mine.

  MinerRecord getMinerInfo(int id) const;
  void setMinerInfo(int id, std::string_view key, Value value) const;
  Value getMinerSkillInfo(int id, int skillId) const;
  PitRecord getPitInfo(int id) const;
  PitRecord getOthersPitInfo(int id) const;
  int getItemNum(int id) const;
  int getWarehouseItemNum() const;
  // Never below 0; appends an item not held only for a positive count.
  void updateItemNum(int p_itemId, int p_itemNum) const;
  void setItemNum(int id, int num) const;
  int getHomeKd() const;
  bool checkIsRLInWork() const;
  int64_t getRLEndtime() const;
  int getRLNowLevel() const;
  int getRLMaxStoneNum() const;
  int getPitMaxLevel() const;
  PitLevelUpCost getPitLevelUpCost(int p_pitId, int p_tarLv) const;
  void unlockCourse(int id) const;
  std::vector<int> getDreamArenaTeamListID() const;
  Position positionFun(const Value& data) const;
  Value getSelfData() const;
  // The signed-in player's uin as a number, 0 when nobody is signed in.
  uint32_t hostUin() const;

  // ---- Equipment.

  static std::string getEquipItemName(int id);
  int getEquipSystemItemNumByID(int id) const;
  // No floor.
  void addEquipSystemItem(int id, int num) const;
  EquipItem getEquipByIndex(int idx) const;
  std::vector<EquipItem> getEquipListByType(int type) const;
  void addEquipToEquipList(int id, int idx);
  void minerAddEquip(const MinerRecord& miner, int idx) const;
  void minerTuoEquip(const MinerRecord& miner, int idx) const;
  void deleteEquip(int idx) const;
  // The equipment whose quality q has a true flag at q − 1.
  std::vector<EquipItem> guoLvEquipList(const std::vector<bool>& glArr) const;
  // The worn equipment's bonuses by attribute 1 to 10 (index 0 to 9).
  std::array<double, 10> getMinerEquipListAttr(const MinerRecord& minerD) const;
  int jinDingLingLi() const;
  void setJinDingLingLi(int value) const;
  int jinDingLingQi() const;
  void setJinDingLingQi(int value) const;

  // ---- Formatting, paging and icons.

  static std::string timeData(uint32_t leftTime);
  static std::string timeOthertData(uint32_t leftTime);
  // Fills one page of a native panel with the children `btnLess`, `btnNext` and `pageT`, where it has them.
  static PageInfo initPage(const Ref<Container>& p_ui, const Value& p_data, int p_pageSize, int p_nowPage,
                           const PageSlotFunction& p_initFun);
  Ref<DisplayObject> createItemIcon(int p_itemtype, int p_itemid, int p_size);

  // ---- Own mine.

  void loadHomePage(Callback<> onComplete = {});
  // Keeps the visited player on a refusal or a transport failure: `_othersUserData` goes back to the mine on screen.
  void gotoOthersMine(uint32_t uin, Callback<> onComplete = {});
  void repairMine(Callback<> onComplete = {});
  void upgradeMine(Callback<> onComplete = {});
  void buyItem(int id, int num, Callback<> onComplete = {});
  void buyHeart(int type, Callback<> onComplete = {});
  void work(uint32_t fuin, int index, int id, int safe, Callback<> onComplete = {});
  void harvest(int id, Answer onComplete = {});
  void unlockPos(int index, Callback<> onComplete = {});
  void sale(int id, int num, Callback<> onComplete = {});
  void upgradeMinerMaxNum(Callback<> onComplete = {});
  void hire(int id, int daibiUse, Callback<int, int> onComplete = {});
  void upgradeWarehouse(Callback<> onComplete = {});
  void upgradeWoodenbox(Callback<> onComplete = {});
  void getFriendList(Callback<> onComplete = {});
  void collect(Callback<> onComplete = {});
  void buyHammer(int type, Answer onComplete = {});
  void study(int id, int sid, Answer onComplete = {});
  void breakEgg(Answer onComplete = {});
  void fire(int id, Callback<> onComplete = {});
  void getRank(Answer onComplete = {});
  void getHandbook(Answer onComplete = {});
  void handbookComplete(int id, Answer onComplete = {});
  void pk(int index, int id, int tid, int safe, Answer onComplete = {}, Callback<> onFailed = {});
  void buyPkItem(int id, Callback<> onComplete = {});
  void buyPk(int id, Callback<> onComplete = {});
  // New miner offers. The shop's paid refresh costs tokens; the recruitment window's, `inStarDiamonds`, star diamonds,
  // and says so to the service.
  void refreshMiner(Answer onComplete = {}, bool inStarDiamonds = false);
  // `itemData` is a row of the add-on's mine shop.
  void buyDebris(const Xml& itemData, int daibiUse, int num, Callback<const Xml&, int, int> onComplete = {});
  void buyMineItem(const Xml& itemData, int daibiUse, int num, Callback<const Xml&, int, int> onComplete = {});
  void setOthersSearchCondition(int index, Answer onComplete = {});
  void setOthersMinerLevel(int index, Answer onComplete = {});
  void setFriendLimitReq(int id, Answer onComplete = {});
  void fetchRongLianKd(bool p_free, Callback<> onComplete = {});
  void reqLevelUpRL(Callback<> onComplete = {});
  void reqLevelUpPit(int p_pitId, Callback<> onComplete = {});
  void requestMinerQHLvUp(int p_minerId, int p_itemId, Callback<> p_onComplete = {});
  void duiHuanDaiBi(int dhNum, Answer onComplete = {});

  // ---- Co-op team.

  // Asks again after each answer that the old team was dissolved.
  void getCooperativeMain(Answer onComplete = {});
  void requestSearchCooperative(int serialId, Answer onComplete = {});
  void requestGetRank(Answer onComplete = {});
  void requestApplyCooperative(uint32_t leaderUin, Answer onComplete = {});
  void requestCreatCooperative(const std::string& l_tempName, const std::string& l_tempDesc, Answer onComplete = {});
  void requestDispatch(int id, Answer onComplete = {});
  void requestHoleMainDataCooperative(Answer onComplete = {});
  void requestcheckFullCooperative(Answer onComplete = {});
  void requestBeginWorkCooperative(Answer onComplete = {});
  void requestHarvestCooperative(Answer onComplete = {});
  void requestCancelCooperative(Answer onComplete = {});
  void getSocietyOverview(Answer onComplete = {});
  void getSocietyRanK(Answer onComplete = {});
  void getModifyName(int Id, const std::string& teamName, Answer onComplete = {});
  void getModifyLumo(int id, const std::string& lumoGroup, Answer onComplete = {});
  void getUpgrade(Answer onComplete = {});
  void getDisband(int id, uint32_t uin, Callback<int, const Value&> onComplete = {});
  void getApplicationList(Answer onComplete = {});
  void getApplication(uint32_t uin, int type, Callback<int, const Value&> onComplete = {});
  void getSocietyShop(Answer onComplete = {});
  void getSocietyShopRefresh(Answer onComplete = {});
  void getShopExchange(int id, int index, Callback<int, const Value&> onComplete = {});
  void getSocietyWarehouse(int type, Callback<int, const Value&> onComplete = {});
  void getSocietyTeamSale(int id, int num, Answer onComplete = {});
  void getSocietySelfSale(int id, int num, Answer onComplete = {});
  void getManager(int position, int id, uint32_t uin, Callback<int, const Value&> onComplete = {});
  void setMaster(uint32_t uin, Callback<> onComplete = {});
  void getEquipment(Answer onComplete = {});
  void getEquipmentUpgrade(int id, int type, Callback<int, const Value&> onComplete = {});

  // ---- Remote mines.

  void getDistantMineview(Answer onComplete = {});
  void getCompoundview(int id, int type, Callback<int, const Value&> onComplete = {});
  void getSearchview(int type, Callback<int, const Value&> onComplete = {});
  void getVisitView(uint32_t fuin, int mineid, Answer onComplete = {});
  // Also calls back on `ecode` −110 (the hole changed meanwhile).
  void getSetOutView(int mineid, int type, int idx, uint32_t destuin, const std::vector<int>& mineList, int fetterId,
                     Answer onComplete = {});
  void getProgressMineview(Answer onComplete = {});
  // Also calls back on `ecode` −102.
  void getQueryMineview(uint32_t fuin, int type, int idx, uint32_t queryuin,
                        Callback<uint32_t, const Value&> onComplete = {});
  void getRewardMineview(uint32_t fuin, int mineid, Answer onComplete = {});
  void queryRemoteReward(uint32_t fuin, int mineid, Answer onComplete = {});
  void getSkillMineview(int type, int miner, int id, Callback<int, int, const Value&> onComplete = {});
  void getAddBloodview(int type, int id, Callback<int, int, const Value&> onComplete = {});
  void getCancelDispatchview(int mineid, int idx, uint32_t destuin, Answer onComplete = {});
  void Newsale(int id, int num, Callback<> onComplete = {});
  // Every failure goes to `onError`, without a toast: the refusal's answer, or for a transport failure a map with
  // `errorType` and `errorContext`.
  void requestBuyBlood(int type, Callback<int, const Value&> onComplete = {}, Answer onError = {});

  // ---- Equipment.

  using EquipAnswer = Callback<const Value&, const EquipItem&, const MinerRecord&>;
  void chuanTuoRequest(int type, const EquipItem& equipObj, const MinerRecord& minerData, EquipAnswer onComplete = {});
  // `onFailed` runs when the request ends without success, refused or lost.
  void qiangHuaShengXingRequest(int type, const EquipItem& equipObj, const MinerRecord& minerData,
                                EquipAnswer onComplete = {}, Callback<> onFailed = {});
  void checkLuckyPlayerRequest(Answer onComplete = {});
  void checkSelfRecordRequest(Answer onComplete = {});
  void openQingTongRequest(int openType, const std::string& fenJieType, bool isFree,
                           Callback<const Value&, int, const std::string&, bool> onComplete = {});
  void openMiYinRequest(int openType, const std::string& fenJieType,
                        Callback<const Value&, int, const std::string&> onComplete = {});
  void openJinDingRequest(int openType, const std::string& fenJieType,
                          Callback<const Value&, int, const std::string&> onComplete = {});
  void exchangeKeyRequest(int type, int num, Callback<const Value&, int, int> onComplete = {});
  void jingLianPageRequest(int type, const std::vector<std::string>& selStrArr,
                           Callback<const Value&, int, const std::vector<std::string>&> onComplete = {});

 private:
  enum class Failure { Direction, NetworkError };
  // Shows the indicator and sends; `onAnswer` gets every answer, `onLost` a transport failure.
  void send(int requestId, Value query, Value form, Callback<const RequestResultEvent&> onAnswer,
            Callback<const RequestErrorEvent&> onLost = {});
  // The common sequence: `onOk` on `ecode` 0, else the failure text.
  void call(int requestId, Value query, Value form, Failure failure, Answer onOk);
  void showFailure(const Value& answer, Failure failure) const;
  bool guardRoom(int more) const;
  void showWorkFailure(const Value& answer);

  IFarmApplication& app_;
  // The visited player whose mine is on screen, put back when a visit fails.
  Value shownOthersUserData_;
  // The item-icon sheet, made once, and its frames drawn once each.
  Ref<MovieClip> iconSheet_;
  std::map<std::string, Ref<BitmapData>> iconBitmaps_;
};

}  // namespace tillora
