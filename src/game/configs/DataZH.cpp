/*
 * Turns the main data document into lookup tables and answers queries from them. setXml() does all
 * the loading: it needs a valid crop list, builds the crops, then lays prices over them, and hands
 * the hive and sea sections to HiveConfig and SeaConfig. The getters read just the tables, so they
 * keep working after releaseXml() drops the document. An id that is not listed gives an empty
 * result, not an error.
 */
#include "game/configs/DataZH.h"

#include <fmt/core.h>

#include <optional>

#include "game/app/Consts.h"
#include "game/configs/ConfigSection.h"
#include "game/configs/HiveConfig.h"
#include "game/configs/SeaConfig.h"
#include "runtime/core/Json.h"
#include "runtime/core/Run.h"
#include "runtime/device/Settings.h"

namespace tillora {
namespace {

// One instance per run, reached through tables(). Everything but document holds data already
// extracted from it.
struct MainData {
  Xml document;
  std::map<std::string, std::string, std::less<>> assets;
  std::map<int, Ref<CropConfig>> crops;
  std::map<int, Ref<FishConfig>> fish;
  std::map<int, Xml> remoteAssets;
  std::map<int, Value> virtualItems;
  Value popUps = Value::list();
};

MainData& tables() { return perRun<MainData>(); }

// Returns by value, and a miss gives a default-constructed one: a null Ref, an empty string or an
// empty element. Key is separate from the map's key type so that assets, with its transparent
// std::less, can be searched by string_view.
template <class Map, class Key>
typename Map::mapped_type lookUp(const Map& table, const Key& key) {
  const auto found = table.find(key);
  return found == table.end() ? typename Map::mapped_type() : found->second;
}

// A section whose text is a JSON object, if it has the list `member` (or whatever it holds, without a member).
std::optional<Value> jsonSection(const Xml& document, std::string_view section, std::string_view member = {}) {
  auto content = parseJsonLenient(document.child(section).text());
  // Unparsable text and a wrong shape end alike, in one warning and nullopt.
  if (content && (member.empty() ? content->isMap() : (*content)[member].isList())) return content;
  logBadSection(section);
  return std::nullopt;
}

std::optional<Value> listSection(const Xml& document, std::string_view section, std::string_view member) {
  const auto content = jsonSection(document, section, member);
  return content ? std::optional((*content)[member]) : std::nullopt;
}

template <class Config>
std::map<int, Ref<Config>> configsById(const Value& records) {
  std::map<int, Ref<Config>> configs;
  for (const Value& record : records.values()) {
    // Entries that are not objects are skipped, and of two records with the same id the later one
    // stays.
    if (record.isMap()) configs[record["id"].toInt()] = make<Config>(record);
  }
  return configs;
}

// The elements called `name`, or all, of every section called `section`.
std::vector<Xml> entriesOf(const Xml& document, std::string_view section, std::string_view name = {}) {
  std::vector<Xml> entries;
  // A missing section is logged once and yields an empty list, so callers simply loop over
  // nothing.
  if (!expectSection(document, section)) return entries;
  for (const Xml& element : document.children(section)) {
    for (Xml& entry : element.children(name)) entries.push_back(std::move(entry));
  }
  return entries;
}

void readAssets(const Xml& document) {
  // Cleared first, so that assets absent from a newly loaded document do not linger.
  tables().assets.clear();
  for (const Xml& asset : entriesOf(document, "assets", "asset")) {
    tables().assets[asset.attribute("id")] = asset.attribute("src");
  }
}

// Walks the crops, not the elements, so the crop table must be filled first. It looks in a single
// section, whereas applyCropPrices() goes through every one of that name.
void attachGuestParams(const Xml& document) {
  const Xml section = document.child("cropsParames");
  for (auto& [id, crop] : tables().crops) crop->params = section.childWhere("crop", "id", std::to_string(id));
}

void applyCropPrices(const Xml& document) {
  for (const Xml& prices : entriesOf(document, "cropsParames")) {
    // The crop is shared with the table, so the setters below change what later lookups return.
    // Prices for an unlisted crop are ignored.
    const auto crop = DataZH::getCropConfigById(prices.value("id").toInt());
    if (!crop) continue;
    // All five figures are overwritten, even where the entry leaves one out.
    crop->setCouponPrice(prices.value("coupon_price").toInt());
    crop->setGoldPrice(prices.value("price").toInt());
    crop->setShow(prices.value("show").toInt());
    crop->setSalePrice(prices.value("sale").toInt());
    crop->setOutput(prices.value("output").toInt());
  }
}

void readRemoteAssets(const Xml& document) {
  tables().remoteAssets.clear();
  for (const Xml& asset : entriesOf(document, "remoteRes", "remoteAsset")) {
    // The table outlives the document, so it holds copies of the elements.
    tables().remoteAssets[asset.value("id").toInt()] = asset.copy();
  }
}

void readVirtualItems(const Xml& document) {
  // Cleared before the section is checked, so a malformed one leaves the table empty.
  tables().virtualItems.clear();
  const auto lists = listSection(document, "virtual", "virtual");
  if (!lists) return;
  // The records sit one level deeper than in the other sections: the list's first element is
  // itself the list of records.
  if (!(*lists)[0].isList()) return logBadSection("virtual");
  for (const Value& record : (*lists)[0].values()) tables().virtualItems[record["id"].toInt()] = record;
}

std::string movieUrl(std::string_view hostSetting, std::string_view pathPrefix, int id) {
  return fmt::format("https://{}{}{}.qvf", setting(hostSetting), pathPrefix, id);
}

std::string toolSymbol(int type, int id) { return fmt::format("Tool_{}_{}", type, id); }

// Serves crops and fish alike; a null config, from an id that is not listed, gives an empty
// string.
template <class Config>
std::string seedUrl(const Ref<Config>& config) {
  return config ? config->getSeedURL() : "";
}

}  // namespace

const Xml& DataZH::xml() { return tables().document; }

bool DataZH::setXml(Xml document, bool guestMode) {
  // Checked before anything is stored, so a document without a crop list returns false and leaves
  // the earlier tables untouched.
  const auto crops = listSection(document, "crops", "crops");
  if (!crops) return false;

  // Copied rather than moved, because the readers below still use the parameter.
  tables().document = document;
  readAssets(document);
  tables().crops = configsById<CropConfig>(*crops);
  // Both of these steps work on the crops just built, so they cannot come earlier. Prices are
  // applied for guests and players alike.
  if (guestMode) attachGuestParams(document);
  applyCropPrices(document);
  // A malformed section here keeps the fish of an earlier load, and the pop-ups below behave the
  // same way, unlike the tables that are cleared first.
  if (auto fish = listSection(document, "waterPool", "fish_info")) tables().fish = configsById<FishConfig>(*fish);
  readRemoteAssets(document);
  if (auto popUps = listSection(document, "pop", "pop")) tables().popUps = *popUps;
  if (auto hiveLevels = listSection(document, "hive", "hive")) HiveConfig::parse(*hiveLevels);
  if (auto sea = jsonSection(document, "seaPool")) SeaConfig::init(*sea);
  readVirtualItems(document);
  return true;
}

// Only xml() is affected; the tables stay filled.
void DataZH::releaseXml() { tables().document = {}; }

const std::map<int, Ref<CropConfig>>& DataZH::getCropConfig() { return tables().crops; }

Ref<CropConfig> DataZH::getCropConfigById(int cid) { return lookUp(tables().crops, cid); }

const std::map<int, Ref<FishConfig>>& DataZH::getFishConfig() { return tables().fish; }

Ref<FishConfig> DataZH::getFishConfigById(int typeID) { return lookUp(tables().fish, typeID); }

const std::map<std::string, std::string, std::less<>>& DataZH::getAssetDic() { return tables().assets; }

std::string DataZH::getAssetUrlById(std::string_view id) { return lookUp(tables().assets, id); }

Xml DataZH::getOtherAsset(int id) { return lookUp(tables().remoteAssets, id); }

Value DataZH::getVirtualCfgById(int vid) { return lookUp(tables().virtualItems, vid); }

Value DataZH::getPopConfig() { return tables().popUps; }

// The result is either a web address or the bare name of a symbol, such as Tool_10_1, so callers
// have to handle both. An unknown type gives an empty string.
std::string DataZH::getItemURL(int id, int type) {
  switch (type) {
    case Consts::ITEM_TYPE_SEED: return seedUrl(getCropConfigById(id));
    case Consts::ITEM_TYPE_FISH: return seedUrl(getFishConfigById(id));
    case Consts::ITEM_TYPE_TOOL:
    case Consts::ITEM_TYPE_MONEY:
    case Consts::ITEM_TYPE_FISHFEED:
    case Consts::ITEM_TYPE_EXP_ALTER:
    case Consts::ITEM_TYPE_COUPON:
    case Consts::ITEM_TYPE_CASH:
    case Consts::ITEM_TYPE_ZHENZHU: return toolSymbol(type, id);
    // Weapons and dog food have one picture each, whatever the id.
    case Consts::ITEM_TYPE_WEAPON: return "Tool_10_1";
    case Consts::ITEM_TYPE_DOGFOOD: return "Tool_909090_1";
    case Consts::ITEM_TYPE_CARD: return movieUrl("hosts.card_art", "/glenmire/module/ui/allcards/Card_", id);
    case Consts::ITEM_TYPE_ROMOTE: return getOtherAsset(id).attribute("asset_url_res");
    case Consts::ITEM_TYPE_GEM: return movieUrl("hosts.asset", "/glenmire/module/sea/gems/gem_", id);
    case Consts::ITEM_TYPE_SEAFISH: return movieUrl("hosts.asset", "/glenmire/module/sea/fishes/seaFish_", id);
    // Goes through two tables: the item's record names an asset, whose address is then looked up.
    // A miss in the asset table gives an empty string.
    case Consts::ITEM_TYPE_VIRTUAL: return getAssetUrlById(getVirtualCfgById(id)["asset_id"].toText());
    case Consts::ITEM_TYPE_SEA_ITEM:
      // These two ids are drawn as tools; any other id, say 5, becomes Gem_5_1.
      if (id == Consts::ITEM_TYPE_SEA_HP_ID || id == Consts::ITEM_TYPE_SEA_SHELL_ID) return toolSymbol(type, id);
      return fmt::format("Gem_{}_1", id);
    case Consts::ITEM_TYPE_MINE_ITEM: return fmt::format("Mine_{}_{}", type, id);
    default: return {};
  }
}

}  // namespace tillora
