// The fixed layer of the scene: the top bar with the mine's name, type, level and counters, the menu buttons, the
// openers of the mine's windows, the heart-cost animation and leaving the mine.
#include <algorithm>
#include <cmath>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/mobile/StageInstance.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/dreamaren/AttributeMinerListPanel.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaMinerAttributeUnLockView.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineSceneLayout.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeMainPanels.h"
#include "game/modules/mainscene/mine/course/CoursePanels.h"
#include "game/modules/mainscene/mine/egg/BreakPanels.h"
#include "game/modules/mainscene/mine/equip/EquipRongLuPanel.h"
#include "game/modules/mainscene/mine/equip/MinerEquipPanel.h"
#include "game/modules/mainscene/mine/friends/OthersMinePanels.h"
#include "game/modules/mainscene/mine/handbook/HandbookPanel.h"
#include "game/modules/mainscene/mine/leaderboard/LeaderboardPanels.h"
#include "game/modules/mainscene/mine/model/CooperativeRecords.h"
#include "game/modules/mainscene/mine/popups/pit/PitLevelUpPanel.h"
#include "game/modules/mainscene/mine/popups/ronglu/RLStoneWndMain.h"
#include "game/modules/mainscene/mine/popups/worker/WorkerLevelUpPanel.h"
#include "game/modules/mainscene/mine/progress/ProgressPanel.h"
#include "game/modules/mainscene/mine/purchase/DuelPurchases.h"
#include "game/modules/mainscene/mine/remote/RemoteMinesPanel.h"
#include "game/modules/mainscene/mine/shop/MineShopPanel.h"
#include "game/modules/mainscene/mine/upgrade/UpgradeMinePanel.h"
#include "game/modules/mainscene/mine/warehouse/WarehousePanels.h"
#include "game/modules/mainscene/mine/woodenbox/WoodenBoxPanels.h"
#include "game/modules/mainscene/mine/worker/MyWorkerPanel.h"
#include "game/modules/mainscene/mine/worker/SelectMinerPanel.h"
#include "game/services/resource/NatImage.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/CommonUtil.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/HeadPicLoader.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/tween/Tween.h"

namespace tillora {

using namespace mine_layout;

namespace {

// Positions, gaps and lifts from here on are in design units and become screen units when
// multiplied by _scale at their use. Children of infoVisual_ are placed relative to this centre,
// which is why kInfoCentre is subtracted from their coordinates.
constexpr Point kInfoCentre{110, 60};
constexpr double kHeartCentreX = 880;
constexpr double kCounterY = 26;
constexpr double kCounterGap = 20;
constexpr double kCounterTextSize = 20;
constexpr double kCounterTextLeft = 42;  // Past the icon, in the counter picture's units.
constexpr double kInfoTextLeft = 86;
constexpr double kInfoAvatarZoom = 0.43;
constexpr Point kInfoAvatarCentre{44, 54};  // The middle of the info panel's picture well.
constexpr double kMenuZoom = 1.2;
constexpr double kMenuPressed = 1.1;
constexpr double kPanelPressed = 0.9;
constexpr double kColumnRight = 80;
constexpr double kColumnTop = 75;
constexpr double kColumnGap = 6;
constexpr double kBottomLift = 10;
constexpr double kRowGap = 12;
constexpr double kCoopGap = 8;
constexpr double kCoopLift = 15;
constexpr double kAttributeGap = 30;
constexpr double kAttributeLift = 5;
constexpr double kEquipZoom = 0.6;
constexpr double kEquipPressed = 0.55;
constexpr double kEquipGap = 10;
constexpr double kRedPointZoom = 0.9;
constexpr double kRedPointOffset = 10;
constexpr double kHeartCostSeconds = 1.5;
constexpr double kHeartCostSize = 24;
constexpr char kToolTipGroup[] = "mineView.main";
constexpr char kGemTip[] = "宝石，在矿山采到矿，出售可得宝石。";
constexpr char kKdTip[] = "矿锭，在熔炉消耗稀有矿石即可熔炼，可升级矿洞。";

// Factor that the info panel's portrait is multiplied by: kMQ when the texture level is "MQ",
// otherwise 1.
double textureQuality() { return Consts::TEXTURE_LEVEL == "MQ" ? kMQ : 1; }

// The equipment buttons appear when the configuration has an openEquipSystem element and the
// client's version is not below the one it gives. A configuration without the element keeps them
// hidden.
bool equipGateOpen() {
  const Xml gate = Addon::xml().child("openEquipSystem");
  return gate && CommonUtil::compareVersionLabel(Consts::VERSION, gate.attribute("version")) >= 0;
}

// Makes an empty bold label at the origin; the caller sets the text and then the position. It
// takes no touches, so a finger on the text still reaches the picture under it and the button
// keeps working.
Ref<GlintImageTextField> makeLabel(double size, uint32_t color, const Filters& filters = {}) {
  auto label = EmbedFont::createGlintImageTF(0, 0, Consts::GLINT_SCREEN_SCALE, size, color, filters);
  label->setBold(true);
  label->setTouchable(false);
  return label;
}

}  // namespace

// ---- The top bar.

void MineView::buildTopBar() {
  // The holder stands at the panel's middle and the picture's pivot is centred, so the press
  // effect, which scales the holder, shrinks the panel towards its middle rather than towards a
  // corner.
  infoVisual_ = _UILayer->addChild(make<gpu::Sprite>());
  infoVisual_->setName("infoVisual");
  infoVisual_->setPosition(kInfoCentre.x * _scale, kInfoCentre.y * _scale);
  if (auto panel = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.infoPanel"))) {
    panel->setName("infoPanel");
    panel->centerPivot();
    infoVisual_->addChild(panel);
  }
  infoVisual_->addEventListener(TouchEvent::TOUCH, this, &MineView::onMenuTouch);
  _mineNameTxt = infoVisual_->addChild(makeLabel(kCounterTextSize, 0x591806));
  _mineTypeTxt = infoVisual_->addChild(makeLabel(kCounterTextSize - 2, 0x8a4a08));
  _mineLevelTxt = infoVisual_->addChild(makeLabel(kCounterTextSize - 2, 0x3a7a18));
  refreshLevel();

  // Builds one counter and stores its label in the member passed by reference. The caller gives
  // centreX already multiplied by _scale, while the common height is scaled in here.
  auto counter = [this](std::string_view holderName, std::string_view picture, double centreX,
                        Ref<GlintImageTextField>& label) {
    auto holder = _UILayer->addChild(make<gpu::Sprite>());
    holder->setName(holderName);
    auto image = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(picture));
    if (image) {
      // Keeps the part after the last dot: "mine.mineView.heartPanel" gives "heartPanel". Without
      // a dot, rfind's npos plus 1 wraps to 0 and the whole name stays.
      image->setName(picture.substr(picture.rfind('.') + 1));
      image->centerPivot();
      holder->addChild(image);
    }
    holder->setPosition(centreX, kCounterY * _scale);
    const GlowFilter outline{.color = 0x2a1a0e, .blurX = 3, .blurY = 3, .strength = 6};
    label = holder->addChild(makeLabel(kCounterTextSize, 0xFFFFFF, {outline}));
    return holder;
  };
  // This picture is made just to be measured and is not added to the scene. Its width spaces the
  // three counters and is used as the factory delivers it, without a further _scale.
  const double width = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.heartPanel"))->width();
  heartVisual_ = counter("heartVisual", "mine.mineView.heartPanel", kHeartCentreX * _scale, _heartNumTxt);
  heartVisual_->addEventListener(TouchEvent::TOUCH, this, &MineView::onMenuTouch);
  // The counters run leftwards from the hearts, one step apart. With a width of 125 and a _scale
  // of 1 the step is 145, so the hearts stand at 880, the gems at 735 and the ingots at 590.
  const double step = width + kCounterGap * _scale;
  auto gems = counter("gemVisual", "mine.mineView.gemPanel", kHeartCentreX * _scale - step, _gemNumTxt);
  auto ingots = counter("kdVisual", "mine.mineView.kdTopPanel", kHeartCentreX * _scale - 2 * step, _kdNumTxt);
  // Both tips share one group, which lets leaveMine clear them with a single call.
  _app.registerToolTips(gems, kGemTip, kToolTipGroup);
  _app.registerToolTips(ingots, kKdTip, kToolTipGroup);
  refreshDiamond();
  refreshKuangDing();
  refreshHeart();

  // Without a host player the id is 0, and the portrait is requested for that id.
  const uint32_t host = _app.hostPlayer() ? Value(_app.hostPlayer()->uin).toUint() : 0;
  drawInfoPanel("我的矿山", "", "", host);
  // Needed after drawInfoPanel, which has just blanked the type and level lines; this call fills
  // them from the own mine.
  refreshLevel();
}

// Writes the three lines and swaps the portrait. The top bar must have been built, since the
// labels and infoVisual_ are used unchecked. The portrait arrives through a callback, so the text
// can change before the picture does.
void MineView::drawInfoPanel(const std::string& nameLine, const std::string& typeLine, const std::string& levelLine,
                             uint32_t avatarUin) {
  const double left = (kInfoTextLeft - kInfoCentre.x) * _scale;
  auto place = [&](const Ref<GlintImageTextField>& label, const std::string& text, double row) {
    label->setText(text);
    // Rows are 26 units apart, measured from the panel's middle: rows 0, 1 and 2 get -40, -14 and
    // 12. With the middle at 60 that is 20, 46 and 72 on the design. The left edge is 86 - 110 =
    // -24.
    label->setPosition(left, (row * 26 - 40) * _scale);
  };
  place(_mineNameTxt, nameLine, 0);
  place(_mineTypeTxt, typeLine, 1);
  place(_mineLevelTxt, levelLine, 2);

  // The same player's portrait stays as it is. If it has not arrived yet, avatar_ is empty and the
  // picture is requested again.
  if (avatarUin == avatarUin_ && avatar_) return;
  // Must be set before the request, because the callback compares against it. If player 1's
  // picture arrives after the panel has moved on to player 2, 1 differs from 2 and the picture is
  // dropped.
  avatarUin_ = avatarUin;
  // The old portrait goes at once, so the well stays empty, rather than showing the wrong player,
  // until the new one arrives or if it fails to load.
  if (avatar_) infoVisual_->removeChild(std::exchange(avatar_, nullptr), true);
  const Weak<gpu::Sprite> holder(infoVisual_);
  HeadPicLoader::getUserPortraitUrl(
      _app, toText(avatarUin),
      weak(this,
           [this, holder, avatarUin](const Ref<Bitmap>& picture) {
             const Ref<gpu::Sprite> alive = holder.lock();
             // Drops an answer that brings no picture, that comes after the panel it was requested
             // for has gone or been replaced, or that belongs to a player no longer shown.
             if (!picture || !picture->bitmapData() || !alive || alive != infoVisual_ || avatarUin != avatarUin_)
               return;
             // Two requests for the same player can both be answered, so an earlier portrait is
             // taken out before the new one goes in.
             if (avatar_) alive->removeChild(std::exchange(avatar_, nullptr), true);
             auto avatar = GlintFactory::newDisplay(picture->bitmapData(), "mineInfoAvatar");
             if (!avatar) return;
             // The scale has to be set before the position, because width() and height() include
             // it and the centring uses half of each. The well's middle lies at (44 - 110, 54 -
             // 60) = (-66, -6) from the holder.
             avatar->setScale(kInfoAvatarZoom * _scale * textureQuality());
             avatar->setPosition((kInfoAvatarCentre.x - kInfoCentre.x) * _scale - avatar->width() / 2,
                                 (kInfoAvatarCentre.y - kInfoCentre.y) * _scale - avatar->height() / 2);
             avatar->setTouchable(false);
             avatar_ = alive->addChild(avatar);
           }),
      NatImage::HeadImageType);
}

// Does nothing before the top bar exists, nor during a visit, when these lines describe the
// visited player and the own level would overwrite them.
void MineView::refreshLevel() {
  if (!_mineNameTxt || _isInOthersHome) return;
  const int lv = ownHome().lv();
  const Xml row = MineCfg::getMineUpgradeCfg(lv);
  _mineNameTxt->setText("我的矿山");
  _mineTypeTxt->setText(row.attribute("name"));
  // Shows the level beside the highest one of its rank: a displayLevel of 3 in a rank that ends at
  // 10 reads "3级/10级".
  _mineLevelTxt->setText(row.attribute("displayLevel") + "级/" + toText(MineCfg::getMineMaxLvInRank(lv)) + "级");
}

namespace {

// Does nothing while the label has not been created, so a refresh may come before the top bar is
// built. The text is set first because its height is then used to centre it on the picture's
// middle line. The left edge lies at 42 - 62.5 = -20.5 units from the picture's middle, times
// scale.
void setCounter(const Ref<GlintImageTextField>& label, const std::string& text, double scale) {
  if (!label) return;
  label->setText(text);
  label->setPosition((kCounterTextLeft - 62.5) * scale, -label->height() / 2);
}

}  // namespace

// Reads the own mine in either mode; a visited mine's gems are written by showVisitedCounters
// instead.
void MineView::refreshDiamond() { setCounter(_gemNumTxt, toText(ownHome().baoshi()), _scale); }

void MineView::refreshKuangDing() { setCounter(_kdNumTxt, toText(_mineModel->getHomeKd()), _scale); }

// Unlike the gems and ingots, the hearts follow the mine on screen, so showVisitedCounters can end
// with this call, provided visitor mode is already on.
void MineView::refreshHeart() { setCounter(_heartNumTxt, toText(shownHome().love()), _scale); }

// A visited mine's counters: its gems and hearts, and a tenth of its ingots.
void MineView::showVisitedCounters() {
  const MineHomeData& visited = _mineModel->_othersHomeData;
  setCounter(_gemNumTxt, toText(visited.baoshi()), _scale);
  setCounter(_kdNumTxt, toText(visited.kd() / 10), _scale);
  refreshHeart();
}

// redPoint exists only when buildMenus found the equipment gate open. The field's presence is
// tested before its value, so home data without freeUseTimes hides the dot instead of being judged
// by a default.
void MineView::updateRedPoint() {
  if (!redPoint) return;
  const MineHomeData& home = ownHome();
  redPoint->setVisible(home && home.has("freeUseTimes") && home.freeUseTimes() <= 0);
}

// ---- The menus.

Ref<gpu::Image> MineView::addMenuButton(std::string_view name, const Ref<gpu::Image>& image, Point place, double zoom) {
  // A picture that could not be made gives no button, and the caller gets null. The name matters
  // beyond lookup: onMenuTouch picks the press scale by it and onMenuTap the action.
  if (!image) return nullptr;
  image->setName(name);
  image->setScale(zoom * _scale);
  image->setPosition(place);
  image->addEventListener(TouchEvent::TOUCH, this, &MineView::onMenuTouch);
  return _UILayer->addChild(image);
}

// Lays out the column at the right from the top down, then the bottom row from right to left, then
// the equipment buttons beside the column. Positions build on earlier buttons, so the order of
// creation matters.
void MineView::buildMenus() {
  auto picture = [](std::string_view name) {
    auto image = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(name));
    // Resets whatever scale the factory gave, so that the measurements below are the texture's own
    // size and can be multiplied by the zoom and _scale.
    if (image) image->setScale(1);
    return image;
  };
  const double width = StageInstance::width;
  const double height = StageInstance::height;
  const auto progress = picture("mine.mineView.progressBtn");
  // The progress button's size stands for the others in the column and the row, whose own sizes
  // are not measured.
  const double buttonWidth = progress->width() * kMenuZoom * _scale;
  const double buttonHeight = progress->height() * kMenuZoom * _scale;
  // Keeps the column to the right of the heart counter's middle on narrow screens. With a _scale
  // of 1 and buttons 84 wide, a screen of 1200 gives max(1036, 922) = 1036, while one of 1000
  // gives max(836, 922) = 922.
  const double column = std::max(width - buttonWidth - kColumnRight * _scale, kHeartCentreX * _scale + buttonWidth / 2);

  const double rowTop = height - buttonHeight - kBottomLift * _scale;
  // On a screen lower than the phone's the column closes up, so that its last button stays above the bottom row.
  constexpr int kColumnButtons = 4;
  double top = kColumnTop * _scale;
  // With a _scale of 1 and buttons 84 high, a screen 640 high has its row at 546 and room for (546
  // - 6 - 75) / 4 = 116.25, so the normal step of 90 holds. At 500 the row is at 406 and the step
  // shrinks to 81.25. kColumnButtons must match the number of entries in the list below.
  const double step =
      std::min(buttonHeight + kColumnGap * _scale, (rowTop - kColumnGap * _scale - top) / kColumnButtons);
  // The first string of each pair is the key that onMenuTap knows, the second the texture. They
  // need not agree: "myWorkerPanel" is drawn with workerBtn.
  for (auto [name, texture] : {std::pair{"progressBtn", "mine.mineView.progressBtn"},
                               {"othersMineBtn", "mine.mineView.othersMineBtn"},
                               {"myWorkerPanel", "mine.mineView.workerBtn"},
                               {"recruitmentBtn", "mine.mineView.recruitmentBtn"}}) {
    addMenuButton(name, picture(texture), {column, top}, kMenuZoom);
    top += step;
  }

  auto back = addMenuButton("backBtn", picture("mine.mineView.backBtn"), {column, rowTop}, kMenuZoom);
  auto leaderboard = addMenuButton("leaderboardBtn", picture("mine.mineView.leaderboardBtn"),
                                   {back->x() - kRowGap * _scale - buttonWidth, rowTop}, kMenuZoom);
  auto handbook = addMenuButton("handbookBtn", picture("mine.mineView.handbookBtn"),
                                {leaderboard->x() - kRowGap * _scale - buttonWidth, rowTop}, kMenuZoom);
  // Remembers the row's left end, so that the attribute icon closes up to the handbook button when
  // the cooperative button is switched off.
  Ref<gpu::Image> leftmost = handbook;
  if (Addon::xml().child("cooperative_show").attribute("show") == "true") {
    leftmost = addMenuButton(
        "cooperativeBtn", picture("mine.mineView.cooperativeBtn"),
        {handbook->x() - kCoopGap * _scale - buttonWidth, height - buttonHeight - kCoopLift * _scale}, kMenuZoom);
  }
  auto attribute = GlintFactory::newDisplay(art::clip("AttributeIcon"), "mine.AttributeIcon");
  if (attribute) {
    // Dividing by the current scale gives the natural width, since addMenuButton replaces that
    // scale. An icon 50 wide at a scale of 0.5 is 100 by nature and will be 120 wide at a zoom of
    // 1.2 and a _scale of 1.
    const double attributeWidth = attribute->width() * kMenuZoom * _scale / attribute->scaleX();
    const double attributeHeight = attribute->height() * kMenuZoom * _scale / attribute->scaleY();
    addMenuButton(
        "AttributeIcon", attribute,
        {leftmost->x() - kAttributeGap * _scale - attributeWidth, height - attributeHeight - kAttributeLift * _scale},
        kMenuZoom);
  }

  equipGate_ = equipGateOpen();
  // With the gate shut redPoint stays empty, and updateRedPoint then does nothing.
  if (!equipGate_) return;
  auto equip = GlintFactory::newDisplay(art::clip("EquipBt"), "mine.EquipBt");
  const double equipWidth = equip->width() * kEquipZoom * _scale / equip->scaleX();
  const double equipX = column - kEquipGap - equipWidth;
  addMenuButton("EquipBt", equip, {equipX, kColumnTop * _scale}, kEquipZoom);
  // Beside button 2, wherever the column puts it.
  auto furnace = addMenuButton("EquipRongLuBt", GlintFactory::newDisplay(art::clip("RongLuBt"), "mine.RongLuBt"),
                               {equipX, kColumnTop * _scale + step}, kEquipZoom);
  redPoint = GlintFactory::newDisplay(art::clip("MineRedPoint"), "mine.RedPoint");
  if (redPoint && furnace) {
    redPoint->setName("redPoint");
    redPoint->setScale(kRedPointZoom * _scale);
    // The dot overlaps the furnace button and is added after it, so it is drawn on top; being
    // untouchable, it lets taps through to the button.
    redPoint->setTouchable(false);
    redPoint->setPosition(furnace->x() + kRedPointOffset * _scale, furnace->y() + kRedPointOffset * _scale);
    _UILayer->addChild(redPoint);
  }
  updateRedPoint();
}

// Shared by the buttons and the two top bar panels. It asks for currentTarget, the object that the
// listener was added to, because the touch itself may have hit a picture inside a holder.
void MineView::onMenuTouch(TouchEvent& touch) {
  const Ref<DisplayObject> button = touch.currentTarget().as<DisplayObject>();
  const std::string& name = button->name();
  const bool panel = name == "infoVisual" || name == "heartVisual";
  // Hearts can't be bought during a visit, so the counter doesn't react to the press either.
  if (name == "heartVisual" && _isInOthersHome) return;
  const bool equipment = name == "EquipBt" || name == "EquipRongLuBt";
  // A panel's holder has a scale of 1 and its contents carry their own, so its factors leave out
  // _scale. A button's scale includes it: at a _scale of 0.8 a menu button goes from 0.96 to 0.88.
  // A button added with another zoom needs its own case here, or it would jump to kMenuZoom on
  // release.
  const double pressed = panel ? kPanelPressed : (equipment ? kEquipPressed : kMenuPressed) * _scale;
  const double released = panel ? 1 : (equipment ? kEquipZoom : kMenuZoom) * _scale;
  if (touch.began()) {
    button->setScale(pressed);
  } else if (touch.ended()) {
    // The size is restored wherever the finger lifts, but the action follows only if it is still
    // on the button, so sliding off cancels the tap. The local reference keeps the button alive
    // even if the action takes the menus down.
    button->setScale(released);
    if (touch.isOn(button)) onMenuTap(name);
  }
}

// Maps a button's name to its action; an unknown name does nothing. The info panel and the back
// button change meaning during a visit: the first shows the visited player, the second returns to
// the own mine.
void MineView::onMenuTap(const std::string& name) {
  if (name == "infoVisual") return _isInOthersHome ? showPlayerInfo() : showMineInfoPanel();
  if (name == "heartVisual") return showBuyHeartPanel();
  if (name == "progressBtn") return showProgressPanel();
  if (name == "othersMineBtn") return showFriendsPanel();
  if (name == "myWorkerPanel") {
    // Coming from the menu, the roster starts at its first page. Other callers of showWorkerPanel
    // get the page last stored by setMinerPanelPage.
    _minerPanelPage = 1;
    return showWorkerPanel();
  }
  if (name == "recruitmentBtn") return showRecruitmentPanel();
  if (name == "backBtn") return _isInOthersHome ? backHome() : leaveMine();
  if (name == "leaderboardBtn") return showLeaderboardPanel();
  if (name == "handbookBtn") return showHandbookPanel();
  if (name == "cooperativeBtn") return showCooperativePanel();
  if (name == "AttributeIcon") return showAttributeMinerListPanel();
  if (name == "EquipBt") return showEquipPanel();
  if (name == "EquipRongLuBt") return showEquipRongLuPanel();
}

// Clears the tips and announces the departure; the view is not taken down here but by whoever
// handles QUIT_MINE.
void MineView::leaveMine() {
  _app.clearGroupToolTips(kToolTipGroup);
  dispatch(QUIT_MINE);
}

// Floats a red "-1" up from the heart counter while it fades. The counter and the text are both
// children of _UILayer, so the counter's bounds serve directly as the text's coordinates. For a
// counter 50 high the text starts 14 below its top and rises to the top edge.
void MineView::playHeartCostAnimation() {
  if (!heartVisual_) return;
  const Rect counter = heartVisual_->bounds();
  const GlowFilter glow{.color = 0xFFFFFF, .blurX = 4, .blurY = 4, .strength = 8};
  _costHeartTxt = _UILayer->addChild(makeLabel(kHeartCostSize, 0xFF0000, {glow}));
  _costHeartTxt->setName("heartCost");
  _costHeartTxt->setText("-1");
  _costHeartTxt->setPosition(counter.x + counter.width * 0.55, counter.y + counter.height * 0.28);
  // Each text goes with its own animation.
  const Weak<GlintImageTextField> text(_costHeartTxt);
  // The end of the animation removes the text it captured, not _costHeartTxt, which may by then
  // hold the text of a later cost.
  _costHeartEffect = &tween(_costHeartTxt, kHeartCostSeconds).y(counter.y).alpha(0).onComplete([text] {
    if (auto gone = text.lock()) gone->removeFromParent(true);
  });
}

// ---- Openers. Each panel raises "closePanel" and its opener removes it.

void MineView::openNative(const Ref<MineViewBase>& panel) {
  // The common way in for panels based on MineViewBase: closing is wired up before the panel is
  // shown, and onNativePanelClosed undoes both.
  panel->addEventListener(MineViewBase::CLOSE_PANEL, this, &MineView::onNativePanelClosed);
  _app.popUpWin(panel, Utils::createNatModal);
}

void MineView::onNativePanelClosed(Event& closing) {
  // Works from the event's currentTarget alone, so it fits any panel and also other events that
  // should close one, as showWorkerPanel uses it. The local reference holds the panel until it has
  // been removed.
  const Ref<DisplayObject> panel = closing.currentTarget().as<DisplayObject>();
  panel->removeEventListener(MineViewBase::CLOSE_PANEL, this, &MineView::onNativePanelClosed);
  // Forgets the pit record kept for the closing window, so that the next one does not start with
  // old data.
  currPlayerData = PitRecord();
  _app.removePopUpWin(panel);
}

void MineView::showFriendsPanel() { openNative(make<OthersMinePanel>(Weak<MineView>(this), _app, _mineModel)); }

void MineView::showOthersSettingPanel() {
  openNative(make<OthersMineSettingPanel>(Weak<MineView>(this), _app, _mineModel));
}

// Opens for the miner last set through setSelectedMinerID, and hands over showWorkerPanel so that
// the course window can bring the roster back.
void MineView::showCoursePanel() {
  CoursePanel::open(_app, Weak<MineView>(this), _selectedMinerID, _mineModel, weak(this, &MineView::showWorkerPanel));
}

// Shown through FarmPopUpManager under its KEY, not through openNative, so onNativePanelClosed is
// not attached to it.
void MineView::showWorkerLevelUpPanel(int minerId) {
  FarmPopUpManager::showNativePopup(make<WorkerLevelUpPanel>(minerId, Weak<MineView>(this), _app, _mineModel),
                                    WorkerLevelUpPanel::KEY);
}

void MineView::showWorkerPanel() {
  auto roster = make<MyWorkerPanel>(Weak<MineView>(this), _minerPanelPage, _app, _mineModel);
  // Choosing a course replaces the roster: it is closed first, then the course window opens. The
  // ordinary close is wired separately by openNative.
  roster->addEventListener(MyWorkerPanel::SHOW_COURSE_PANEL, this, [this](Event& event) {
    onNativePanelClosed(event);
    showCoursePanel();
  });
  openNative(roster);
}

void MineView::showBreakEggPanel() {
  // The egg, warehouse, minecar and furnace windows act on the own mine, so their openers do
  // nothing during a visit.
  if (_isInOthersHome) return;
  openNative(make<BreakPanel>(_app, _mineModel));
}

void MineView::showWarehousePanel() {
  if (_isInOthersHome) return;
  openNative(make<NewWareHousePanel>(_app, _mineModel));
}

void MineView::showRecruitmentPanel() { openNative(make<MineShopPanel>(_app, _mineModel)); }

void MineView::showHandbookPanel() {
  auto panel = make<HandbookPanel>(Weak<MineView>(this), _app, _mineModel);
  // Panels based on GlintMainViewBase go on screen with the other modal layer and bring their own
  // closing handler. It drops this view's listeners and removes the panel, but leaves
  // currPlayerData alone, unlike onNativePanelClosed. The other openers of such panels follow the
  // same pattern.
  panel->addEventListener(GlintMainViewBase::CLOSE_PANEL, this, [this](Event& closing) {
    const Ref<DisplayObject> shown = closing.currentTarget().as<DisplayObject>();
    shown->removeEventListeners(this);
    _app.removePopUpWin(shown);
  });
  _app.popUpWin(panel, Utils::createGltModal);
}

void MineView::showMineCarPanel() {
  if (_isInOthersHome) return;
  auto panel = make<WoodenBoxPanel>(_app, _mineModel);
  panel->addEventListener(GlintMainViewBase::CLOSE_PANEL, this, [this](Event& closing) {
    const Ref<DisplayObject> shown = closing.currentTarget().as<DisplayObject>();
    shown->removeEventListeners(this);
    _app.removePopUpWin(shown);
  });
  _app.popUpWin(panel, Utils::createGltModal);
}

void MineView::showMineInfoPanel() { openNative(make<UpgradeMinePanel>(Weak<MineView>(this), _app, _mineModel)); }

void MineView::showBuyHeartPanel() { openNative(make<BuyHeartPanel>(Weak<MineView>(this), _app, _mineModel)); }

void MineView::showLeaderboardPanel() {
  auto panel = make<LeaderboardPanel>(Weak<MineView>(this), _app, _mineModel);
  panel->addEventListener(GlintMainViewBase::CLOSE_PANEL, this, [this](Event& closing) {
    const Ref<DisplayObject> shown = closing.currentTarget().as<DisplayObject>();
    shown->removeEventListeners(this);
    _app.removePopUpWin(shown);
  });
  _app.popUpWin(panel, Utils::createGltModal);
}

// The window depends on whether the player belongs to a team, so the model is asked first and
// CooperativeCB opens the fitting one from the answer.
void MineView::showCooperativePanel() { _mineModel->getCooperativeMain(weak(this, &MineView::CooperativeCB)); }

void MineView::CooperativeCB(const Value& answer) {
  if (!TeamIndex(answer).isMember()) {
    openNative(make<CooperativeMainOfNotInPanel>(Weak<MineView>(this), _app, _mineModel, answer));
  } else {
    openNative(make<CooperativeMainPanel>(Weak<MineView>(this), _app, _mineModel));
  }
}

void MineView::showAttributeMinerListPanel() {
  attributeList_ = make<AttributeMinerListPanel>(_app, _mineModel);
  attributeList_->show();
}

void MineView::showMinerAttributeGrid(const MinerRecord& miner) {
  // The view's fields are filled in before show(). The new view replaces the one held from an
  // earlier opening.
  attributeGrid_ = make<DreamyArenaMinerAttributeUnLockView>(_app);
  attributeGrid_->_star = miner.star();
  attributeGrid_->_minerId = miner.id();
  // A miner that has no attribute data yet gets an empty list, so that the grid receives a list in
  // both _attr_list and _miner.
  if (!miner.has("attrData")) miner.set("attrData", Value::list());
  attributeGrid_->_attr_list = miner.attrData();
  attributeGrid_->_miner = miner;
  attributeGrid_->show();
}

void MineView::showEquipPanel(int minerID) {
  auto panel = make<MinerEquipPanel>(_app, _mineModel);
  // The default of 0 means that no miner was chosen, and the panel keeps its own selection.
  if (minerID > 0) panel->setSelMiner(minerID);
  openNative(panel);
}

void MineView::showEquipRongLuPanel() { openNative(make<EquipRongLuPanel>(_app, _mineModel)); }

// The window opens when the answer arrives, in showRemoteMinesPanel, which then passes that answer
// on to the panel.
void MineView::queryRemoteMine() { _mineModel->getDistantMineview(weak(this, &MineView::showRemoteMinesPanel)); }

void MineView::showRemoteMinesPanel(const Value& data) {
  auto panel = make<RemoteMinesPanel>(Weak<MineView>(this), _app, _mineModel);
  panel->addEventListener(GlintMainViewBase::CLOSE_PANEL, this, [this](Event& closing) {
    const Ref<DisplayObject> shown = closing.currentTarget().as<DisplayObject>();
    shown->removeEventListeners(this);
    _app.removePopUpWin(shown);
  });
  _app.popUpWin(panel, Utils::createGltModal);
  panel->onDistantMineview(data);
}

void MineView::showProgressPanel() {
  auto panel = make<ProgressPanel>(Weak<MineView>(this), _app, _mineModel);
  panel->addEventListener(GlintMainViewBase::CLOSE_PANEL, this, [this](Event& closing) {
    const Ref<DisplayObject> shown = closing.currentTarget().as<DisplayObject>();
    shown->removeEventListeners(this);
    _app.removePopUpWin(shown);
  });
  _app.popUpWin(panel, Utils::createGltModal);
}

void MineView::showSelectWorkerPanel() {
  openNative(make<SelectMinerPanel>(Weak<MineView>(this), 1, _app, _mineModel, false));
}

void MineView::showPitLevelUpPanel(int pitId) {
  FarmPopUpManager::showNativePopup(make<PitLevelUpPanel>(pitId, Weak<MineView>(this), _app, _mineModel),
                                    PitLevelUpPanel::KEY);
}

void MineView::showRongLuPanel() {
  if (_isInOthersHome) return;
  // While the furnace is at work its progress window opens; otherwise the window for choosing
  // stones does.
  if (_mineModel->checkIsRLInWork()) {
    FarmPopUpManager::showNativePopup(make<RLInWorkerPanel>(_app, _mineModel), RLInWorkerPanel::KEY);
  } else {
    FarmPopUpManager::showNativePopup(make<RLStoneWndMain>(_app, _mineModel), RLStoneWndMain::KEY);
  }
}

}  // namespace tillora
