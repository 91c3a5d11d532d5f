#include "game/services/server/RequestRefs.h"

#include <map>

#include "game/app/Consts.h"
#include "game/control/http/BaseServerServices.h"
#include "game/control/http/JsonParser.h"
#include "game/debug/Debugger.h"
#include "game/model/StartupData.h"
#include "game/model/shop/ShopParsers.h"
#include "game/model/warehouse/WareHouseParsers.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"
#include "runtime/net/Http.h"

namespace tillora {
namespace {

struct Origin {
  const char* scheme;
  const char* hostSetting;
};

constexpr Origin kMain{"https://", "hosts.main"};
constexpr Origin kSecond{"https://", "hosts.second"};
constexpr Origin kFeed{"https://", "hosts.feed"};
constexpr Origin kLaunch{"https://", "hosts.launch"};
constexpr Origin kGiftPlain{"http://", "hosts.gift"};
constexpr Origin kFeedPlain{"http://", "hosts.feed"};
constexpr Origin kLaunchPlain{"http://", "hosts.launch"};

constexpr std::pair<const char*, const char*> kTestHosts[] = {
    {"hosts.main", "hosts.test_cgi"}, {"hosts.second", "hosts.test_cgi"}, {"hosts.launch", "hosts.test_launch"}};

template <class Parser>
Ref<IParser> create() {
  return make<Parser>();
}

std::string onTestHost(const std::string& url) {
  const std::string host = Url::parse(url).host;
  for (const auto& [live, test] : kTestHosts) {
    if (host == setting(live)) return replaceFirst(url, "//" + host, "//" + setting(test));
  }
  return url;
}

}  // namespace

struct RequestRefs::Table {
  struct FixedEntry {
    int id;
    Origin origin;
    const char* path;
    Ref<IParser> (*parser)() = &create<JsonParser>;
  };
  static const FixedEntry kFixedEntries[];

  Table();

  // Every registered id has both.
  std::map<int, std::string> requestMap_;
  std::map<int, ParserFactory> parserMap_;
  std::map<std::string, int> dynamicIds;
  int nextDynamicId = CMD_DYNAMIC_REQUESTS_START;
};

const RequestRefs::Table::FixedEntry RequestRefs::Table::kFixedEntries[] = {
    // Start-up, account, friends and invitations.
    {APP_REPORT, kMain, "/cgi-bin/cgi_app_report"},
    {REISTER, kSecond, "/cgi-bin/cgi_farm_register"},
    {ENTER, kMain, "/cgi-bin/cgi_farm_index?mod=user&act=run", &create<StartupData>},
    {CMD_LOG_OFF, kSecond, "/cgi-bin/cgi_ios_logoff"},
    {CMD_FARM_LOG_OFF, kSecond, "/cgi-bin/cgi_farm_logoff"},
    {DAILY_GIFT_SEND, kGiftPlain, "/cgi-bin/cgi_accept_gift_mini"},
    {GET_FRIENDS_DATA, kMain, "/cgi-bin/cgi_farm_getFriendList?mod=friend&app=1"},
    {GET_FRIENDS_STATUS, kMain, "/cgi-bin/cgi_farm_getstatus_filter"},
    {INVITE_FRIEND, kMain, "/cgi-bin/cgi_app_invite_send"},
    {CHECK_INVITE_INFO, kMain, "/cgi-bin/cgi_app_invite_info"},
    {GET_INVITE_AWARD, kMain, "/cgi-bin/cgi_app_invite_get_gift"},
    {CMD_QT, kMain, "/cgi-bin/cgi_farm_poup_flag"},
    // Shop, warehouse and bag.
    {GET_SHOP_SEED, kSecond, "/cgi-bin/cgi_farm_getseedinfo?mod=usertool&act=getSeedInfo", &create<ShopCropParser>},
    {GET_SHOP_ITEMS, kMain, "/cgi-bin/cgi_farm_gettools?mod=usertool&act=getTools"},
    {GET_SHOP_DIY, kMain, "/cgi-bin/cgi_farm_shop?mod=item&act=shop"},
    {GET_WAREHOUSE_SEEDS, kSecond, "/cgi-bin/cgi_farm_seed_list", &create<WareHouseCropSeedsParser>},
    {GET_BAG_DATA, kSecond, "/cgi-bin/cgi_farm_getuserseed?mod=repertory&act=getUserSeed", &create<BagDataParser>},
    {GET_WAREHOUSE_CROPS, kMain, "/cgi-bin/cgi_farm_getusercrop?f=1", &create<WareHouseCropProductsParser>},
    {GET_WAREHOUSE_FISHS, kSecond, "/cgi-bin/cgi_fish_user_rep", &create<WareHouseFishProductsParser>},
    {GET_SHOP_FISH, kSecond, "/cgi-bin/cgi_fish_list", &create<ShopFishParser>},
    {UNLOCK_SHOP_FISH, kSecond, "/cgi-bin/cgi_fish_unlock"},
    {SELL_WAREHOUSE_FISH, kSecond, "/cgi-bin/cgi_fish_sale"},
    {SELL_ALL_PLANTS, kMain, "/cgi-bin/cgi_farm_saleall?mod=repertory&act=saleAll"},
    {SELL_PLANT, kMain, "/cgi-bin/cgi_farm_sale?mod=repertory&act=sale"},
    {SELL_SEED, kSecond, "/cgi-bin/cgi_farm_seed_sell"},
    {SET_FISH_LOCK, kSecond, "/cgi-bin/cgi_fish_rep_lock"},
    {SET_CROP_LOCK, kSecond, "/cgi-bin/cgi_farm_set_lock"},
    {BUY_SEEDS, kSecond, "/cgi-bin/cgi_farm_buyseed?mod=repertory&act=buySeed"},
    {SELL_ALL_SEEDS, kSecond, "/cgi-bin/cgi_farm_seed_sell"},
    {BUY_FISHS, kSecond, "/cgi-bin/cgi_fish_buy"},
    {BUY_TOOLS, kSecond, "/cgi-bin/cgi_farm_buy_tools"},
    {CMD_ACCEPT_EVERYDAY_GIFT, kSecond, "/cgi-bin/cgi_farm_getpackage"},
    {FEEDS_COST, kSecond, "/cgi-bin/cgi_farm_exchange"},
    {CMD_GET_VTOOLS, kMain, "/cgi-bin/cgi_farm_get_virtualtools"},
    // Platform feeds, notices, launch variables and gifts.
    {FEEDS_NEWS, kFeedPlain, "/cgi-bin/feeds/quelt_feeds_select"},
    {FEEDS_SYSTEM, kFeedPlain, "/cgi-bin/msg/sysmsg_select"},
    {CHECK_SYSTEM_MSG, kFeed, "/cgi-bin/cgi_farm_get_common_notice?mod=user&act=getNotice&serviceId=1"},
    {LOAD_EMBERVARS, kLaunch, "/cgi-bin/index/corbel_run_ios.cgi"},
    {GIFT_SEND, kLaunchPlain, "/cgi-bin/gift/gift_send"},
    {GIFT_INFO, kLaunchPlain, "/cgi-bin/gift/gift_info"},
    // Star diamonds.
    {CMD_GET_LumoCASH_BALANCE, kMain, "/cgi-bin/cgi_farm_dorvu_query"},
    {CMD_PAY_LumoCASH_SUCCEED, kMain, "/cgi-bin/cgi_ios_pay_report"},
    // Farmland.
    {CMD_OPERATE_WATER, kMain, "/cgi-bin/cgi_farm_opt?mod=farmlandstatus&act=water"},
    {CMD_OPERATE_CLEARWEED, kMain, "/cgi-bin/cgi_farm_opt?mod=farmlandstatus&act=clearWeed"},
    {CMD_OPERATE_ADDWEED, kMain, "/cgi-bin/cgi_farm_opt?mod=farmlandstatus&act=scatterSeed"},
    {CMD_OPERATE_ADDBUG, kMain, "/cgi-bin/cgi_farm_opt?mod=farmlandstatus&act=pest"},
    {CMD_OPERATE_CLEARBUG, kMain, "/cgi-bin/cgi_farm_opt?mod=farmlandstatus&act=spraying"},
    {CMD_OPERATE_HARVEST, kMain, "/cgi-bin/cgi_farm_plant?mod=farmlandstatus&act=harvest"},
    {CMD_OPERATE_SCARIFY, kMain, "/cgi-bin/cgi_farm_plant?mod=farmlandstatus&act=scarify"},
    {CMD_OPERATE_PLANT, kMain, "/cgi-bin/cgi_farm_plant?mod=farmlandstatus&act=planting"},
    {CMD_OPERATE_FERTILIZE, kMain, "/cgi-bin/cgi_farm_plant?mod=farmlandstatus&act=fertilize"},
    {CMD_OPERATE_CHECKSTATUS, kMain, "/cgi-bin/cgi_farm_checkStatus?mod=user&act=checkStatus"},
    {CMD_OPERATE_STEAL, kMain, "/cgi-bin/cgi_farm_steal_v2?mod=farmlandstatus&act=scrounge"},
    {CMD_GET_OUTPUT, kMain, "/cgi-bin/cgi_farm_plant?mod=farmlandstatus&act=getOutput"},
    {CMD_RECLAIM_CONDITION, kSecond, "/cgi-bin/cgi_farm_reclaimpay?mod=user&act=reclaimPay"},
    {CMD_RECLAIM_PAY, kSecond, "/cgi-bin/cgi_farm_reclaim?mod=user&act=reclaim"},
    {CMD_OPERATE_MATRUE, kMain, "/cgi-bin/cgi_farm_ios_mature?"},
    {CMD_UPGRADE_RED, kSecond, "/cgi-bin/cgi_farm_upgrade"},
    {CMD_UPGRADE_BLACK, kSecond, "/cgi-bin/cgi_farm_upgrade_black"},
    {CMD_UPGRADE_GOLD, kSecond, "/cgi-bin/cgi_farm_upgrade_gold_land"},
    {CMD_UPGRADE_ZJ, kSecond, "/cgi-bin/cgi_farm_upgrade_zi"},
    {CMD_UPGRADE_BLUE, kSecond, "/cgi-bin/cgi_farm_upgrade_lan"},
    {CMD_UPGRADE_NEWBLACK, kSecond, "/cgi-bin/cgi_farm_upgrade_newblack"},
    // Pond and dog.
    {CMD_GET_FISHES, kMain, "/cgi-bin/cgi_fish_index"},
    {CMD_GROW_FISH, kMain, "/cgi-bin/cgi_fish_plant"},
    {CMD_HARVEST_FISH, kMain, "/cgi-bin/cgi_fish_harvest"},
    {CMD_STEAL_FISH, kMain, "/cgi-bin/cgi_fish_steal"},
    {CMD_FISH_OUTPUT, kMain, "/cgi-bin/cgi_fish_output"},
    {CMD_WATER_OPEN, kSecond, "/cgi-bin/cgi_fish_register"},
    {CMD_FEED_FISH, kMain, "/cgi-bin/cgi_fish_fertilize"},
    {CMD_GET_DOG_FOOD_STATUS, kSecond, "/cgi-bin/cgi_farm_feedmoney"},
    // Lottery wheel.
    {CMD_SUPERSKYWHEEL_INFO, kMain, "/cgi-bin/cgi_farm_ios_zhuanpan_index"},
    {CMD_SUPERSKYWHEEL_TURN, kMain, "/cgi-bin/cgi_farm_ios_zhuanpan_gift"},
    {CMD_GETTOKENURL, kMain, "/cgi-bin/cgi_farm_shop_pay"},
    {CMD_BUY_SKYWHEEL_TIME, kMain, "/cgi-bin/cgi_farm_zhuanpan_pay"},
    {CMD_GET_SMALL_SKYWHEEL_HANDBOOK, kSecond, "/cgi-bin/cgi_farm_getallinfo"},
    {CMD_GET_BIG_SKYWHEEL_HANDBOOK, kSecond, "/cgi-bin/cgi_fish_getall"},
    // Push and bee hive.
    {CMD_REPORT_HX_TOKEN, kMain, "/cgi-bin/cgi_farm_korrin_report"},
    {CMD_HIVE_INDEX, kMain, "/cgi-bin/cgi_farm_hive_index"},
    {CMD_HIVE_HARVEST, kMain, "/cgi-bin/cgi_farm_hive_harvest"},
    {CMD_HIVE_WORK, kMain, "/cgi-bin/cgi_farm_hive_work"},
    {CMD_HIVE_UPGRADE, kMain, "/cgi-bin/cgi_farm_hive_upgrade"},
    {CMD_HIVE_RESTEND, kMain, "/cgi-bin/cgi_farm_hive_restend"},
    {CMD_HIVE_SELL, kMain, "/cgi-bin/cgi_farm_hive_sale"},
    {CMD_HIVE_SET, kMain, "/cgi-bin/cgi_farm_hive_helper"},
    {CMD_HIVE_BUY, kMain, "/cgi-bin/cgi_ios_hive_pay"},
    // Mine.
    {CMD_MINE_ACT, kMain, "/cgi-bin/cgi_ios_mine"},
    {CMD_MINE_HOME, kMain, "/cgi-bin/cgi_ios_mine?act=index"},
    {CMD_MINE_REPAIR, kMain, "/cgi-bin/cgi_ios_mine?act=reg"},
    {CMD_MINE_LV_UP, kMain, "/cgi-bin/cgi_ios_mine?act=lvup"},
    {CMD_MINE_BUY_ITEM, kMain, "/cgi-bin/cgi_ios_mine?act=buytool"},
    {CMD_MINE_BUY_HEART, kMain, "/cgi-bin/cgi_ios_mine?act=buylove"},
    {CMD_MINE_WORK, kMain, "/cgi-bin/cgi_ios_mine?act=work"},
    {CMD_MINE_HARVEST, kMain, "/cgi-bin/cgi_ios_mine?act=harvest"},
    {CMD_MINE_UNLOCK_POS, kMain, "/cgi-bin/cgi_ios_mine?act=pitup"},
    {CMD_MINE_SALE, kMain, "/cgi-bin/cgi_ios_mine?act=sale"},
    {CMD_MINE_UPGRADE_MINER_MAX_NUM, kMain, "/cgi-bin/cgi_ios_mine?act=unlock"},
    {CMD_MINE_HIRE, kMain, "/cgi-bin/cgi_ios_mine?act=hire"},
    {CMD_MINE_UPGRADE_WAREHOUSE, kMain, "/cgi-bin/cgi_ios_mine?act=repup"},
    {CMD_MINE_UPGRADE_WOODENBOX, kMain, "/cgi-bin/cgi_ios_mine?act=bagup"},
    {CMD_MINE_FRIEND_LIST, kMain, "/cgi-bin/cgi_ios_mine?act=flist"},
    {CMD_MINE_COLLECT, kMain, "/cgi-bin/cgi_ios_mine?act=collect"},
    {CMD_MINE_BUY_HAMMER, kMain, "/cgi-bin/cgi_ios_mine?act=buychui"},
    {CMD_MINE_STUDY, kMain, "/cgi-bin/cgi_ios_mine?act=study"},
    {CMD_MINE_BREAK_EGG, kMain, "/cgi-bin/cgi_ios_mine?act=rgift"},
    {CMD_MINE_FIRE, kMain, "/cgi-bin/cgi_ios_mine?act=fire"},
    {CMD_MINE_RANK, kMain, "/cgi-bin/cgi_ios_mine?act=rank"},
    {CMD_MINE_GET_HAND_BOOK, kMain, "/cgi-bin/cgi_ios_mine?act=book"},
    {CMD_MINE_HAND_BOOK_COMPLETE, kMain, "/cgi-bin/cgi_ios_mine?act=bget"},
    {CMD_MINE_PK, kMain, "/cgi-bin/cgi_ios_mine?act=pk"},
    {CMD_BUY_PK_ITEM, kMain, "/cgi-bin/cgi_ios_mine?act=buytool"},
    {CMD_BUY_PK, kMain, "/cgi-bin/cgi_ios_mine?act=buypk"},
    {CMD_REFRESH_MINER, kMain, "/cgi-bin/cgi_ios_mine?act=ref"},
    {CMD_Friend_Limit, kMain, "/cgi-bin/cgi_ios_mine"},
    // Co-operative teams.
    {CMD_COOPERATION, kMain, "/cgi-bin/cgi_mine_cooperation"},
    {CMD_COOPERATION_INDEX, kMain, "/cgi-bin/cgi_mine_cooperation?act=index"},
    {CMD_SOCIETY_OVERVIEEW, kMain, "/cgi-bin/cgi_mine_cooperation?act=selfTeam"},
    {CMD_MODIFY_NAME, kMain, "/cgi-bin/cgi_mine_cooperation?act=modify"},
    {CMD_MODIFY_ANNOUNCE, kMain, "/cgi-bin/cgi_mine_cooperation?act=ModifyAnnounce"},
    {CMD_MODIFY_Lumo, kMain, "/cgi-bin/cgi_mine_cooperation?act=ModifyLumo"},
    {CMD_SOCIETY_UPGRADE, kMain, "/cgi-bin/cgi_mine_cooperation?act=upLv"},
    {CMD_SOCIETY_DISBAND, kMain, "/cgi-bin/cgi_mine_cooperation?act=dissolve"},
    {CMD_SOCIETY_RANKLIST, kMain, "/cgi-bin/cgi_mine_cooperation?act=rank"},
    {CMD_SOCIETY_APPLICATION, kMain, "/cgi-bin/cgi_mine_cooperation?act=approve"},
    {CMD_SOCIETY_APPLICATION_LIST, kMain, "/cgi-bin/cgi_mine_cooperation?act=applyList"},
    {CMD_SOCIETY_SHOP, kMain, "/cgi-bin/cgi_mine_cooperation?act=shop"},
    {CMD_SOCIETY_SHOP_REFRESH, kMain, "/cgi-bin/cgi_mine_cooperation?act=refresh"},
    {CMD_SHOP_EXCHANGE, kMain, "/cgi-bin/cgi_mine_cooperation?act=buy"},
    {CMD_EQUIPMENT, kMain, "/cgi-bin/cgi_mine_cooperation?act=equip_index"},
    {CMD_EQUIPMENT_UPGRADE, kMain, "/cgi-bin/cgi_mine_cooperation?act=equipUpLv"},
    {CMD_EQUIPMENT_INTENSIFY, kMain, "/cgi-bin/cgi_mine_cooperation?act=equipIntensify"},
    {CMD_MANAGER, kMain, "/cgi-bin/cgi_mine_cooperation?act=manager"},
    {CMD_SOCIETY_WARWHOUSE, kMain, "/cgi-bin/cgi_mine_cooperation?act=warehouse"},
    {CMD_SOCIETY_TEAM_SALE, kMain, "/cgi-bin/cgi_mine_cooperation?act=teamSale"},
    {CMD_SOCIETY_SALE_SALE, kMain, "/cgi-bin/cgi_mine_cooperation?act=selfSale"},
    {CMD_SET_MASTER, kMain, "/cgi-bin/cgi_mine_cooperation?act=modifyLeader"},
    // Remote mines, equipment and arena.
    {CMD_DISTANE_MINE_INDEX, kMain, "/cgi-bin/cgi_distant_mine?act=index"},
    {CMD_COMPOUND, kMain, "/cgi-bin/cgi_distant_mine?act=compound"},
    {CMD_DISTANE_MINE_SEARCH, kMain, "/cgi-bin/cgi_distant_mine?act=search"},
    {CMD_DISTANE_MINE_VIEW, kMain, "/cgi-bin/cgi_distant_mine?act=visit"},
    {CMD_DISTANE_SET_OUT, kMain, "/cgi-bin/cgi_distant_mine?act=dispatch"},
    {CMD_DISTANE_PROGRESS, kMain, "/cgi-bin/cgi_distant_mine?act=progress"},
    {CMD_DISTANE_QUERY, kMain, "/cgi-bin/cgi_distant_mine?act=queryHole"},
    {CMD_DISTANE_QUERYREWARD, kMain, "/cgi-bin/cgi_distant_mine?act=queryReward"},
    {CMD_DISTANE_REWARD, kMain, "/cgi-bin/cgi_distant_mine?act=reward"},
    {CMD_DISTANE_SKILL, kMain, "/cgi-bin/cgi_distant_mine?act=skill"},
    {CMD_ADD_BLOOD, kMain, "/cgi-bin/cgi_distant_mine?act=blood"},
    {CMD_CANCEL_DISPATCH, kMain, "/cgi-bin/cgi_distant_mine?act=cancelDispatch"},
    {CMD_MINE_NEW_SALE, kMain, "/cgi-bin/cgi_distant_mine?act=sale"},
    {CMD_DISTANE_COMMONCGI, kMain, "/cgi-bin/cgi_distant_mine?"},
    {CMD_EQUIP_MINE, kMain, "/cgi-bin/cgi_equip_mine?"},
    {CMD_DREAMY_ARENA, kMain, "/cgi-bin/cgi_dreamy_arena?"},
    // Identity check, play time, login check and names.
    {CMD_REALNAME_REGISTER, kSecond, "/cgi-bin/cgi_ios_shiming"},
    {CMD_FCM_REPORT, kMain, "/cgi-bin/cgi_ios_zk"},
    {CMD_UIN, kMain, "/cgi-bin/cgi_ios_checklogin?platform=13"},
    {CMD_MULTIPKG, kMain, "/cgi-bin/cgi_multipkg"},
    {UNPDATE_NAME, kMain, "/cgi-bin/query?act=2010029"},
    {FRIENDS_NAME, kMain, "/cgi-bin/cgi_mine_friendinfo?act=index"},
};

RequestRefs::Table::Table() {
  for (const auto& [id, origin, path, parser] : kFixedEntries) {
    requestMap_[id] = origin.scheme + setting(origin.hostSetting) + path;
    parserMap_[id] = parser;
  }
}

void RequestRefs::registerRequest(int requestId, std::string cgi, ParserFactory parser) {
  if (!parser) parser = &create<JsonParser>;
  Table& table = perRun<Table>();
  table.requestMap_[requestId] = std::move(cgi);
  table.parserMap_[requestId] = std::move(parser);
}

int RequestRefs::dynamicRequestId(const std::string& cgi) {
  Table& table = perRun<Table>();
  if (const auto known = table.dynamicIds.find(cgi); known != table.dynamicIds.end()) return known->second;
  while (table.requestMap_.contains(table.nextDynamicId)) ++table.nextDynamicId;
  registerRequest(table.nextDynamicId, cgi);
  return table.dynamicIds[cgi] = table.nextDynamicId++;
}

std::optional<std::string> RequestRefs::getRequest(int requestId) {
  const auto& urls = perRun<Table>().requestMap_;
  const auto found = urls.find(requestId);
  if (found == urls.end()) return std::nullopt;
  return Consts::DEBUG_SERVER ? onTestHost(found->second) : found->second;
}

Ref<IParser> RequestRefs::getParser(int requestId) {
  const auto& parsers = perRun<Table>().parserMap_;
  const auto found = parsers.find(requestId);
  if (found == parsers.end()) return nullptr;
  try {
    return found->second();
  } catch (const std::exception& error) {
    Debugger::log("no parser for request", requestId, error.what(), LogType::ERROR);
    return nullptr;
  }
}

std::string RequestRefs::appendGetParams(std::string_view url, const Value& getParams) {
  return BaseServerServices::appendGetParams(url, getParams);
}

}  // namespace tillora
