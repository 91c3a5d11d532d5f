// The scene in visitor mode: a friend's mine, its free pits for the visitor's miners, the duel over an occupied pit,
// the owner's player information, and the way home.
#include <algorithm>
#include <cmath>

#include "game/app/ConstsEvent.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/PlayerInfoPanel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineSceneLayout.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/worker/SelectMinerPanel.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

using namespace mine_layout;

namespace {

constexpr Point kDuelButton{90, 8};
// Nominal units, multiplied by _scale where the row is laid out: the left edge of the friends
// button and the height of the row above the stage's bottom edge.
constexpr double kVisitorRowLeft = 880;
constexpr double kVisitorRowLift = 20;
constexpr double kBackGap = 12;
// The applied rate is joined between the two parts, so the tail has to begin with the percent
// sign.
constexpr char kPkRuleHead[] = "当这个位置的工人在此开采时间超过体力的\n";
constexpr char kPkRuleTail[] =
    "%时，你可以赶走他。先选择你准备派出\n的工人，再进行赶走，成功即可在该位置开采。（此时不占矿工的每日开采次数）";

// Whole minutes worked, and the minutes after which the occupant may be chased away.
double minutesWorked(const PitRecord& pit, double serverTime) {
  // Both times are in seconds and a begun minute does not count: a start at 1000 and a server time
  // of 1119 give 119 / 60, floored to 1.
  return std::floor((serverTime - static_cast<double>(pit.b_t())) / 60);
}

// The rate is a percentage of the miner's power. Dividing by 100.0 keeps the fraction: power 45 at
// rate 50 gives 22.5 minutes.
double chaseAfter(const PitRecord& pit) { return pit.power() * pit.appliedPkRate() / 100.0; }

}  // namespace

// The comparison is strict and works on whole minutes: with a limit of 30, a miner 30 minutes in
// stays and one 31 minutes in may be chased. A safe pit refuses however long he has worked.
bool MineView::canChase(const PitRecord& pit, double serverTime) {
  return !pit.safe() && minutesWorked(pit, serverTime) > chaseAfter(pit);
}

// Tests the same conditions in the same order as canChase(), so the label and the duel button's
// greying agree. A limit of 45 with 20 minutes worked leaves 25. The middle label is also what
// showChaseAway() compares against to decide whether a tap opens the miner selection, so both
// strings must change together.
std::string MineView::chaseLabel(const PitRecord& pit, double serverTime) {
  if (pit.safe()) return "安全卡生效中";
  const double worked = minutesWorked(pit, serverTime);
  if (worked > chaseAfter(pit)) return "选择我的工人";
  return "剩余" + toText(std::max(0.0, std::trunc(chaseAfter(pit) - worked))) + "分钟";
}

void MineView::gotoOthers() {
  _isInOthersHome = true;
  const MineHomeData& home = shownHome();
  _backgroudLayer->setX(0);

  for (const char* name : {"warehouse", "minecar", "minecarDiamond", "bagNumTxt", "platform", "ronglu"}) {
    _backgroudLayer->removeChild(_backgroudLayer->getChildByName(name), true);
  }
  warehousePicture(home.max_rep(), false);
  minecarPicture(home.max_bag(), false);
  addScenePicture(kRongluTexture, "ronglu", kVisitedRonglu.x, kVisitedRonglu.y, kObjectZoom, false);
  addScenePicture(kPlatformTexture, "platform", kVisitedPlatform.x, kVisitedPlatform.y, kObjectZoom, false);

  const Value& visited = _mineModel->_othersUserData;
  const std::string shortName = cutName(visited["userName"].textOr(), kVisitedNameLength);
  std::string typeLine;
  std::string levelLine;
  // At level 0 the configuration is not asked and both lines stay empty.
  if (const int lv = home.lv(); lv > 0) {
    const Xml row = MineCfg::getMineUpgradeCfg(lv);
    typeLine = row.attribute("name");
    levelLine = row.attribute("displayLevel") + "级/" + toText(MineCfg::getMineMaxLvInRank(lv)) + "级";
  }
  drawInfoPanel(shortName, typeLine, levelLine, visited["uin"].toUint());
  showVisitedCounters();

  for (const char* gone : {"leaderboardBtn", "cooperativeBtn", "AttributeIcon", "EquipBt", "EquipRongLuBt",
                           "myWorkerPanel", "progressBtn", "handbookBtn", "recruitmentBtn", "redPoint"}) {
    _UILayer->removeChild(_UILayer->getChildByName(gone), true);
  }
  // The marker has just been taken off the layer by name, so the member must not go on referring
  // to it.
  redPoint = nullptr;
  const auto friends = _UILayer->getChildByName("othersMineBtn");
  const auto back = _UILayer->getChildByName("backBtn");
  if (friends && back) {
    // Both buttons stand on one bottom line, and the back button is placed from the friends
    // button's final x, so that one goes first. At scale 1 on a stage 640 high, the line is at
    // 620; a back button 80 wide lands at 880 - 12 - 80 = 788.
    const double bottom = StageInstance::height - kVisitorRowLift * _scale;
    friends->setPosition(kVisitorRowLeft * _scale, bottom - friends->height());
    back->setPosition(friends->x() - kBackGap * _scale - back->width(), bottom - back->height());
  }

  refreshPitInfo();
  refreshPitSerial();
  _workTimer.clear();
  clearAllTips();
}

// Pits are numbered from 1 while kPits starts at 0, so a pit number of 0 must not come in here.
void MineView::addVisitorPlus(int pit) {
  auto plus = addScenePicture(kPlusTexture, "workInOthers" + toText(pit), 0, 0, kMarkZoom, false);
  if (!plus) return;
  plus->centerPivot();
  plus->setPosition(placeOf(kPits[pit - 1].visitorPlus.x, kPits[pit - 1].visitorPlus.y));
  plus->setTouchable(true);
  // The resting scale is captured once, so repeated presses start from the same value and cannot
  // shrink the mark further and further.
  const double zoom = plus->scaleX();
  plus->addEventListener(TouchEvent::TOUCH, this, [this, pit, zoom](TouchEvent& touch) {
    const Ref<DisplayObject> target = touch.currentTarget().as<DisplayObject>();
    // Swaps the kMarkZoom factor for one 0.1 smaller. Were kMarkZoom 0.8 and the resting scale
    // 1.2, the pressed scale would be 1.2 / 0.8 * 0.7 = 1.05.
    if (touch.began()) target->setScale(zoom / kMarkZoom * (kMarkZoom - 0.1));
    if (!touch.ended()) return;
    target->setScale(zoom);
    // The scale is restored before this test, so sliding off the mark cancels the choice without
    // leaving it shrunk.
    if (!touch.isOn(target)) return;
    openNative(make<SelectMinerPanel>(Weak<MineView>(this), pit, _app, _mineModel, false));
  });
}

void MineView::addDuelButton(gpu::Sprite& holder, const PitRecord& pit) {
  auto button = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(kDuelTexture));
  if (!button) return;
  button->setName("pkBtn");
  button->setPosition(kDuelButton);
  // Greyed while the miner may not be chased, it still opens the offer, which says how long that lasts.
  if (!canChase(pit, _app.serverTime())) StyleUtil::disable(button);
  button->setTouchable(true);
  button->setInert(false);
  // The listener keeps the number, not the record: the pits may have been refreshed by the time of
  // the tap, and showChaseAway() looks the pit up again.
  const int id = pit.id();
  button->addEventListener(TouchEvent::TOUCH, this, [this, id](TouchEvent& touch) {
    if (touch.ended() && touch.isOn(touch.currentTarget().as<DisplayObject>())) showChaseAway(id);
  });
  holder.addChild(button);
}

void MineView::showChaseAway(int pitId) {
  const PitRecord pit = shownHome().pit(pitId);
  if (!pit) return;
  auto popup = PopupPanel::create(
      PopupPanel::POPUP_CHOOSE_WORKER, weak(this, [this](const Ref<DisplayObject>& tapped) {
        // The tap may name the button or a part directly inside it; either way this ends at the
        // button. From there the skin is one parent up and the popup two. Finding the popup this
        // way spares the callback a reference to it, which would make the popup keep itself alive.
        const Ref<DisplayObject> button =
            tapped->name() == "confirmBtn" ? tapped : Ref<DisplayObject>(tapped->parent());
        auto* popup = dynamic_cast<PopupPanel*>(button->parent() ? button->parent()->parent() : nullptr);
        if (!popup) return;
        // The label was fixed when the popup opened and is not recounted while it stands. With any
        // other label, the tap just closes the popup, and the offer must be opened again to see
        // the time that is left.
        if (popup->skin()->text("confirmBtn/txt").text() == "选择我的工人") {
          openNative(make<SelectMinerPanel>(Weak<MineView>(this), popup->userData.toInt(), _app, _mineModel, true));
        }
        popup->closePanel();
      }));
  popup->userData = pitId;
  popup->initBtnEx("closeBtn");
  popup->initBtnEx("confirmBtn");
  popup->getPanelChildByName("confirmBtn").setMouseEnabled(true);
  // At a rate of 0 the rule text is not written and the skin keeps its own.
  if (pit.pk_rate() != 0) {
    popup->initText("pk_content", kPkRuleHead + toText(pit.appliedPkRate()) + kPkRuleTail);
  }
  // With the label deaf to the mouse, a tap on the words lands on the button itself.
  popup->skin()->text("confirmBtn/txt").setMouseEnabled(false);
  popup->initText("confirmBtn/txt", chaseLabel(pit, _app.serverTime()));
  openNative(popup);
}

// The panel is made at the first request and reused; each call asks for the data of the owner
// being visited now.
void MineView::showPlayerInfo() {
  if (!infoPanel) infoPanel = make<PlayerInfoPanel>(_app);
  infoPanel->show();
  infoPanel->getPlayerDataByUin(toText(_mineModel->_othersUserData["uin"].toUint()));
}

void MineView::reloadOthersHome() {
  const uint32_t uin = _mineModel->_othersUserData["uin"].toUint();
  _mineModel->gotoOthersMine(uin, weak(this, [this] {
                               // The answer may arrive after the scene was taken down or the
                               // visitor went home, and then it must not touch the pits.
                               if (!_backgroudLayer || !_isInOthersHome) return;
                               refreshPitInfo();
                               _mineModel->loadHomePage();
                             }));
}

// The visited scene stays up until the home page has arrived; only then is it torn down and
// rebuilt.
void MineView::backHome() {
  _mineModel->loadHomePage(weak(this, [this] {
    if (!_gameLayer) return;
    _isInOthersHome = false;
    _gameLayer->removeChildren(true);
    // These members refer to things of the scene just removed, so they are emptied before
    // buildScene() sets up the new one.
    tips_.clear();
    avatar_ = nullptr;
    avatarUin_ = 0;
    redPoint = nullptr;
    buildScene();
    // Sent last, so that listeners find the player's own scene already built.
    _app.dispatch(ConstsEvent::EVENT_BACK_TO_MY_MINE);
  }));
}

}  // namespace tillora
