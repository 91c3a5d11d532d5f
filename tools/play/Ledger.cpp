/*
 * Reads the same figures from the game's live models and from what the service stores, and pairs
 * them up for comparison. readLedger() runs one reader after another within a transaction; a
 * reader adds nothing when the game does not hold its part at the moment, so the list varies in
 * length and may be empty. The remaining functions help to judge whether a comparison makes sense:
 * whether the farm shows, whether a request is still open, and whether an answer could be taken
 * for a success.
 */
#include "tools/play/Ledger.h"

#include <fmt/core.h>

#include <map>
#include <optional>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/control/NMXCtrlr.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/StageInstance.h"
#include "game/model/PlayerData.h"
#include "game/modules/business/warehouse/ModuleWarehouseBag.h"
#include "game/modules/business/warehouse/WarehouseBagController.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/sea/SeaController.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/windows/family/FamilyModuleCtrlr.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/net/Http.h"
#include "runtime/net/Socket.h"
#include "server/Player.h"
#include "tools/play/Values.h"

namespace tillora::play {
namespace {

using server::Currency;
using server::Player;
using server::Shelf;
using server::World;
using Counts = std::map<int, int64_t>;

IFarmApplication* application() { return StageInstance::app; }

// Each count of either side, by id; one that a side lacks is 0 there.
void compareCounts(std::vector<Figure>& figures, const std::string& what, const Counts& game, const Counts& service) {
  // Used for its ids alone, those of both sides. With 5 of item 3 in the game, and 5 of item 3 and
  // 2 of item 7 in the service, it gives 5 against 5 and 0 against 2.
  Counts ids = game;
  ids.insert(service.begin(), service.end());
  for (const auto& [id, ignored] : ids) {
    const auto inGame = game.find(id);
    const auto inService = service.find(id);
    figures.push_back({fmt::format("{} {}", what, id), inGame == game.end() ? 0 : inGame->second,
                       inService == service.end() ? 0 : inService->second});
  }
}

void readHost(std::vector<Figure>& figures, const PlayerData& host, const Player& player) {
  figures.push_back({"gold", toInt64(host.money), player.balance(Currency::Gold)});
  figures.push_back({"star diamonds", toInt64(host.lumocash), player.balance(Currency::Diamonds)});
  figures.push_back({"coupons", toInt64(host.coupon), player.balance(Currency::Coupons)});
  figures.push_back({"experience", toInt64(host.exp), player.balance(Currency::Experience)});
  figures.push_back({"level", host.lv(), player.level()});
}

Counts warehouseCounts(const Value& rows) {
  Counts counts;
  // Several rows may have the same id; their numbers add up.
  for (const Value& row : rows.values()) counts[row["id"].toInt()] += row["num"].toInt64();
  // An empty row on one side would otherwise bring a figure of 0 against 0 into the ledger.
  std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
  return counts;
}

// The own mine, while its view is open and not a visitor's.
void readMine(std::vector<Figure>& figures, IFarmApplication& app, const Player& player) {
  const Ref<MineAPI>& api = app.getMineAPI();
  const Ref<MineView> view = api ? api->getMineView() : nullptr;
  // Both the view and the model are needed, and at another player's mine the figures would not be
  // the host's.
  if (!view || view->isInOthersHome() || !api->getMineModel()) return;
  const MineHomeData& home = api->getMineModel()->_homeData;
  const Value mine = player.record("mine");
  if (!home || !mine.isMap()) return;
  for (const auto& [name, field] :
       {std::pair{"mine gems", "baoshi"}, {"mine hearts", "love"}, {"mine tokens", "daibi"}, {"mine ingots", "kd"}}) {
    figures.push_back({name, home[field].toInt64(), mine[field].toInt64()});
  }
  compareCounts(figures, "mine warehouse item", warehouseCounts(home.rep()), warehouseCounts(mine["rep"]));
}

// The hub's or the round's shells.
void readSea(std::vector<Figure>& figures, const Player& player) {
  const Ref<SeaModel> model = SeaController::shownModel();
  // Without its index the model has no shells to compare yet.
  if (!model || !model->hasIndex()) return;
  const Value sea = player.record("sea");
  if (!sea.isMap()) return;
  figures.push_back({"sea shells", model->hostShell, sea["beike"].toInt64()});
}

void readFamily(std::vector<Figure>& figures, World& world, const Player& player) {
  const Ref<FamilyModuleCtrlr> family = NMXCtrlrManager::instance().getCtrlr<FamilyModuleCtrlr>();
  const std::optional<FamilyModuleCtrlr::Holdings> shown = family ? family->shownHoldings() : std::nullopt;
  if (!shown) return;
  const std::optional<server::Row> member =
      world.database.row("SELECT family, data FROM family_members WHERE uin = ?", {player.uin()});
  // A player without a member row counts as family 0, so a family that the game alone believes in
  // shows as a difference.
  const int64_t familyId = member ? (*member)["family"].number() : 0;
  figures.push_back({"family", shown->family, familyId});
  // When the two sides name different families, contribution and funds would belong to different
  // things, so the one difference is left to speak.
  if (!member || familyId != shown->family) return;
  // Data that does not parse is treated as an empty map instead of ending the check.
  const Value record = parseJson((*member)["data"].text()).value_or(Value::map());
  figures.push_back({"family contribution", shown->contribution, record["contribution"].toInt64()});
  const std::optional<server::Row> stored = world.database.row("SELECT data FROM families WHERE id = ?", {familyId});
  const Value funds = stored ? parseJson((*stored)["data"].text()).value_or(Value::map())["coin"] : Value();
  figures.push_back({"family funds", shown->funds, funds.toInt64()});
}

// What the service keeps of a category of the warehouse.
Counts storedCategory(World& world, const Player& player, const std::string& category) {
  const auto isCoupon = [&](Shelf shelf, int id) {
    // The cast gives both branches of the choice one type, of which just the coupon price is read.
    try {
      return (shelf == Shelf::Fish || shelf == Shelf::Fry ? static_cast<const server::Species&>(world.catalog.fish(id))
                                                          : world.catalog.crop(id))
                 .couponPrice > 0;
    } catch (const std::exception&) {
      // An id whose lookup throws counts as not sold for coupons, so its stock still appears in
      // the plain category and is not lost from both.
      return false;
    }
  };
  struct Source {
    const char* category;
    Shelf shelf;
    std::optional<bool> coupon;  // None: either.
  };
  // Crops, fish and seeds are one shelf each in the service but two categories in the game, parted
  // by the coupon price; fry and fertilisers are taken whole. A category without a row gets no
  // counts, so whatever the game holds there would show as a difference.
  static const Source kSources[] = {
      {Consts::WAREHUSE_CROP_PRODUCT, Shelf::Crops, false},
      {Consts::WAREHUSE_COUPON_CROP_PRODUCT, Shelf::Crops, true},
      {Consts::WAREHUSE_FISH_PRODUCT, Shelf::Fish, false},
      {Consts::WAREHUSE_COUPON_FISH_PRODUCT, Shelf::Fish, true},
      {Consts::WAREHUSE_CROP_SEED, Shelf::Seeds, false},
      {Consts::WAREHUSE_COUPON_CROP_SEED, Shelf::Seeds, true},
      {Consts::WAREHUSE_FISH_SEED, Shelf::Fry, std::nullopt},
      {Consts::WAREHUSE_TOOLS, Shelf::Fertilisers, std::nullopt},
  };
  Counts counts;
  for (const Source& source : kSources) {
    if (category != source.category) continue;
    for (const server::Stock& stock : player.stock(source.shelf)) {
      // `source.coupon` asks whether the row cares at all, and `*source.coupon` which kind it
      // wants.
      if (stock.amount == 0 || (source.coupon && isCoupon(source.shelf, stock.id) != *source.coupon)) continue;
      counts[stock.id] += stock.amount;
    }
  }
  return counts;
}

void readWarehouse(std::vector<Figure>& figures, IFarmApplication& app, World& world, const Player& player) {
  if (GuestModeManager::gi().guestMode()) return;
  const Ref<ModuleWarehouseBag> module = app.getModule(Consts::MODULE_WAREHOURSE).as<ModuleWarehouseBag>();
  // Without the module or its controller there is no model to read, and the warehouse is left out.
  if (!module || !module->controller()) return;
  const WarehouseBagModel& model = module->controller()->model();
  for (const auto& [category, items] : model.data()) {
    // What the model itself calls doubtful would give differences that mean nothing.
    if (model.isDoubtful(category)) continue;
    // Tools hold fertilisers and fish food, whose ids overlap.
    Counts game, fishFood;
    for (const Ref<WareHouseItem>& item : items) {
      // Picks the map by the item's type first and then adds to it, so fertiliser 3 and fish food
      // 3 stay apart.
      if (item->amount != 0) (item->type == Consts::ITEM_TYPE_FISHFEED ? fishFood : game)[item->id] += item->amount;
    }
    compareCounts(figures, "warehouse " + category, game, storedCategory(world, player, category));
    // The service keeps fish food on a shelf of its own, which storedCategory() does not read, so
    // it is compared separately and just for this category.
    if (category != Consts::WAREHUSE_TOOLS) continue;
    Counts storedFood;
    for (const server::Stock& stock : player.stock(Shelf::FishFood)) {
      if (stock.amount != 0) storedFood[stock.id] += stock.amount;
    }
    compareCounts(figures, "warehouse fish food", fishFood, storedFood);
  }
}

}  // namespace

bool farmShows() {
  IFarmApplication* app = application();
  // A host player alone is not enough: the startup data and the main scene must be there as well
  // before noteLedger() lets readHost() compare the host's figures.
  return app && app->hostPlayer() && app->startupData() && app->getModule(Consts::MODULE_MAIN_SCENE);
}

// Looks at HTTP transfers, then at sockets, then at the sea's model, and names the first thing
// still open. An empty string means nothing is; otherwise the text becomes the reason in
// ledger.txt for skipping the check.
std::string requestInFlight() {
  if (const std::vector<Ref<HttpTransfer>> running = runningTransfers(); !running.empty()) {
    return running.front()->url();
  }
  for (const Ref<Socket>& socket : openSockets()) {
    if (socket->awaitingReply()) return "a package of the sea's gateway";
  }
  const Ref<SeaModel> sea = SeaController::shownModel();
  return sea && sea->busy() ? "a command of the sea" : "";
}

bool mayPassForSuccess(const std::string& body) {
  const std::optional<Value> answer = parseJson(body);
  if (!answer) return false;
  // Leans towards success: `{"ecode":0}`, `{}` and `[]` may pass, `{"ecode":12}` may not, and
  // neither may text that is not JSON, which returned above.
  return !answer->isMap() || !answer->has("ecode") || (*answer)["ecode"].toNumber() == 0;
}

std::vector<Figure> readLedger(server::Service& service, bool farmShown) {
  std::vector<Figure> figures;
  IFarmApplication* app = application();
  // An empty list is no failure: checkLedger() then writes that there is nothing to compare.
  if (!app || !app->hostPlayer() || GuestModeManager::gi().guestMode()) return figures;
  const Ref<PlayerData> host = app->hostPlayer();
  const std::optional<int64_t> uin = wholeNumber(host->uin);
  if (!uin) return figures;
  // One transaction for all readers, so that the service's figures belong to the same state.
  service.transact([&](World& world) {
    const std::optional<Player> player = Player::byUin(world, *uin);
    if (!player) return;
    // Needs the flag because the host player exists before the farm shows; the other readers find
    // out for themselves whether their part is loaded.
    if (farmShown) readHost(figures, *host, *player);
    readMine(figures, *app, *player);
    readSea(figures, *player);
    readFamily(figures, world, *player);
    readWarehouse(figures, *app, world, *player);
  });
  return figures;
}

}  // namespace tillora::play
