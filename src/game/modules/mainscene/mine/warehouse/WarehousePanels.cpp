/*
 * Draws the player's warehouse in two forms, a paged native window and a scrolling GPU list, and
 * runs selling, fragment composing and the way into the capacity upgrade. Both views read the
 * stored entries from the home data of the shared MineModel through the same filter and keep no
 * stock of their own, so a change goes into the model first and a redraw follows. A tap on a
 * native row is turned into a row number, then into the entry remembered for that row. The sale
 * window reports back to its opener through IWarehousePanel once the sale is answered. Composing
 * asks for confirmation, sends a request and settles the counts when the answer comes.
 */
#include "game/modules/mainscene/mine/warehouse/WarehousePanels.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineCommonButton.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/modules/mainscene/mine/upgrade/ConstructionPanel.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/services/resource/NatImage.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"

namespace tillora {
namespace {

constexpr double kWarehouseEnlarge = 1.1;
constexpr double kSaleEnlarge = 1.2;
constexpr int kIconSide = 80;
constexpr char kMineCgi[] = "/cgi-bin/cgi_ios_mine";
// Shown when the compose request itself fails; an answer that arrives but refuses goes through the
// other text or its own reason.
constexpr char kBusy[] = "系统繁忙,请稍后重试!";
// A refusal without a reason of its own.
constexpr char kRefused[] = "系统繁忙，请稍后重试！";
// Fragments lie strictly between these ids; the miner type is the id modulo 1000.
constexpr int kFirstFragment = 1000;
constexpr int kLastFragment = 1300;

bool isFragment(int id) { return id > kFirstFragment && id < kLastFragment; }

// Finds the row a button belongs to from its parent's name, so a button inside "item3" gives 3.
// With no parent or another name it gives 0, which rowEntry turns into an empty value and sell and
// compose then ignore.
int rowOf(const DisplayObject& button) {
  const DisplayObject* row = button.parent();
  if (!row || !row->name().starts_with("item")) return 0;
  return parseInt(std::string_view(row->name()).substr(4));
}

}  // namespace

// ---- Shared rules.

int warehouse::usedRoom(const Value& rep) {
  // Entries that the lists leave out, such as those without an item row, still take up room here,
  // so the total can exceed what a page shows.
  int used = 0;
  for (const Value& entry : rep.values()) used += entry["num"].toInt();
  return used;
}

// Counts of 3 and 4 with a maximum of 100 read "7/100 ", with the trailing space included.
std::string warehouse::capacityText(const Value& rep, int maxRep) {
  return toText(usedRoom(rep)) + "/" + toText(maxRep) + " ";
}

std::vector<Value> warehouse::entriesOf(const Value& rep, int tab, bool configuredOnly) {
  // Tabs count from 1 and the array from 0; a tab outside 1 to 5 is pulled to the nearest one, so
  // the index stays in range.
  const WarehouseCategory& category = kWarehouseCategories[static_cast<size_t>(std::clamp(tab, 1, 5) - 1)];
  // The configuration is read once, not once an entry: every page turn filters the whole warehouse.
  const std::unordered_set<double> configured = configuredOnly ? MineCfg::getItemIds() : std::unordered_set<double>();
  std::vector<Value> list;
  for (const Value& entry : rep.values()) {
    const int id = entry["id"].toInt();
    // Both ends of a range belong to it. Ids between the narrower ranges, such as 10 or 100,
    // therefore appear under the first tab alone.
    if (id < category.first || id > category.last || entry["num"].toInt() <= 0) continue;
    if (configuredOnly && !configured.contains(id)) continue;
    list.push_back(entry);
  }
  return list;
}

// The star is checked before it serves as an index: star 3 reads index 2 and costs 25, while 0 or
// 5 costs 0 without touching the table.
int warehouse::composePrice(int star) {
  static constexpr int kPrices[] = {10, 20, 25, 30};
  return star >= 1 && star <= 4 ? kPrices[star - 1] : 0;
}

// Id 1007 stands for miner type 7 and passes if that type is configured with a star no higher than
// the limit. The fragment tab reaches 1999, but ids from 1300 up are refused here, as is 1000
// itself. The number of fragments held plays no part.
bool warehouse::canCompose(int itemId, int limit) {
  if (!isFragment(itemId)) return false;
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(itemId % 1000);
  return type && type->star <= limit;
}

void warehouse::openUpgrade(IFarmApplication& app, const Ref<MineModel>& mineModel, Callback<> refreshCapacity,
                            Callback<> onClosed) {
  // The level is looked up from the present capacity rather than stored, so max_rep has to be
  // current in the home data before this is called.
  if (MineCfg::getWarehouseLv(mineModel->_homeData.max_rep()) >= MineCfg::getWarehouseMaxLv()) {
    app.showAlert("已升级至最大容量");
    return;
  }
  // The two callbacks go different ways: refreshCapacity belongs to the upgrade panel, while
  // onClosed goes to the popup helper.
  auto panel = make<UpgradeWarehousePanel>(std::move(refreshCapacity), app, mineModel);
  showMinePopup(app, panel, std::move(onClosed));
}

void showSalePanel(IFarmApplication& app, const Ref<MineModel>& mineModel, const Weak<DisplayObject>& opener, int id,
                   int num) {
  // An item without a configuration row has no price to sell at, so no window opens for it.
  if (!MineCfg::getItemCfg(id)) return;
  auto panel = make<SalePanel>(opener, id, num, app, mineModel);
  showMinePopup(app, panel);
}

// ---- The native warehouse.

NewWareHousePanel::NewWareHousePanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

// Order matters here: the compose limit and the skin must be in place before the final refresh,
// which uses both to fill the first page.
void NewWareHousePanel::init() {
  MineViewBase::init();
  setName("NewWareHousePanel");
  // Multiplies the inherited scale instead of replacing it, so the enlargement comes on top of the
  // scale the panel already has.
  _scale *= kWarehouseEnlarge;
  setScale(_scale);
  composeLimit_ = Addon::xml().child("minerComposeLimit").value("limit").toInt();
  skin_ = addChild(art::clip("NewWareHouseView"));
  for (const char* name : {"closeBtn", "upgradeBtn", "leftBtn", "rightBtn"}) initBtn(&skin_->child(name));
  for (int n = 1; n <= 5; ++n) initBtn(&skin_->child("tab" + toText(n)));
  for (int row = 1; row <= PAGE_SIZE; ++row) {
    // The art must hold item1 to item8, each with both buttons; the same "item" prefix is what
    // rowOf later reads the number from.
    const std::string item = "item" + toText(row);
    initBtn(&skin_->child(item + "/sellBtn"));
    initBtn(&skin_->child(item + "/composeBtn"));
  }
  skin_->gotoAndStop(1);
  refresh(1);
}

// Presses act on release, but the buttons keep their size.
void NewWareHousePanel::touchBeginHandler(MouseEvent& /*press*/) { _isBtnDown = true; }

void NewWareHousePanel::onTouchEnd(const Ref<DisplayObject>& button) {
  const std::string& name = button->name();
  if (name == "upgradeBtn") {
    // What the upgrade panel bought or spent shows on the rows once it closes.
    warehouse::openUpgrade(app_, mineModel_, weak(this, &NewWareHousePanel::refreshCapacity),
                           weak(this, &NewWareHousePanel::onRefresh));
  } else if (name == "leftBtn") {
    // The page may step out of range here, because getAllNum clamps it during the refresh before a
    // row is drawn.
    --page_;
    refresh(tab_);
  } else if (name == "rightBtn") {
    ++page_;
    refresh(tab_);
  } else if (name.starts_with("tab")) {
    const int tab = parseInt(std::string_view(name).substr(3));
    // Tapping the open tab again changes nothing, so the reader keeps the current page instead of
    // being sent back to the first.
    if (tab < 1 || tab > 5 || tab == tab_) return;
    tab_ = tab;
    page_ = 1;
    // The skin's frame number equals the tab number, just as init starts on frame 1 for tab 1.
    skin_->gotoAndStop(tab);
    refresh(tab);
  } else if (name == "sellBtn") {
    sell(rowOf(*button));
  } else if (name == "composeBtn") {
    compose(rowOf(*button));
  }
}

// Redraws from the model with no request. The tab passed in is not stored, so a caller that
// switches tabs sets tab_ first. Only configured items are asked for, since a row takes its name
// and icon from the configuration. getAllNum has to run before refreshItem, which relies on the
// length, page and page count it leaves behind.
void NewWareHousePanel::refresh(int tab) {
  const std::vector<Value> list = warehouse::entriesOf(mineModel_->_homeData.rep(), tab, true);
  getAllNum(list);
  refreshItem(list);
  refreshCapacity();
}

int NewWareHousePanel::getAllNum(const std::vector<Value>& list) {
  length_ = static_cast<int>(list.size());
  // Rounds up: 17 entries give (17 + 7) / 8 = 3 pages. An empty list still counts as one page,
  // which keeps the clamp below valid.
  pageCount_ = std::max(1, (length_ + PAGE_SIZE - 1) / PAGE_SIZE);
  // Also covers a list that shrank after a sale: from page 3, a drop to 16 entries leaves two
  // pages and lands on page 2.
  page_ = std::clamp(page_, 1, pageCount_);
  return pageCount_;
}

void NewWareHousePanel::refreshItem(const std::vector<Value>& list) {
  StyleUtil::setEnabled(&skin_->child("rightBtn"), page_ < pageCount_);
  StyleUtil::setEnabled(&skin_->child("leftBtn"), page_ > 1);
  // Rows and their remembered entries are cleared together first, so a short last page neither
  // shows nor sells what the previous page had there.
  for (int row = 1; row <= PAGE_SIZE; ++row) {
    skin_->child("item" + toText(row)).setVisible(false);
    shown_[static_cast<size_t>(row - 1)] = Value();
  }
  const int first = (page_ - 1) * PAGE_SIZE;
  // With 11 entries, page 2 starts at index 8 and fills min(8, 3) = 3 rows. An empty list gives 0
  // and the loop is skipped.
  const int rows = std::min(PAGE_SIZE, length_ - first);
  for (int row = 1; row <= rows; ++row) {
    const Value& entry = list[static_cast<size_t>(first + row - 1)];
    // Remembers exactly what is drawn, so a later tap acts on the entry the player saw and not on
    // a fresh look into the list.
    shown_[static_cast<size_t>(row - 1)] = entry;
    const Xml config = MineCfg::getItemCfg(entry["id"].toInt());
    const std::string path = "item" + toText(row);
    skin_->child(path).setVisible(true);
    skin_->text(path + "/itemNameT").setText(config.attribute("name"));
    skin_->text(path + "/itemNumT").setText("x" + toText(entry["num"].toNumber()));
    auto& slot = static_cast<Container&>(skin_->child(path + "/itemIcon"));
    // Rows are reused from page to page, so the previous icon has to go or the new one would be
    // piled on it.
    slot.removeChildren();
    auto icon = make<NatImage>(&app_);
    icon->setLink(config.attribute("itemurl"), kIconSide, kIconSide);
    slot.addChild(icon);
    // Set both ways on each redraw, because the same row may have held a composable fragment a
    // moment ago.
    skin_->child(path + "/composeBtn").setVisible(warehouse::canCompose(entry["id"].toInt(), composeLimit_));
  }
}

void NewWareHousePanel::refreshCapacity() {
  const MineHomeData& home = mineModel_->_homeData;
  skin_->text("capacityT").setText(warehouse::capacityText(home.rep(), home.max_rep()));
}

Value NewWareHousePanel::rowEntry(int row) const {
  if (row < 1 || row > PAGE_SIZE) return {};
  return shown_[static_cast<size_t>(row - 1)];
}

void NewWareHousePanel::sell(int row) {
  const Value entry = rowEntry(row);
  if (!entry.isMap()) return;
  showSalePanel(app_, mineModel_, Weak<DisplayObject>(this), entry["id"].toInt(), entry["num"].toInt());
}

// Asks before spending anything; the request goes out only on "btnOK". The price is shown to the
// player but not sent.
void NewWareHousePanel::compose(int row) {
  const Value entry = rowEntry(row);
  if (!entry.isMap()) return;
  // Kept in a member because the page or tab may have changed by the time the answer arrives, and
  // the row number would then point elsewhere.
  composing_ = entry;
  const int type = entry["id"].toInt() % 1000;
  const Ref<MinerCfgVO> config = MineCfg::getMinerCfg(type);
  const int price = warehouse::composePrice(config ? config->star : 0);
  auto dialog = art::clip("WndAlert");
  dialog->setName("WndAlert");
  dialog->text("msgT").setText("您确认要消耗" + toText(price) + "个碎片来兑换矿工吗?");
  app_.showCustomDialog(dialog, strong(this, [this, type](const std::string& button) {
                          if (button != "btnOK") return;
                          app_.showLoading();
                          ScriptUtil::requestByURL(
                              fmt::format("https://{}{}", setting("hosts.main"), kMineCgi), {},
                              {{"act", "debrisExchange"}, {"id", toText(type)}},
                              strong(this, [this](const RequestResultEvent& answer) { onComposeAnswer(answer.data); }),
                              strong(this,
                                     [this](const RequestErrorEvent&) {
                                       app_.hideLoading();
                                       app_.showAlert(kBusy);
                                     }),
                              true);
                        }));
}

// Lifts the loading cover before looking at the result, so a refusal releases the screen too. A
// refusal leaves fragments and miners as they were.
void NewWareHousePanel::onComposeAnswer(const Value& answer) {
  app_.hideLoading();
  if (!MineModel::isSuccess(answer)) {
    const std::string direction = answer["direction"].textOr();
    app_.showAlert(direction.empty() ? kRefused : direction);
    return;
  }
  const Ref<MinerCfgVO> config = MineCfg::getMinerCfg(composing_["id"].toInt() % 1000);
  // Worked out again from the remembered entry by the same steps as in the dialog, so the amount
  // taken matches the one confirmed. With 23 fragments of a two-star type, 20 go and 3 remain.
  const int price = warehouse::composePrice(config ? config->star : 0);
  composing_.set("num", composing_["num"].toInt() - price);
  const Value miner = answer["miner"][0];
  if (miner.isMap()) {
    // The home data may have no miner list yet; it is created before the push so that the new
    // miner has somewhere to go.
    if (!mineModel_->_homeData.has("miner")) mineModel_->_homeData.set("miner", Value::list());
    mineModel_->_homeData.miner().push(miner);
  }
  app_.showAlert(miner["skilldes"].textOr() + "合成成功");
  refresh(tab_);
}

// ---- The sale window.

SalePanel::SalePanel(Weak<DisplayObject> opener, int id, int num, IFarmApplication& app, Ref<MineModel> mineModel)
    : opener_(std::move(opener)), id_(id), held_(num), app_(app), mineModel_(std::move(mineModel)) {}

// Price and currency are read before the chooser is wired up, since its change callback multiplies
// by the price. The chooser starts at the full amount held and is limited to 1 up to that amount.
void SalePanel::init() {
  MineViewBase::init();
  setName("SalePanel");
  _scale *= kSaleEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("salePanel"));
  for (const char* name : {"closeBtn", "saleBtn"}) initBtn(&skin_->child(name));
  const Xml config = MineCfg::getItemCfg(id_);
  price_ = config.value("price").toInt();
  treasure_ = config.value("treasurecoin").toInt() != 0;
  // Frame 2 marks items paid in treasure coins and frame 1 those paid in gems, the same split
  // onSold makes.
  static_cast<MovieClip&>(skin_->child("Icon")).gotoAndStop(treasure_ ? 2 : 1);
  chooser_.initUI(&skin_->child("leftBtn"), &skin_->child("rightBtn"), &skin_->text("num"));
  chooser_.setTxtInput();
  chooser_.setTextChangeFun(weak(this, &SalePanel::showPrice));
  chooser_.setValue(held_);
  chooser_.setMax(held_);
  chooser_.setMin(1);
}

// Multiplies in 64 bits: 50000 pieces at 50000 make 2500000000, which no longer fits a 32-bit int.
void SalePanel::showPrice() { skin_->text("price").setText(toText(double(int64_t{chooser_.getValue()} * price_))); }

void SalePanel::onTouchEnd(const Ref<DisplayObject>& button) {
  if (button->name() == "saleBtn") sale();
}

void SalePanel::sale() {
  const int count = chooser_.getValue();
  if (count < 1) return;
  sent_ = count;
  // The count is captured here, so moving the chooser while the request is under way does not
  // change what onSold settles.
  const Callback<> done = strong(this, [this, count] { onSold(count); });
  // Ids above 1000 take a separate model call; 1000 itself still goes the ordinary way.
  if (id_ > 1000) {
    mineModel_->Newsale(id_, count, done);
  } else {
    mineModel_->sale(id_, count, done);
  }
}

void SalePanel::onSold(int count) {
  // Subtracts from the model's present count, not the one the window opened with: 12 held less 5
  // sold leaves 7. The floor of 0 covers a count that has fallen in the meantime.
  mineModel_->setItemNum(id_, std::max(0, mineModel_->getItemNum(id_) - count));
  const int64_t paid = int64_t{count} * price_;
  if (treasure_) {
    app_.showAlert("出售成功，获得" + toText(double(paid)) + "个财宝币");
  } else {
    app_.showAlert("出售成功，获得" + toText(double(paid)) + "个宝石");
    // Gem income is passed on to the host's figures, provided the API exists; treasure coins are
    // only announced.
    if (const Ref<MineAPI>& api = app_.getMineAPI()) api->updateHostInfo(static_cast<int>(paid), 0);
  }
  // Locked before closing, so the opener stays alive until it has been redrawn. If it is already
  // gone, or is no warehouse list, the cast gives null and the redraw is skipped.
  const Ref<DisplayObject> opener = opener_.lock();
  closePanel();
  if (auto* list = dynamic_cast<IWarehousePanel*>(opener.get())) list->onRefresh();
}

// ---- The GPU list.

namespace {

constexpr double kGpuWidth = 720;
constexpr double kGpuHeight = 500;
constexpr double kReportedWidth = 620;
constexpr double kReportedHeight = 460;
// The tabs stand out of the left edge, the selected one further.
constexpr double kTabX = -96;
constexpr double kTabTop = 86;
constexpr double kTabStep = 66;
constexpr double kTabOut = 20;
constexpr uint32_t kInk = 0x591806;
constexpr uint32_t kSelectedInk = 0xB0450A;

}  // namespace

WarehousePanel::WarehousePanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)) {}

// Builds captions, capacity label and list before selectTab, which positions the captions and
// fills the list at once. The captions get a parent only there.
void WarehousePanel::init() {
  GlintMainViewBase::init();
  setName("WarehousePanel");
  const double s = _scale;
  initBackground(kGpuWidth, kGpuHeight);
  initImg(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.warehouseTitle")), kGpuWidth / 2 * s,
          0, true);
  initCloseButton(kGpuWidth);
  for (int n = 1; n <= 5; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    captions_[i] = mineLabel(0, 0, 20, kInk);
    captions_[i]->setText(kWarehouseCategories[i].caption);
  }
  addChild(mineLabel(40, 440, 20, kInk))->setText("容量：");
  capacity_ = addChild(mineLabel(100, 440, 20, kInk));
  list_ = addChild(make<WarehousePanelScroll>(Ref<DisplayObject>(this), app_, mineModel_, Value::list(), 620 * s,
                                              380 * s, 50 * s, 58 * s));
  list_->scale = s;
  list_->createList();
  upgradeBtn_ = addChild(make<MineCommonButton>("升级", weak(this, [this](const Ref<MineCommonButton>&) {
                                                  warehouse::openUpgrade(app_, mineModel_,
                                                                         weak(this, &WarehousePanel::refreshCapacity),
                                                                         weak(this, &WarehousePanel::fill));
                                                })));
  upgradeBtn_->setName("upgradeBtn");
  upgradeBtn_->setScale(0.8);
  upgradeBtn_->setPosition(600 * s, 460 * s);
  selectTab(1);
  refreshCapacity();
}

// Reports a fixed box instead of measuring children: it is smaller than the 720 by 500 background
// and leaves out the tabs, which sit at negative x.
Rect WarehousePanel::boundsUnder(const Matrix& matrix) const {
  return matrix.apply(Rect{0, 0, kReportedWidth * _scale, kReportedHeight * _scale});
}

// Makes the five tab images anew on each switch, because selected and normal tabs use different
// textures, and then refills the list. An out-of-range number is clamped to 1 to 5.
void WarehousePanel::selectTab(int tab) {
  tab_ = std::clamp(tab, 1, 5);
  const double s = _scale;
  for (int n = 1; n <= 5; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    const bool selected = n == tab_;
    if (tabs_[i]) tabs_[i]->removeFromParent(true);
    tabs_[i] = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(selected ? "mine.mineView.labelBtnSelected"
                                                                                  : "mine.mineView.labelBtnNormal"));
    if (!tabs_[i]) continue;
    // With tab 3 selected, its image goes to x = -96 - 20 = -116 and y = 86 + 2 * 66 = 218, both
    // times the screen scale.
    const double x = (kTabX - (selected ? kTabOut : 0)) * s;
    const double y = (kTabTop + (n - 1) * kTabStep) * s;
    // The selected tab takes no touches and is not set up as a button, so tapping it does not
    // rebuild the view.
    tabs_[i]->setTouchable(!selected);
    initImg(tabs_[i], x, y);
    if (!selected) initBtn(tabs_[i], "labelBtn" + toText(n));
    tabs_[i]->setName("labelBtn" + toText(n));
    captions_[i]->setColor(selected ? kSelectedInk : kInk);
    captions_[i]->setPosition(x + 20 * s, y + 16 * s);
    // Added again after the new image so that the caption is drawn above it.
    addChild(captions_[i]);
  }
  fill();
}

void WarehousePanel::onTouchEnd(const Ref<DisplayObject>& button) {
  const std::string& name = button->name();
  // "labelBtn4" gives 4. The upgrade button has its own callback and does not match this prefix.
  if (name.starts_with("labelBtn")) selectTab(parseInt(std::string_view(name).substr(8)));
}

// Groups the entries into shelves of four, one list item each: ten entries make shelves of 4, 4
// and 2. Unlike the native window, it keeps entries that have no configuration row.
void WarehousePanel::fill() {
  const std::vector<Value> entries = warehouse::entriesOf(mineModel_->_homeData.rep(), tab_, false);
  const Ref<ui::ListCollection>& rows = list_->list()->dataProvider();
  rows->removeAll();
  for (size_t first = 0; first < entries.size(); first += 4) {
    Value shelf = Value::list();
    for (size_t k = first; k < std::min(entries.size(), first + 4); ++k) shelf.push(entries[k]);
    rows->addItem(shelf);
  }
}

void WarehousePanel::onRefresh() {
  fill();
  refreshCapacity();
  // A sale can change the gems shown in the mine, so that view is updated too if it still exists.
  if (const Ref<MineView> view = mineView_.lock()) view->refreshDiamond();
}

void WarehousePanel::refreshCapacity() {
  const MineHomeData& home = mineModel_->_homeData;
  capacity_->setText(warehouse::capacityText(home.rep(), home.max_rep()));
}

}  // namespace tillora
