/*
 * Stores a list of goods for each loaded category and asks the server only for what is not stored.
 * requestContent() leads to storeSeeds() or storeFish(), and announce() then hands the list to the
 * listeners. buyItem() passes the answer to a purchase on, together with the type of the goods.
 * Requests leave through send(), which turns to the guest manager in guest mode.
 */
#include "game/modules/business/shop/ShopModel.h"

#include "game/app/Consts.h"
#include "game/configs/DataZH.h"
#include "game/control/http/IServerServices.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/GameData.h"
#include "game/model/PlayerData.h"
#include "game/model/shop/ShopItem.h"
#include "game/services/server/RequestRefs.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"

namespace tillora {

Ref<PlayerData> ShopModel::hostPlayer;

namespace {

const ResetEachRun kReset(ShopModel::hostPlayer);

constexpr char kOrdinary[] = "normal";
constexpr char kOrganic[] = "green";
constexpr char kVip[] = "plume";
constexpr std::array kSeedCategories{kOrdinary, "red", "black", "gloden", kOrganic, kVip};
constexpr std::array kGuestCrops{2, 3, 40, 59, 65, 60};

template <class Record>
Value listOf(const std::vector<Ref<Record>>& records) {
  return Value::list({records.begin(), records.end()});
}

Ref<ShopCrop> guestSeed(const CropConfig& crop) {
  const auto param = [&](std::string_view name) { return crop.params.value(name).toNumber(); };
  const auto growTimes = crop.getCropGrowTimes();
  const int seasons = crop.getHarvestNum();
  // The values are told apart only by position, so their order must not change. The expected
  // income is seasons times output times sale price: 2 * 10 * 3 = 60.
  return ShopCrop::parse(Value::list({crop.id(), "", Consts::ITEM_TYPE_SEED, growTimes.empty() ? "" : growTimes.front(),
                                      seasons, seasons * param("output") * param("sale"), param("output"),
                                      param("sale"), 0, param("price"), crop.getLevel(), param("exp")}));
}

}  // namespace

ShopModel::ShopModel(Ref<IServerServices> service) : service_(std::move(service)) {
  // Has to follow the order of contents, because the loop pairs the two by index.
  const Value preloaded[] = {listOf(GameData::green), listOf(GameData::normal), listOf(GameData::red),
                             listOf(GameData::black), listOf(GameData::gloden), listOf(GameData::fish)};
  for (size_t i = 0; i < contents.size(); ++i) {
    // An empty list is left out, since a stored category counts as loaded and would not be
    // requested.
    if (preloaded[i].size() > 0) lists_.emplace(contents[i], preloaded[i]);
  }
}

void ShopModel::requestContent(const std::string& content, bool hideErrorAlert, bool noRefresh, Callback<> successFun) {
  auto finish = [=, this] {
    if (!noRefresh) announce(content);
    notify(successFun);
  };
  // A stored list is answered before this call returns, so a caller must have its state ready
  // beforehand.
  if (lists_.contains(content)) return finish();
  if (GuestModeManager::gi().guestMode()) {
    storeGuestSeeds();
    // A guest gets the ordinary seeds here, whatever category was asked for.
    announce(kOrdinary);
    return notify(successFun);
  }

  const bool fish = content == FISH;
  // An unknown category ends here, with neither an event nor a callback.
  if (!fish && std::ranges::find(kSeedCategories, content) == kSeedCategories.end()) return;
  dispatch(LOAD_DATA_START, content);
  auto onAnswer = [=, this](const RequestResultEvent& answer) {
    fish ? storeFish(answer) : storeSeeds(answer);
    finish();
  };
  send(fish ? RequestRefs::GET_SHOP_FISH : RequestRefs::GET_SHOP_SEED,
       {{"content", content}, {"hideErrorAlert", hideErrorAlert}, {"noRefresh", noRefresh}}, strong(this, onAnswer),
       content);
}

void ShopModel::storeSeeds(const RequestResultEvent& answer) {
  auto seeds = answer.records<ShopCrop>();
  // Sorted before the split, so each category comes out by level and then by id: level 5, id 12
  // stands before level 5, id 30.
  std::ranges::stable_sort(seeds, {}, [](const Ref<ShopCrop>& seed) { return std::pair(seed->level, seed->id); });
  // One answer replaces the lists of all seed categories. Each gets a list even if no seed falls
  // into it, because announce() needs an entry to be there.
  for (const char* category : kSeedCategories) lists_[category] = Value::list();
  for (const auto& seed : seeds) {
    if (const char* category = seed->shopList()) lists_[category].push(seed);
  }
}

void ShopModel::storeFish(const RequestResultEvent& answer) {
  auto fry = answer.records<ShopFish>();
  std::ranges::stable_sort(fry, {}, [](const Ref<ShopFish>& fish) { return fish->level; });
  lists_[FISH] = listOf(fry);
}

void ShopModel::storeGuestSeeds() {
  // Emptied first, so that a second call does not double the crops.
  GameData::normal.clear();
  for (const int id : kGuestCrops) {
    if (const auto crop = DataZH::getCropConfigById(id)) GameData::normal.push_back(guestSeed(*crop));
  }
  lists_[kOrdinary] = listOf(GameData::normal);
}

void ShopModel::announce(const std::string& content) {
  dispatch(LOAD_DATA_COMPLETE, Value::map({{"content", content}, {"value", lists_.at(content)}}));
}

Value ShopModel::searchShopData(std::string_view searchName) const {
  const Value found = Value::list();
  if (searchName.empty()) return found;
  // Results come in the order of contents; categories that are not loaded are passed over, not
  // requested.
  for (const std::string_view category : contents) {
    const auto list = lists_.find(category);
    if (list == lists_.end()) continue;
    for (const Value& goods : list->second.values()) {
      if (contains(goods.as<ShopItem>()->name, searchName)) found.push(goods);
    }
  }
  return found;
}

void ShopModel::buyItem(const Ref<ShopItem>& shopItem, int num) {
  if (!shopItem) return;
  // The type goes along because the listener needs it to tell how to read the answer.
  auto onAnswer = strong(this, [this, type = shopItem->type](const RequestResultEvent& answer) {
    dispatch(BUY_COMPLETE, Value::map({{"type", type}, {"data", answer.data}}));
  });
  if (shopItem->type == Consts::ITEM_TYPE_SEED) {
    send(RequestRefs::BUY_SEEDS,
         {{"cId", shopItem->id},
          {"number", num},
          {"price", shopItem->price},
          {"name", shopItem->name},
          {"loading", true}},
         onAnswer);
  } else if (shopItem->type == Consts::ITEM_TYPE_FISH) {
    send(RequestRefs::BUY_FISHS, {{"fid", shopItem->id}, {"num", num}, {"loading", true}}, onAnswer);
  }
}

void ShopModel::send(int requestId, const RequestParams& form, ResultCallback onAnswer, const Value& content) {
  GuestModeManager& guest = GuestModeManager::gi();
  if (guest.guestMode()) return guest.localRequest(requestId, std::move(onAnswer), form);
  // On failure, listeners get content as the event's data.
  service_->request(requestId, {}, form, std::move(onAnswer),
                    strong(this, [this, content] { dispatch(LOAD_DATA_ERROR, content); }));
}

}  // namespace tillora
