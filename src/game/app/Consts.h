// The vocabulary that the whole game shares: global constants and switches, and the names of sounds, modules, item
// types and application events. The server and downloaded scripts use the same literals, so none may be respelt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tillora {

struct Consts {
  static constexpr int APP_ID = 353;
  static constexpr int VFS_VERSION = 7;  // Of the cache file for downloaded resources.
  static constexpr int LAND_NUM = 30;
  static constexpr int FISH_MAX_LEVEL = 3;
  static constexpr int FIRST_YOUJI_TOOL_ID = 30;  // The first organic fertiliser.

  // Set at launch. Like all variables here they outlast an account switch.
  static std::string VERSION;
  static int BUILD_NO;
  static std::vector<std::string> invoks;  // The launch arguments,
  static std::string invok_str;            // and the same joined.
  static double costTime;                  // The launch moment in ms; later, how long the login screen took.

  // Chosen for the device at start.
  static int FRAME_RATE;
  static std::string TEXTURE_LEVEL;  // "HQ", "MQ" or "LQ".
  static bool CHANGE_TEXUTRE_LEVEL;  // The last run died while loading textures.
  static double NATIVE_SCREEN_SCALE;
  static double GLINT_SCREEN_SCALE;
  static double GLINT_SCREEN_SCALE_V;
  static bool WIDE_SCREEN;
  static int CPUFreq;
  static int TotalMem;
  static std::string DEVICE_INFO;
  static std::string DEVICE_ID;  // The MD5 digest of the native device id.

  // Switches.
  static bool COPYRIGHT_VERSION;  // The edition with Chinese wording throughout.
  static bool DEBUG_SERVER;       // Talk to the test hosts.
  static bool ECHO_LOG;           // Asks for the debug console.
  static bool LOCAL_SCPT;         // In a debug runtime, read scripts from local files.
  static bool NET_IS_OK;
  static bool IS_WIFI;
  static bool OBLIX_IS_OK;  // The analytics service accepted its key.

  static int FISH_MAX_SIZE;   // The pond's capacity.
  static double serviceTime;  // The server's clock in seconds when last synchronised. It does not advance.

  // Addresses from the settings.
  static std::string APP_STORE_URL();
  static std::string COMMENT_LINK();
  static std::string CDN_FARM_LINK();
  static std::string AND_PUSH_URL();

  // Keys of the local store.
  static constexpr char SO_CLIENT_VERSION[] = "clientVersion";
  static constexpr char SO_REPORT_SCREEN_SCALE[] = "reportScreenScale";

  // Music, as paths in the app package.
  static constexpr char MUSIC_LOGIN[] = "res/music/login.mp3";
  static constexpr char MUSIC_MAIN[] = "res/music/main.mp3";
  static constexpr char MUSIC_MAIN_NIGHT[] = "res/music/main_night.mp3";
  static constexpr char MUSIC_SKY[] = "res/music/sky.mp3";
  static constexpr char MUSIC_SEA[] = "res/music/sea.mp3";
  static constexpr char MUSIC_MV[] = "res/music/mv.mp3";

  // Effects of the common sound set.
  static constexpr char SOUND_PLANT[] = "SE001";
  static constexpr char SOUND_DIG[] = "SE002";
  static constexpr char SOUND_CLEAR_WEED[] = "SE003";
  static constexpr char SOUND_WATER[] = "SE004";
  static constexpr char SOUND_CLEAR_PEST[] = "SE005";
  static constexpr char SOUND_DOBAD[] = "SE006";
  static constexpr char SOUND_DIG_FISH[] = "SE007";
  static constexpr char SOUND_GET_FISH[] = "SE007";
  static constexpr char SOUND_PUT_FISH[] = "SE008";
  static constexpr char SOUND_FEED_FISH[] = "SE009";
  static constexpr char SOUND_FERT[] = "SE010";
  static constexpr char SOUND_HARVEST[] = "SE011";
  static constexpr char SOUND_GOT_MONEY[] = "SE012";
  static constexpr char SOUND_GOT_EXP[] = "SE013";
  static constexpr char SOUND_LOCK[] = "SE014";
  static constexpr char SOUND_BRID_1[] = "SE015";
  static constexpr char SOUND_BRID_2[] = "SE016";
  static constexpr char SOUND_BRID_3[] = "SE017";
  static constexpr char SOUND_OPEN_MENU[] = "SE101";
  static constexpr char SOUND_SWITCH_MENU[] = "SE102";
  static constexpr char SOUND_CLICK[] = "SE103";
  static constexpr char SOUND_ENTER_GAME[] = "SE104";
  static constexpr char SOUND_UPGRADE[] = "SE105";
  static constexpr char SOUND_GOTO_HOME[] = "SE106";
  static constexpr char SOUND_DOG_EVENT[] = "SE107";
  static constexpr char SOUND_SELECTED_LAND[] = "SE108";
  static constexpr char SOUND_NOT_DO[] = "SE109";
  static constexpr char SOUND_RED_EVENT[] = "SE110";
  static constexpr char SOUND_SELECTED_FISH[] = "SE111";
  static constexpr char SOUND_BUSINESS[] = "SE112";
  static constexpr char SOUND_INTOR_FINISH[] = "SE113";

  // Module names.
  static constexpr char MODULE_INITIALZE[] = "moduleInitialze";
  static constexpr char MODULE_LOGIN[] = "moduleLogin";
  static constexpr char MODULE_MAIN_SCENE[] = "moduleMainScene";
  static constexpr char MODULE_PERSONINFO[] = "modulePersoninfo";
  static constexpr char MODULE_UITOOLS[] = "moduleUITools";
  static constexpr char MODULE_FRIENDSLIST[] = "moduleFriendsList";
  static constexpr char MODULE_SHOP[] = "moduleShop";
  static constexpr char MODULE_COUPON_SHOP[] = "moduleCouponShop";
  static constexpr char MODULE_WAREHOURSE[] = "moduleWareHourse";
  static constexpr char MODULE_WNDMAIN[] = "moduleWndMain";
  static constexpr char MODULE_CONFIGURABLE_ACTIVITY[] = "moduleConfigurableActivity";
  static constexpr char MODULE_ACTIVITY[] = "moduleActivity";
  static constexpr char MODULE_SKYWHEEL[] = "moduleSkywheel";

  // Item types, as answers and configuration use them.
  static constexpr int ITEM_TYPE_SEED = 1;  // Seed or crop.
  static constexpr int ITEM_TYPE_DECORATE = 2;
  static constexpr int ITEM_TYPE_TOOL = 3;  // Fertiliser.
  static constexpr int ITEM_TYPE_DOGFOOD = 4;
  static constexpr int ITEM_TYPE_MONEY = 6;
  static constexpr int ITEM_TYPE_EXP = 7;
  static constexpr int ITEM_TYPE_EXP_ALTER = 30;
  static constexpr int ITEM_TYPE_WEAPON = 10;
  static constexpr int ITEM_TYPE_CARD = 11;
  static constexpr int ITEM_TYPE_FISH = 23;
  static constexpr int ITEM_TYPE_FISHFEED = 24;
  static constexpr int ITEM_TYPE_VIRTUAL = 37;
  static constexpr int ITEM_TYPE_COUPON = 39;
  static constexpr int ITEM_TYPE_CASH = 42;    // Star diamonds.
  static constexpr int ITEM_TYPE_ROMOTE = 43;  // Pictured by the main data file's other-asset list.
  static constexpr int ITEM_TYPE_GEM = 44;
  static constexpr int ITEM_TYPE_SEAFISH = 45;
  static constexpr int ITEM_TYPE_ZHENZHU = 88;   // Pearl.
  static constexpr int ITEM_TYPE_SEA_ITEM = 90;  // Stamina or shells by the ids below, else a gem.
  static constexpr int ITEM_TYPE_MINE_ITEM = 99;
  static constexpr int ITEM_TYPE_SEA_HP_ID = 1000;
  static constexpr int ITEM_TYPE_SEA_SHELL_ID = 2000;

  // The keys under which the warehouse keeps its lists.
  static constexpr char WAREHUSE_CROP_PRODUCT[] = "crop_product";
  static constexpr char WAREHUSE_COUPON_CROP_PRODUCT[] = "coupon_crop_product";
  static constexpr char WAREHUSE_CROP_SEED[] = "crop_seed";
  static constexpr char WAREHUSE_COUPON_CROP_SEED[] = "crop_coupon_seed";
  static constexpr char WAREHUSE_FISH_PRODUCT[] = "fish_product";
  static constexpr char WAREHUSE_COUPON_FISH_PRODUCT[] = "coupon_fish_product";
  static constexpr char WAREHUSE_FISH_SEED[] = "fish_seed";
  static constexpr char WAREHUSE_COUPON_FISH_SEED[] = "fish_coupon_seed";
  static constexpr char WAREHUSE_TOOLS[] = "tools";

  // The edges to which the main scene can be moved.
  static constexpr char MAIN_ALIGN_TOP[] = "top";
  static constexpr char MAIN_ALIGN_BUTTOM[] = "buttom";
  static constexpr char MAIN_ALIGN_LEFT[] = "left";
  static constexpr char MAIN_ALIGN_RIGHT[] = "right";
  static constexpr char MAIN_ALIGN_RIGHT_EX[] = "right_ex";
  static constexpr char MAIN_ALIGN_FISHPOOL[] = "fishpool";

  static constexpr char TEXTURE_MAIN[] = "3";

  // Application events, with the data they carry. Start-up and login.
  static constexpr std::string_view EVENT_LOGINING = "logining";       // The login progress record.
  static constexpr std::string_view LOGIN_PROGRESS = "loginProgress";  // A progress value.
  static constexpr std::string_view LOGIN_MESSAGE = "login.msg";       // A text for the login screen.
  static constexpr std::string_view LOGIN_FAIL = "loginFail";          // A text for the player.
  static constexpr std::string_view GET_CONFIG = "gotConfigs";
  static constexpr std::string_view EVENT_CONFIG_LOADED = "configLoaded";      // The file's address.
  static constexpr std::string_view EVENT_GET_STARTUPDATA = "getStartupdata";  // StartupData, at start and on visits.
  static constexpr std::string_view LOADING_COMPLETE = "loadingCompelte";
  static constexpr std::string_view REMOVE_GRIL_LOADING = "removeGrilLoading";
  static constexpr std::string_view LOGIN_INIT_COMPLETE = "loginInitCompelte";
  static constexpr std::string_view INTRO_INIT_COMPLETE = "introInitComplete";
  static constexpr std::string_view EVENT_INTRO_PLAYED = "introPlayed";
  static constexpr std::string_view ENTER_CARTOON_PLAYED = "enterCartoonPlayed";  // True when back from sea or mine.
  static constexpr std::string_view CLOSE_SKY_WHEEL = "closeSkyWheel";
  static constexpr std::string_view EVENT_LOGIN_OVERTIME = "event_login_overtime";  // ServerLogicErrorVO.
  static constexpr std::string_view EVENT_LOGOUT = "logout";
  static constexpr std::string_view EVENT_UNLOAD_MODULE = "unloadModule";  // The module's name.
  static constexpr std::string_view EVENT_LOGIN_LISTEN = "loginListen";
  static constexpr std::string_view SKEY_FAIL = "skeyFail";
  static constexpr std::string_view EVENT_EXIT_INKIT = "exitInKit";

  // Players, visits and the scene.
  static constexpr std::string_view EVENT_CHANGE_HOSTPLAYER = "changeHostPlayer";        // PlayerData, or nothing.
  static constexpr std::string_view EVENT_CHANGE_CURRENTPLAYER = "changeCurrentPlayer";  // PlayerData.
  static constexpr std::string_view EVENT_GOTO_FRIENDHOME = "gotoFriendHome";   // PlayerData; the host's to go home.
  static constexpr std::string_view EVENT_CHANGE_OP_STATUS = "changeOpStatus";  // PlayerData with new status flags.
  static constexpr std::string_view EVENT_BACKGROUND_COMPLETE = "background_complete";
  static constexpr std::string_view TOUCH_GLINT_SCENE = "touchGlintScene";  // The touched object.
  static constexpr std::string_view EVENT_UPDATE_ACT = "updateActivity";    // StartupData.
  static constexpr std::string_view EVENT_CONFIGURABLE_ACTIVITY_CUSTOM_SIGNAL = "configurableActivityCustomSignal";
  static constexpr std::string_view EVENT_GAMEDATA_RELOADED = "gameDataReloaded";
  static constexpr std::string_view EVENT_HOST_LEVELUP = "hostLevelUp";

  // Farm, pond, hive and bag.
  static constexpr std::string_view EVENT_OPREATE_COMPLETE = "opreateComplete";  // A map of index and type.
  static constexpr std::string_view EVENT_OPREATE_ERROR = "opreateError";  // Nothing, or a map of type, index and msg.
  static constexpr std::string_view EVENT_LAND_CHENGED = "landChened";
  static constexpr std::string_view EVENT_OPEN_BAG = "openBag";
  static constexpr std::string_view EVENT_CLOSE_BAG = "closeBag";
  static constexpr std::string_view EVENT_CLOSE_WAREHOUSEBAG = "closeWarehouseBag";
  static constexpr std::string_view EVENT_BAG_CLICK_MATURE = "bagClickmMature";
  static constexpr std::string_view EVENT_BAG_CLICK_OTHER = "bagClickOther";
  static constexpr std::string_view EVENT_BAG_CLICK_CLEAR = "bagClickClear";
  static constexpr std::string_view EVENT_UPDATE_HIVE = "updateHive";
  static constexpr std::string_view EVENT_UPDATE_HIVE_SCENE = "updateHiveScene";
  static constexpr std::string_view EVENT_HEALTHMODE_TIMEOUT = "eventHealthModeTimeout";

  // Shop and payment.
  static constexpr std::string_view EVENT_CLOSE_SHOP = "closeShop";
  static constexpr std::string_view EVENT_CLOSE_COUPON_SHOP = "closeCouponShop";
  static constexpr std::string_view EVENT_PAY_CASH_SUCCEED = "payCashSucceed";  // Star diamonds added.
  static constexpr std::string_view EVENT_CALLUP_ANDROID_APPLICATION = "callup_android_application";

  // The sea game.
  static constexpr std::string_view INIT_SEAGAME = "initSeaGame";
  static constexpr std::string_view READY_SEAGAME = "readySeaGame";
  static constexpr std::string_view START_SEAGAME = "startSeaGame";
  static constexpr std::string_view ENTER_SEAGAME = "enterSeaGame";
  static constexpr std::string_view OVER_SEAGAME = "overSeaGame";
  static constexpr std::string_view EXIT_SEAGAME = "exitSeaGame";
  static constexpr std::string_view DESTORY_SEAGAME = "destorySeaGame";
};

}  // namespace tillora
