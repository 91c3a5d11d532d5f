// The host player's stock: the goods in the warehouse and the items in the bag, as one list for each category
// (Consts::WAREHUSE_*). A list is fetched when it is first needed and then held. Selling and locking change nothing
// until the server has agreed. A guest's seeds and crops live in the guest save instead.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/control/http/RequestEvent.h"
#include "game/model/warehouse/WareHouseItem.h"

namespace tillora {

class IServerServices;
struct PlantedCrop;

using WareHouseItems = std::vector<Ref<WareHouseItem>>;

// As the data of a scrolling list.
Value toListData(const WareHouseItems& items);

class WarehouseBagModel final : public EventDispatcher {
 public:
  // A category is to be shown. The data is a map of the category, "content", and its list, "value".
  static constexpr EventType LOAD_DATA_COMPLETE = "load_data_complete";
  static constexpr EventType CHANGE_TOTAL = "changeTotal";  // The new total.
  static constexpr EventType SELL_ITEM = "sellItem";        // The answer to a sale, which has been applied.
  static constexpr EventType REFUSED = "refused";           // Why the server would not sell or lock.
  // The form of a request without an answer. That of a fetch has "content", and that of a lock the "item".
  static constexpr EventType NET_ERROR = "net_error";

  // The data of a record's Event::CHANGE, which has none when only its amount has changed.
  static constexpr char LOCK[] = "lock";
  static constexpr char UNLOCK[] = "unlock";
  static constexpr char REMOVE[] = "remove";

  // The kinds of searchBagSeeds().
  static constexpr int SEARCH_SEEDS = 1;
  static constexpr int SEARCH_FRY = 2;

  explicit WarehouseBagModel(Ref<IServerServices> service);

  // The categories that the warehouse window shows, in the order of its tabs. The last tab shows both coupon
  // categories.
  static std::vector<std::string> contents();
  // The labels of the bag's seed tabs for a plot, which may be nullptr.
  static std::vector<std::string> getTabs(const PlantedCrop* plot);

  // Fetches a category unless it is held, shows it unless `noRefresh`, and calls `then`; after a failure it does not.
  void requestContent(const std::string& category, bool hideErrorAlert = false, bool noRefresh = false,
                      Callback<> then = {});
  // The same for all of contents(), showing none.
  void requestBagAllContent(Callback<> then);
  const std::map<std::string, WareHouseItems>& data() const { return data_; }
  // Held, but to be fetched again at its next use, as it may be out of date.
  bool isDoubtful(const std::string& category) const { return doubtful_.contains(category); }
  // Empty for a category that is not held. Either coupon product category gives the records of both.
  WareHouseItems getDataContent(const std::string& category) const;
  // An `itemType` of -1 means any.
  Ref<WareHouseItem> getItemById(int id, const std::string& category, int itemType = -1) const;
  // Everything is fetched again when it is next needed.
  void resetData() { data_.clear(); }

  // By name, in the lists that are held.
  WareHouseItems searchBagData(const std::string& text) const;
  WareHouseItems searchBagSeeds(const std::string& text, int kind = SEARCH_SEEDS) const;

  // `count` may be negative. For a record that the held list lacks, the list is dropped.
  void addItem(int id, const std::string& category, int count, int itemType = -1);
  void removeItem(int id, const std::string& category, int count);

  // What the unlocked records of the list counted last are worth.
  uint32_t sellTotal() const { return sellTotal_; }
  void countTotal(const WareHouseItems& items);

  // There is one sale at a time: while one is waiting for its answer, these two send nothing.
  void sell(const Ref<WareHouseItem>& item, int count);
  void sellAll(const std::string& category);
  bool isSelling() const { return selling_; }

  // Asks the server to lock the item if it is unlocked, and the other way round.
  void setlock(const Ref<WareHouseItem>& item);
  // Tells the item's cards its true state again.
  static void resetLock(const Ref<WareHouseItem>& item);

  Ref<WareHouseItem> curItem;  // Chosen for sale.
  // The plot, tank or fish that the bag is open for, the category it shows, and the item last used on the scene.
  Ref<Object> sceneSelectedItem;
  std::string curSelectedType;
  Ref<WareHouseItem> curSelectedItem;
  int bagSelectedTabIndex = -1;

 private:
  void send(int requestId, const RequestParams& form, ResultCallback onAnswer, ErrorCallback onFailure);
  void onFailure(const RequestErrorEvent& error);
  void fetch(const std::string& category, bool hideErrorAlert, bool noRefresh, Callback<> then);
  void requestDownFrom(std::vector<std::string> categories, Callback<> then);
  void storeGoods(const std::string& category, WareHouseItems items);
  void storeBag(const WareHouseItems& items);
  void render(const std::string& category);
  WareHouseItems held(const std::string& category) const;
  WareHouseItems search(const std::vector<std::string>& categories, const std::string& text) const;
  void takeOut(const Ref<WareHouseItem>& item, const std::string& category);

  void sendSale(int requestId, const RequestParams& form, ResultCallback apply);
  void applySale(const RequestResultEvent& answer);
  void reload(const std::string& category);

  void onLockAnswer(const Ref<WareHouseItem>& item, const RequestResultEvent& answer);
  void applyLock(int id, bool locked, const std::vector<std::string>& categories, const Ref<WareHouseItem>& asked);

  // The guest save: reading a category, writing one record's count, and writing a category's whole text.
  void getGeustPlayerData(const std::string& category);
  void createLocalWarehouseData(int id, int count, const std::string& category);
  void setWarehouseData(std::optional<std::string> text, const std::string& category);

  Ref<IServerServices> service_;
  std::map<std::string, WareHouseItems> data_;
  // Held, but fetched again at their next use: a sale whose answer was lost may have gone through.
  std::set<std::string> doubtful_;
  uint32_t sellTotal_ = 0;
  std::vector<std::string> sellIds_;
  bool selling_ = false;
};

}  // namespace tillora
