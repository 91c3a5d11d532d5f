// The mine's scene on the GPU tree: the background that the player drags, the things that stand on it, the six pits
// with the miners at work, reminder tips, the top bar and the menus. It keeps no game state: it draws the own or the
// visited mine from the model's home data and sends every change through the model's requests. It is the hub of the
// mine's windows: its show... operations open them and remove them when they raise "closePanel".
//
// The controller makes one at each entry into the mine and calls destory() when the player leaves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/modules/mainscene/mine/MineHomeData.h"
#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class AttributeMinerListPanel;
class DreamyArenaMinerAttributeUnLockView;
class DisplayObject;
class GlintImageTextField;
class IFarmApplication;
class JuBaoPanel;
class MineModel;
class MineViewBase;
class PlayerInfoPanel;
class PopupPanel;
class Timer;
class TouchEvent;

namespace gpu {
class Image;
class Sprite;
}  // namespace gpu

class MineView final : public EventDispatcher {
 public:
  static constexpr EventType QUIT_MINE = "quitMine";

  // The redraws that windows which do not hold the scene ask for.
  static constexpr EventType REFRESH_KD = "mineview_refresh_kd";
  static constexpr EventType REFRESH_DIAMOND = "mineview_refresh_diamond";
  static constexpr EventType REFRESH_HEART = "mineview_refresh_heart";
  static constexpr EventType REMOVE_MINERCAR_DIAMOND = "mineview_remove_minercar_diamond";
  static constexpr EventType UPDATE_TIPS = "mineview_update_tips";
  static constexpr EventType UPGRADE_WAREHOUSE = "mineview_upgrade_warehouse";
  static constexpr EventType UPGRADE_MINECAR = "mineview_upgrade_minecar";

  // Where a thing of the scene lies on the screen, for the tour. A point has no size.
  struct NatLocation {
    bool found = false;
    bool sized = false;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
  };
  struct BackgroundScale {
    double scaleX = 1;
    double scaleY = 1;
    double wscaleX = 1;  // The background's width over that of its 2006 by 1128 design.
    double wscaleY = 1;
  };

  MineView(IFarmApplication& app, const Ref<MineModel>& mineModel);

  void initiialize() {}
  void loadGameResource();
  void destory();

  // ---- The scene.
  void refreshPitInfo();
  void refreshPitSerial();
  void reloadHome();
  NatLocation getNatLocationXY(std::string_view name) const;
  BackgroundScale getBackgroundScale() const;
  // Moves the scene, within the reach of a drag, until that scene object ("warehouse", "minecar", "platform") is on
  // screen; the tour does so before it points at one that the screen's shape keeps out of view.
  void scrollIntoView(std::string_view name);
  // Where the scene stands, which scrollIntoView and the player's drags change.
  Point scenePosition() const;
  void setScenePosition(Point position);
  bool isInOthersHome() const { return _isInOthersHome; }
  // The estimated ore of a pit worked for `elapsed` seconds at the percentage `percent`.
  static int estimateOre(double elapsed, int v, double percent, int maxLoad);
  const std::vector<int>& workTimer() const { return _workTimer; }
  const Ref<gpu::Sprite>& gameLayer() const { return _gameLayer; }

  // ---- The top bar, the menus and the openers.
  void refreshDiamond();
  void refreshKuangDing();
  void refreshHeart();
  void refreshLevel();
  void updateRedPoint();
  void playHeartCostAnimation();

  void showFriendsPanel();
  void showOthersSettingPanel();
  void showCoursePanel();
  void showWorkerLevelUpPanel(int minerId);
  void showWorkerPanel();
  void showBreakEggPanel();
  void showWarehousePanel();
  void showRecruitmentPanel();
  void showHandbookPanel();
  void showMineCarPanel();
  void showMineInfoPanel();
  void showBuyHeartPanel();
  void showLeaderboardPanel();
  void showCooperativePanel();
  void CooperativeCB(const Value& answer);
  void showAttributeMinerListPanel();
  // One miner's spiral grid, opened from the equipment screen, which closes meanwhile.
  void showMinerAttributeGrid(const MinerRecord& miner);
  void showEquipPanel(int minerID = 0);
  void showEquipRongLuPanel();
  void queryRemoteMine();
  void showRemoteMinesPanel(const Value& data);
  void showProgressPanel();
  void showSelectWorkerPanel();
  void showPitLevelUpPanel(int pitId);
  void showRongLuPanel();

  void setSelectedMinerID(int id) { _selectedMinerID = id; }
  void setMinerPanelPage(int page) { _minerPanelPage = page; }
  int getMinerPanelPage() const { return _minerPanelPage; }
  bool hasSearchOthersMine() const { return _hasSearchOthersMine; }
  void setHasSearchOthersMine(bool flag) { _hasSearchOthersMine = flag; }
  const std::string& getSortFunc() const { return _sortFunc; }
  void setSortFunc(std::string_view mode) { _sortFunc = mode; }

  // ---- A visited mine.
  void gotoOthers();
  void reloadOthersHome();
  void backHome();
  // The duel's rule for a visited pit: whether the button looks live, and the confirm button's label.
  static bool canChase(const PitRecord& pit, double serverTime);
  static std::string chaseLabel(const PitRecord& pit, double serverTime);

 private:
  // The mine on screen: the visited one in visitor mode.
  const MineHomeData& shownHome() const;
  const MineHomeData& ownHome() const;
  double scale() const { return _scale; }

  void buildScene();
  void buildSceneObjects();
  void fitSceneLayer();
  // The nearest place to (x, y), in whole units, that a drag can move the scene to.
  Point clampScene(double x, double y) const;
  Ref<gpu::Image> addScenePicture(std::string_view texture, std::string_view name, double fx, double fy, double zoom,
                                  bool tappable);
  Point placeOf(double fx, double fy) const;
  Ref<gpu::Image> warehousePicture(int capacity, bool tappable);
  Ref<gpu::Image> minecarPicture(int capacity, bool tappable);
  bool isHost(uint32_t uin) const;
  void addDuelButton(gpu::Sprite& holder, const PitRecord& pit);
  void drawBagNum();
  void onBackgroundTouch(TouchEvent& touch);
  static bool isTap(const TouchEvent& touch, const Ref<DisplayObject>& target);
  void onSceneTap(TouchEvent& touch);
  void onSceneObjectTap(const std::string& name);

  void addLockMark(int pit);
  void addOwnerPlus();
  void addTipArea(int pit);
  void addVisitorPlus(int pit);
  void drawWorkVisual(const PitRecord& pit);
  void removePitVisuals();
  void showWorkingPopup(int pitId);
  void onPitSignTap(int pitId);

  void setWorkTimer();
  void onTick();
  void showTips();
  void clearAllTips();
  // The tip's point `pivot` (a share of its own size) goes to `offset` from the top left of `over`.
  void setTip(std::string_view name, bool shown, DisplayObject* over, Point offset, Point pivot = {});
  void onUpgradeWarehouse();
  void onUpgradeMinecar();
  void onRemoveMinercarDiamond();

  void buildTopBar();
  void buildMenus();
  void drawInfoPanel(const std::string& nameLine, const std::string& typeLine, const std::string& levelLine,
                     uint32_t avatarUin);
  Ref<gpu::Image> addMenuButton(std::string_view name, const Ref<gpu::Image>& image, Point place, double zoom);
  void onMenuTouch(TouchEvent& touch);
  void onMenuTap(const std::string& name);
  void leaveMine();
  void openNative(const Ref<MineViewBase>& panel);
  void onNativePanelClosed(Event& closing);
  void showAlert(const std::string& message);

  void showChaseAway(int pitId);
  void showPlayerInfo();
  void showVisitedCounters();

  IFarmApplication& _app;
  Ref<MineModel> _mineModel;
  double _scale;
  Ref<gpu::Sprite> _gameLayer;
  Ref<gpu::Sprite> _backgroudLayer;
  Ref<gpu::Sprite> _UILayer;
  Ref<gpu::Image> _background;
  double _preTouchX = 0;
  double _preTouchY = 0;
  Ref<GlintImageTextField> _mineNameTxt;
  Ref<GlintImageTextField> _mineTypeTxt;
  Ref<GlintImageTextField> _mineLevelTxt;
  Ref<GlintImageTextField> _gemNumTxt;
  Ref<GlintImageTextField> _kdNumTxt;
  Ref<GlintImageTextField> _heartNumTxt;
  std::vector<int> _workTimer;
  bool _isInOthersHome = false;
  int _selectedMinerID = 0;
  int _minerPanelPage = 1;
  bool _hasSearchOthersMine = false;
  std::string _sortFunc = "busy";
  Ref<Timer> _timer;
  Ref<GlintImageTextField> _costHeartTxt;  // The latest heart cost; each has its own animation.
  Weak<Object> _costHeartEffect;
  int _myWarehouseImgIndex = 0;
  int _myMinecarImgIndex = 0;
  Ref<PlayerInfoPanel> infoPanel;
  PitRecord currPlayerData;
  Ref<JuBaoPanel> jubao;
  Ref<gpu::Image> redPoint;
  Ref<AttributeMinerListPanel> attributeList_;              // Kept while it shows.
  Ref<DreamyArenaMinerAttributeUnLockView> attributeGrid_;  // Kept while it shows.

  Ref<gpu::Sprite> infoVisual_;
  Ref<gpu::Sprite> heartVisual_;
  Ref<DisplayObject> avatar_;
  uint32_t avatarUin_ = 0;
  std::vector<Ref<gpu::Image>> tips_;
  bool equipGate_ = false;
};

}  // namespace tillora
