/*
 * Both kinds of dialog keep a count in a member and treat the text field as a view of it: each
 * button or typed text changes the count within its bounds and then redraws. The shared wiring
 * connects the art's controls to those methods, and destory cuts them off again. Confirming a
 * part-payment hands the chosen tokens to the model and closes at once. Confirming an exchange
 * asks first, and the balances change only when the model calls back.
 */
#include "game/modules/mainscene/mine/shop/DaiBiPanels.h"

#include <algorithm>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// The children of both dialogs that the dialog listens to.
constexpr const char* kControls[] = {"numTf", "jianBt", "jiaBt", "maxBt", "yesBt", "noBt", "closeBt"};

// Makes a count dialog's art work: its field takes digits only, is emptied when it gets the focus and, left empty,
// has `leftEmpty` put a count back; its buttons step down and up, take the most, confirm and close.
template <class Dialog>
void wireCounter(Dialog* dialog, Callback<> leftEmpty) {
  MovieClip& skin = *dialog->skin();
  TextField& field = skin.text("numTf");
  field.setRestrict("0-9");
  // The dialog is given as the owner of each listener, which is what lets unwireCounter remove
  // them all by that owner.
  field.addEventListener(Event::CHANGE, dialog, [dialog] { dialog->typed(dialog->skin()->text("numTf").text()); });
  field.addEventListener(TextField::FOCUS_IN, dialog, [dialog] { dialog->skin()->text("numTf").setText(""); });
  field.addEventListener(TextField::FOCUS_OUT, dialog, [dialog, leftEmpty = std::move(leftEmpty)] {
    if (dialog->skin()->text("numTf").text().empty()) leftEmpty();
  });
  const auto tap = [&skin, dialog](const char* name, void (Dialog::*action)()) {
    skin.child(name).addEventListener(MouseEvent::CLICK, dialog, [dialog, action] { (dialog->*action)(); });
  };
  tap("jianBt", &Dialog::less);
  tap("jiaBt", &Dialog::more);
  tap("maxBt", &Dialog::most);
  // For a part-payment, Dialog is the base class, so this pointer to a virtual method reaches the
  // confirm of the hire or of the shop row.
  tap("yesBt", &Dialog::confirm);
  tap("noBt", &Dialog::closePanel);
  tap("closeBt", &Dialog::closePanel);
}

void unwireCounter(MovieClip& skin, Object* dialog) {
  for (const char* name : kControls) skin.child(name).removeEventListeners(dialog);
}

// A typed count: the digits as a number, an empty field 0, and far too many digits no more than a whole number holds.
double typedNumber(const std::string& text) {
  // Text without a number parses to NaN, which would otherwise spread into the count. "12" gives
  // 12, "" gives 0 and "99999999999" gives 2147483647, so the later conversion to int stays in
  // range.
  const double typed = parseInt(text, 10);
  return std::isnan(typed) ? 0 : std::min(typed, 2147483647.0);
}

}  // namespace

// ---- The part-payments.

TokenPartPayment::TokenPartPayment(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

int TokenPartPayment::held() const { return mineModel_->_homeData.daibi(); }

void TokenPartPayment::build(int limit, int64_t price, std::string currency) {
  limit_ = limit;
  price_ = price;
  currency_ = std::move(currency);
  skin_ = addChild(art::clip("DaiBiShoppingView"));
  skin_->text("zuanTf").setText(toText(app_.hostPlayerCash()));
  skin_->text("daibiTf").setText(toText(double(held())));
  skin_->text("infoTf_0").setText("最多可使用" + toText(double(limit_)) + "个铂金");
  // A field left empty falls back to 0 tokens, meaning the whole price is paid in the other
  // currency.
  wireCounter(this, [this] {
    chosen_ = 0;
    redraw();
  });
  chosen_ = 0;
  redraw();
}

void TokenPartPayment::destory() { unwireCounter(*skin_, this); }

void TokenPartPayment::redraw() {
  skin_->text("numTf").setText(toText(double(chosen_)));
  // One token covers one unit of the price: with a price of 100 and 30 chosen, 70 remain to be
  // paid.
  skin_->text("infoTf_1").setText("您还需要支付" + toText(double(price_ - chosen_)) + currency_);
}

void TokenPartPayment::less() {
  if (chosen_ > 0) --chosen_;
  redraw();
}

void TokenPartPayment::more() {
  // Two ceilings apply, the limit and the tokens held. With a limit of 10 and 4 held, 3 becomes 4
  // and 4 stays 4.
  if (chosen_ < limit_) chosen_ = chosen_ >= held() ? held() : chosen_ + 1;
  redraw();
}

void TokenPartPayment::most() {
  // The outer bound keeps the count at 0 when the smaller ceiling is negative.
  chosen_ = std::max(0, std::min(limit_, held()));
  redraw();
}

void TokenPartPayment::typed(const std::string& text) {
  // Bounded while still a double, before the conversion to int: "250" with 40 held and a limit of
  // 100 gives 40. The redraw then replaces the typed text with 40.
  const double wanted = std::min(std::min(typedNumber(text), double(std::max(0, held()))), double(limit_));
  chosen_ = toInt(wanted);
  redraw();
}

DaiBiShoppingPanel::DaiBiShoppingPanel(IFarmApplication& app, Ref<MineModel> mineModel, Callback<> refresh, int typeId,
                                       Callback<int, int> onHired)
    : TokenPartPayment(app, std::move(mineModel)),
      refresh_(std::move(refresh)),
      typeId_(typeId),
      onHired_(std::move(onHired)) {}

void DaiBiShoppingPanel::init() {
  TokenPartPayment::init();
  setName("DaiBiShoppingPanel");
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(typeId_);
  // An unknown type gives a limit and a price of 0, and with that limit the buttons cannot raise
  // the count.
  build(type ? type->daibi : 0, type ? type->zuan : 0, "星钻");
}

void DaiBiShoppingPanel::confirm() {
  mineModel_->hire(typeId_, chosen(), onHired_);
  closePanel();
}

ItemShoppingPanel::ItemShoppingPanel(IFarmApplication& app, Ref<MineModel> mineModel,
                                     Callback<const Xml&, int, int> onBought, Xml itemCfg, Xml row, int count, int kind)
    : TokenPartPayment(app, std::move(mineModel)),
      onBought_(std::move(onBought)),
      itemCfg_(std::move(itemCfg)),
      row_(std::move(row)),
      count_(count),
      kind_(kind) {}

void ItemShoppingPanel::init() {
  TokenPartPayment::init();
  setName("ItemShoppingPanel");
  // Multiplied in 64 bits and cut to the int range only afterwards, so a large count cannot wrap
  // the limit. A row of 30 tokens bought 5 times allows 150; the price stays 64 bits wide.
  const int64_t limit = row_.value("daibi").toInt64() * count_;
  build(toInt(double(std::min<int64_t>(limit, 2147483647))), row_.value("price").toInt64() * count_,
        row_.value("moneyType").toInt() == 1 ? "星钻" : "宝石币");
}

void ItemShoppingPanel::confirm() {
  // Any kind other than 1 is bought as a mine item.
  if (kind_ == 1) {
    mineModel_->buyDebris(row_, chosen(), count_, onBought_);
  } else {
    mineModel_->buyMineItem(row_, chosen(), count_, onBought_);
  }
  closePanel();
}

// ---- The exchange.

DaiBiDuiHuanPanel::DaiBiDuiHuanPanel(IFarmApplication& app, Ref<MineModel> mineModel, Callback<> onExchanged)
    : app_(app), mineModel_(std::move(mineModel)), onExchanged_(std::move(onExchanged)) {}

void DaiBiDuiHuanPanel::init() {
  MineViewBase::init();
  setName("DaiBiDuiHuanPanel");
  skin_ = addChild(art::clip("DaiBiDuiHuanView"));
  // The balances are read once, on opening. The redraw and the typed bound use these copies, while
  // the step up and the maximum ask the app for the present cash.
  diamonds_ = static_cast<int64_t>(app_.hostPlayerCash());
  tokens_ = mineModel_->_homeData.daibi();
  wireCounter(this, [this] {
    amount_ = 1;
    redraw();
  });
  amount_ = 1;
  redraw();
}

void DaiBiDuiHuanPanel::destory() { unwireCounter(*skin_, this); }

void DaiBiDuiHuanPanel::redraw() {
  skin_->text("numTf").setText(toText(double(amount_)));
  // The preview of the remaining diamonds stops at 0 instead of showing a negative number.
  skin_->text("zuanTf").setText(diamonds_ - amount_ < 0 ? "0" : toText(double(diamonds_ - amount_)));
  skin_->text("daibiTf").setText(toText(double(tokens_ + amount_)));
}

void DaiBiDuiHuanPanel::less() {
  if (amount_ > 1) --amount_;
  redraw();
}

void DaiBiDuiHuanPanel::more() {
  // The comparison comes before the step, so with 8 diamonds 7 becomes 8 and 8 stays.
  if (amount_ < app_.hostPlayerCash()) ++amount_;
  redraw();
}

void DaiBiDuiHuanPanel::most() {
  amount_ = toInt(std::max(0.0, std::min(app_.hostPlayerCash(), 2147483647.0)));
  redraw();
}

void DaiBiDuiHuanPanel::typed(const std::string& text) {
  amount_ = toInt(std::min(typedNumber(text), double(std::max<int64_t>(0, diamonds_))));
  redraw();
}

void DaiBiDuiHuanPanel::confirm() {
  // The count is copied here because the dialog's own may change while the question or the request
  // is open. The answer writes the copy back to amount_, since onExchanged books from that member,
  // so what was asked for is what gets booked.
  const int amount = amount_;
  auto alert = make<MineAlert>();
  alert->setMsg("您确定要用" + toText(double(amount)) + "星钻兑换铂金吗?");
  const Ref<MineModel> model = mineModel_;
  alert->setOKCallback(strong(this, [this, model, amount] {
    model->duiHuanDaiBi(amount, strong(this, [this, amount](const Value&) {
                          amount_ = amount;
                          onExchanged();
                        }));
  }));
  FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
}

void DaiBiDuiHuanPanel::onExchanged() {
  app_.showAlert("兑换成功");
  const MineHomeData& home = mineModel_->_homeData;
  // Adds to the balance as it is now, not to the copy from opening: 5 tokens and an exchange of 10
  // give 15, and the account loses 10 diamonds.
  home.set("daibi", home.daibi() + amount_);
  app_.updateHostAccount(0, 0, -double(amount_), 0);
  // The opener is told after both balances have changed, so a redraw there can show the new ones.
  notify(onExchanged_);
  closePanel();
}

}  // namespace tillora
