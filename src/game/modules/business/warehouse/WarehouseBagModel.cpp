/*
 * Keeps the stock as one list per category and serves each use of it from a held list, a server
 * request or, for a guest, the guest save. requestContent() is the way in: it loads when needed,
 * counts the total and announces the category. Sales and locks go out through send(); their
 * answers change the held records and tell the cards through the records' CHANGE events. A
 * category is held as soon as it has an entry in data_, even an empty one, and dropping the entry
 * forces a new load.
 */
#include "game/modules/business/warehouse/WarehouseBagModel.h"

#include "game/app/Consts.h"
#include "game/configs/DataZH.h"
#include "game/control/http/IServerServices.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/Cookies.h"
#include "game/model/warehouse/WareHouseParsers.h"
#include "game/services/server/RequestRefs.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

constexpr const char* kCrops = Consts::WAREHUSE_CROP_PRODUCT;
constexpr const char* kCouponCrops = Consts::WAREHUSE_COUPON_CROP_PRODUCT;
constexpr const char* kFish = Consts::WAREHUSE_FISH_PRODUCT;
constexpr const char* kCouponFish = Consts::WAREHUSE_COUPON_FISH_PRODUCT;
constexpr const char* kSeeds = Consts::WAREHUSE_CROP_SEED;
constexpr const char* kCouponSeeds = Consts::WAREHUSE_COUPON_CROP_SEED;
constexpr const char* kFry = Consts::WAREHUSE_FISH_SEED;
constexpr const char* kTools = Consts::WAREHUSE_TOOLS;

struct CategorySale {
  const char* category;
  int requestId;
  const char* idsKey;
};

constexpr CategorySale kCategorySales[] = {
    {kFish, RequestRefs::SELL_WAREHOUSE_FISH, "fIds"},
    {kCrops, RequestRefs::SELL_ALL_PLANTS, "cIds"},
    {kSeeds, RequestRefs::SELL_ALL_SEEDS, "cIds"},
};

// Values of WareHouseItem::isLock. The server's 2 is its code for unlocking.
constexpr int kUnlockable = -1, kUnlocked = 0, kLocked = 1, kUnlockCode = 2;

constexpr const char* kSeedTabs[] = {"有机", "点券", "黄土地", "红土地", "黑土地", "金土地", "紫土地"};
constexpr int kOrdinaryTabCount = 3;

bool isGuest() { return GuestModeManager::gi().guestMode(); }
bool isCouponProduct(const std::string& category) { return category == kCouponCrops || category == kCouponFish; }

// Gold and coupon goods share a request and are told apart by "buyway" in the form. The remaining
// categories all come from the one bag request.
int fetchRequestOf(const std::string& category) {
  if (category == kCrops || category == kCouponCrops) return RequestRefs::GET_WAREHOUSE_CROPS;
  if (category == kFish || category == kCouponFish) return RequestRefs::GET_WAREHOUSE_FISHS;
  return RequestRefs::GET_BAG_DATA;
}

void sortByLevel(WareHouseItems& items) {
  std::ranges::stable_sort(items, {}, [](const auto& item) { return std::pair(item->level, item->id); });
}

// A reference into the save itself, so assigning to it changes the save. Seeds have their own
// text; any other category means the crop products.
std::optional<std::string>& guestSaveOf(const std::string& category) {
  GuestData& save = *GuestModeManager::gi().guestData();
  return category == kSeeds ? save.cropSeed : save.cropProduct;
}

std::string guestSaveText(const Value& rows) { return toJson(Value::map({{"crop", rows}})); }

}  // namespace

Value toListData(const WareHouseItems& items) { return Value::list({items.begin(), items.end()}); }

WarehouseBagModel::WarehouseBagModel(Ref<IServerServices> service) : service_(std::move(service)) {}

std::vector<std::string> WarehouseBagModel::contents() {
  if (isGuest()) return {kCrops, kSeeds};
  return {kCrops, kFish, kSeeds, kCouponCrops, kCouponFish};
}

std::vector<std::string> WarehouseBagModel::getTabs(const PlantedCrop* plot) {
  if (!plot) return {};
  // The bitmap adds that many labels, from 0 to 4: a plot with 2 gets 3 + 2 = 5 tabs, and one with
  // 16 is held at all 7.
  const int betterLands = std::clamp<int>(plot->bitmap, 0, std::size(kSeedTabs) - kOrdinaryTabCount);
  return {kSeedTabs, kSeedTabs + kOrdinaryTabCount + betterLands};
}

// A guest's request is answered locally and gets no failure callback, so whatever must happen for
// guests belongs in onAnswer.
void WarehouseBagModel::send(int requestId, const RequestParams& form, ResultCallback onAnswer,
                             ErrorCallback onFailure) {
  if (isGuest()) return GuestModeManager::gi().localRequest(requestId, std::move(onAnswer), form);
  service_->request(requestId, {}, form, std::move(onAnswer), std::move(onFailure));
}

void WarehouseBagModel::onFailure(const RequestErrorEvent& error) {
  if (!error.postParam["hideErrorAlert"].truthy()) dispatch(NET_ERROR, error.postParam);
}

// ---- Fetching.

void WarehouseBagModel::requestContent(const std::string& category, bool hideErrorAlert, bool noRefresh,
                                       Callback<> then) {
  // A held list is announced at once, with no request. Otherwise a fetch takes over and calls
  // `then` only from its answer, while a guest's list is read on the spot and goes on below.
  if (!data_.contains(category) || doubtful_.contains(category)) {
    if (!isGuest()) return fetch(category, hideErrorAlert, noRefresh, std::move(then));
    getGeustPlayerData(category);
  }
  if (!noRefresh) render(category);
  notify(then);
}

void WarehouseBagModel::fetch(const std::string& category, bool hideErrorAlert, bool noRefresh, Callback<> then) {
  const int requestId = fetchRequestOf(category);
  // The flags travel in the form because onFailure() gets them back from there: "hideErrorAlert"
  // silences it, and "content" tells its listener that a fetch has failed.
  const RequestParams form{{"content", category}, {"hideErrorAlert", hideErrorAlert}, {"noRefresh", noRefresh}};
  if (requestId == RequestRefs::GET_BAG_DATA) form.set("noplatform", 1);
  if (isCouponProduct(category)) form.set("buyway", 1);

  auto onAnswer = [this, category, noRefresh, then](const RequestResultEvent& answer) {
    if (answer.requestId == RequestRefs::GET_BAG_DATA) {
      storeBag(answer.records<WareHouseItem>());
    } else {
      storeGoods(category, answer.records<WareHouseItem>());
    }
    // Comes before render(), since a listener may request the category again, and one still in
    // doubt would be fetched a second time.
    doubtful_.erase(category);
    if (!noRefresh) render(category);
    notify(then);
  };
  send(requestId, form, strong(this, onAnswer), strong(this, &WarehouseBagModel::onFailure));
}

void WarehouseBagModel::requestBagAllContent(Callback<> then) { requestDownFrom(contents(), std::move(then)); }

void WarehouseBagModel::requestDownFrom(std::vector<std::string> categories, Callback<> then) {
  // Works from the back, each request waiting for the one before: for a guest the seeds, then the
  // crops, then `then`. A failed fetch breaks the chain, and `then` is not called.
  if (categories.empty()) return notify(then);
  const std::string last = categories.back();
  categories.pop_back();
  requestContent(last, false, true, [this, categories, then] { requestDownFrom(categories, then); });
}

void WarehouseBagModel::storeGoods(const std::string& category, WareHouseItems items) {
  std::erase_if(items, [](const auto& item) {
    return item->type == Consts::ITEM_TYPE_WEAPON || item->type == Consts::ITEM_TYPE_CARD;
  });
  if (category == kFish || category == kCouponFish) {
    for (const auto& item : items) {
      if (const auto fish = DataZH::getFishConfigById(item->id)) item->level = fish->getLevel();
    }
  }
  sortByLevel(items);
  data_[category] = std::move(items);
}

void WarehouseBagModel::storeBag(const WareHouseItems& items) {
  // Operator [] makes the missing entries, so all four count as held even when the bag has nothing
  // for them, and are not fetched at each use.
  for (const char* category : {kFry, kSeeds, kCouponSeeds, kTools}) data_[category].clear();
  for (const auto& item : items) {
    if (item->type == Consts::ITEM_TYPE_FISH) {
      const auto fish = DataZH::getFishConfigById(item->id);
      if (!fish) continue;
      item->level = fish->getLevel();
      data_[kFry].push_back(item);
    } else if (item->type == Consts::ITEM_TYPE_SEED) {
      const auto crop = DataZH::getCropConfigById(item->id);
      item->bCoupon = crop && crop->isCouponSeed();
      data_[item->bCoupon ? kCouponSeeds : kSeeds].push_back(item);
    } else {
      data_[kTools].push_back(item);
    }
  }
  sortByLevel(data_[kFry]);
}

void WarehouseBagModel::render(const std::string& category) {
  countTotal(getDataContent(category));
  dispatch(LOAD_DATA_COMPLETE, Value::map({{"content", category}, {"value", toListData(held(category))}}));
}

// ---- Looking up.

WareHouseItems WarehouseBagModel::held(const std::string& category) const {
  // Looked up with find(), as an entry made by the way would pass for a held, empty list. The
  // vector is a copy, but its records are shared, so changes to them reach the stock.
  const auto found = data_.find(category);
  return found == data_.end() ? WareHouseItems() : found->second;
}

WareHouseItems WarehouseBagModel::getDataContent(const std::string& category) const {
  return isCouponProduct(category) ? search({kCouponCrops, kCouponFish}, "") : held(category);
}

Ref<WareHouseItem> WarehouseBagModel::getItemById(int id, const std::string& category, int itemType) const {
  for (const auto& item : held(category)) {
    if (item->id == id && (itemType < 0 || item->type == itemType)) return item;
  }
  return nullptr;
}

WareHouseItems WarehouseBagModel::search(const std::vector<std::string>& categories, const std::string& text) const {
  WareHouseItems found;
  for (const std::string& category : categories) {
    std::ranges::copy_if(held(category), std::back_inserter(found),
                         [&](const auto& item) { return contains(item->name, text); });
  }
  return found;
}

WareHouseItems WarehouseBagModel::searchBagData(const std::string& text) const {
  return text.empty() ? WareHouseItems() : search(contents(), text);
}

WareHouseItems WarehouseBagModel::searchBagSeeds(const std::string& text, int kind) const {
  return kind == SEARCH_SEEDS ? search({kSeeds, kCouponSeeds}, text) : search({kFry}, text);
}

void WarehouseBagModel::countTotal(const WareHouseItems& items) {
  // Total and ids describe just the list counted last, so sellAll() has to count its own first.
  // With 5 pieces at 20 each and one locked record, the total is 100 and one id is kept.
  sellTotal_ = 0;
  sellIds_.clear();
  for (const auto& item : items) {
    if (item->isLock == kLocked) continue;
    sellTotal_ += static_cast<uint32_t>(int64_t{item->sale} * item->amount);
    sellIds_.push_back(toText(item->id));
  }
  dispatch(CHANGE_TOTAL, sellTotal_);
}

// ---- Changes of stock.

void WarehouseBagModel::addItem(int id, const std::string& category, int count, int itemType) {
  if (count == 0) return;
  // Or a guest's new row would replace the one that is saved.
  if (isGuest() && !data_.contains(category)) getGeustPlayerData(category);

  const auto item = getItemById(id, category, itemType);
  if (!item) {
    if (!isGuest()) {
      // The record's other fields are unknown here, so the list is dropped and its next use
      // fetches it whole.
      data_.erase(category);
    } else if (count > 0) {
      createLocalWarehouseData(id, count, category);
    }
    return;
  }

  // Summed in 64 bits and kept within 0 to INT32_MAX: an amount of 5 and a count of -8 give 0,
  // which takes the record out.
  item->amount = static_cast<int>(std::clamp<int64_t>(int64_t{item->amount} + count, 0, INT32_MAX));
  if (item->amount == 0) return takeOut(item, category);
  // Gets the new amount, not the change. As it reloads the list with new records, the event below
  // goes to the old record, for cards that still show it.
  if (isGuest()) createLocalWarehouseData(id, item->amount, category);
  countTotal(getDataContent(category));
  item->dispatch(Event::CHANGE);
}

void WarehouseBagModel::removeItem(int id, const std::string& category, int count) {
  if (count > 0) addItem(id, category, -count);
}

void WarehouseBagModel::takeOut(const Ref<WareHouseItem>& item, const std::string& category) {
  // `item` must be the caller's own reference, not the element in the list, which does not survive
  // the erase.
  std::erase(data_[category], item);
  if (isGuest()) {
    const Value rows = Value::list();
    for (const auto& kept : data_[category]) rows.push(WareHouseItem::converItemVO(*kept));
    setWarehouseData(guestSaveText(rows), category);
  }
  render(category);
  item->dispatch(Event::CHANGE, REMOVE);
}

// ---- Selling.

void WarehouseBagModel::sell(const Ref<WareHouseItem>& item, int count) {
  const bool isFish = item->type == Consts::ITEM_TYPE_FISH && !item->isSeed;
  if (!isFish && item->type != Consts::ITEM_TYPE_SEED) return;

  // applySale() reads "number" back from this form when a plant was sold, so the key must stay the
  // same in both places.
  const RequestParams form = isFish ? RequestParams{{"flag", "single"}, {"num", count}, {"fIds", item->id}}
                                    : RequestParams{{"cId", item->id}, {"number", count}, {"sale", item->sale}};
  if (item->bCoupon) form.set("buyway", 1);
  const int requestId = isFish         ? RequestRefs::SELL_WAREHOUSE_FISH
                        : item->isSeed ? RequestRefs::SELL_SEED
                                       : RequestRefs::SELL_PLANT;
  sendSale(requestId, form, [this](const RequestResultEvent& answer) { applySale(answer); });
}

void WarehouseBagModel::sellAll(const std::string& category) {
  const auto sale = std::ranges::find(kCategorySales, category, &CategorySale::category);
  if (sale == std::end(kCategorySales) || !data_.contains(category)) return;
  // Another category may have been counted since this one was shown.
  countTotal(held(category));
  if (sellIds_.empty()) return;
  sendSale(sale->requestId, {{sale->idsKey, join(sellIds_, ",")}, {"money", sellTotal_}},
           [this, category](const RequestResultEvent&) { reload(category); });
}

void WarehouseBagModel::sendSale(int requestId, const RequestParams& form, ResultCallback apply) {
  // The flag is raised in the same step that tests it, and each callback lowers it first, so a
  // listener to the result can already start the next sale.
  if (std::exchange(selling_, true)) return;
  auto onAnswer = [this, apply](const RequestResultEvent& answer) {
    selling_ = false;
    if (!answer.ok()) return dispatch(REFUSED, answer.errorText());
    // Applied before it is announced, so listeners to SELL_ITEM find the stock changed. After
    // sellAll() the old list has been dropped by then, but a player's new one has only been
    // requested.
    apply(answer);
    dispatch(SELL_ITEM, answer.data);
  };
  auto onNoAnswer = [this](const RequestErrorEvent& error) {
    selling_ = false;
    for (const std::string& category : contents()) doubtful_.insert(category);
    onFailure(error);
  };
  send(requestId, form, strong(this, onAnswer), strong(this, onNoAnswer));
}

void WarehouseBagModel::applySale(const RequestResultEvent& answer) {
  const int id = answer["cId"].toInt();
  if (answer.requestId == RequestRefs::SELL_SEED) return removeItem(id, kSeeds, answer["num"].toInt());

  const bool isFish = answer.requestId == RequestRefs::SELL_WAREHOUSE_FISH;
  // A fish answer tells how many were sold; for a plant the number comes from the form that was
  // sent.
  const int count = (isFish ? answer.data : answer.postParam)["number"].toInt();
  // The kind of payment tells which list the goods came from: an answer with money 60 for 3 plants
  // takes 3 from kCrops. With neither payment nothing is removed.
  if (answer["money"].toNumber() > 0) {
    removeItem(id, isFish ? kFish : kCrops, count);
  } else if (answer["coupon"].toNumber() > 0) {
    removeItem(id, isFish ? kCouponFish : kCouponCrops, count);
  }
}

void WarehouseBagModel::reload(const std::string& category) {
  // Must go first, or requestContent() would simply show the held list again.
  data_.erase(category);
  if (isGuest()) {
    Cookies::setObject("warehouse_" + category + "_Data", nullptr);
    setWarehouseData(std::nullopt, category);
  }
  requestContent(category);
}

// ---- Locking.

void WarehouseBagModel::setlock(const Ref<WareHouseItem>& item) {
  if (!item || item->isLock == kUnlockable) return;
  // The callbacks keep the record itself, not its id, so its cards can be told of the outcome even
  // after its list has been dropped.
  const auto onAnswer = strong(this, [this, item](const RequestResultEvent& answer) { onLockAnswer(item, answer); });
  const auto onNoAnswer = strong(
      this, [this, item](const RequestErrorEvent& error) { dispatch(NET_ERROR, error.postParam.set("item", item)); });

  if (item->type == Consts::ITEM_TYPE_FISH) {
    const RequestParams form{{"flag", item->isLock == kUnlocked ? "lock" : "unlock"}, {"fId", item->id}};
    send(RequestRefs::SET_FISH_LOCK, form, onAnswer, onNoAnswer);
  } else if (item->type == Consts::ITEM_TYPE_SEED) {
    // The server is sent the state plus one: 0 becomes 1 to lock, and 1 becomes 2 to unlock. That
    // is why a stored 2 is first turned back into 0.
    if (item->isLock == kUnlockCode) item->isLock = kUnlocked;
    const RequestParams form{{"crop", toText(item->id) + ":" + toText(item->isLock + 1.0)}, {"item", item}};
    if (item->isSeed) form.set("locktype", 1);
    send(RequestRefs::SET_CROP_LOCK, form, onAnswer, onNoAnswer);
  }
}

void WarehouseBagModel::onLockAnswer(const Ref<WareHouseItem>& item, const RequestResultEvent& answer) {
  if (!answer.ok()) {
    dispatch(REFUSED, answer.errorText());
  } else if (answer.requestId == RequestRefs::SET_FISH_LOCK) {
    applyLock(answer["fid"].toInt(), answer["lock"].toInt() == kLocked, {kFish, kCouponFish}, item);
  } else {
    const Value crop = answer["crop"][0];
    // A plant may lie in the gold or the coupon list, so both are given; applyLock() stops at the
    // first that has the id.
    applyLock(crop["cId"].toInt(), crop["isLock"].toInt() == kLocked,
              item->isSeed ? std::vector<std::string>{kSeeds} : std::vector<std::string>{kCrops, kCouponCrops}, item);
  }
  // Its card has switched its icon already, whatever the server says.
  resetLock(item);
}

// The record that was `asked` about can still be on screen when its list has been dropped or replaced.
void WarehouseBagModel::applyLock(int id, bool locked, const std::vector<std::string>& categories,
                                  const Ref<WareHouseItem>& asked) {
  if (asked->id == id) asked->isLock = locked ? kLocked : kUnlocked;
  for (const std::string& category : categories) {
    const auto item = getItemById(id, category);
    if (!item) continue;
    item->isLock = locked ? kLocked : kUnlocked;
    // Locked records do not count towards the total, so a changed lock changes it.
    countTotal(getDataContent(category));
    if (item != asked) resetLock(item);
    return;
  }
}

void WarehouseBagModel::resetLock(const Ref<WareHouseItem>& item) {
  item->dispatch(Event::CHANGE, item->isLock == kLocked ? LOCK : UNLOCK);
}

// ---- The guest save.

void WarehouseBagModel::getGeustPlayerData(const std::string& category) {
  WareHouseItems items;
  // A missing or unreadable text gives an empty list, which is held like any other.
  if (const auto& text = guestSaveOf(category); text && parseJson(*text)) {
    items = RequestResultEvent(make<WareHouseCropProductsParser>()->parser(*text)).records<WareHouseItem>();
  }
  for (const auto& item : items) {
    item->isSeed = category == kSeeds;
    item->bCoupon = false;  // A guest is always paid in gold.
  }
  sortByLevel(items);
  data_[category] = std::move(items);
}

void WarehouseBagModel::createLocalWarehouseData(int id, int count, const std::string& category) {
  // `count` is the full amount to be saved. An id without a crop config is not saved at all.
  const auto crop = DataZH::getCropConfigById(id);
  if (!crop) return;
  const auto item = make<WareHouseItem>();
  item->id = id;
  item->name = crop->getName();
  item->amount = count;
  item->level = crop->getLevel();

  Value::List rows = parseJson(guestSaveOf(category).value_or("")).value_or(Value())["crop"].values();
  // The first value of a row is the id. A row found for it is overwritten in place and a new one
  // goes to the end, so saving an id again adds no second row.
  auto row = std::ranges::find(rows, id, [](const Value& saved) { return saved[0].toInt(); });
  if (row == rows.end()) row = rows.emplace(row);
  *row = WareHouseItem::converItemVO(*item);
  setWarehouseData(guestSaveText(Value::list(std::move(rows))), category);

  // Read back from the save, so that the held list agrees with it and the new record is sorted in.
  getGeustPlayerData(category);
  render(category);
}

void WarehouseBagModel::setWarehouseData(std::optional<std::string> text, const std::string& category) {
  guestSaveOf(category) = std::move(text);
  GuestModeManager::gi().updateGuestData();
}

}  // namespace tillora
