/*
 * Shows three miner offers, lets the player hire from them or replace them, and counts down to the
 * next free refresh. The ids in offers_ drive the drawing: takeOffers fills them, showPictures
 * draws the portraits, and refresh() draws prices, owned marks and the state of the wait.
 * refresh() sets left_ and free_ from server time, and between its calls onTick counts left_ down.
 * Hires and refreshes go to the model, and their completions book the result before they redraw.
 */
#include "game/modules/mainscene/mine/shop/RecruitmentPanel.h"

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/debug/Debugger.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/purchase/CouponPanels.h"
#include "game/modules/mainscene/mine/shop/MineHire.h"
#include "game/modules/mainscene/mine/worker/MinerTypeCards.h"
#include "game/services/resource/NatImage.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// A feature counts as on just when its "open" value is 1.
bool switchedOn(const char* element) { return Addon::xml().child(element).value("open").toInt() == 1; }

// Slot 1 to 3 of a control inside "visual" N, or 0.
int slotOf(const DisplayObject& control) {
  // Walks up through the parents because the controls lie at different depths: recruitBtn sits
  // directly in the visual, touch1 inside its panel. "visual2" without its first six characters
  // gives 2.
  for (const DisplayObject* above = control.parent(); above; above = above->parent()) {
    if (above->name().starts_with("visual")) return parseInt(std::string_view(above->name()).substr(6));
  }
  return 0;
}

}  // namespace

RecruitmentPanel::RecruitmentPanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

void RecruitmentPanel::init() {
  MineViewBase::init();
  setName("RecruitmentPanel");
  // Multiplies the inherited scale by 1.1 and does not replace it, so a scale already in force is
  // kept in proportion.
  _scale *= ENLARGE;
  setScale(_scale);
  skin_ = addChild(art::clip("recruitmentPanel"));
  for (const char* name : {"closeBtn", "detailBtn", "refreshBtn"}) initBtn(&skin_->child(name));
  // The parts inside the button take no presses of their own, so a press on the icon or the text
  // counts for refreshBtn.
  for (const char* part : {"refreshBtn/icon", "refreshBtn/price", "refreshBtn/txt"}) {
    skin_->child(part).setMouseEnabled(false);
  }
  // The purchase button is wired up just when it is switched on; otherwise it stays hidden and
  // without a handler. The parts for super miners below follow the same rule with their own
  // switch.
  buyShown_ = switchedOn("openBuyLottory");
  skin_->child("btn_buy").setVisible(buyShown_);
  if (buyShown_) initBtn(&skin_->child("btn_buy"));
  const bool superMiners = switchedOn("openMinerShop");
  for (const char* name : {"superMinerDetailBtn", "luckyMessageT", "luckyNumT"}) {
    skin_->child(name).setVisible(superMiners);
  }
  if (superMiners) initBtn(&skin_->child("superMinerDetailBtn"));
  for (int n = 1; n <= 3; ++n) {
    const std::string slot = "visual" + toText(n);
    initBtn(&skin_->child(slot + "/recruitBtn"));
    initBtn(&skin_->child(slot + "/panel/touch1"));
    // The owned mark lets presses through, so it does not block the controls of its slot.
    skin_->child(slot + "/has").setMouseEnabled(false);
  }
  // Has to come before showPictures and refresh, which both look the miners up by the ids stored
  // here.
  takeOffers(mineModel_->_homeData.miner_list());
  showPictures();
  addEventListener(CLOSE_PANEL, this, &RecruitmentPanel::stopTicker);
  ticker_ = setInterval(this, 1000, &RecruitmentPanel::onTick);
  refresh();
}

// The ticker stops on "closePanel", and also when the tutorial takes the window away without one.
void RecruitmentPanel::destory() { stopTicker(); }

// Can run twice for one window, once from the CLOSE_PANEL listener and once from destory, so it
// must stay harmless when repeated.
void RecruitmentPanel::stopTicker() { clearTimer(ticker_); }

// The offer's touch area does not shrink when pressed.
void RecruitmentPanel::touchBeginHandler(MouseEvent& press) {
  if (press.currentTarget().as<DisplayObject>()->name() == "touch1") {
    // The press is recorded by hand because the base handler is not called for this control.
    _isBtnDown = true;
    return;
  }
  MineViewBase::touchBeginHandler(press);
}

void RecruitmentPanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Its buttons hold named parts; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  const std::string& name = button->name();
  if (name == "refreshBtn") return refreshOffers();
  if (name == "recruitBtn") return hireOffer(slotOf(*button));
  if (name == "touch1") {
    const int slot = slotOf(*button);
    // Visuals count from 1 and offers_ from 0, so visual 3 reads index 2. An id of 0 means that
    // the slot has no offer, and a slot of 0 that the control lies in no visual.
    if (slot >= 1 && slot <= 3 && offers_[static_cast<size_t>(slot - 1)] > 0) {
      showMinePopup(app_, make<WorkerDetailPanel>(offers_[static_cast<size_t>(slot - 1)], app_));
    }
    return;
  }
  if (name == "detailBtn") {
    auto rules = PopupPanel::create(PopupPanel::POPUP_RECRUIT_DETAIL_PANEL);
    rules->initBtnEx("closeBtn");
    return showMinePopup(app_, rules);
  }
  if (name == "btn_buy") {
    // The panel holds the view by Ref and the view points back by Weak, so the two do not keep
    // each other alive.
    buyView_ = make<MineBuyLottoryView>(app_);
    buyView_->_recruitmentPanel = Weak<RecruitmentPanel>(this);
    buyView_->show();
    return;
  }
  if (name == "superMinerDetailBtn") return showMinePopup(app_, make<SuperMinerDetailPanel>(app_, mineModel_));
}

// Keeps just the ids; names, prices and pictures are looked up in MineCfg when they are drawn. The
// array is zeroed first, and 0 stands for no offer.
void RecruitmentPanel::takeOffers(const Value& list) {
  offers_ = {};
  for (int n = 0; n < 3; ++n) offers_[static_cast<size_t>(n)] = list[n]["id"].toInt();
}

void RecruitmentPanel::showPictures() {
  for (int n = 1; n <= 3; ++n) {
    auto& slot = static_cast<Container&>(skin_->child("visual" + toText(n)));
    // This runs again after a refresh, so the former picture is found by the name given below and
    // removed before a new one is added. Its removal comes before the test of the type, so a slot
    // without a miner ends up with no picture.
    if (const Ref<DisplayObject> old = slot.getChildByName("miner")) slot.removeChild(old);
    const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(offers_[static_cast<size_t>(n - 1)]);
    if (!type) continue;
    auto picture = make<NatImage>(&app_);
    picture->setName("miner");
    picture->setLink(type->imgURL, 84, 120);
    picture->setMouseEnabled(false);
    picture->setPosition(70, 50);
    // Index 2 puts the picture above the first two children and below the rest. In a slot with a
    // single child the index drops to 1, since an insertion past the end would be out of range.
    slot.addChildAt(picture, std::min<size_t>(2, slot.numChildren()));
  }
}

// Kept apart from refresh() so that the coupon counts can be redrawn alone, without touching
// offers or countdown.
void RecruitmentPanel::refreshPiece() {
  skin_->text("num1").setText("x" + toText(double(mineModel_->_homeData.piece_a())));
  skin_->text("num2").setText("x" + toText(double(mineModel_->_homeData.piece_b())));
}

// Draws everything except the portraits, which showPictures handles because they change only with
// the offers. Besides drawing, it settles whether the next refresh is free, so it has to run after
// bookings.
void RecruitmentPanel::refresh() {
  refreshPiece();
  const MineHomeData& home = mineModel_->_homeData;
  skin_->text("num").setText(toText(double(home.miner().size())) + "/" + toText(double(MineCfg::getMinerNum())));
  static constexpr int kFrames[] = {0, 1, 2, 3, 4};
  for (int n = 1; n <= 3; ++n) {
    const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(offers_[static_cast<size_t>(n - 1)]);
    if (!type) continue;
    const std::string slot = "visual" + toText(n) + "/";
    // The icon's frames follow the currency's enum value one to one here, so value 3 shows frame
    // 3. Without a currency the icon stays as it is.
    const minehire::Price price = minehire::chargedPrice(*type);
    if (price.currency != minehire::Currency::None) {
      static_cast<MovieClip&>(skin_->child(slot + "icon")).gotoAndStop(kFrames[static_cast<int>(price.currency)]);
    }
    skin_->text(slot + "price").setText("x" + toText(double(price.amount)));
    const bool owned = bool(mineModel_->getMinerInfo(type->id));
    skin_->child(slot + "has").setVisible(owned);
    StyleUtil::setEnabled(&skin_->child(slot + "recruitBtn"), !owned);
    static_cast<MovieClip&>(skin_->child(slot + "star")).gotoAndStop(type->star);
  }
  // With the wait of 72 hours, or 259200 seconds, a miner_ref of 1000 gives a freeAt of 260200. At
  // 260000 left_ becomes 200, and from 260200 on the refresh is free.
  const int64_t freeAt = home.miner_ref() + minehire::FREE_REFRESH_SECONDS;
  const int64_t now = static_cast<int64_t>(app_.serverTime());
  if (now >= freeAt) return showFree();
  left_ = freeAt - now;
  showCountdown();
  skin_->text("luckyNumT").setText(toText(double(home.lucky_num())) + "/10");
  free_ = false;
}

// Clears the countdown and the price parts; setting free_ is what makes onTick rest and
// refreshOffers skip the payment.
void RecruitmentPanel::showFree() {
  skin_->child("refreshBtn/icon").setVisible(false);
  skin_->child("refreshBtn/price").setVisible(false);
  skin_->text("refreshBtn/txt").setText("免费刷新");
  skin_->text("timer").setText("");
  free_ = true;
}

void RecruitmentPanel::showCountdown() {
  skin_->child("refreshBtn/icon").setVisible(true);
  skin_->child("refreshBtn/price").setVisible(true);
  skin_->text("refreshBtn/txt").setText("立刻刷新");
  skin_->text("timer").setText(minehire::countdownText(left_));
}

// The countdown runs on its own count.
void RecruitmentPanel::onTick() {
  if (free_) return;
  // A left_ of 1 drops to 0 and turns the refresh free on the same tick. Server time is not read
  // here; the next refresh() sets left_ from it again and so removes any drift.
  if (--left_ <= 0) return showFree();
  showCountdown();
}

void RecruitmentPanel::refreshOffers() {
  // Only the paid refresh, once agreed to, tells the service to take star diamonds.
  if (free_) return mineModel_->refreshMiner(strong(this, &RecruitmentPanel::onRefreshed));
  // The balance is tested before the dialog, so the player is not asked to agree to a price that
  // cannot be paid.
  if (app_.hostPlayerCash() < REFRESH_DIAMONDS) return app_.showAlert("您的星钻不足");
  const Ref<MineModel> model = mineModel_;
  // The dialog is answered after this method has returned, and its lambda uses this panel, so the
  // callback is wrapped with strong as well as the completion inside it.
  app_.showZuanUseConfirmDialog("您确定要花费10星钻刷新么？", strong(this, [this, model] {
                                  model->refreshMiner(strong(this, &RecruitmentPanel::onRefreshed), true);
                                }));
}

void RecruitmentPanel::onRefreshed(const Value& answer) {
  app_.showAlert("刷新成功");
  // free_ is read here and again below before refresh() works it out anew: a paid refresh takes
  // the diamonds, a free one restarts the wait.
  if (!free_) app_.updateHostAccount(0, 0, -REFRESH_DIAMONDS, 0);
  // refresh() draws no portraits, so a new list needs takeOffers and then showPictures. Without a
  // list the ids and pictures stay together as they were.
  if (answer["miner_list"].isList()) {
    mineModel_->_homeData.set("miner_list", answer["miner_list"]);
    takeOffers(answer["miner_list"]);
    showPictures();
  } else {
    Debugger::log("recruitment: the refresh answer lacks miner_list, the offers stay", LogType::SYSTEM);
  }
  // A paid refresh leaves miner_ref alone, so the running countdown goes on towards the same free
  // time.
  if (free_) mineModel_->_homeData.set("miner_ref", static_cast<int64_t>(app_.serverTime()));
  refresh();
}

// slot counts from 1, as in the names of the visuals. The first price above zero, in the order
// gems, star diamonds, red and green coupons, decides which balance is tested, and a shortage ends
// in an alert. Star diamonds are the one currency that also asks for confirmation.
void RecruitmentPanel::hireOffer(int slot) {
  if (slot < 1 || slot > 3) return;
  const int id = offers_[static_cast<size_t>(slot - 1)];
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(id);
  if (!type) return;
  const MineHomeData& home = mineModel_->_homeData;
  const Callback<int, int> done = strong(this, &RecruitmentPanel::onHired);
  if (type->baoshi > 0) {
    home.baoshi() >= type->baoshi ? mineModel_->hire(id, 0, done) : app_.showAlert("您的宝石不足");
  } else if (type->zuan > 0) {
    if (app_.hostPlayerCash() >= type->zuan) {
      const Ref<MineModel> model = mineModel_;
      app_.showZuanUseConfirmDialog("您确定要花费" + toText(double(type->zuan)) + "星钻招募么？",
                                    [model, id, done] { model->hire(id, 0, done); });
    } else {
      app_.showAlert("您的钻石不足");
    }
  } else if (type->a > 0) {
    home.piece_a() >= type->a ? mineModel_->hire(id, 0, done) : app_.showAlert("您的招聘券不足");
  } else if (type->b > 0) {
    home.piece_b() >= type->b ? mineModel_->hire(id, 0, done) : app_.showAlert("您的招聘券不足");
  }
  asked_ = id;
}

// Books with 0 tokens, matching the 0 passed to hire above. The booking goes before refresh(),
// which reads the roster and the coupon counts.
void RecruitmentPanel::onHired(int /*typeId*/, int /*tokens*/) {
  app_.showAlert("招聘成功");
  if (const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(asked_)) minehire::bookHire(app_, *mineModel_, *type, 0);
  refresh();
}

}  // namespace tillora
