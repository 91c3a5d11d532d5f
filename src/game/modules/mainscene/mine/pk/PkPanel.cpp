/*
 * Fills a card for each of the two miners and works the chance of winning out from their `pk`
 * ranks and the chosen bottle. A press on the fight button runs through three steps: startDuel
 * plays the fight clip, the clip's last frame calls onDuelPlayed, which sends the request, and
 * onDuel takes the answer. While the clip plays, `duelling_` blocks the bottles and buttons.
 * `selected_` is shared: it sets the bonus drawn, the item sent and the item taken off the stock
 * afterwards.
 */
#include "game/modules/mainscene/mine/pk/PkPanel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineConsts.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/purchase/DuelPurchases.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "game/services/resource/NatImage.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kFreeMiner = 40;
constexpr int kDuelCourse = 8;
constexpr int kPictureWidth = 84;
constexpr int kPictureHeight = 120;
constexpr std::array<const char*, 5> kFields{"pk", "rate", "power", "v", "max_load"};
constexpr std::array<int, 5> kLimits{MineConsts::PK_LIMIT, MineConsts::TREASURE_LIMIT, MineConsts::POWER_LIMIT,
                                     MineConsts::EFICIENCY_LIMIT, MineConsts::LOAD_LIMIT};

// Gives 0 for no bottle; onDuel relies on that to leave the stock alone.
int itemId(int selected) { return selected == 1 ? duel::kSmallBottle : selected == 2 ? duel::kBigBottle : 0; }

}  // namespace

// Equal ranks give 15 per cent, and each further multiple of the other's rank adds 30: 150 against
// 100 is a ratio of 1.5, so a base of 30, or 80 with the big bottle. Below half the other's rank
// the base is negative and eats into the bonus: 0 against 100 gives -15, so 5 with the small
// bottle.
int duel::winChance(double ownPk, double otherPk, int bonus) {
  if (!(otherPk > 0)) return 100;
  const double ratio = ownPk / otherPk;
  const double base = (0.3 * (ratio - 1) + 0.15) * 100;
  // The inner clamp comes before the cast because a very large ratio would not fit an int; the
  // outer one applies after the bonus.
  return std::clamp(static_cast<int>(std::clamp(std::trunc(base), -1000.0, 1000.0)) + bonus, 0, 100);
}

PkPanel::PkPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel, Value opponent,
                 MinerRecord own, int index, int safe)
    : mineView_(std::move(mineView)),
      app_(app),
      mineModel_(std::move(mineModel)),
      opponent_(std::move(opponent)),
      own_(std::move(own)),
      index_(index),
      safe_(safe) {}

void PkPanel::init() {
  MineViewBase::init();
  setName("PkPanel");
  skin_ = addChild(art::clip("pkPanel"));
  // The button clip has to stand on its first frame before `b1` is looked up in it below.
  skin_->clip("confirmBtn").gotoAndStop(1);
  for (const char* name : {"closeBtn", "confirmBtn/b1", "addBtn"}) initBtn(&skin_->child(name));
  // The bottles take a plain click, without the press.
  for (const char* name : {"item1", "item2"}) {
    skin_->child(name).addEventListener(MouseEvent::CLICK, this, &PkPanel::onItemClick);
  }
  // The counts take no touches, so they cannot catch a click meant for a bottle.
  for (const char* name : {"itemNum1", "itemNum2"}) skin_->child(name).setTouchable(false);
  skin_->child("check1").setVisible(false);
  skin_->child("check2").setVisible(false);
  fillCard("myWorker", own_.raw());
  fillCard("workingWorker", opponent_);
  drawChance();
  refreshItemNum();
  refreshPkCount();
}

void PkPanel::fillCard(std::string_view name, const Value& miner) {
  auto& card = skin_->clip(name);
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner["id"].toInt());
  // An unknown miner type leaves the card as the skin draws it.
  if (!type) return;
  auto picture = make<NatImage>(&app_);
  picture->setName("miner");
  picture->setTouchable(false);
  if (const Ref<DisplayObject> box = card.find("pictureBox")) picture->setPosition(box->x(), box->y());
  picture->setLink(type->imgURL, kPictureWidth, kPictureHeight);
  card.addChild(picture);
  card.text("nameText").setText(type->name);
  card.clip("star").gotoAndStop(std::max(1, type->star));
  const std::array<int, 5> maxima = {type->pkMax, type->treasureMax, type->powerMax, type->eficiencyMax, type->loadMax};
  for (size_t row = 0; row < kFields.size(); ++row) {
    const std::string bars = "progress" + toText(double(row + 1));
    const int value = miner[kFields[row]].toInt();
    // Both bars of a row are measured against the same limit, so the present value can be read
    // against the type's maximum. The 1 added turns the result into a frame number, as frames
    // count from 1.
    card.clip(bars + "/progress1").gotoAndStop(MineConsts::barFrame(value, kLimits[row]) + 1);
    card.clip(bars + "/progress2").gotoAndStop(MineConsts::barFrame(maxima[row], kLimits[row]) + 1);
    card.text("value" + toText(double(row + 1))).setText(toText(value) + "/" + toText(maxima[row]));
  }
}

void PkPanel::drawChance() {
  const int bonus = selected_ == 1 ? 20 : selected_ == 2 ? 50 : 0;
  chance_ = duel::winChance(own_.pk(), opponent_["pk"].toNumber(), bonus);
  // There is no frame 0, so a chance of 0 shows frame 1.
  skin_->clip("progressBar").gotoAndStop(std::max(1, chance_));
}

void PkPanel::refreshItemNum() {
  skin_->text("itemNum1").setText("x" + toText(mineModel_->getItemNum(duel::kSmallBottle)));
  skin_->text("itemNum2").setText("x" + toText(mineModel_->getItemNum(duel::kBigBottle)));
}

void PkPanel::refreshPkCount() { skin_->text("count").setText(toText(mineModel_->_homeData.pk_num())); }

void PkPanel::onItemClick(MouseEvent& click) {
  if (duelling_) return;
  const Ref<DisplayObject> item = click.currentTarget().as<DisplayObject>();
  selectItem(item->name() == "item1" ? 1 : 2);
}

void PkPanel::selectItem(int item) {
  // A bottle that is out of stock opens the purchase window and leaves the present choice as it
  // was.
  if (mineModel_->getItemNum(itemId(item)) <= 0) return openPurchase(true);
  // A second click on the chosen bottle takes the choice back; a click on the other one replaces
  // it, so at most one is in use.
  selected_ = selected_ == item ? 0 : item;
  skin_->child("check1").setVisible(selected_ == 1);
  skin_->child("check2").setVisible(selected_ == 2);
  drawChance();
}

void PkPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  if (duelling_) return;
  const std::string name = button->name();
  if (name == "b1") {
    // Without duels left the fight button leads to buying some, and no request is sent.
    if (mineModel_->_homeData.pk_num() <= 0) return openPurchase(false);
    startDuel();
  } else if (name == "addBtn") {
    openPurchase(false);
  }
}

void PkPanel::openPurchase(bool items) {
  // Held weakly, so that an open purchase window does not keep this panel alive.
  const Weak<PkPanel> owner(this);
  if (items) {
    showMinePopup(app_, make<BuyPkItemPanel>(owner, app_, mineModel_));
  } else {
    showMinePopup(app_, make<BuyPkPanel>(owner, app_, mineModel_));
  }
}

void PkPanel::startDuel() {
  duelling_ = true;
  // Closing is off until the clip has ended, because the request is sent only then.
  skin_->child("closeBtn").setMouseEnabled(false);
  auto& button = skin_->clip("confirmBtn");
  button.gotoAndStop(2);
  auto& fight = button.clip("b2");
  // The script sits on the last frame and holds the panel weakly, since the panel itself owns the
  // clip through its skin.
  fight.addFrameScript(fight.totalFrames(), weak(this, &PkPanel::onDuelPlayed));
  fight.gotoAndPlay(1);
}

void PkPanel::onDuelPlayed() {
  duelling_ = false;
  skin_->child("closeBtn").setMouseEnabled(true);
  auto& button = skin_->clip("confirmBtn");
  if (const Ref<DisplayObject> fight = button.find("b2")) {
    if (auto* clip = dynamic_cast<MovieClip*>(fight.get())) {
      // An empty script replaces the one set by startDuel, so the last frame does not send a
      // second request.
      clip->addFrameScript(clip->totalFrames(), {});
      clip->stop();
    }
  }
  // Back to the button, so that a duel whose answer never came can be asked again.
  button.gotoAndStop(1);
  initBtn(&button.child("b1"));
  // The strong callbacks keep the panel alive until the answer, as onDuel still uses its members
  // after closing it. The second callback only closes the panel.
  mineModel_->pk(index_, own_.id(), itemId(selected_), safe_, strong(this, &PkPanel::onDuel),
                 strong(this, [this] { closePanel(); }));
}

void PkPanel::onDuel(const Value& answer) {
  closePanel();
  // Only a 1 is a win; any other value, or none, shows the defeat text.
  const bool won = answer["pk"].toInt() == 1;
  const Ref<PopupPanel> result = PopupPanel::create(PopupPanel::POPUP_PK_RESULT_PANEL);
  result->initBtnEx("closeBtn");
  result->initText("text", won ? "恭喜你，赶走成功！" : "很遗憾，您的工人失败了！");
  showMinePopup(app_, result);
  const MineHomeData& home = mineModel_->_homeData;
  if (won) {
    // A win with the miner of id 40 costs no love; with any other it costs one point, down to 0 at
    // the least.
    if (own_.id() != kFreeMiner) home.set("love", std::max(0, home.love() - 1));
    // The card is spent only on a won duel that was begun with `safe` at 1.
    if (safe_ == 1) home.set("safe_card", std::max(0, home.safe_card() - 1));
    if (const Ref<MineView> view = mineView_.lock()) view->reloadOthersHome();
    mineModel_->unlockCourse(kDuelCourse);
  }
  // The bottle and the duel count are used up by a defeat as well, so both stand outside the
  // branch for a win.
  if (const int item = itemId(selected_)) mineModel_->setItemNum(item, mineModel_->getItemNum(item) - 1);
  home.set("pk_num", home.pk_num() - 1);
}

}  // namespace tillora
