// The table of game requests: every request id with the URL that serves it and the parser that reads its answer.
// Activities and scripts add URLs of their own while the game runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

class IParser;

class RequestRefs {
 public:
  using ParserFactory = std::function<Ref<IParser>()>;

  // Replaces what the id had. Without a factory, answers are read by JsonParser.
  static void registerRequest(int requestId, std::string cgi, ParserFactory parser = {});
  // The id of a URL named by an activity or script. A new URL is registered under the next id that is free.
  static int dynamicRequestId(const std::string& cgi);
  // In test-server mode, with the host's test counterpart where it has one.
  static std::optional<std::string> getRequest(int requestId);
  // A new parser each time; empty for an unknown id.
  static Ref<IParser> getParser(int requestId);
  static std::string appendGetParams(std::string_view url, const Value& getParams);

  static constexpr int CMD_DYNAMIC_REQUESTS_START = 65536;

  // Start-up, account, friends and invitations.
  static constexpr int APP_REPORT = 2;
  static constexpr int REISTER = 3;
  static constexpr int ENTER = 160663;
  static constexpr int CMD_LOG_OFF = 700010;
  static constexpr int CMD_FARM_LOG_OFF = 700011;
  static constexpr int DAILY_GIFT_SEND = 7;
  static constexpr int GET_FRIENDS_DATA = 160661;
  static constexpr int GET_FRIENDS_STATUS = 160662;
  static constexpr int INVITE_FRIEND = 700005;
  static constexpr int CHECK_INVITE_INFO = 700006;
  static constexpr int GET_INVITE_AWARD = 700007;
  static constexpr int CMD_QT = 700009;

  // Shop, warehouse and bag.
  static constexpr int GET_SHOP_SEED = 160665;
  static constexpr int GET_SHOP_ITEMS = 34;
  static constexpr int GET_SHOP_DIY = 35;
  static constexpr int GET_WAREHOUSE_SEEDS = 160670;
  static constexpr int GET_BAG_DATA = 32;
  static constexpr int GET_WAREHOUSE_CROPS = 36;
  static constexpr int GET_WAREHOUSE_FISHS = 37;
  static constexpr int GET_SHOP_FISH = 61;
  static constexpr int UNLOCK_SHOP_FISH = 63;
  static constexpr int SELL_WAREHOUSE_FISH = 64;
  static constexpr int SELL_ALL_PLANTS = 160667;
  static constexpr int SELL_PLANT = 160668;
  static constexpr int SELL_SEED = 82;
  static constexpr int SET_FISH_LOCK = 120;
  static constexpr int SET_CROP_LOCK = 122;
  static constexpr int BUY_SEEDS = 160669;
  static constexpr int SELL_ALL_SEEDS = 103;
  static constexpr int BUY_FISHS = 107;
  static constexpr int BUY_TOOLS = 160671;
  static constexpr int CMD_ACCEPT_EVERYDAY_GIFT = 90;
  static constexpr int FEEDS_COST = 700002;
  static constexpr int CMD_GET_VTOOLS = 9201;

  // Platform feeds, notices, launch variables and gifts.
  static constexpr int FEEDS_NEWS = 700001;
  static constexpr int FEEDS_SYSTEM = 700003;
  static constexpr int CHECK_SYSTEM_MSG = 700004;
  static constexpr int LOAD_EMBERVARS = 1;
  static constexpr int GIFT_SEND = 5;
  static constexpr int GIFT_INFO = 6;

  // Star diamonds.
  static constexpr int CMD_GET_LumoCASH_BALANCE = 9101;
  static constexpr int CMD_PAY_LumoCASH_SUCCEED = 9102;

  // Farmland.
  static constexpr int CMD_OPERATE_WATER = 160658;
  static constexpr int CMD_OPERATE_CLEARWEED = 160656;
  static constexpr int CMD_OPERATE_ADDWEED = 12;
  static constexpr int CMD_OPERATE_ADDBUG = 13;
  static constexpr int CMD_OPERATE_CLEARBUG = 160657;
  static constexpr int CMD_OPERATE_HARVEST = 160655;
  static constexpr int CMD_OPERATE_SCARIFY = 160659;
  static constexpr int CMD_OPERATE_PLANT = 160660;
  static constexpr int CMD_OPERATE_FERTILIZE = 160025;
  static constexpr int CMD_OPERATE_CHECKSTATUS = 20;
  static constexpr int CMD_OPERATE_STEAL = 160653;
  static constexpr int CMD_GET_OUTPUT = 31;
  static constexpr int CMD_RECLAIM_CONDITION = 83;
  static constexpr int CMD_RECLAIM_PAY = 84;
  static constexpr int CMD_OPERATE_MATRUE = 160026;
  static constexpr int CMD_UPGRADE_RED = 85;
  static constexpr int CMD_UPGRADE_BLACK = 203;
  static constexpr int CMD_UPGRADE_GOLD = 707;
  static constexpr int CMD_UPGRADE_ZJ = 708;
  static constexpr int CMD_UPGRADE_BLUE = 709;
  static constexpr int CMD_UPGRADE_NEWBLACK = 710;

  // Pond and dog.
  static constexpr int CMD_GET_FISHES = 300;
  static constexpr int CMD_GROW_FISH = 301;
  static constexpr int CMD_HARVEST_FISH = 302;
  static constexpr int CMD_STEAL_FISH = 303;
  static constexpr int CMD_FISH_OUTPUT = 304;
  static constexpr int CMD_WATER_OPEN = 305;
  static constexpr int CMD_FEED_FISH = 306;
  static constexpr int CMD_GET_DOG_FOOD_STATUS = 39;

  // Lottery wheel.
  static constexpr int CMD_SUPERSKYWHEEL_INFO = 9001;
  static constexpr int CMD_SUPERSKYWHEEL_TURN = 9002;
  static constexpr int CMD_GETTOKENURL = 9003;
  static constexpr int CMD_BUY_SKYWHEEL_TIME = 9004;
  static constexpr int CMD_GET_SMALL_SKYWHEEL_HANDBOOK = 9005;
  static constexpr int CMD_GET_BIG_SKYWHEEL_HANDBOOK = 9006;

  // Push and bee hive.
  static constexpr int CMD_REPORT_HX_TOKEN = 70001;
  static constexpr int CMD_HIVE_INDEX = 70002;
  static constexpr int CMD_HIVE_HARVEST = 70003;
  static constexpr int CMD_HIVE_WORK = 70004;
  static constexpr int CMD_HIVE_UPGRADE = 70005;
  static constexpr int CMD_HIVE_RESTEND = 70006;
  static constexpr int CMD_HIVE_SELL = 70007;
  static constexpr int CMD_HIVE_SET = 70008;
  static constexpr int CMD_HIVE_BUY = 70009;

  // Mine.
  static constexpr int CMD_MINE_ACT = 81100;
  static constexpr int CMD_MINE_HOME = 80001;
  static constexpr int CMD_MINE_REPAIR = 80002;
  static constexpr int CMD_MINE_LV_UP = 80003;
  static constexpr int CMD_MINE_BUY_ITEM = 80004;
  static constexpr int CMD_MINE_BUY_HEART = 80005;
  static constexpr int CMD_MINE_WORK = 80006;
  static constexpr int CMD_MINE_HARVEST = 80007;
  static constexpr int CMD_MINE_UNLOCK_POS = 80008;
  static constexpr int CMD_MINE_SALE = 80009;
  static constexpr int CMD_MINE_UPGRADE_MINER_MAX_NUM = 80010;
  static constexpr int CMD_MINE_HIRE = 80011;
  static constexpr int CMD_MINE_UPGRADE_WAREHOUSE = 80012;
  static constexpr int CMD_MINE_UPGRADE_WOODENBOX = 80013;
  static constexpr int CMD_MINE_FRIEND_LIST = 80014;
  static constexpr int CMD_MINE_COLLECT = 80015;
  static constexpr int CMD_MINE_BUY_HAMMER = 80016;
  static constexpr int CMD_MINE_STUDY = 80017;
  static constexpr int CMD_MINE_BREAK_EGG = 80018;
  static constexpr int CMD_MINE_FIRE = 80019;
  static constexpr int CMD_MINE_RANK = 80020;
  static constexpr int CMD_MINE_GET_HAND_BOOK = 80021;
  static constexpr int CMD_MINE_HAND_BOOK_COMPLETE = 80022;
  static constexpr int CMD_MINE_PK = 80023;
  static constexpr int CMD_BUY_PK_ITEM = 80024;
  static constexpr int CMD_BUY_PK = 80025;
  static constexpr int CMD_REFRESH_MINER = 80026;
  static constexpr int CMD_Friend_Limit = 81101;

  // Co-operative teams.
  static constexpr int CMD_COOPERATION = 80028;
  static constexpr int CMD_COOPERATION_INDEX = 80027;
  static constexpr int CMD_SOCIETY_OVERVIEEW = 90027;
  static constexpr int CMD_MODIFY_NAME = 90028;
  static constexpr int CMD_MODIFY_ANNOUNCE = 90029;
  static constexpr int CMD_MODIFY_Lumo = 90030;
  static constexpr int CMD_SOCIETY_UPGRADE = 90031;
  static constexpr int CMD_SOCIETY_DISBAND = 90032;
  static constexpr int CMD_SOCIETY_RANKLIST = 90033;
  static constexpr int CMD_SOCIETY_APPLICATION = 90034;
  static constexpr int CMD_SOCIETY_APPLICATION_LIST = 90039;
  static constexpr int CMD_SOCIETY_SHOP = 90035;
  static constexpr int CMD_SOCIETY_SHOP_REFRESH = 90042;
  static constexpr int CMD_SHOP_EXCHANGE = 90036;
  static constexpr int CMD_EQUIPMENT = 90037;
  static constexpr int CMD_EQUIPMENT_UPGRADE = 90038;
  static constexpr int CMD_EQUIPMENT_INTENSIFY = 90045;
  static constexpr int CMD_MANAGER = 900440;
  static constexpr int CMD_SOCIETY_WARWHOUSE = 90041;
  static constexpr int CMD_SOCIETY_TEAM_SALE = 90043;
  static constexpr int CMD_SOCIETY_SALE_SALE = 90044;
  static constexpr int CMD_SET_MASTER = 90046;

  // Remote mines, equipment and arena.
  static constexpr int CMD_DISTANE_MINE_INDEX = 90050;
  static constexpr int CMD_COMPOUND = 90051;
  static constexpr int CMD_DISTANE_MINE_SEARCH = 90052;
  static constexpr int CMD_DISTANE_MINE_VIEW = 90053;
  static constexpr int CMD_DISTANE_SET_OUT = 90054;
  static constexpr int CMD_DISTANE_PROGRESS = 90055;
  static constexpr int CMD_DISTANE_QUERY = 90056;
  static constexpr int CMD_DISTANE_QUERYREWARD = 90063;
  static constexpr int CMD_DISTANE_REWARD = 90057;
  static constexpr int CMD_DISTANE_SKILL = 90058;
  static constexpr int CMD_ADD_BLOOD = 90059;
  static constexpr int CMD_CANCEL_DISPATCH = 90060;
  static constexpr int CMD_MINE_NEW_SALE = 90061;
  static constexpr int CMD_DISTANE_COMMONCGI = 90062;
  static constexpr int CMD_EQUIP_MINE = 90065;
  static constexpr int CMD_DREAMY_ARENA = 90064;

  // Identity check, play time, login check and names.
  static constexpr int CMD_REALNAME_REGISTER = 70151;
  static constexpr int CMD_FCM_REPORT = 70152;
  static constexpr int CMD_UIN = 70153;
  static constexpr int CMD_MULTIPKG = 20220216;
  static constexpr int UNPDATE_NAME = 70154;
  static constexpr int FRIENDS_NAME = 70155;

  // These have no URL, so a request for one fails at once.
  static constexpr int CMD_GET_FRIENDLIST = 40;
  static constexpr int CMD_GET_FRIENDLIST_STATUS = 41;
  static constexpr int CMD_GET_SYSTEM_POST_MSG = 43;
  static constexpr int CMD_GET_EVERYDAY_GIFT = 44;
  static constexpr int CMD_GET_PROFILE_ALL_INFO = 45;
  static constexpr int CMD_GET_BILL_DATA = 46;
  static constexpr int CMD_GET_SNS_AD = 52;
  static constexpr int CMD_GET_SYSTEM_MSG = 53;
  static constexpr int CMD_GET_FEEDS = 54;
  static constexpr int CMD_GET_WAREHOUSE_CRYSTAL = 55;
  static constexpr int CMD_SELL_CRYSTAL = 56;
  static constexpr int CMD_GET_VIPRETURN_GIFT = 57;
  static constexpr int CMD_GET_CARDSGAME_DATA = 58;
  static constexpr int CMD_REFRESH_CARDSGAME_DATA = 60;
  static constexpr int CMD_ADD_FRIEND_FILTER = 88;
  static constexpr int CMD_REMOVE_FRIEND_FILTER = 89;
  static constexpr int CMD_LEVEL_UP = 111;
  static constexpr int CMD_GET_CARDSGAME_ACTIVITY = 652;
  static constexpr int CMD_GET_ACT_DETAIL = 701;
  static constexpr int CMD_EXCHANGE_GIFT = 702;
  static constexpr int CMD_GIFT_INFO = 703;
  static constexpr int CMD_GIFT_SEND = 704;
  static constexpr int CMD_APP_REPORT = 705;
  static constexpr int CMD_GAME_SCRIPT = 706;

 private:
  struct Table;
};

}  // namespace tillora
