/*
 * Shows the miners out at work in one window with two lists that share the same place, one filled
 * from the mine model and one from a server answer, and two buttons that swap them. Collecting a
 * miner's output shows a result pop-up, adds the yield to the model and clears the miner's record,
 * so that the next refresh drops its row. Finishing a job early goes through the server and then
 * reloads the home page before the list and the card count are redrawn.
 */
#include "game/modules/mainscene/mine/progress/ProgressPanel.h"

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/mine/MineCommonButton.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/purchase/CouponPanels.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/services/server/RequestRefs.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/gpu/Image.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"

namespace tillora {
namespace {

constexpr double kWidth = 600;
constexpr double kHeight = 460;
// The pop-up manager centres the window by this size, a little less high than its background.
constexpr double kReportedHeight = 400;
constexpr double kButtonScale = 0.8;
// The item that a special yield from someone else's mine is booked under.
constexpr int kFossilEgg = 109;
constexpr char kCardTip[] = "使用加速卡，可立即完成开采，仅可用于在自己家开采哦。";
// Rare finds that the farm keeps, not the mine.
constexpr int kFarmItems[] = {1575, 1576, 1577, 1578, 2173, 2174};
constexpr const char* kOreKinds[] = {"石矿", "铁矿", "铜矿", "银矿", "金矿"};

std::string white(const std::string& text) { return "<font color='#ffffff'>" + text + "</font>"; }

}  // namespace

// Just stores its partners; the labels and lists that the other methods use are made in init,
// which must run first.
ProgressPanel::ProgressPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)) {}

void ProgressPanel::init() {
  GlintMainViewBase::init();
  setName("ProgressPanel");
  const double s = _scale;
  initBackground(kWidth, kHeight);
  initImg(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.progresstitle")), kWidth / 2 * s, 0,
          true);
  initCloseButton(kWidth);

  description_ = addChild(mineLabel(46, 56, 18, 0x591806));
  description_->setText("等外出开采的工人回来后，就可以领取矿石了！");
  cardIcon_ = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.item8"));
  // The texture may give no image, so each later use of the icon is guarded as well.
  if (cardIcon_) {
    cardIcon_->setScale(cardIcon_->scaleX() * 0.8);
    cardIcon_->setTouchable(true);
    initImg(cardIcon_, 70 * s, 426 * s, true);
    app_.registerToolTips(cardIcon_, kCardTip, TIP_GROUP);
  }
  cardNum_ = addChild(mineLabel(96, 412, 20, 0x591806));
  refreshJiaSuKaNum();

  myMinesBtn_ =
      addChild(make<MineCommonButton>("经典矿山", weak(this, [this](const Ref<MineCommonButton>&) { onMyMines(); })));
  newMinesBtn_ =
      addChild(make<MineCommonButton>("梦幻矿山", weak(this, [this](const Ref<MineCommonButton>&) { onNewMines(); })));
  // Both buttons sit on the same spot, and one at a time is visible: each leads to the list that
  // is not shown.
  for (const Ref<MineCommonButton>& button : {myMinesBtn_, newMinesBtn_}) {
    button->setScale(kButtonScale);
    button->setPosition(500 * s, 70 * s);
  }
  myMinesBtn_->setName("MyMinesBtn");
  newMinesBtn_->setName("NewMinesBtn");
  myMinesBtn_->setVisible(false);
  // The buy button exists only when the configuration opens it, so buyBtn_ can stay null and is
  // tested before use.
  if (Addon::xml().child("openBuyJiaSu").attribute("open") == "1") {
    buyBtn_ = addChild(
        make<MineCommonButton>("购买", weak(this, [this](const Ref<MineCommonButton>&) { onBuyJiaSuBtnCallBack(); })));
    buyBtn_->setName("BuyJiaSuBtn");
    buyBtn_->setScale(kButtonScale);
    buyBtn_->setPosition(300 * s, 426 * s);
  }

  remoteList_ = addChild(make<ProgressNewPanelScroll>(Ref<DisplayObject>(this), mineView_.lock(), app_, mineModel_,
                                                      Value::list(), 500 * s, 294 * s, 46 * s, 110 * s));
  remoteList_->createList();
  remoteList_->setVisible(false);
  classic_ = addChild(make<ProgressPanelScroll>(Ref<DisplayObject>(this), mineView_.lock(), app_, mineModel_,
                                                Value::list(), 500 * s, 294 * s, 46 * s, 110 * s));
  classic_->createList();
  // Comes after classic_ is made, since refresh writes into that list.
  refresh();
  addEventListener(CLOSE_PANEL, this, &ProgressPanel::onClosing);
}

// A fixed size from the origin, so children that reach further do not move or widen the window's
// bounds.
Rect ProgressPanel::boundsUnder(const Matrix& matrix) const {
  return matrix.apply(Rect{0, 0, kWidth * _scale, kReportedHeight * _scale});
}

void ProgressPanel::onClosing() {
  // Removes the card tip that init registered under this group.
  app_.clearGroupToolTips(TIP_GROUP);
  app_.dispatch(MineView::UPDATE_TIPS);
}

void ProgressPanel::refresh() {
  const Ref<ui::ListCollection>& rows = classic_->list()->dataProvider();
  rows->removeAll();
  int index = 0;
  for (const MinerRecord& miner : mineModel_->_homeData.miners()) {
    // An f_uin of 0 marks a miner that is not out. The number counts just the rows added: if the
    // second of three miners is at home, the others get 1 and 2.
    if (miner.f_uin() == 0) continue;
    rows->addItem(Value::map({{"miner", miner.raw()}, {"index", ++index}}));
  }
}

void ProgressPanel::refreshJiaSuKaNum() { cardNum_->setText("加速卡：" + toText(mineModel_->_homeData.jia_su())); }

void ProgressPanel::onBuyJiaSuBtnCallBack() {
  buyView_ = make<MineBuyView>(app_);
  // The panel owns the buy view, so the way back is weak; two strong references would keep both
  // alive.
  buyView_->_progressPanel = Weak<ProgressPanel>(this);
  buyView_->_type = 3;
  buyView_->show();
}

void ProgressPanel::onNewMines() {
  // Tested before anything is switched, so a refusal leaves the current list and buttons as they
  // are.
  if (!MineCfg::getDistantMinePeopleXml(app_.hostPlayer() ? app_.hostPlayer()->uin : "")) {
    app_.showAlert("敬请期待！");
    return;
  }
  newMinesBtn_->setVisible(false);
  if (buyBtn_) buyBtn_->setVisible(false);
  description_->setVisible(false);
  if (cardIcon_) cardIcon_->setVisible(false);
  cardNum_->setVisible(false);
  classic_->setVisible(false);
  myMinesBtn_->setVisible(true);
  remoteList_->setVisible(true);
  // The view is switched before the answer arrives; until then the list keeps the rows of its last
  // filling.
  mineModel_->getProgressMineview(weak(this, &ProgressPanel::onProgress));
}

// Undoes each switch of onNewMines and refills the list from the model, which may have changed
// meanwhile.
void ProgressPanel::onMyMines() {
  newMinesBtn_->setVisible(true);
  if (buyBtn_) buyBtn_->setVisible(true);
  description_->setVisible(true);
  if (cardIcon_) cardIcon_->setVisible(true);
  cardNum_->setVisible(true);
  classic_->setVisible(true);
  myMinesBtn_->setVisible(false);
  remoteList_->setVisible(false);
  refresh();
}

void ProgressPanel::onProgress(const Value& answer) {
  // Kept so that onProgressRef can take out one entry and redraw without another request.
  progressData = answer;
  fillRemote();
}

void ProgressPanel::fillRemote() {
  const Ref<ui::ListCollection>& rows = remoteList_->list()->dataProvider();
  // Cleared before the type check, so an answer without a list of progress empties the view
  // instead of leaving old rows.
  rows->removeAll();
  const Value progress = progressData["progress"];
  if (!progress.isList()) return;
  int index = 0;
  for (const Value& entry : progress.values()) rows->addItem(Value::map({{"miner", entry}, {"index", ++index}}));
}

// `index` is the row number given by fillRemote, which starts at 1: row 3 is the element at
// position 2. A number out of range erases nothing. The refill renumbers the rows, so they match
// the positions again.
void ProgressPanel::onProgressRef(int index) {
  const Value progress = progressData["progress"];
  if (progress.isList() && index >= 1 && index <= static_cast<int>(progress.size())) {
    progress.items().erase(progress.items().begin() + (index - 1));
  }
  fillRemote();
}

void ProgressPanel::harvest(int minerId) {
  mineModel_->harvest(minerId, weak(this, [this, minerId](const Value& answer) {
                        // Looked up again when the answer comes, as the record may have changed or
                        // gone since the request.
                        const MinerRecord miner = mineModel_->getMinerInfo(minerId);
                        if (!miner) return;
                        // These must be read before the fields are set to 0 below. `rare` is an
                        // item id, of which one piece is added, while `output` and `special` are
                        // amounts.
                        const int outId = miner.out_id();
                        const int output = miner.output();
                        const int rare = miner.xiyou_output();
                        const int special = miner.s_output();
                        const bool ownMine = miner.f_index() == 1;
                        showHarvest(answer, outId, output, rare, special, ownMine);
                        mineModel_->setItemNum(outId, mineModel_->getItemNum(outId) + output);
                        if (rare > 0) mineModel_->setItemNum(rare, mineModel_->getItemNum(rare) + 1);
                        if (special > 0) {
                          // A special yield from the own mine goes to "ljs" in the home data, any
                          // other to the warehouse: 2 from another mine raise a stock of 4 to 6.
                          if (ownMine) {
                            mineModel_->_homeData.set("ljs", mineModel_->_homeData.ljs() + special);
                          } else {
                            mineModel_->setItemNum(kFossilEgg, mineModel_->getItemNum(kFossilEgg) + special);
                          }
                        }
                        // Clearing f_uin makes refresh leave the miner out; clearing the yields
                        // keeps them from being counted again from this record.
                        for (const char* key : {"f_uin", "output", "s_output", "xiyou_output"}) miner.set(key, 0);
                        const Ref<MineView> view = mineView_.lock();
                        // The scene is reloaded just when it still exists, the yield came from the
                        // own mine and the player is looking at the own home.
                        if (view && ownMine && !view->isInOthersHome()) view->reloadHome();
                        refresh();
                      }));
}

// Fills one pop-up whose first row always shows while the others depend on the yield; rows below a
// hidden one move up.
void ProgressPanel::showHarvest(const Value& answer, int outId, int output, int rare, int special, bool ownMine) {
  auto popup = PopupPanel::create(PopupPanel::POPUP_HARVEST);
  popup->initBtnEx("closeBtn");
  popup->initHtmlText("txt1", MineCfg::getItemCfg(outId).attribute("name") + white("x" + toText(output)));
  int shown = 0;
  const Xml rareCfg = rare > 0 ? MineCfg::getItemCfg(rare) : Xml();
  // A rare find without a configuration entry gets no row, though harvest still adds it to the
  // stock.
  const bool rareRow = rare > 0 && rareCfg;
  popup->setVisible("label2", rareRow);
  popup->setVisible("txt2", rareRow);
  if (rareRow) {
    popup->initHtmlText("txt2", rareCfg.attribute("name") + white("x1"));
    ++shown;
  }
  if (rare > 0 && std::ranges::find(kFarmItems, rare) != std::end(kFarmItems)) app_.updataWarehouse();
  constexpr double kRowTwo = 120;
  constexpr double kRowStep = 35;
  const double rowThree = rareRow ? kRowTwo + kRowStep : kRowTwo;
  popup->setVisible("label3", special > 0);
  popup->setVisible("txt3", special > 0);
  if (special > 0) {
    popup->initHtmlText("txt3", std::string(ownMine ? "炼金石" : "化石蛋") + white("x" + toText(special)));
    popup->getPanelChildByName("label3").setY(rowThree);
    popup->getPanelChildByName("txt3").setY(rowThree);
    ++shown;
  }
  const std::string tips = answer["tips"].textOr();
  popup->setVisible("label4", !tips.empty());
  popup->setVisible("txt4", !tips.empty());
  if (!tips.empty()) {
    // Each row shown above pushes the tips down by 35. With a rare and a special row they stand at
    // 120 + 70 + 15 = 205, with one of them at 170, with none at 135.
    const double rowFour = kRowTwo + shown * kRowStep + 15;
    popup->initText("txt4", tips);
    popup->getPanelChildByName("label4").setY(rowFour);
    popup->getPanelChildByName("txt4").setY(rowFour);
  }
  const bool skill = answer.has("id") && answer.has("num");
  popup->setVisible("skillLaunchTf", skill);
  if (skill) {
    const int kind = answer["id"].toInt();
    // Kinds run from 1 to 5, so kind 3 takes the third name; any other kind leaves the name out
    // and still shows the amount.
    const std::string name = kind >= 1 && kind <= 5 ? kOreKinds[kind - 1] : "";
    popup->initHtmlText("skillLaunchTf", "技能发动额外获取" + name + white("x" + toText(answer["num"].toInt())) + "个");
  }
  showMinePopup(app_, popup);
}

void ProgressPanel::reqWKComplete(int minerId) {
  // Each of the two handlers below hides the loading sign again. They hold the panel, so this
  // happens even if it was closed while waiting.
  app_.showLoading(0, 0, true);
  app_.request(RequestRefs::CMD_MINE_ACT, {}, {{"act", "js"}, {"id", toText(minerId)}},
               strong(this,
                      [this](const RequestResultEvent& answer) {
                        app_.hideLoading();
                        // A missing "ecode" is treated like an error code.
                        if (!answer.data.has("ecode") || answer.ecode() != 0) {
                          app_.showAlert("网络错误");
                          return;
                        }
                        // The new state is fetched whole instead of being patched here, so the
                        // rows and the card count are redrawn when the load has finished.
                        mineModel_->loadHomePage(weak(this, [this] {
                          refresh();
                          refreshJiaSuKaNum();
                        }));
                      }),
               strong(this, [this](const RequestErrorEvent&) { app_.hideLoading(); }));
}

}  // namespace tillora
