/*
 * Runs a three-tab shop window: tab 0 offers miners for hire, tabs 1 and 2 list goods from the
 * configuration in pages. Touches are told apart by button name, and a slot's number comes from
 * the name of the button's parent. Drawing a tab fills offers_ or rows_, and the hire and buy
 * handlers act on what was last drawn there. Completions book the cost and the gain into the
 * model's _homeData and then redraw through updateView, so the order is always book first, draw
 * second. A one-second ticker keeps the wait for the free refresh up to date.
 */
#include "game/modules/mainscene/mine/shop/MineShopPanel.h"

#include <algorithm>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/debug/Debugger.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/purchase/CouponPanels.h"
#include "game/modules/mainscene/mine/shop/DaiBiPanels.h"
#include "game/modules/mainscene/mine/shop/MineHire.h"
#include "game/modules/mainscene/mine/worker/MinerTypeCards.h"
#include "game/services/resource/NatImage.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Date.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// These two row ids stand for hiring coupons: drawRows gives them an icon of their own on tab 2,
// and onBought books them as piece_a and piece_b instead of as items.
constexpr int kRedCoupon = 11111;
constexpr int kGreenCoupon = 22222;

// For "page_1/item_7/buyBt" the parent is "item_7", and dropping the five characters of "item_"
// gives 7. A button whose parent is not an item gives -1, which the callers turn away by their
// range checks.
int slotOf(const DisplayObject& button) {
  const DisplayObject* slot = button.parent();
  if (!slot || !slot->name().starts_with("item_")) return -1;
  return parseInt(std::string_view(slot->name()).substr(5));
}

// The cast is unchecked, so the part passed in has to be a MovieClip in the art.
MovieClip& clipOf(DisplayObject& display) { return static_cast<MovieClip&>(display); }

// Empties the holder first, because redraws reuse the same slots and pictures would otherwise pile
// up in them. The holder has to be a Container, as the cast is unchecked.
void showPicture(IFarmApplication& app, DisplayObject& holder, const std::string& url, int side) {
  auto& box = static_cast<Container&>(holder);
  box.removeChildren();
  auto picture = make<NatImage>(&app);
  picture->setLink(url, side, side);
  box.addChild(picture);
}

// Copies the rows into a vector so that drawRows can reach them by index. An element without
// "item" children gives an empty vector and so zero pages.
std::vector<Xml> rowsOf(const Xml& list) {
  std::vector<Xml> rows;
  for (const Xml& row : list.children("item")) rows.push_back(row);
  return rows;
}

// Rounds up by adding PAGE_SIZE - 1 before the division: 10 rows give 19 / 10 = 1 page, 11 rows
// give 20 / 10 = 2, and 0 rows give 9 / 10 = 0.
int pagesFor(size_t rows) { return static_cast<int>((rows + MineShopPanel::PAGE_SIZE - 1) / MineShopPanel::PAGE_SIZE); }

}  // namespace

MineShopPanel::MineShopPanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

// The division is done in double, since an int division would lose the fraction: 1 token against a
// price of 3 gives 33.3 and is shown as 34%. The drawing code hides zhekouMc when the result is
// empty.
std::string MineShopPanel::tokenShare(int tokens, int price) {
  if (price <= 0) return {};
  return toText(std::ceil(double(tokens) / price * 100)) + "%";
}

void MineShopPanel::init() {
  MineViewBase::init();
  setName("MineShopPanel");
  mineShop_ = Addon::xml().child("mineShop");
  skin_ = addChild(art::clip("MineShopView"));
  // A path with a slash reaches into a nested clip, but onTouchEnd sees just the last part as the
  // button's name. Those last parts have to stay distinct unless the parent's slot tells them
  // apart, as with buyBt.
  for (const char* name :
       {"closeBt", "upBt", "downBt", "addBt_0", "page_0/addBt_1", "page_0/addBt_2", "page_0/refBt", "page_0/infoBt"}) {
    initBtn(&skin_->child(name));
  }
  for (int tab = 0; tab < 3; ++tab) initBtn(&skin_->child("pageBt_" + toText(tab)));
  for (int slot = 0; slot < 3; ++slot) {
    const std::string item = "page_0/item_" + toText(slot);
    initBtn(&skin_->child(item + "/buyBt"));
    initBtn(&skin_->child(item + "/checkBt"));
  }
  for (int star = 1; star <= 5; ++star) initBtn(&skin_->child("page_1/star" + toText(star) + "Bt"));
  for (int slot = 0; slot < PAGE_SIZE; ++slot) {
    initBtn(&skin_->child("page_1/item_" + toText(slot) + "/buyBt"));
    initBtn(&skin_->child("page_2/item_" + toText(slot) + "/buyBt"));
  }
  ticker_ = setInterval(this, 1000, &MineShopPanel::onTick);
  // Comes after the skin and mineShop_ are set, since it draws from both. This first draw also
  // fills offers_ and works out free_.
  updatePageBt(0);
}

// Gives back what was registered beyond the panel's own clips: the tips that drawRows adds under
// TIP_GROUP, and the ticker started in init.
void MineShopPanel::destory() {
  app_.clearGroupToolTips(TIP_GROUP);
  clearTimer(ticker_);
}

void MineShopPanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Its buttons hold named parts; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  const std::string& name = button->name();
  if (name == "closeBt") return closePanel();
  // "pageBt_2" without its first seven characters gives 2; updatePageBt ignores a number outside 0
  // to 2.
  if (name.starts_with("pageBt_")) return updatePageBt(parseInt(std::string_view(name).substr(7)));
  // The ending is tested too, because the offers hold a part named starMc. "star3Bt" leaves "3Bt",
  // whose leading number is 3.
  if (name.starts_with("star") && name.ends_with("Bt")) return chooseStar(parseInt(std::string_view(name).substr(4)));
  if (name == "upBt") return page(-1);
  if (name == "downBt") return page(1);
  if (name == "refBt") return refreshOffers();
  if (name == "addBt_0")
    return showMinePopup(app_, make<DaiBiDuiHuanPanel>(app_, mineModel_, weak(this, &MineShopPanel::updateView)));
  if (name == "addBt_1" || name == "addBt_2") {
    return showMinePopup(app_, make<ZhaoPinQuanPanel>(app_, mineModel_, weak(this, &MineShopPanel::updateView),
                                                      name == "addBt_1" ? 1 : 2));
  }
  if (name == "infoBt") {
    auto rules = PopupPanel::create(PopupPanel::POPUP_RECRUIT_DETAIL_PANEL);
    rules->initBtnEx("closeBtn");
    return showMinePopup(app_, rules);
  }
  // Is -1 for a button outside an item. The range tests here, in hireOffer and in buyRow must stay
  // ahead of the array accesses, because the cast to size_t would turn -1 into a huge index.
  const int slot = slotOf(*button);
  if (name == "checkBt" && slot >= 0 && slot < 3 && offers_[static_cast<size_t>(slot)]) {
    return showMinePopup(app_, make<MinerInfoPanel>(app_, mineModel_, offers_[static_cast<size_t>(slot)]));
  }
  if (name == "buyBt" && tab_ == 0) return hireOffer(slot);
  if (name == "buyBt") return buyRow(slot);
}

// Redraws just the tab that is showing, then the three balances, which lie outside the pages.
// Completions call it after their bookings, so prices, owned marks and balances come from the same
// state.
void MineShopPanel::updateView() {
  if (tab_ == 0) updatePage0();
  if (tab_ == 1) updatePage1();
  if (tab_ == 2) updatePage2();
  const MineHomeData& home = mineModel_->_homeData;
  skin_->text("baoshiTf").setText(toText(double(home.baoshi())));
  skin_->text("zuanTf").setText(toText(app_.hostPlayerCash()));
  skin_->text("daibiTf").setText(toText(double(home.daibi())));
}

// Keeps one page visible, with its button on frame 1 and the other two on frame 2. tab_ has to
// change before updateView, which chooses what to draw by it.
void MineShopPanel::updatePageBt(int tab) {
  if (tab < 0 || tab > 2) return;
  tab_ = tab;
  for (int n = 0; n < 3; ++n) {
    clipOf(skin_->child("pageBt_" + toText(n))).gotoAndStop(n == tab_ ? 1 : 2);
    skin_->child("page_" + toText(n)).setVisible(n == tab_);
  }
  updateView();
}

// ---- Recruiting.

void MineShopPanel::updatePage0() {
  // The offers have no pages; updatePage1 and updatePage2 bring these two buttons back.
  skin_->child("upBt").setVisible(false);
  skin_->child("downBt").setVisible(false);
  const MineHomeData& home = mineModel_->_homeData;
  const std::vector<Xml> months = mineShop_.child("pg0").child("tuijianList").children("month");
  // Months count from 1 and the list from 0, so March reads index 2. A month beyond the end of the
  // list gives id 0, and without a matching miner the recommendation is left as it is.
  const size_t month = static_cast<size_t>(Date::now().month - 1);
  const int recommendedId = month < months.size() ? toInt(parseInt(months[month].text())) : 0;
  if (const Ref<MinerCfgVO> recommended = MineCfg::getMinerCfg(recommendedId)) {
    showPicture(app_, skin_->child("page_0/container"), recommended->imgURL, 60);
    skin_->text("page_0/tuijianTf").setText("本月推荐矿工：" + recommended->name);
  }
  skin_->text("page_0/hongTf").setText(toText(double(home.piece_a())));
  skin_->text("page_0/lvTf").setText(toText(double(home.piece_b())));
  skin_->text("page_0/ownTf")
      .setText("已招聘  " + toText(double(home.miner().size())) + "/" + toText(double(MineCfg::getMinerNum())));
  const Value offers = home.miner_list();
  for (int slot = 0; slot < 3; ++slot) {
    const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(offers[slot]["id"].toInt());
    if (!type) continue;
    offers_[static_cast<size_t>(slot)] = type;
    const std::string item = "page_0/item_" + toText(slot) + "/";
    showPicture(app_, skin_->child(item + "container"), type->imgURL, 200);
    clipOf(skin_->child(item + "starMc")).gotoAndStop(type->star);
    // Shown in the order the hire charges: gems, star diamonds, red, green; the art's frames stay 3, 4, 1, 2.
    static constexpr int kFrames[] = {0, 3, 4, 1, 2};
    // The currency's enum value is the index into kFrames: value 1 picks frame 3 and value 3 picks
    // frame 1, so the table depends on the order of the enum. None has no frame and leaves the
    // icon alone.
    const minehire::Price price = minehire::chargedPrice(*type);
    if (price.currency != minehire::Currency::None) {
      clipOf(skin_->child(item + "daibiMc")).gotoAndStop(kFrames[static_cast<int>(price.currency)]);
    }
    skin_->text(item + "priceTf").setText(toText(double(price.amount)));
    // Four stars take frame 2, five stars frame 3, and other grades share frame 1.
    clipOf(skin_->child(item + "pinzhiMc")).gotoAndStop(type->star == 4 ? 2 : type->star == 5 ? 3 : 1);
    // The share is measured against the charged price: 30 tokens against 120 give "25%". An offer
    // that takes no tokens gets an empty text, which hides zhekouMc.
    const std::string share = type->daibi > 0 ? tokenShare(type->daibi, price.amount) : "";
    skin_->child(item + "zhekouMc").setVisible(!share.empty());
    skin_->text(item + "zhekouMc/numTf").setText(share);
    // A type already on the roster shows its mark and has its button disabled, so that the slot
    // does not offer a second hire.
    const bool owned = bool(mineModel_->getMinerInfo(type->id));
    skin_->child(item + "hasMc").setVisible(owned);
    StyleUtil::setEnabled(&skin_->child(item + "buyBt"), !owned);
  }
  updateTimeTf();
}

// The refresh becomes free FREE_REFRESH_SECONDS after miner_ref, and the exact second of freeAt
// already counts as free. Icon and price show just while the refresh has to be paid. The result
// stays in free_, which refreshOffers and onRefreshed go by.
void MineShopPanel::updateTimeTf() {
  const int64_t freeAt = mineModel_->_homeData.miner_ref() + minehire::FREE_REFRESH_SECONDS;
  const int64_t now = static_cast<int64_t>(app_.serverTime());
  free_ = now >= freeAt;
  skin_->child("page_0/refBt/icon").setVisible(!free_);
  skin_->child("page_0/refBt/price").setVisible(!free_);
  skin_->text("page_0/refBt/txt").setText(free_ ? "免费刷新" : "立刻刷新");
  skin_->text("page_0/timeTf").setText(free_ ? "" : minehire::countdownText(freeAt - now));
}

// Once the refresh is free, the passing of time does not change that, so the tick rests until a
// redraw after onRefreshed works out free_ again.
void MineShopPanel::onTick() {
  if (!free_) updateTimeTf();
}

// A paid refresh is refused before the request if the tokens fall short; a free one skips the
// test. Tokens are taken in onRefreshed and not here, so a refresh that is not confirmed costs
// nothing locally.
void MineShopPanel::refreshOffers() {
  if (!free_ && mineModel_->_homeData.daibi() < REFRESH_TOKENS) return app_.showAlert("您的铂金不足");
  mineModel_->refreshMiner(strong(this, &MineShopPanel::onRefreshed));
}

void MineShopPanel::onRefreshed(const Value& answer) {
  app_.showAlert("刷新成功");
  const MineHomeData& home = mineModel_->_homeData;
  // free_ still holds the state from before the new miner_ref at this point. The charge has to
  // come before updateView, which works free_ out again from the time set below. A paid refresh
  // turns 25 tokens into 15.
  if (!free_) home.set("daibi", home.daibi() - REFRESH_TOKENS);
  if (answer["miner_list"].isList()) {
    home.set("miner_list", answer["miner_list"]);
  } else {
    Debugger::log("mine shop: the refresh answer lacks miner_list, the offers stay", LogType::SYSTEM);
  }
  // Paid and free refreshes alike restart the wait for the next free one.
  home.set("miner_ref", static_cast<int64_t>(app_.serverTime()));
  updateView();
}

// The first price above zero decides the currency, in the order gems, star diamonds, red coupons,
// green coupons, so an offer is charged through one branch. Each branch compares the balance first
// and answers a shortage with an alert. An offer without a price does nothing, and a confirmed
// hire ends in onHired.
void MineShopPanel::hireOffer(int slot) {
  if (slot < 0 || slot > 2 || !offers_[static_cast<size_t>(slot)]) return;
  const Ref<MinerCfgVO> type = offers_[static_cast<size_t>(slot)];
  const MineHomeData& home = mineModel_->_homeData;
  const Callback<int, int> done = strong(this, &MineShopPanel::onHired);
  if (type->baoshi > 0) {
    if (home.baoshi() < type->baoshi) return app_.showAlert("您的宝石不足");
    return mineModel_->hire(type->id, 0, done);
  }
  if (type->zuan > 0) {
    // Where tokens are accepted, they count together with the star diamonds: 60 diamonds and 40
    // tokens reach a price of 100. The popup carries on from here, and onHired is told the number
    // of tokens.
    if (type->daibi > 0) {
      if (app_.hostPlayerCash() + home.daibi() < type->zuan) return app_.showAlert("您的钻石和铂金不足");
      return showMinePopup(
          app_, make<DaiBiShoppingPanel>(app_, mineModel_, weak(this, &MineShopPanel::updateView), type->id, done));
    }
    if (app_.hostPlayerCash() < type->zuan) return app_.showAlert("您的钻石不足");
    // The dialog is answered after this method has returned, so the lambda holds copies of the
    // model, the id and the callback and refers to no local.
    const Ref<MineModel> model = mineModel_;
    const int id = type->id;
    return app_.showZuanUseConfirmDialog("您确定要花费" + toText(double(type->zuan)) + "星钻招募么？",
                                         [model, id, done] { model->hire(id, 0, done); });
  }
  if (type->a > 0) {
    if (home.piece_a() < type->a) return app_.showAlert("您的招聘券不足");
    return mineModel_->hire(type->id, 0, done);
  }
  if (type->b > 0) {
    if (home.piece_b() < type->b) return app_.showAlert("您的招聘券不足");
    return mineModel_->hire(type->id, 0, done);
  }
}

// Looks the type up by its id and not in offers_, which may hold other miners by the time the
// answer comes. The booking precedes the redraw so that the new state is shown.
void MineShopPanel::onHired(int typeId, int tokens) {
  app_.showAlert("招聘成功");
  if (const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(typeId)) minehire::bookHire(app_, *mineModel_, *type, tokens);
  updateView();
}

// ---- Fragments and tools.

void MineShopPanel::updatePage1() {
  skin_->child("upBt").setVisible(true);
  skin_->child("downBt").setVisible(true);
  // Frame 2 marks the chosen star; chooseStar has put the buttons back on frame 1 before it
  // changes star_.
  clipOf(skin_->child("page_1/star" + toText(star_) + "Bt")).gotoAndStop(2);
  const std::vector<Xml> rows = rowsOf(mineShop_.child("pg1").child("star" + toText(star_)));
  // Has to be set before updatePaging, and page() tests the same count before it steps forward.
  pageCount1_ = pagesFor(rows.size());
  drawRows(1, rows, page1_);
  updatePaging(page1_, pageCount1_);
}

// Takes the same steps as updatePage1 but with a page number of its own, so each tab keeps its
// place when the player switches between them.
void MineShopPanel::updatePage2() {
  skin_->child("upBt").setVisible(true);
  skin_->child("downBt").setVisible(true);
  const std::vector<Xml> rows = rowsOf(mineShop_.child("pg2"));
  pageCount2_ = pagesFor(rows.size());
  drawRows(2, rows, page2_);
  updatePaging(page2_, pageCount2_);
}

// Slot s on page p shows row p * PAGE_SIZE + s, so slot 3 of page 2 shows row 23. rows_ has to
// match what the slots show, since buyRow sells from it; a hidden slot therefore holds an empty
// row.
void MineShopPanel::drawRows(int tab, const std::vector<Xml>& rows, int pageNumber) {
  for (int slot = 0; slot < PAGE_SIZE; ++slot) {
    const std::string item = "page_" + toText(tab) + "/item_" + toText(slot) + "/";
    // item ends in a slash for the part paths below, which has to go to reach the box itself.
    DisplayObject& box = skin_->child(item.substr(0, item.size() - 1));
    const size_t index = static_cast<size_t>(pageNumber * PAGE_SIZE + slot);
    // Cleared before anything else, so that a slot which ends up hidden does not keep a row from
    // the page or tab drawn before.
    rows_[static_cast<size_t>(slot)] = Xml();
    if (index >= rows.size()) {
      box.setVisible(false);
      continue;
    }
    const Xml& row = rows[index];
    box.setVisible(true);
    rows_[static_cast<size_t>(slot)] = row;
    const int tokens = row.value("daibi").toInt();
    const std::string share = tokens > 0 ? tokenShare(tokens, row.value("price").toInt()) : "";
    skin_->child(item + "zhekouMc").setVisible(!share.empty());
    skin_->text(item + "zhekouMc/numTf").setText(share);
    DisplayObject& container = skin_->child(item + "container");
    const int id = row.value("id").toInt();
    const Ref<DisplayObject> holder(&container);
    // The container is reused by each redraw, so its former tip goes before a new one is
    // registered.
    app_.unregisterToolTips(holder);
    // A configured item shows its picture, a coupon id on tab 2 shows quanIcon in place of the
    // container, and another id hides the box and clears its row so that it cannot be bought.
    if (const Xml config = MineCfg::getItemCfg(id)) {
      skin_->child(item + "quanIcon").setVisible(false);
      container.setVisible(true);
      showPicture(app_, container, config.attribute("itemurl"), 80);
      app_.registerToolTips(holder, config.attribute("name"), TIP_GROUP);
      clipOf(skin_->child(item + "pinzhiMc")).gotoAndStop(std::max(1, config.value("pinzhi").toInt()));
    } else if (tab == 2 && (id == kRedCoupon || id == kGreenCoupon)) {
      const int kind = id == kRedCoupon ? 1 : 2;
      container.setVisible(false);
      skin_->child(item + "quanIcon").setVisible(true);
      clipOf(skin_->child(item + "quanIcon")).gotoAndStop(kind);
      app_.registerToolTips(holder, kind == 1 ? "红色招聘券" : "绿色招聘券", TIP_GROUP);
      clipOf(skin_->child(item + "pinzhiMc")).gotoAndStop(kind);
    } else {
      box.setVisible(false);
      rows_[static_cast<size_t>(slot)] = Xml();
      continue;
    }
    // Clip frames count from 1, hence the lower bound. The same moneyType tells onBought what to
    // charge: 1 takes star diamonds, 2 takes gems.
    clipOf(skin_->child(item + "buyBt/moneyMc")).gotoAndStop(std::max(1, row.value("moneyType").toInt()));
    skin_->text(item + "buyBt/numTf").setText(row.attribute("price"));
  }
}

// Of three pages, the first enables downBt alone and the last upBt alone, as 2 + 1 < 3 fails. An
// empty list has zero pages and disables both.
void MineShopPanel::updatePaging(int pageNumber, int pageCount) {
  StyleUtil::setEnabled(&skin_->child("upBt"), pageNumber > 0);
  StyleUtil::setEnabled(&skin_->child("downBt"), pageNumber + 1 < pageCount);
}

// Goes back to the first page, because the old number could lie beyond the end of a shorter list.
void MineShopPanel::chooseStar(int star) {
  if (star < 1 || star > 5) return;
  for (int n = 1; n <= 5; ++n) clipOf(skin_->child("page_1/star" + toText(n) + "Bt")).gotoAndStop(1);
  star_ = star;
  page1_ = 0;
  updatePage1();
}

// Keeps each page number between 0 and its count minus 1, using the counts of the last draw. A
// step past either end just redraws the same page, and tab 0 ignores the call.
void MineShopPanel::page(int step) {
  if (tab_ == 1 && step < 0 && page1_ > 0) --page1_;
  if (tab_ == 1 && step > 0 && page1_ + 1 < pageCount1_) ++page1_;
  if (tab_ == 2 && step < 0 && page2_ > 0) --page2_;
  if (tab_ == 2 && step > 0 && page2_ + 1 < pageCount2_) ++page2_;
  if (tab_ == 1) updatePage1();
  if (tab_ == 2) updatePage2();
}

// An empty row means that the slot shows nothing. onBought takes over once the purchase has gone
// through.
void MineShopPanel::buyRow(int slot) {
  if (slot < 0 || slot >= PAGE_SIZE || !rows_[static_cast<size_t>(slot)]) return;
  showMinePopup(app_, make<ShoppingCountPanel>(app_, mineModel_, weak(this, &MineShopPanel::onBought),
                                               rows_[static_cast<size_t>(slot)], tab_));
}

void MineShopPanel::onBought(const Xml& row, int count, int tokens) {
  app_.showAlert("购买成功");
  const MineHomeData& home = mineModel_->_homeData;
  // Tokens replace the row's currency one for one: 3 pieces at 50 with 20 tokens cost 3 * 50 - 20
  // = 130, plus the 20 tokens taken below. The product is formed in 64 bits, so a large count does
  // not overflow an int.
  const int64_t cost = row.value("price").toInt64() * count - tokens;
  if (row.value("moneyType").toInt() == 1) {
    app_.updateHostAccount(0, 0, -double(cost), 0);
  } else if (row.value("moneyType").toInt() == 2) {
    home.set("baoshi", home.baoshi() - cost);
    app_.dispatch(MineView::REFRESH_DIAMOND);
  }
  home.set("daibi", home.daibi() - tokens);
  const int id = row.value("id").toInt();
  // Coupons are kept in counters of their own, each with a _count value that grows along with it;
  // other goods go to the item store.
  if (id == kRedCoupon) {
    home.set("piece_a", home.piece_a() + count);
    home.set("piece_a_count", home.piece_a_count() + count);
  } else if (id == kGreenCoupon) {
    home.set("piece_b", home.piece_b() + count);
    home.set("piece_b_count", home.piece_b_count() + count);
  } else {
    mineModel_->updateItemNum(id, count);
  }
  updateView();
}

}  // namespace tillora
