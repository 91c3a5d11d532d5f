// What the gold shop offers, by category, and its requests. A category is fetched when it is first needed and then
// kept for as long as the model lives. Guests get a fixed list of seeds, and buy without the server.
#pragma once

#include <array>
#include <map>
#include <string>

#include "game/control/http/RequestEvent.h"

namespace tillora {

class IServerServices;
class PlayerData;
class ShopItem;

class ShopModel final : public EventDispatcher {
 public:
  static constexpr EventType LOAD_DATA_START = "load_data_start";        // The category.
  static constexpr EventType LOAD_DATA_COMPLETE = "load_data_complete";  // A map of "content" and its list, "value".
  static constexpr EventType LOAD_DATA_ERROR = "load_data_error";        // The category; nothing for a purchase.
  static constexpr EventType BUY_COMPLETE = "buyComplete";  // A map of the item "type" and the answer, "data".

  // The categories of the tabs, in order.
  static constexpr std::array<std::string_view, 6> contents{"green", "normal", "red", "black", "gloden", "fish"};
  static constexpr char FISH[] = "fish";

  static constexpr char SEARCH_TIPS[] = "搜索种子、鱼苗";
  static constexpr char EMPTY_TIPS[] = "暂无商品，敬请期待";
  static constexpr char SEARCH_EMPTY_TIPS[] = "商店没有您要搜索的种子、鱼苗";

  // Whose level and pond the cards of both shops compare with.
  static Ref<PlayerData> hostPlayer;

  explicit ShopModel(Ref<IServerServices> service);

  // Raises LOAD_DATA_COMPLETE, unless `noRefresh`, and runs `successFun`; at once for a category that is held.
  void requestContent(const std::string& content, bool hideErrorAlert = false, bool noRefresh = false,
                      Callback<> successFun = {});
  // The goods of the held categories whose name contains the text.
  Value searchShopData(std::string_view searchName = {}) const;
  // A refusal is raised as BUY_COMPLETE too.
  void buyItem(const Ref<ShopItem>& shopItem, int num);
  // Holds nothing that needs letting go: the lists go with the model.
  void dispose() {}

  // The goods or the recharge package selected last.
  Value curItem;

 private:
  void storeSeeds(const RequestResultEvent& answer);
  void storeFish(const RequestResultEvent& answer);
  void storeGuestSeeds();
  void announce(const std::string& content);
  void send(int requestId, const RequestParams& form, ResultCallback onAnswer, const Value& content = {});

  Ref<IServerServices> service_;
  std::map<std::string, Value, std::less<>> lists_;
};

}  // namespace tillora
