// The family window: the lobby of a player without a family, and the home of a member with its pages (tasks, the
// money tree, the shop, members, buildings). One controller owns every family screen and every request to the family
// service. Its screens are clips of the art library "ui.familyModule", made once each and shown in three layers: the
// main layer (lobby or home), the sub layer and the second sub layer above it. Taps are dispatched by the name of the
// tapped object, first to the names every window shares and then to each feature's handler.
//
// The answers' records are loose maps; a field that is missing reads as 0 or as the empty text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/control/NMXCtrlr.h"
#include "game/control/http/RequestEvent.h"
#include "game/modules/windows/family/FamilyTables.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class BitmapData;
class DisplayObject;
class JuBaoPanel;
class MouseEvent;
class MovieClip;
class TextField;
class Timer;

class FamilyModuleCtrlr final : public NMXCtrlr {
 public:
  static constexpr int ZUAN_CREATE_CARD = 500;
  static constexpr int ZUAN_NAME_CARD = 200;
  static constexpr int DEMISE_FAMILY_CD_TIME = 604800;
  static constexpr int DELETE_FAMILY_CD_TIME = 604800;
  static constexpr int MAX_MAIN_BUILDING_LEVEL = 15;
  static constexpr int MAX_HOUSE_LEVEL = 5;
  static constexpr int MAX_SHOP_LEVEL = 6;

  static constexpr char TXT_SEARCH_FAMILY_PROMT[] = "按编号搜索家族";
  static constexpr char TXT_FAMILY_TITLE_PROMPT[] = "输入家族名称（最长6个字） ";
  static constexpr char TXT_FAMILY_DESC_PROMPT[] = "输入家族说明（最长20个字）";

  static const std::vector<family::ShopRow>& SHOP_CONFIG_ARR;
  static const std::vector<family::MainBuildingRow>& MAIN_BUILDING_CONFIG_ARR;

  using NMXCtrlr::NMXCtrlr;

  // The window's one entry, from the HUD's family icon.
  void onTouchFamilyIcon();

  static int getFamilyMemMax(int familyLevel, int houseLevel) { return family::memberMax(familyLevel, houseLevel); }
  unsigned getMyFamilyMemberMax() const;

  // What the home of the player's family holds while it is open: the family's number, the player's contribution and
  // the family's funds.
  struct Holdings {
    int64_t family = 0;
    int64_t contribution = 0;
    int64_t funds = 0;
  };
  std::optional<Holdings> shownHoldings() const;

 private:
  friend class FamilyModuleCtrlrTest;

  static const std::vector<family::FamilyRow>& FAMILY_CONFIG_ARR;
  static const std::vector<family::HouseRow>& HOUSE_CONFIG_ARR;

  using PageFiller = std::function<void(int row, MovieClip& page, const Value& record)>;
  struct Page {
    int shown = 1;
    int count = 0;
  };

  void onInit() override;

  // ---- The frame that every screen shares.

  void requestMainIndex();
  void onRespMainIndexSuccess(const RequestResultEvent& answer);

  Ref<MovieClip> showWndMain(const std::string& className);
  Ref<MovieClip> showWndSub(const std::string& className);
  Ref<MovieClip> showWndSub2(const std::string& className);
  Ref<MovieClip> showInLayer(Ref<MovieClip>& layer, const std::string& className);
  // Whether the main layer is empty or already holds that class.
  bool mainLayerFreeFor(const std::string& className);
  void closeWndMain();
  void closeSubView();
  void closeSubView2();
  void closeLayer(Ref<MovieClip>& layer);
  void closeWndALL();
  Ref<MovieClip> getViewContent(const std::string& className);

  void onViewClickHandler(MouseEvent& click);
  void clickEff(const Ref<DisplayObject>& target);
  // The names that every window uses; true when the name was one of them.
  bool onViewClickGeneric(const std::string& name);
  void switchMainPage(int page);

  void startTimer();
  void closeTimer();
  void onTimerHandler();
  void startFrameLoop();
  void closeFrameLoop();
  void onFrameLoopHandler();

  Page initPage(MovieClip& page, const Value& list, int pageSize, int wanted, const PageFiller& filler,
                const std::string& lessName = "btnLess", const std::string& nextName = "btnNext",
                const std::string& textName = "pageT");
  static Value getPageItemAt(const Value& list, int page, int pageSize, int row);

  void saveNick(uint64_t uin, const std::string& nick);
  std::optional<std::string> getNick(uint64_t uin) const;
  static std::string getUinNick(uint64_t uin);
  // The name that screens show for a player.
  std::string displayName(const Value& uin) const;
  bool checkNeedRequestPageNick(const Value& list, const std::string& field, int page, int pageSize);
  void requestUserNick(const std::vector<uint64_t>& uins);
  void onRespUserNickSuccess(const RequestResultEvent& answer);

  void requestBuyProp(int kind);
  void onRespBuyPropSuccess(const RequestResultEvent& answer);

  static std::string timeToStr(int64_t seconds);
  std::string analysisPkg(const Value& entries);

  // Sends one act of the family service; `onSuccess` hears only of `ecode` 0.
  void request(const std::string& act, RequestParams fields,
               void (FamilyModuleCtrlr::*onSuccess)(const RequestResultEvent&));
  void onError(const RequestErrorEvent* failure = nullptr);
  void confirm(const std::string& question, void (FamilyModuleCtrlr::*onAnswer)(const std::string&));
  double now() const;

  // ---- Configuration (tables and pictures).

  static std::string getJobName(int level) { return family::jobName(level); }
  Ref<DisplayObject> createItemIcon(int type, int id, double size);

  // ---- The lobby.

  void onViewClickFamilyRank(const std::string& name);
  void onViewClickCreateFamily(const std::string& name);
  void onInitTZListWndUI();
  void onClearTzListWndEvents();
  void onSearchFamilyFocusHandler(TextField& field, bool gained);
  static bool onFamilySort(const Value& first, const Value& second);
  void onUpdateTZListWndMain(int tab, int wanted);
  void onInitTzFamilyHandler(int row, MovieClip& page, const Value& record, const std::string& lookPrefix,
                             const std::string& applyPrefix);
  bool checkNeedRequestTZRank();
  void checkNeedRequestTZListNick();
  void onUpdateTZListNick();
  void onClickFamilyToDo(int row, int what);
  const Value& tzTabList() const;
  int tzTabPage() const;
  void requestFamilyRank(int first, int last);
  void onRespFamilyRankSuccess(const RequestResultEvent& answer);
  void requestFamilyLook(int64_t familyId);
  void onRespFamilyLookSuccess(const RequestResultEvent& answer);
  void onUpdateFamilyLookUI();
  void requestSearchFamily(int64_t familyId);
  void onRespSearchFamilySuccess(const RequestResultEvent& answer);
  void requestFamilyApply(int64_t familyId);
  void onRespFamilyApplySuccess(const RequestResultEvent& answer);
  void onInitCreateFamilyUI();
  void onClearCreateFamilyEvents();
  void onCreateFamilyFocusHandler(TextField& field, const std::string& prompt, bool gained);
  void onUpdateCreateFamilyWndUI();
  void onUpdateCreateFamilyWndLogo();
  void onClickCreateFamily();
  void requestCreateFamily(const std::string& name, const std::string& notice, int pattern, int colour);
  void onRespCreateFamilySuccess(const RequestResultEvent& answer);
  void onUpdateChooseLogoUI();
  void onInitWndFamilyRankList();
  void onUpdateWndFamilyRankList();
  void onInitFamilyRankItemHandler(int row, MovieClip& page, const Value& record);
  void addPrompt(const Ref<MovieClip>& window, const std::string& field, const std::string& prompt);
  void removePrompts(const Ref<MovieClip>& window);
  void drawEmblem(MovieClip& window, int pattern, int colour, int border);

  // ---- Tasks, money tree and shop.

  void onViewClickFamilyTask(const std::string& name);
  void onViewClickMoneyTree(const std::string& name);
  void onViewClickShop(const std::string& name);
  void requestTreeQuery();
  void onRespTreeQuery(const RequestResultEvent& answer);
  void onUpdateMoneyTreeUI();
  void onUpdateTreeRankList();
  void onRespShakeTree(const RequestResultEvent& answer);
  bool onCheckMoneyTreeAnimationComplete();
  void onMoneyTreeAnimationCompleteHandler();
  void onRespShopQuery(const RequestResultEvent& answer);
  void onRespShopRefresh(const RequestResultEvent& answer);
  void onRespShopExchange(const RequestResultEvent& answer);
  void takeShopRecord(const Value& answer);
  void onBuildShopItems();
  void onUpdateShopUI();
  int shopRefreshCost() const;
  void onResetTaskUI();
  void onRespTaskQuery(const RequestResultEvent& answer);
  void onUpdateTaskUI();
  void onRespTaskExchange(const RequestResultEvent& answer);
  bool mainPageIs(int page) const;
  void addContribution(int64_t amount);

  // ---- Members, approvals and offices.

  void onViewClickFamilyMember(const std::string& name);
  void onEnterMemberPage();
  void onRespMemberList(const RequestResultEvent& answer);
  void onUpdateFamilyMemberUI();
  void onUpdateFamilyLeaveUI();
  void onCheckLeaveTimer();
  void onOpenMemberOption(int row);
  void onMemberJobCommand(int button);
  void sendMemberCommand(int command);
  void onKickConfirm(const std::string& button);
  void onRespMemberModify(const RequestResultEvent& answer);
  void onRespDemise(const RequestResultEvent& answer);
  void onRespCancelDemise(const RequestResultEvent& answer);
  void onRespDismiss(const RequestResultEvent& answer);
  void onOutConfirm(const std::string& button);
  void onRespOut(const RequestResultEvent& answer);
  void onOpenApproveList();
  void onRespApproveList(const RequestResultEvent& answer);
  void onUpdateFamilyNeedApproveListUI();
  void onShowApplicant(int row);
  void onRespCheck(const RequestResultEvent& answer);
  void onRefuseAllConfirm(const std::string& button);
  void onRespRefuseAll(const RequestResultEvent& answer);
  void hideMemberPopups(const std::string& name);
  int myLevel() const;
  bool amPatriarch() const { return myLevel() == 1; }

  // ---- The home page and the edit window.

  void onViewClickFamilyMainInfo(const std::string& name);
  void onUpdateMainFamilyInfoPanel();
  void onUpdateFamilySignInfoPanel();
  void onUpdateDailyActivityPanel();
  void onUpdateFamilyInfoUI();
  void onClickFamilyNameUpdate();
  void onChangeFamilyNameConfirm(const std::string& button);
  void onClickFamilyDescUpdate();
  void onChangeFamilyDescConfirm(const std::string& button);
  void onClickFamilyLumoUpdate();
  bool checkCanUpdateFamilyName() const;
  bool checkCanUpdateFamilyDesc() const;
  void requestFamilySign(int kind);
  void onRespFamilySignSuccess(const RequestResultEvent& answer);
  void requestUpdateFamilyInfo(int kind, const Value& value);
  void onRespUpdateFamilySuccess(const RequestResultEvent& answer);
  void showFamilyReport(const Value& family);

  // ---- Buildings.

  struct Building {
    int type = 0;
    int lvl = 0;
    int64_t startTime = 0;
    int64_t costTime = 0;
    int64_t costZiJin = 0;
    int reqLv = 0;
    int nextEff = 0;
    std::string tips;
  };
  void onViewClickFamilyBuilding(const std::string& name);
  void onInitBuildingsData();
  void onUpdateFamilyBuildingUI();
  void onUpdateBuildingLevelUpTimer();
  void requestLevelUpFamilyBuilding(const Building& building);
  void onRespLevelUpFamilyBuilding(const RequestResultEvent& answer);
  bool isRunning(const Building& building, int64_t at) const;
  int maxLevelOf(int type) const;

  // ---- Own applications.

  void onViewClickFamilyApply(const std::string& name);
  void onInitFamilyApplyListUI();
  void onUpdateApplyFamilyListUI();
  void requestMyFamilyApplyList();
  void onRespFamilyApplyListSuccess(const RequestResultEvent& answer);
  void onCancelApplyConfirm(const std::string& button);
  void requestCancelFamilyApply(int64_t familyId);
  void onRespCancelFamilyApplySuccess(const RequestResultEvent& answer);
  void requestDeleteFamilyApply(int64_t familyId);
  void onRespDeleteFamilyApplySuccess(const RequestResultEvent& answer);

  // ---- State.

  Ref<MovieClip> _mainView, _subView, _subView2;
  Ref<MovieClip> _mainPanel;
  Ref<MovieClip> _tzFamilyListPanel, _familyRankListPanel, _createFamilyPanel, _lookFamilyPanel;
  Ref<MovieClip> _familyInfoUpdatePanel, _applyFamilyPanel, _familyApproveListPanel;
  std::map<std::string, Ref<MovieClip>> _contentDict;
  std::map<std::string, Ref<BitmapData>> _bmpDataDict;
  double _scale = 1;
  Ref<Timer> _timer;
  int _timerType = 0;
  bool _bInFrameLoop = false;
  int _loopType = 0;
  std::map<uint64_t, std::string> _nickData;
  // The scales that pressed controls tween back to.
  std::map<const DisplayObject*, Point> pressedScales_;
  Value _familyData = Value::map();
  Value _homeData = Value::map();
  int _createCardNum = 0;
  int _nameCardNum = 0;
  int _familyRankLen = 0;
  Value _rankFamilyList;  // None until a ranking has been announced.

  // The lobby.
  Value _tzFamilyList = Value::list();
  Value _searchFamilyList = Value::list();
  int _tzTabIndex = 1;
  int _tzNowPage = 1, _tzRankNowPage = 1, _searchNowPage = 1;
  Value _lookFamilyData;
  int _logoTuAnId = 0, _logoTuAnColor = 0;
  int _logoTempTuAnId = 0, _logoTempTuAnColor = 0;
  Ref<JuBaoPanel> jubao;

  // Tasks, money tree, shop.
  Value _mTreeData = Value::map();
  Value _mTreeRankList = Value::list();
  int _mTreeRankNowPage = 1;
  std::string _treeTip;
  Value _shopData = Value::map();
  Value _shopItems = Value::list();
  Value _taskData = Value::map();
  Value _taskList = Value::list();

  // Members.
  Value _familyMembersList;
  int _memNowPage = 1;
  Value _familyMemberOptionData;
  std::vector<int> _familyMemberOptionCmds;
  Value _approveList = Value::list();
  int _approveNowPage = 1;
  Value _tempApplyUserData;

  // Home.
  std::string _tempFamilyName, _tempFamilyDesc;

  // Buildings.
  std::vector<Building> _familyBuildsArr;

  // Own applications.
  Value _applyFamilyList = Value::list();
  int64_t _tempFamilyId = 0;
};

}  // namespace tillora
