/*
 * Runs three shop panels that share one path from tap to booking. A touched button arrives in
 * onTouchEnd by name, buy() compares the price with the host player's cash, and the confirmation
 * dialog then calls the mine model. Nothing is booked before the model's success callback, which
 * raises the counts, takes the price off the account and refreshes the window behind the panel if
 * it still exists. What was chosen is copied into the callbacks, so later taps do not change a
 * purchase under way.
 */
#include "game/modules/mainscene/mine/purchase/DuelPurchases.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/pk/PkPanel.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// Must not exceed the size of kDuelPrices: duelPrice() clamps to this number before it indexes the
// array.
constexpr int kMostDuels = 6;
// Item ids of the two bottles, used both for the purchase and for the count kept by the model.
constexpr int kSmallBottle = 106;
constexpr int kBigBottle = 107;

}  // namespace

// The prices are totals for the whole count, not per duel: 3 duels cost 85. A count outside the
// range takes the nearest end, so 0 gives 30 and 9 gives 159.
int duelshop::duelPrice(int count) { return kDuelPrices[static_cast<size_t>(std::clamp(count, 1, kMostDuels) - 1)]; }

// Text for showRule() alone; the panel computes no hearts from these ranges.
const char* duelshop::heartRule() {
  return "1~4个工人每日赠送10个爱心；\n"
         "5~8个工人每日赠送18个爱心；\n"
         "9~12个工人每日赠送26个爱心；\n"
         "13~15个工人每日赠送34个爱心；\n"
         "16~19个工人每日赠送40个爱心；\n"
         "20~24个工人每日赠送50个爱心；\n"
         "25~29个工人每日赠送60个爱心；\n"
         " >=30个工人每日赠送70个爱心；";
}

// ---- Hearts.

BuyHeartPanel::BuyHeartPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)) {}

void BuyHeartPanel::init() {
  MineViewBase::init();
  setName("BuyHeartPanel");
  skin_ = addChild(art::clip("buyHeartPanel"));
  for (const char* name : {"closeBtn", "infoBtn", "buyBtn1", "buyBtn2", "buyBtn3"}) initBtn(&skin_->child(name));
}

void BuyHeartPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  const std::string name = button->name();
  if (name == "infoBtn") return showRule();
  // The pack number is the character after "buyBtn", so "buyBtn2" buys pack 2. The length test
  // makes sure that there is such a character. One digit is read, which limits this naming to nine
  // packs.
  if (name.starts_with("buyBtn") && name.size() >= 7) buy(Value(name.substr(6, 1)).toInt());
}

void BuyHeartPanel::buy(int pack) {
  // Packs count from 1 and the array from 0. This test must stay ahead of the indexing, since the
  // number comes from a button's name.
  if (pack < 1 || pack > std::ssize(duelshop::kHeartPacks)) return;
  const duelshop::HeartPack& offer = duelshop::kHeartPacks[static_cast<size_t>(pack - 1)];
  if (app_.hostPlayerCash() < offer.price) {
    app_.showAlert("您的星钻不足");
    return;
  }
  app_.showZuanUseConfirmDialog("您确定要花费" + toText(offer.price) + "星钻购买么？",
                                strong(this, [this, pack, offer] {
                                  // The offer is captured by value in both callbacks. Pack 2 adds
                                  // 7 hearts and takes 40 star diamonds off the account; the mine
                                  // view is refreshed last, when the new heart count is in place.
                                  mineModel_->buyHeart(pack, strong(this, [this, offer] {
                                                         const MineHomeData& home = mineModel_->_homeData;
                                                         home.set("love", home.love() + offer.hearts);
                                                         app_.updateHostAccount(0, 0, -offer.price, 0);
                                                         app_.showAlert("购买成功");
                                                         if (const Ref<MineView> view = mineView_.lock())
                                                           view->refreshHeart();
                                                       }));
                                }));
}

void BuyHeartPanel::showRule() {
  const Ref<PopupPanel> rule = PopupPanel::create(PopupPanel::POPUP_BUY_HEART_RULE);
  rule->initBtnEx("closeBtn");
  rule->initText("text", duelshop::heartRule());
  showMinePopup(app_, rule);
}

// ---- Duel counts.

BuyPkPanel::BuyPkPanel(Weak<PkPanel> owner, IFarmApplication& app, Ref<MineModel> mineModel)
    : owner_(std::move(owner)), app_(app), mineModel_(std::move(mineModel)) {}

void BuyPkPanel::init() {
  MineViewBase::init();
  setName("BuyPkPanel");
  skin_ = addChild(art::clip("buyPkPanel"));
  for (const char* name : {"closeBtn", "buyBtn", "leftBtn", "rightBtn"}) initBtn(&skin_->child(name));
  draw();
  // Set once here and again after a purchase. draw() leaves this button's state alone, so stepping
  // the count cannot enable it again.
  StyleUtil::setEnabled(&skin_->child("buyBtn"), mineModel_->_homeData.pk_buy_limit() == 0);
}

void BuyPkPanel::draw() {
  skin_->text("buyNumT").setText(toText(count_));
  skin_->text("buyBtn/priceT").setText(toText(duelshop::duelPrice(count_)));
  // Each arrow is disabled at its end of the range; step() clamps as well, so the count stays
  // within 1 to 6 even if a touch gets through.
  StyleUtil::setEnabled(&skin_->child("leftBtn"), count_ > 1);
  StyleUtil::setEnabled(&skin_->child("rightBtn"), count_ < kMostDuels);
}

void BuyPkPanel::step(int by) {
  count_ = std::clamp(count_ + by, 1, kMostDuels);
  draw();
}

void BuyPkPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  const std::string name = button->name();
  if (name == "leftBtn") {
    step(-1);
  } else if (name == "rightBtn") {
    // priceT is the price text inside the buy button, so a touch that names it counts as a tap on
    // the button.
    step(1);
  } else if (name == "buyBtn" || name == "priceT") {
    buy();
  }
}

void BuyPkPanel::buy() {
  // The limit is tested here too and not left to the button's disabled look.
  if (mineModel_->_homeData.pk_buy_limit() == 1) return;
  // Copied because the arrows can still move count_ before the player confirms or the answer
  // comes.
  const int count = count_;
  const int price = duelshop::duelPrice(count);
  if (app_.hostPlayerCash() < price) {
    app_.showAlert("您的星钻不足");
    return;
  }
  app_.showZuanUseConfirmDialog("您确定要花费" + toText(price) + "星钻购买么？", strong(this, [this, count] {
                                  mineModel_->buyPk(count, strong(this, [this, count] { onBought(count); }));
                                }));
}

// The price is looked up again from the same count, so it equals the confirmed one: 4 duels raise
// pk_num by 4 and cost 110. Setting pk_buy_limit to 1 makes buy() return early from now on, also
// in a panel opened later on the same home data.
void BuyPkPanel::onBought(int count) {
  app_.showAlert("购买成功");
  const MineHomeData& home = mineModel_->_homeData;
  home.set("pk_num", home.pk_num() + count);
  app_.updateHostAccount(0, 0, -duelshop::duelPrice(count), 0);
  home.set("pk_buy_limit", 1);
  StyleUtil::disable(&skin_->child("buyBtn"));
  if (const Ref<PkPanel> duel = owner_.lock()) duel->refreshPkCount();
}

// ---- Courage bottles.

BuyPkItemPanel::BuyPkItemPanel(Weak<PkPanel> owner, IFarmApplication& app, Ref<MineModel> mineModel)
    : owner_(std::move(owner)), app_(app), mineModel_(std::move(mineModel)) {}

void BuyPkItemPanel::init() {
  MineViewBase::init();
  setName("BuyPkItemPanel");
  skin_ = addChild(art::clip("buyPkItemPanel"));
  for (const char* name : {"closeBtn", "buyBtn1", "buyBtn2"}) initBtn(&skin_->child(name));
}

void BuyPkItemPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  // Ties each button to its bottle and price; the price shown in the confirmation and the one
  // booked both come from here.
  if (button->name() == "buyBtn1") buy(kSmallBottle, 35);
  if (button->name() == "buyBtn2") buy(kBigBottle, 80);
}

void BuyPkItemPanel::buy(int item, int price) {
  if (app_.hostPlayerCash() < price) {
    app_.showAlert("您的星钻不足");
    return;
  }
  app_.showZuanUseConfirmDialog("您确定要花费" + toText(price) + "星钻购买吗？", strong(this, [this, item, price] {
                                  // One bottle is bought at a time. The model's count is raised
                                  // before the duel window refreshes, so that the window can show
                                  // the new number.
                                  mineModel_->buyPkItem(item, strong(this, [this, item, price] {
                                                          app_.showAlert("购买成功");
                                                          mineModel_->setItemNum(item,
                                                                                 mineModel_->getItemNum(item) + 1);
                                                          app_.updateHostAccount(0, 0, -price, 0);
                                                          if (const Ref<PkPanel> duel = owner_.lock())
                                                            duel->refreshItemNum();
                                                        }));
                                }));
}

}  // namespace tillora
