/*
 * Runs the dialogs that sell mine goods, recruit coupons and speed-up cards, all priced from one
 * small table of goods or from the shop's item data. The two quantity dialogs build on
 * QuantityDialog: their init makes the skin, fills quantity_ and then wires the field, after which
 * clicks and typing change the Quantity and draw() writes it back. The coupon and card purchases
 * send a request to the arena model, with a flag that holds off a second one, and book the counts
 * and the cost when the answer arrives. ShoppingCountPanel instead hands its quantity to the mine
 * model or to a settlement dialog and closes.
 */
#include "game/modules/mainscene/mine/purchase/CouponPanels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/progress/ProgressPanel.h"
#include "game/modules/mainscene/mine/shop/DaiBiPanels.h"
#include "game/modules/mainscene/mine/shop/RecruitmentPanel.h"
#include "game/modules/mainscene/mine/worker/MinerTypeCards.h"
#include "game/services/resource/NatImage.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// Shop item ids that mark the two coupons. ShoppingCountPanel gives these the coupon icon and the
// daily cap; other ids go through the item configuration and have no cap.
constexpr int kRedCoupon = 11111;
constexpr int kGreenCoupon = 22222;
constexpr int kMostCards = 999;

// Without a host player the answer is false, so the smaller daily cap applies.
bool isVip(const IFarmApplication& app) { return app.hostPlayer() && app.hostPlayer()->m_vip_s == 1; }

// A typed number, saturated to what an int holds; NaN for no number.
double typedNumber(const std::string& text) {
  // NaN goes back as it is so that callers can tell "no number" from 0: Quantity turns it into 1,
  // MineBuyView keeps its old count. A parsed 7.9 gives 7, and 3000000000 gives 2147483647, which
  // still fits the later conversion to int.
  const double number = parseNumber(text);
  if (std::isnan(number)) return number;
  return std::clamp(std::floor(number), 0.0, double(std::numeric_limits<int>::max()));
}

// A name that finds nothing, or finds something other than a movie clip, is passed over. Frames
// count from 1, so a 0 or negative number shows the first frame.
void setFrame(const Ref<MovieClip>& skin, std::string_view name, int frame) {
  if (auto* clip = dynamic_cast<MovieClip*>(skin->find(name).get())) clip->gotoAndStop(std::max(1, frame));
}

}  // namespace

// ---- Goods and quantities.

const purchase::Good& purchase::good(int type) {
  // Ordered by type, with type 1 at index 0. The card has no daily count, so its `today` is null
  // and must not be used as a home data key; the callers read `today` for types 1 and 2 alone.
  static constexpr std::array<Good, 3> kGoods{{{"红色招聘券", 5, "piece_a", "piece_a_count"},
                                               {"绿色招聘券", 18, "piece_b", "piece_b_count"},
                                               {"加速卡", 8, "jia_su", nullptr}}};
  // Clamping before the subtraction keeps the index within 0 to 2: type 0 gives the red coupon,
  // type 9 the card.
  return kGoods[static_cast<size_t>(std::clamp(type, 1, 3) - 1)];
}

int purchase::dailyCap(bool vip) { return vip ? 999 : 10; }

// A player without VIP who bought 7 today has 10 - 7 = 3 left; with 12 on record the result is 0,
// not -2.
int purchase::allowance(bool vip, int boughtToday) { return std::max(0, dailyCap(vip) - boughtToday); }

purchase::Quantity::Quantity(int price, double balance, std::optional<int> allowance)
    : price_(price), balance_(balance), allowance_(allowance) {}

// The highest count that plus() may reach. At price 5, balance 42 and allowance 3, the balance
// pays for floor(8.4) = 8 and the allowance lowers that to 3. A price of 0 or less puts no bound
// by balance, and avoids the division; an absent allowance means no daily cap, which differs from
// an allowance of 0.
int purchase::Quantity::limit() const {
  int most = price_ > 0 ? toInt(std::floor(balance_ / price_)) : std::numeric_limits<int>::max();
  if (allowance_) most = std::min(most, *allowance_);
  return most;
}

// Stops at 1, so the quantity never reaches 0 by tapping.
void purchase::Quantity::minus() {
  if (value_ - 1 > 0) --value_;
}

// Measured against the balance and allowance copied in at construction. Cash that changes while
// the dialog is open is not seen here; ZhaoPinQuanPanel::buy compares the live cash again.
void purchase::Quantity::plus() {
  if (value_ + 1 <= limit()) ++value_;
}

// Cuts the number down in steps: first to the allowance, then to what the balance pays for. Typing
// 50 with allowance 10, price 5 and balance 42 gives 10, then, as 50 is more than 42, floor(42 /
// 5) = 8.
void purchase::Quantity::typed(const std::string& text) {
  const double number = typedNumber(text);
  if (std::isnan(number)) {
    value_ = 1;
    return;
  }
  int count = toInt(number);
  if (allowance_) count = std::min(count, *allowance_);
  // The product is taken in double because a saturated count times the price would overflow an
  // int.
  if (price_ > 0 && double(count) * price_ > balance_) count = toInt(std::floor(balance_ / price_));
  // The lower bound comes last and wins over the others. With balance 3 and price 5 the count
  // falls to 0 and becomes 1; the total of 5 then fails the cash test in ZhaoPinQuanPanel::buy.
  value_ = count <= 0 ? 1 : count;
}

// ---- The quantity dialogs.

void QuantityDialog::initSkin(std::string_view symbol) {
  skin_ = addChild(art::clip(symbol));
  // One listener serves the whole skin, and the handlers tell the buttons apart by target name.
  // onClick is virtual, so the click reaches the derived dialog.
  skin_->addEventListener(MouseEvent::CLICK, this, &QuantityDialog::onClick);
}

// Needs quantity_ to be filled already: the closing draw() dereferences the optional, as do the
// listeners.
void QuantityDialog::wireQuantity() {
  TextField& field = skin_->text("numTf");
  field.setRestrict("0-9");
  // Clears the text alone. quantity_ keeps its value until something is typed or the focus leaves;
  // leaving the field empty then makes it 1.
  field.addEventListener(TextField::FOCUS_IN, this, [this] { skin_->text("numTf").setText(""); });
  field.addEventListener(TextField::FOCUS_OUT, this, [this] {
    quantity_->typed(skin_->text("numTf").text());
    draw();
  });
  field.addEventListener(Event::CHANGE, this, [this] {
    // An emptied field is left alone while the player types. Passing it on would write 1 back at
    // once, and the old number could not be deleted to enter a new one.
    if (skin_->text("numTf").text().empty()) return;
    quantity_->typed(skin_->text("numTf").text());
    draw();
  });
  draw();
}

// Shows the accepted quantity rather than the typed one, so a number above the limit is replaced
// in the field and the price always matches it.
void QuantityDialog::draw() {
  skin_->text("numTf").setText(toText(quantity_->value()));
  skin_->text("priceTf").setText(toText(quantity_->total()));
}

// True means that the click was a minus or plus, even when the quantity was at its limit and did
// not change; the callers then look no further.
bool QuantityDialog::step(const std::string& name) {
  if (name == "jianBt") {
    quantity_->minus();
  } else if (name == "jiaBt") {
    quantity_->plus();
  } else {
    return false;
  }
  draw();
  return true;
}

// ---- The mine shop's quantity dialog.

ShoppingCountPanel::ShoppingCountPanel(IFarmApplication& app, Ref<MineModel> mineModel, Purchase onBought, Xml itemData,
                                       int itemType)
    : app_(app),
      mineModel_(std::move(mineModel)),
      onBought_(std::move(onBought)),
      itemData_(std::move(itemData)),
      itemType_(itemType) {}

void ShoppingCountPanel::init() {
  MineViewBase::init();
  setName("ShoppingCountPanel");
  initSkin("ShoppingCountView");
  const MineHomeData& home = mineModel_->_homeData;
  skin_->text("zuanTf").setText(toText(app_.hostPlayerCash()));
  skin_->text("daibiTf").setText(toText(home.daibi()));

  const int id = itemData_.value("id").toInt();
  const int moneyType = itemData_.value("moneyType").toInt();
  // moneyType 2 pays from the home data's baoshi, every other type from the host player's cash.
  // The same value picks the frame of the currency icon below.
  const double balance = moneyType == 2 ? home.baoshi() : app_.hostPlayerCash();
  std::optional<int> cap;
  if (id == kRedCoupon || id == kGreenCoupon) {
    // The colour serves as the type in the goods table and as the frame number of both the icon
    // and the quality mark.
    const int colour = id == kRedCoupon ? 1 : 2;
    skin_->child("item/container").setVisible(false);
    setFrame(skin_, "item/quanIcon", colour);
    setFrame(skin_, "item/pinzhiMc", colour);
    skin_->text("nameTf").setText(purchase::good(colour).name);
    cap = purchase::allowance(isVip(app_), home.num(purchase::good(colour).today));
  } else {
    skin_->child("item/quanIcon").setVisible(false);
    // If the configuration has no entry for the id, the picture, name and quality mark stay as the
    // skin has them and the dialog still opens.
    if (const Xml item = MineCfg::getItemCfg(id)) {
      auto picture = make<NatImage>(&app_);
      picture->setLink(item.attribute("itemurl"), 80, 80);
      static_cast<Container&>(skin_->child("item/container")).addChild(picture);
      skin_->text("nameTf").setText(item.attribute("name"));
      setFrame(skin_, "item/pinzhiMc", item.value("pinzhi").toInt());
    }
  }
  // Has to come after the cap is known and before wireQuantity(), which draws from it. For goods
  // other than coupons the cap is still empty here.
  quantity_.emplace(itemData_.value("price").toInt(), balance, cap);
  setFrame(skin_, "moneyMc", moneyType);
  // The same attribute decides in confirm() whether the button leads on to the settlement dialog,
  // so its label and its effect must be changed together.
  const bool tokens = itemData_.value("daibi").toInt() > 0;
  skin_->child("alertTf").setVisible(tokens);
  skin_->text("yesBt/txt").setText(tokens ? "前往结算" : "确  定");
  wireQuantity();
}

void ShoppingCountPanel::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (step(name)) return;
  // The button contains a text of its own, so a click may name that text as its target; isOn is
  // the second test for it.
  if (name == "yesBt" || click.isOn(Ref<DisplayObject>(&skin_->child("yesBt")))) {
    confirm();
  } else if (name == "noBt" || name == "closeBt") {
    closePanel();
  }
}

// Goods with a token price go to ItemShoppingPanel along with the chosen quantity. Otherwise kind
// 1 is bought as a fragment and any other kind as a mine item. The panel closes without waiting
// for an answer, so onBought_ is passed on to whoever completes the purchase.
void ShoppingCountPanel::confirm() {
  if (itemData_.value("daibi").toInt() > 0) {
    showMinePopup(
        app_, make<ItemShoppingPanel>(app_, mineModel_, onBought_, MineCfg::getItemCfg(itemData_.value("id").toInt()),
                                      itemData_, quantity_->value(), itemType_));
    closePanel();
    return;
  }
  if (itemType_ == 1) {
    mineModel_->buyDebris(itemData_, 0, quantity_->value(), onBought_);
  } else {
    mineModel_->buyMineItem(itemData_, 0, quantity_->value(), onBought_);
  }
  closePanel();
}

// ---- Recruit coupons by quantity.

ZhaoPinQuanPanel::ZhaoPinQuanPanel(IFarmApplication& app, Ref<MineModel> mineModel, Callback<> onBought, int type)
    : app_(app), mineModel_(std::move(mineModel)), onBought_(std::move(onBought)), type_(std::clamp(type, 1, 2)) {}

void ZhaoPinQuanPanel::init() {
  MineViewBase::init();
  setName("ZhaoPinQuanPanel");
  initSkin("ZhaoPinQuanView");
  const purchase::Good& good = purchase::good(type_);
  const bool vip = isVip(app_);
  // type_ was clamped to 1 or 2 in the constructor, so good.today is not null. With 4 bought today
  // a player without VIP is offered 6, and that figure also bounds the quantity.
  const int left = purchase::allowance(vip, mineModel_->_homeData.num(good.today));
  skin_->text("zuanTf").setText(toText(app_.hostPlayerCash()));
  setFrame(skin_, "icon", type_);
  skin_->text("nameTf").setText(good.name);
  skin_->text("alertTf").setText(vip ? "" : "您今天还可以购买" + toText(left) + "个" + good.name);
  quantity_.emplace(good.price, app_.hostPlayerCash(), left);
  wireQuantity();
}

void ZhaoPinQuanPanel::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (step(name)) return;
  if (name == "yesBt") {
    buy();
  } else if (name == "noBt" || name == "closeBt") {
    closePanel();
  }
}

void ZhaoPinQuanPanel::buy() {
  // Ignores further taps until the answer arrives; both the success and the failure handler clear
  // the flag.
  if (isRequest_) return;
  // Copied because the quantity can still be changed while the request is under way; the booking
  // must use the number that was sent.
  const int count = quantity_->value();
  if (app_.hostPlayerCash() < quantity_->total()) {
    app_.showAlert("您的星钻不足！");
    return;
  }
  isRequest_ = true;
  DreamyArenaModel::getInstance().queryBuyLottory(
      type_, count, strong(this, [this, count](const Value& answer) { onBought(answer, count); }),
      strong(this, [this](const Value& answer) {
        isRequest_ = false;
        app_.showAlert(answer["direction"].textOr("系统繁忙，请稍后重试！"));
      }));
}

// The held count is replaced by the answer's total, while today's count is raised here by the
// number bought. Four red coupons after two earlier ones give 6 for today and take 4 * 5 = 20 off
// the account. The home data is set before onBought_ is notified, so the listener can read the new
// counts.
void ZhaoPinQuanPanel::onBought(const Value& answer, int count) {
  isRequest_ = false;
  const purchase::Good& good = purchase::good(type_);
  const MineHomeData& home = mineModel_->_homeData;
  home.set(good.held, answer["count"].toInt());
  home.set(good.today, home.num(good.today) + count);
  app_.updateHostAccount(0, 0, -double(count) * good.price, 0);
  notify(onBought_);
  app_.showAlert("购买成功！");
  closePanel();
}

// ---- One coupon a tap.

void MineBuyLottoryView::init() {
  DreamyArenaViewBase::init();
  initPanel(art::clip("buyLottoryPanelUI"));
  view->setName("buyLottoryPanelUI");
}

void MineBuyLottoryView::onInitToStage() { drawCounts(); }

void MineBuyLottoryView::drawCounts() {
  if (!view) return;
  const bool vip = isVip(_app);
  const MineHomeData& home = DreamyArenaModel::getInstance()._mineModel->_homeData;
  // The counters are written against 10, the cap without VIP, so a VIP does not see them.
  view->child("red_count").setVisible(!vip);
  view->child("green_count").setVisible(!vip);
  // This is the count bought today, the one that onBought raises, not the number held: after three
  // purchases it reads "3/10".
  view->text("red_count").setText(toText(home.piece_a_count()) + "/10");
  view->text("green_count").setText(toText(home.piece_b_count()) + "/10");
}

void MineBuyLottoryView::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name == "btn_buy_red") {
    buy(1);
  } else if (name == "btn_buy_green") {
    buy(2);
  } else {
    DreamyArenaViewBase::onClick(click);
  }
}

// Tests the daily cap before the cash, so a player short of both is told about the cap.
void MineBuyLottoryView::buy(int type) {
  const purchase::Good& good = purchase::good(type);
  const MineHomeData& home = DreamyArenaModel::getInstance()._mineModel->_homeData;
  if (!isVip(_app) && home.num(good.today) >= purchase::dailyCap(false)) {
    _app.showAlert("当前购买超过今日最大上限！");
    return;
  }
  if (_app.hostPlayerCash() < good.price) {
    _app.showAlert("您的星钻不足！");
    return;
  }
  _app.showZuanUseConfirmDialog("您确定要花费" + toText(good.price) + "星钻购买吗？", strong(this, [this, type] {
                                  // Tested when the player confirms, not when the button is
                                  // tapped. Should two confirmations be open, the second sends
                                  // nothing while the first request is under way.
                                  if (isRequest) return;
                                  isRequest = true;
                                  DreamyArenaModel::getInstance().queryBuyLottory(
                                      type, 1,
                                      strong(this, [this, type](const Value& answer) { onBought(type, answer); }),
                                      strong(this, [this](const Value& answer) { onNetFail(answer); }));
                                }));
}

void MineBuyLottoryView::onBought(int type, const Value& answer) {
  isRequest = false;
  const purchase::Good& good = purchase::good(type);
  const MineHomeData& home = DreamyArenaModel::getInstance()._mineModel->_homeData;
  home.set(good.held, answer["count"].toInt());
  home.set(good.today, home.num(good.today) + 1);
  drawCounts();
  _app.updateHostAccount(0, 0, -good.price, 0);
  // The recruitment panel is held weakly; if it is gone or was never set, the purchase is booked
  // all the same.
  if (const Ref<RecruitmentPanel> panel = _recruitmentPanel.lock()) panel->refreshPiece();
  _app.showAlert("购买成功！");
}

// ---- Speed-up cards.

void MineBuyView::init() {
  DreamyArenaViewBase::init();
  initPanel(art::clip("buyPanelUI"));
  view->setName("buyPanelUI");
  TextField& field = view->text("num");
  field.setRestrict("0-9");
  // No listener follows each keystroke here, unlike in QuantityDialog: the typed number is
  // corrected when the focus leaves the field.
  field.addEventListener(TextField::FOCUS_IN, this, &MineBuyView::onFieldIn);
  field.addEventListener(TextField::FOCUS_OUT, this, &MineBuyView::onFieldOut);
}

// Reads _type and _count when the view comes on stage, so the opener has to set them before that.
void MineBuyView::onInitToStage() {
  for (int type = 1; type <= 3; ++type) view->child("item" + toText(type)).setVisible(type == _type);
  view->text("itemName").setText(purchase::good(_type).name);
  view->text("num").setText(toText(_count));
}

// Text that is no number counts as the last accepted _count.
int MineBuyView::fieldNumber() const {
  const double number = typedNumber(view->text("num").text());
  return std::isnan(number) ? _count : toInt(number);
}

// Clears the starting 1 so that typing 5 does not give 15; any other number stays for editing.
void MineBuyView::onFieldIn() {
  if (view && view->text("num").text() == "1") view->text("num").setText("");
}

// Settles the field into 1 to 999: 5000 becomes 999, 0 and an empty field become 1, and unreadable
// text goes back to the last count. _count is read back last, once the text is valid.
void MineBuyView::onFieldOut() {
  if (!view) return;
  TextField& field = view->text("num");
  const double number = typedNumber(field.text());
  if (field.text().empty()) {
    field.setText("1");
  } else if (std::isnan(number)) {
    field.setText(toText(_count));
  } else if (number > kMostCards) {
    field.setText(toText(kMostCards));
  } else if (number < 1) {
    field.setText("1");
  } else {
    field.setText(toText(number));
  }
  _count = fieldNumber();
}

void MineBuyView::onClick(MouseEvent& click) {
  if (!view) return;
  const std::string name = click.targetName();
  if (name == "btn_left") {
    // Both buttons step _count and rewrite the field from it.
    if (_count <= 1) return;
    view->text("num").setText(toText(--_count));
  } else if (name == "btn_right") {
    if (fieldNumber() >= kMostCards) return;
    view->text("num").setText(toText(++_count));
  } else if (name == "btn_buy") {
    buy();
  } else {
    DreamyArenaViewBase::onClick(click);
  }
}

// Count and total are fixed here and carried through the confirmation, so the sum the player
// agreed to is the sum that gets booked: 12 cards at 8 make 96.
void MineBuyView::buy() {
  const int count = fieldNumber();
  const int total = count * _price;
  if (_app.hostPlayerCash() < total) {
    _app.showAlert("您的星钻不足！");
    return;
  }
  _app.showZuanUseConfirmDialog("您确定要花费" + toText(total) + "星钻购买吗？", strong(this, [this, count, total] {
                                  if (isRequest) return;
                                  isRequest = true;
                                  DreamyArenaModel::getInstance().queryBuyLottory(
                                      _type, count,
                                      strong(this, [this, total](const Value& answer) { onBought(total, answer); }),
                                      strong(this, [this](const Value& answer) { onNetFail(answer); }));
                                }));
}

// Cards have no daily count, so just the held total from the answer is stored. The dialog stays
// open for another purchase.
void MineBuyView::onBought(int total, const Value& answer) {
  isRequest = false;
  DreamyArenaModel::getInstance()._mineModel->_homeData.set(purchase::good(_type).held, answer["count"].toInt());
  _app.updateHostAccount(0, 0, -total, 0);
  if (const Ref<ProgressPanel> panel = _progressPanel.lock()) panel->refreshJiaSuKaNum();
  _app.showAlert("购买成功！");
}

}  // namespace tillora
