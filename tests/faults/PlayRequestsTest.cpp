// Every request that a tap sends, answered badly in every way.
#include <set>

#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "runtime/core/Text.h"
#include "tests/faults/FaultTest.h"

namespace tillora {
namespace {

// Rows of kCases fill these fields by position, so a new field belongs at the end, or the strings
// of the rows shift into the wrong members without a compile error. A row that needs a late field
// must also write out the ones before it: ReadPrivacy passes "", "farmer", "", "" for `before`,
// `account`, `between` and `again` just to reach `lasts`.
struct Case {
  std::string name;
  // The fault takes the next request that `path` names, which must be of `kind` (see kindOf): a path `name=value` is a
  // field of its query or form, any other a part of its URL. Where the game sends one of several kinds, or several at
  // once, `kind` names them all as "one|other", and each must be taken.
  std::string path;
  // This is compared as a whole with what kindsSpoilt reports, so it must be exact, down to the
  // `act` value. A number in a file's name is written '#': the path Crop_2_Seed.qvf is of the kind
  // Crop_#_Seed.qvf. The kinds of one row must differ from each other, because the test collects
  // them in a set and then wants the same number of elements.
  std::string kind;
  // From the farm to the request. Here ';' separates journey lines and "@" is short for the names of the HUD's buttons.
  std::string attempt;
  // One text for each way of spoiling, picked with `of`. An empty text is a claim too: no toast at
  // all may show in that pass. A text that reports success, such as 成功售出, belongs to a way in
  // which the game takes the spoilt reply for a good one.
  Messages messages;
  // Played once, before the first attempt.
  std::string before = "";
  // The account both signs in and is looked up on the service for the balances, so the two sides
  // compare the same player. The rows of "veteran" rest on what that account starts with: a mine
  // still broken (RepairMine), and a family whose members it can manage with no `before` at all
  // (FamilyOffice), where the farmer has to join one first.
  std::string account = "farmer";
  // Played on the farm before each attempt, which then starts from the farm again.
  std::string between = "";
  // Played after each failure's message: what the failure left must work as it did before the attempt.
  std::string again = "";
  // The fault takes every such request of the attempt, for requests that go out together in no set order.
  bool lasts = false;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Case. Without it a failure would print the raw bytes of the struct. Several rows share a path,
// such as Harvest and HarvestAll with "act=harvest", so the printed path alone does not tell which
// row failed; the test's name does.
void PrintTo(const Case& request, std::ostream* out) { *out << request.path; }

// The texts below are what the player reads, and several differ by very little, so a row must take
// the right one. This one, for the farm's plots, says that the network failed and asks to try
// again later; kPondFailed opens with the same words but asks to try again.
constexpr char kPlotFailed[] = "网络通讯异常,请稍候再试!";
// "The harvest failed!" The rows that harvest or steal crops expect it, among them PlotReload,
// where the harvest itself is refused by a laid answer and the spoilt request is the reading of
// the home data after it.
constexpr char kNoHarvest[] = "收获失败啦!";
constexpr char kPondFailed[] = "网络通讯异常,请重试!";
constexpr char kNetwork[] = "网络异常，请重试";
// "The system is busy, please try again later!" It has the half-width comma and exclamation mark,
// and kBusyWide has the same words with full-width ones. Different windows of the game use one or
// the other, so the two must not be merged: the family rows expect this one, the friend rows the
// wide one.
constexpr char kBusy[] = "系统繁忙,请稍后重试!";
constexpr char kBusyWide[] = "系统繁忙，请稍后重试！";
constexpr char kVisitFailed[] = "服务器异常，请稍候再试...";
// "The network is not running smoothly." The two daily gift rows expect it, for opening the gift
// and for claiming it.
constexpr char kGiftFailed[] = "网络不太顺畅";
// "Could not get the upgrade's terms, please try again later." The six rows that spoil the terms
// of a kind of land share it.
constexpr char kNoTerms[] = "获取升级信息失败，请稍候再试试";

// These pieces of journey are put together with +, so a piece that others continue must end in
// ';', or its last command and the next one would run into one line. They are objects built at
// start-up in the order in which they stand here, so a piece must come after the ones it is made
// of, and kCases after them all.
const std::string kMenu = "tap @UIToolsMenuIcon;";
// Opening the settings already sends the two readings of the privacy switches, which ReadPrivacy
// spoils. Their path, cgi_multipkg, is also the path of the change that SetPrivacy wants, so that
// row waits 500 after this piece and lays its fault only then; otherwise a reading would take it.
const std::string kSettings = kMenu + "tap @SystemConfigIcon;";
// Opening this window asks for the terms of all six kinds of land, each with a request of its own.
// The red land's path is written "cgi_farm_upgrade?" with the question mark, so that it does not
// also name cgi_farm_upgrade_black and the others, whose names begin the same way.
const std::string kUpgrade = kMenu + "tap @UpgradeLandIcon;";
const std::string kShop = "tap @ShopIcon; tap ShopBmdClass;";
// As with the land upgrades, the Sell row ends its path with a question mark: "cgi_farm_sale"
// alone would also fit cgi_farm_saleall, which belongs to the SellAll row.
const std::string kDepot = "tap @DepotIcon;";
// Opening the hive sends a request too, cgi_farm_hive_index, but the buttons inside use other
// paths. A fault for one of them can therefore be laid before the hive is opened, and those rows
// need no "!".
const std::string kHive = "tap hiveEnterIcon;";
// A drag of 260 to the right along the bottom of the screen takes the player to another farm: the
// Visit row plays nothing more than this and a wait, and the request for the visited farm goes
// out.
const std::string kSwipe = "drag 640,690 900,690 100;";
// This waits for the panel of the visited farm, so it serves rows whose fault lies on something
// done there, such as Steal. The Visit row spoils the visit itself, so that panel cannot be
// counted on, and it uses kSwipe with a plain wait.
const std::string kVisit = kSwipe + "until visitedPanel; wait 1000;";
// It plays two parts: as the attempt of StockFry, where putting the fry into the pond is the
// spoilt request, and as the `before` of FeedFish, SpeedUpFish and HarvestFish, which need a fish1
// to tap.
const std::string kStock = "tap fishTank; tap \"蓝鳍鱼\";";
const std::string kBar = "tap friendListCalloutIcon;";
// The window reads the player's hobby when it opens, with act=set and type=2, and saves it with
// act=set and type=1. A fault on "act=set" laid too early would hit the reading, so the SaveHobby
// row puts its "!" just before the tap on setBt.
const std::string kAddFriend = kBar + "tap \"添加好友\";";
// The search sends cgi_farm_getFriendList, which FindByNumber spoils. The rows that go on from
// here, such as Invite and PlayerRegion, need that search to succeed, because they tap what it
// found.
const std::string kFindStranger = kAddFriend + "tap lumoTF; type \"30001\"; tap searchBt_0;";
// One purchase sends several requests, and three rows each spoil another of them. When the
// purchase itself fails, the player is told that it did; when one of the two records after it
// fails (PayReport, PayRecord), the player still reads that the payment went through. Pieces that
// spend the diamonds wait for 充值成功。 after this one.
const std::string kPay = "tap CashBar; tap 320星钻; tap playMoneyConfirm;";
// The wait for mine_entrance means that this works only where the mine is in repair. The veteran's
// starts as mine_broken, so the rows of that account which use kMine have it repaired beforehand
// by kFounded. MineHome does not use this piece, since it spoils the very request that brings
// mineView up.
const std::string kMine = "until mine_entrance; tap mineEntrance; until mineView 30000;";
// The window for a miner's equipment, from which the rows for equipment, potions, skills and tool
// books start. EquipPictures and PutOnEquip both begin at item_0/addMc in it, a place that must
// still be empty, so neither row has kWear before it.
const std::string kEquip = kMine + "tap EquipBt; until MinerEquipView;";
// Into the duel for pit 2 of 桃花阿婆's mine, which its miner's time allows once kBeforeDuel has moved the clock on 28
// minutes from the mine's first look.
const std::string kDuel = kMine +
                          "tap othersMineBtn; tap OthersMinePanel/panel1/bg; until infoVisual/=桃花阿婆;"
                          "tap workingVisual2/pkBtn; tap popupChooseWorker/confirmBtn; tap selectMinerPanel/panel3;"
                          "tap selectMinerPanel/confirmBtn; until PkPanel/closeBtn;";
// A fossil egg from a stint in 南瓜大叔's mine, and the free hammer.
const std::string kEggAndHammer =
    kMine +
    "tap othersMineBtn; tap OthersMinePanel/panel2/bg; until infoVisual/=南瓜大叔; tap workInOthers4;"
    "tap selectMinerPanel/panel1; tap selectMinerPanel/confirmBtn; until \"派出成功\"; clock +3060; tap backBtn;"
    "until infoVisual/=我的矿山; tap progressBtn; tap progressRow1/harvestBtn; until \"化石蛋x1\";"
    "tap harvestPanel/closeBtn; tap ProgressPanel/closeBtn; tap platform; tap BreakPanel/jumpBtn;"
    "tap HammerShopPanel/buyBtn1; until \"购买成功\"";
// Ten fragments of 矿灯小妹, enough for the miner.
const std::string kFragments =
    kMine +
    "tap recruitmentBtn; until MineShopPanel/closeBt; tap MineShopPanel/pageBt_1;"
    "tap page_1/item_2/buyBt; tap ShoppingCountPanel/numTf; type \"10\"; tap ShoppingCountPanel/nameTf;"
    "until ShoppingCountPanel/=200; tap ShoppingCountPanel/yesBt; until \"购买成功\"";
// 1680 seconds are the 28 minutes that kDuel speaks of. The wait for the name in panel1 makes sure
// that the list has come before the clock moves, and kDuel later taps the same panel. It has no
// ';' at its end, because the rows use it by itself as their `before`.
const std::string kBeforeDuel = kMine + "tap othersMineBtn; until OthersMinePanel/panel1/=桃花阿婆; clock +1680";
// Opening this panel asks for act=index of the remote mines, which RemoteHub spoils from kMine.
// The rows that continue from here wait another second after the panel is there before they tap
// into it.
const std::string kRemote = kMine + "tap remoteminesBtn; until RemoteMinesPanel; wait 1000;";
const std::string kRemoteMine = kRemote + "tap remoteMine1/KsBtn; until RemoteMineOccupationPanel; wait 1000;";
// This sends a team for good, once, so that RemoteHole, RemoteWithdraw and RemoteGathered have one
// to ask about. RemoteDispatch taps the same way but lays its fault before the last btnOK. The
// wait for 派出成功 keeps the row from going on before the team has left.
const std::string kRemoteTeam =
    kRemoteMine +
    "tap MinesIcon2/img; tap battleBtn; tap MinesList/panel1; tap setOutBtn; tap btnOK; until \"派出成功\"";
// The button leads to cooperativeMainView only for a player who is in a co-op, as the farmer is
// from the start. After kTeamLeft the same button opens another window, so the rows that come
// after it use kBrowser.
const std::string kCoop = kMine + "tap cooperativeBtn; until cooperativeMainView/goHallBtn;";
// Opening the hall sends act=selfTeam, which CoopOverview spoils from kCoop. The rows for the
// hall's tabs and buttons need its content, and so they wait here for the text 金石同心 and for
// another 500.
const std::string kHall = kCoop + "tap goHallBtn; until \"金石同心\"; wait 500;";
// The second way out of the co-op's window, to the shared mine. Its opening asks for
// act=mine_index, spoilt by CoopTeamMine. The paths of these rows name just cgi_mine_cooperation,
// which fits any of the co-op's requests, so the fault must be laid after the last tap that is not
// the one meant.
const std::string kTeamMine = kCoop + "tap goHoleBtn; until cooperativeTeamPanel/beginBtn; wait 500;";
// A failed withdrawal keeps the miner's card open, whose withdraw button is also a way out of a window: so there is no
// row for the withdrawal, which the team's mine journey plays.
const std::string kCrewJoined =
    kTeamMine + "tap addImg3; tap panel1; tap cooperativeSelectMinerPanel/confirmBtn; until headImg3;";
// Leaving the co-op cannot be repeated, so this is played as `before` and not in an attempt. It
// ends when the panel has closed. CoopLeave takes the same taps and spoils the last, which leaves
// the farmer a member for its next pass.
const std::string kTeamLeft = kHall + "tap btnOpenUpdate; tap DropOutBtn; tap btnOK; absent CooperativePanel/closeBtn;";
// The list of co-ops, for a player who is in none. It depends on kTeamLeft having been played: a
// member who taps cooperativeBtn gets cooperativeMainView, and the wait for
// cooperativeNotInMainView would fail.
const std::string kBrowser = kMine + "tap cooperativeBtn; until cooperativeNotInMainView/btnOpenCreatePanle; wait 500;";
// The veteran repairs the mine, founds a co-op with the name 老矿工 and accepts an applicant.
// CoopRename counts on that name: it removes three characters with three backspaces and afterwards
// looks for the old name again. CoopHandOver counts on the accepted member, as it taps the button
// of the second one, btnOperatingT2.
const std::string kFounded =
    "include common/mine-repaired.journey; tap cooperativeBtn; tap btnOpenCreatePanle; tap cooperativeCreatPanel/nameT;"
    "type \"老矿工\"; tap cooperativeCreatPanel/descT; type \"有矿一起挖\"; tap btnCreateCooperation; tap btnOK;"
    "tap goHallBtn; tap btnOpenUpdate; tap needApproveCell1/btnAcceptApply; until \"牧羊姑娘\"; wait 800";
// The miner puts on the first piece of equipment, and the wait for EquipSelectView to go away lets
// that finish. TakeOffEquip, StrengthenEquip and StarUpEquip need the piece worn, and a failed
// request leaves it so for the next pass.
const std::string kWear =
    kEquip + "tap item_0/addMc; tap EquipSelectView/item_0; tap zhuangbeiBt; absent EquipSelectView";
// The mine of level 1 that the TourArt row gives as the answer to act=index: three pits, no miners
// and an empty bag. It is pasted into a short journey, so it must stay on one line and contain
// neither ';' nor '@', which playShort would replace.
constexpr char kRepairedMine[] =
    R"({"ecode":0,"lv":1,"love":10,"baoshi":500,"max_rep":30,"max_bag":5,"miner":[],"bag":[],)"
    R"("pitlist":[{"id":1,"p_lv":1},{"id":2,"p_lv":1},{"id":3,"p_lv":1}]})";
// Into the sea hub, whose ranking is asked for once a run; and before the first visit, the consent to the ranking.
const std::string kSea = "tap seaEnter; until SeaMainView/startBtn; wait 1000;";
// The question about the ranking comes up on the first visit, so its answer belongs in `before`,
// and the attempts then enter with kSea, which does not expect it. The wait for player20012 lets
// the ranking load, and several rows tap players in that list.
const std::string kSeaJoined =
    "tap seaEnter; until \"您是否愿意参加游戏排名?\"; tap okBtn; until player20012; wait 1000;";
// Shells for the rows that spend them: SeaBuyGun, SeaOpenSlot and SeaEquipGun. The shop is closed
// again at the end, so that more taps in the hub can follow, as they do in SeaEquipGun.
const std::string kSeaShells = kSeaJoined +
                               "tap shellBar; tap itemRenderer_3/buyBtn; tap okBtn; until \"购买成功!\";"
                               "tap SeaShellShop/closeBtn;";
// Choosing a gun in this window sends nothing by itself; the choice goes out when the window is
// closed. SeaEquipGun shows this: its fault is laid between the tap on gun1 and the one on
// GunView/closeBtn.
const std::string kSeaGuns = kSea + "tap gunBtn; until GunView; wait 800;";
// Gun 1 raised to its top level, which the purchase of gun 2 needs, in the gun window.
const std::string kGunOneToTop = [] {
  // The lambda is called at once, which lets a loop fill a constant. The constant must still stand
  // above kCases, whose SeaEquipGun row copies it.
  std::string lines;
  // Gun 1 starts at level 1, so 14 taps take it to 15. The first pass adds "tap upBtn; sent
  // gateway:101 level=2;" and the last asks for level=15. Each tap is followed by a check that the
  // request for just that level went out, so a tap that was lost fails here and not later at the
  // purchase of gun 2.
  for (int level = 2; level <= 15; ++level) lines += "tap upBtn; sent gateway:101 level=" + std::to_string(level) + ";";
  // The window's own counter has the last word: the service must have raised the level and not
  // just received the requests.
  return lines + "until \"15/15\";";
}();
const std::string kSeaGems = kSea + "tap gemBtn; until GemView; wait 800;";
// The list of offers is fetched by the tap on exBtn with gateway:115, which the SeaExchangeIndex
// row spoils from kSea. SeaExchange and SeaRefreshOffers use other numbers, so they can lay their
// fault before this piece begins.
const std::string kSeaExchange = kSea + "tap exBtn; until SeaExchangeView; wait 800;";
// A sea round from the hub to its time-out, and on to its result; a round costs stamina, which grows back with time.
const std::string kSeaRound = kSea + "tap SeaMainView/startBtn; until SeaDelayUI 120000;";
// Leaving through exitBtn sends the round's report, gateway:106, so this piece works only while
// that request is left alone. SeaReport spoils it and therefore starts from kSeaRound instead.
const std::string kSeaResult = kSeaRound + "tap SeaDelayUI/exitBtn; until SeaScoreView; wait 1000;";
// 24000 seconds are 6 hours and 40 minutes. It is a row's `between`, played on the farm before
// each attempt, since one row plays a whole sea round in every pass and would otherwise run out of
// stamina.
const std::string kStaminaBack = "clock +24000; wait 1000";
// "Reporting the game's data failed; submit it again?" This is a question in a window and not a
// toast.
constexpr char kReportFailed[] = "游戏数据上报失败了，是否重新提交?";
// "The request failed, please try again!" SeaLuckCard meets it in a window, which its `again`
// closes with okBtn before it goes back to the card.
constexpr char kSeaFailed[] = "请求失败,请重试!";
// For rows whose fault lies on something inside the wheel. The rows Wheel, WheelAtlas and
// WheelPicture spoil what the dialog needs to open, so they write out the taps and leave out the
// wait for it.
const std::string kWheel = kMenu + "tap SkyWheelIcon; until SuperSkyWheelDialogView;";
// Tapping againBtn with no roll left opens the shop for rolls. WheelRoll plays this with a
// purchase as its `before`, and from then on the same button leads to a roll and no longer to
// PayPanel.
const std::string kRollShop = kWheel + "tap againBtn; until PayPanel;";
constexpr char kWheelFailed[] = "网络通信异常，请稍候再试。";
const std::string kFamily = "tap @FamilyIcon;";
// The list of families, which a player in no family gets. The wait for btntzLook6 means that a
// full page of rows is there before a row is tapped.
const std::string kLobby = kFamily + "until btntzLook6;";
// The application is granted only after some time, so the clock moves on by 61 seconds, just over
// a minute, and the farmer is then a member. FamilyWithdraw needs an application that still waits,
// and so it applies by itself without touching the clock.
const std::string kJoin =
    kLobby + "tap btntzNext; tap btntzApply1; until \"申请成功。\"; tap btnTZFamilyClose; clock +61;";
// The home of the player's own family, which the farmer sees only after kJoin; the veteran needs
// nothing before it. The wait of 500 comes before any tap on the tabs.
const std::string kFamilyHome = kFamily + "until btnNorSign; wait 500;";
// A day's sign-in gives 10 points of contribution. FamilyClaimTask needs it to have a finished
// task to claim, and FamilyShopRefresh to have something to pay with. FamilyExchange needs more
// and takes btnPaySign, which gives 50.
const std::string kSigned = kJoin + kFamilyHome + "tap btnNorSign; until \"个人贡献+10\";";
// The member list, once the name 晚风 is in it. That name is in the veteran's family, and the rows
// that use this piece all name that account; FamilyMembers and FamilyLeave, played as the farmer,
// tap main_tab5 themselves.
const std::string kMembers = kFamilyHome + "tap main_tab5; until \"晚风\";";
// Founding a family takes a card, and the card costs diamonds, so the order is payment, then
// lobby, then card. The wait for 充值成功。 must come before the purchase, or the card might be asked
// for while the diamonds are still on their way. FamilyCreate then fails without using up the
// card.
const std::string kCreateCard = kPay + "until \"充值成功。\"; tap ShopView/CloseBtn;" + kLobby +
                                "tap btnOpenCreateFamily; tap btnOpenBuyProp; tap btnBuyProp1; until \"购买成功。\";";

// clang-format off
const Case kCases[] = {
    {"Harvest", "act=harvest", "/cgi-bin/cgi_farm_plant?act=harvest", "tap bubble0.harvest", {kPlotFailed, kReason, kNoHarvest}},
    {"HarvestAll", "act=harvest", "/cgi-bin/cgi_farm_plant?act=harvest", "key shake; wait 500", {kPlotFailed, kReason, kNoHarvest}},
    // A refused harvest has the plot read again from the home data.
    {"PlotReload", "cgi_farm_index", "/cgi-bin/cgi_farm_index?act=run", "answer act=harvest json {\"ecode\":-1,\"code\":0}; !; tap bubble0.harvest",
     {kNoHarvest, kNoHarvest, kNoHarvest}},
    {"Plant", "act=planting", "/cgi-bin/cgi_farm_plant?act=planting", "tap plot3; tap 黄土地; tap bag/白萝卜", {kPlotFailed, kReason, ""}},
    {"Dig", "act=scarify", "/cgi-bin/cgi_farm_plant?act=scarify", "tap plot5", {kPlotFailed, kReason, ""}},
    {"Weed", "act=clearWeed", "/cgi-bin/cgi_farm_opt?act=clearWeed", "tap plot12; wait 1200", {kPlotFailed, kReason, ""}},
    {"Spray", "act=spraying", "/cgi-bin/cgi_farm_opt?act=spraying", "tap plot13; wait 1200", {kPlotFailed, kReason, ""}},
    {"Water", "act=water", "/cgi-bin/cgi_farm_opt?act=water", "tap plot14; wait 1200", {kPlotFailed, kReason, ""}},
    {"Fertilise", "act=fertilize", "/cgi-bin/cgi_farm_plant?act=fertilize", "tap plot7; tap feed; tap bag/普通化肥", {kPlotFailed, kReason, ""}},
    {"SpeedUpCrop", "cgi_farm_ios_mature", "/cgi-bin/cgi_farm_ios_mature?type=1", "tap plot10; tap speedUp; tap btnOK", {kPlotFailed, kReason, "您的星钻余额不足哦！"}},
    {"DogFood", "cgi_farm_ios_mature", "/cgi-bin/cgi_farm_ios_mature?type=3", "tap dog/SleepDogUI; tap BuyDogFoodIcon; tap BuyDogFoodPanel/okBtn",
     {"购买请求失败，请重试！", "购买失败，请重试！", "购买失败，请重试！"}},
    {"ExpansionTerms", "cgi_farm_reclaimpay", "/cgi-bin/cgi_farm_reclaimpay", "tap plot18", {"", "获取升级条件失败", "获取升级条件失败"}},
    {"Expand", "cgi_farm_reclaim?", "/cgi-bin/cgi_farm_reclaim", "tap plot18; tap WindowReclaimUI/btnOK", {"", kReason, ""}},

    {"RedLandTerms", "cgi_farm_upgrade?", "/cgi-bin/cgi_farm_upgrade", kUpgrade, {kNoTerms, "", ""}},
    {"BlackLandTerms", "cgi_farm_upgrade_black", "/cgi-bin/cgi_farm_upgrade_black", kUpgrade, {kNoTerms, "", ""}},
    {"GoldLandTerms", "cgi_farm_upgrade_gold_land", "/cgi-bin/cgi_farm_upgrade_gold_land", kUpgrade, {kNoTerms, "", ""}},
    {"PurpleLandTerms", "cgi_farm_upgrade_zi", "/cgi-bin/cgi_farm_upgrade_zi", kUpgrade, {kNoTerms, "", ""}},
    {"BlueLandTerms", "cgi_farm_upgrade_lan", "/cgi-bin/cgi_farm_upgrade_lan", kUpgrade, {kNoTerms, "", ""}},
    {"CrystalLandTerms", "cgi_farm_upgrade_newblack", "/cgi-bin/cgi_farm_upgrade_newblack", kUpgrade, {kNoTerms, "", ""}},
    {"Upgrade", "cgi_farm_upgrade?", "/cgi-bin/cgi_farm_upgrade", kUpgrade + "tap lvUpBtn1; !; tap confirmBtn", {"无法连接服务器", kReason, ""}},

    {"Visit", "cgi_farm_index", "/cgi-bin/cgi_farm_index?act=run", kSwipe + "wait 1000", {kVisitFailed, kVisitFailed, kVisitFailed}},
    {"Steal", "cgi_farm_steal_v2", "/cgi-bin/cgi_farm_steal_v2?act=scrounge", kVisit + "tap bubble1.harvest", {kPlotFailed, kReason, kNoHarvest}},
    {"StealAll", "cgi_farm_steal_v2", "/cgi-bin/cgi_farm_steal_v2?act=scrounge", kVisit + "key shake; wait 500", {kPlotFailed, kReason, kNoHarvest}},
    {"Prank", "cgi_farm_opt", "/cgi-bin/cgi_farm_opt?act=scatterSeed|/cgi-bin/cgi_farm_opt?act=pest", kVisit + "tap @DoBadIcon", {kPlotFailed, kReason, ""}},

    {"StockFry", "cgi_fish_plant", "/cgi-bin/cgi_fish_plant", kStock, {kPondFailed, kReason, ""}},
    {"FeedFish", "cgi_fish_fertilize", "/cgi-bin/cgi_fish_fertilize", "tap fish1; tap feed; tap \"普通鱼食\"", {kPondFailed, kReason, ""}, kStock},
    {"SpeedUpFish", "cgi_farm_ios_mature", "/cgi-bin/cgi_farm_ios_mature?type=2", "tap fish1; tap speedUp; tap btnOK", {kPondFailed, "", ""}, kStock},
    {"HarvestFish", "cgi_fish_harvest", "/cgi-bin/cgi_fish_harvest", "tap fish1; tap clear; tap okBtn",
     {kPondFailed, "收获鱼苗失败 !", "收获鱼苗失败 !"}, kStock},
    // A fish that has grown up asks for its yield by itself.
    {"FishYield", "cgi_fish_output", "/cgi-bin/cgi_fish_output", "tap fishTank; tap \"小丑鱼\"; !; clock +259200; sent cgi_fish_output", {kPondFailed, "", ""},
     "tap fish1; wait 1000; tap fish2; wait 1000", "veteran"},
    // The bag lists the fry without their pictures.
    {"FryPicture", "Fish_2_Seed.qvf", "/glenmire/module/ui/farm/fish/Fish_#_Seed.qvf", "!; tap fishTank; until \"蓝鳍鱼\"; wait 1000",
     {"", "", ""}},
    {"StealFish", "cgi_fish_steal", "/cgi-bin/cgi_fish_steal", kVisit + "tap fish1/BubbleHand", {kPondFailed, kReason, ""}},

    {"OpenHive", "cgi_farm_hive_index", "/cgi-bin/cgi_farm_hive_index", kHive, {"蜂巢数据请求失败", "蜂巢数据请求失败", ""}},
    {"SendBees", "cgi_farm_hive_work", "/cgi-bin/cgi_farm_hive_work", kHive + "tap \"放蜂\"", {"放蜂失败，请重试!", "放蜂失败，请重试!", ""}},
    {"CollectHoney", "cgi_farm_hive_harvest", "/cgi-bin/cgi_farm_hive_harvest", kHive + "tap \"收取\"", {"收取失败，请重试!", "收取失败，请重试!", ""},
     kHive + "tap \"放蜂\"; wait 500; clock +3700"},
    {"SellHoney", "cgi_farm_hive_sale", "/cgi-bin/cgi_farm_hive_sale", kHive + "tap \"出售\"; tap maxBtn; tap sellBtn",
     {"出售失败, 请重试!", "出售失败, 请重试!", "成功售出"}},
    {"UpgradeHive", "cgi_farm_hive_upgrade", "/cgi-bin/cgi_farm_hive_upgrade", kHive + "tap \"升级\"; tap okBtn; tap \"确定升级\"",
     {"升级失败，请重试!", "升级失败，请重试!", "迎来了新成员"}},
    {"FeedBees", "cgi_farm_hive_restend", "/cgi-bin/cgi_farm_hive_restend", kHive + "tap feedBee; tap feedByMoney",
     {"喂食失败, 请重试!", "喂食失败, 请重试!", "喂食成功"}, kHive + "tap \"升级\"; tap okBtn; tap \"确定升级\""},
    {"BuyPollen", "cgi_ios_hive_pay", "/cgi-bin/cgi_ios_hive_pay", kHive + "tap \"购买\"; tap buyPollen1; tap \"消耗\"",
     {"购买失败, 请重试!", "购买失败, 请重试!", "成功购买"}},
    {"SetHelper", "cgi_farm_hive_helper", "/cgi-bin/cgi_farm_hive_helper", kHive + "tap hiveMainView/hiveGirl; tap actBtn",
     {"设置蜂巢助手失败，请重试 ! ", "设置蜂巢助手失败，请重试 ! ", ""},
     kHive + "tap hiveMainView/hiveGirl; tap rent1; tap \"消耗\""},

    {"BuySeed", "cgi_farm_buyseed", "/cgi-bin/cgi_farm_buyseed", kShop + "tap 黄瓜; tap okBtn", {kNetwork, kReason, "购买失败了，请重试!"}},
    {"FryList", "cgi_fish_list", "/cgi-bin/cgi_fish_list", kShop + "tap shop.FishTab", {kNetwork, kNetwork, kNetwork}},
    {"BuyFry", "cgi_fish_buy", "/cgi-bin/cgi_fish_buy", kShop + "tap shop.FishTab; tap 河豚; tap okBtn", {kNetwork, "购买失败了，请重试!", "购买失败了，请重试!"}},
    {"BuyForCoupons", "cgi_farm_buy_tools", "/cgi-bin/cgi_farm_buy_tools", "tap @CouponShopIcon; tap 玫瑰; tap okBtn", {kBusy, kReason, ""}},
    {"Pay", "/desktop/purchase", "/desktop/purchase", kPay, {"充值失败", "充值失败", "充值失败"}},
    {"PayReport", "cgi_ios_pay_report", "/cgi-bin/cgi_ios_pay_report", kPay, {"充值成功。", "充值成功。", "充值成功。"}},
    {"PayRecord", "act_ios_pay", "/cgi-bin/act_ios_pay?act=record", kPay, {"充值成功。", "充值成功。", "充值成功。"}},
    {"Balance", "cgi_farm_dorvu_query", "/cgi-bin/cgi_farm_dorvu_query", "tap CashBar", {"", "", ""}},

    {"Sell", "cgi_farm_sale?", "/cgi-bin/cgi_farm_sale", kDepot + "tap 白萝卜; tap okBtn", {kNetwork, kReason, ""}},
    {"SellAll", "cgi_farm_saleall", "/cgi-bin/cgi_farm_saleall", kDepot + "tap sellAllBtn; tap okBtn", {kNetwork, kReason, ""}},
    {"Lock", "cgi_farm_set_lock", "/cgi-bin/cgi_farm_set_lock", kDepot + "tap 番茄/lockBtn", {kNetwork, kReason, ""}},

    {"FriendStatus", "cgi_farm_getstatus_filter", "/cgi-bin/cgi_farm_getstatus_filter", kBar + "wait 500", {"", "", ""}},
    {"DeleteFriend", "act=del", "/cgi-bin/cgi_farm_friend?act=del", kBar + "tap friend10003/deleteFriendBt; tap agree", {kBusyWide, kReason, kBusyWide}},
    {"ReadHobby", "act=set", "/cgi-bin/cgi_farm_friend?act=set&type=2", kAddFriend, {kBusyWide, kReason, ""}},
    {"SaveHobby", "act=set", "/cgi-bin/cgi_farm_friend?act=set&type=1", kAddFriend + "tap sel_1/selBt; tap sel_1/lab1; !; tap setBt", {kBusyWide, kReason, ""}},
    {"FindByHobby", "act=s", "/cgi-bin/cgi_farm_friend?act=s", kAddFriend + "tap sel_0/selBt; tap sel_0/lab3; !; tap searchBt_1", {kBusyWide, kReason, ""}},
    {"FindByNumber", "cgi_farm_getFriendList", "/cgi-bin/cgi_farm_getFriendList", kFindStranger, {kBusyWide, kReason, ""}},
    {"Invite", "act=invit", "/cgi-bin/cgi_farm_friend?act=invit", kFindStranger + "tap addBt", {kBusyWide, kReason, ""}},
    {"Invitations", "act=invitlist", "/cgi-bin/cgi_farm_friend?act=invitlist", kBar + "tap \"消息\"", {kBusyWide, kReason, ""}},
    {"AcceptInvitation", "act=accept", "/cgi-bin/cgi_farm_friend?act=accept", kBar + "tap \"消息\"; tap agreeBt", {kBusyWide, kReason, ""}},
    {"PlayerRegion", "cgi_farm_ip_real_addr", "/cgi-bin/cgi_farm_ip_real_addr", kFindStranger + "tap headTouch", {kBusyWide, kReason, ""}},
    {"ReportPlayer", "cgi_ios_report", "/cgi-bin/cgi_ios_report", kFindStranger + "tap headTouch; tap reportBt; tap sel0; tap ui.JuBao.PlayerPanel/reportBt",
     {kBusyWide, kReason, ""}},

    {"OpenDailyGift", "cgi_farm_daily_gift", "/cgi-bin/cgi_farm_daily_gift?act=index", "tap dailyGiftWaitingIcon", {kGiftFailed, kReason, kGiftFailed}},
    {"ClaimDailyGift", "cgi_farm_daily_gift", "/cgi-bin/cgi_farm_daily_gift?act=claim", "tap dailyGiftWaitingIcon; until claimBtn; !; tap claimBtn",
     {kGiftFailed, kReason, kGiftFailed}},

    // The panel opens without a prize's picture, its claim button and all.
    {"GiftSeedPicture", "Crop_2_Seed.qvf", "/glenmire/module/ui/allcrops/Crop_#_Seed.qvf", "!; tap dailyGiftWaitingIcon; until claimBtn; wait 1000",
     {"", "", ""}},

    {"Mailbox", "feeds_select", "/cgi-bin/feeds/quelt_feeds_select", kMenu + "tap @MailIcon", {"拉取操作记录失败", "用户操作繁忙", "用户操作繁忙"}},
    {"Notice", "cgi_farm_get_common_notice", "/cgi-bin/cgi_farm_get_common_notice", kMenu + "tap uitools.button.view.NoticeIconUI", {"网络异常，请重试.", "", ""}},
    // The notice that a sign-in shows is recorded as seen; nobody waits for that record's answer.
    {"PopUpRecord", "cgi_farm_poup_flag", "/cgi-bin/cgi_farm_poup_flag?cmd=1",
     "answer cgi_farm_poup_flag json {\"ecode\":0,\"list\":[]}; !; restart; include common/loaded.journey; until NoticeView",
     {"欢迎回到农场", "欢迎回到农场", "欢迎回到农场"}},
    {"VipGift", "cgi_farm_getpackage", "/cgi-bin/cgi_farm_getpackage", kMenu + "tap uitools.button.view.PlumeGiftIconUI",
     {"系统繁忙，请稍后再试...", kReason, "系统繁忙，请稍候再试..."}},
    // Both switches are read at once.
    {"ReadPrivacy", "cgi_multipkg", "/cgi-bin/cgi_multipkg?act=get|/cgi-bin/cgi_multipkg?act=getl", kSettings,
     {kBusyWide, kReason, kBusyWide}, "", "farmer", "", "", /*lasts=*/true},
    {"SetPrivacy", "cgi_multipkg", "/cgi-bin/cgi_multipkg?act=set", kSettings + "wait 500; !; tap rankToggleBtn", {kBusyWide, kReason, kBusyWide}},
    {"CancellationTerms", "cgi_farm_logoff", "/cgi-bin/cgi_farm_logoff", kSettings + "tap logOffBtn; tap nextBtn", {"请检查您的网络是否异常", kReason, kBusyWide}},
    {"Cancellation", "cgi_ios_logoff", "/cgi-bin/cgi_ios_logoff",
     kSettings + "tap logOffBtn; tap nextBtn; tap ruleModule/checkBox; tap nameT; type \"小禾\"; tap cardT;"
                 "type \"000000200001010000\"; tap OKBtn; tap cancellationBtn", {"信息校验失败", kBusyWide, kBusyWide}},
    {"Region", "cgi_farm_ip_real_addr", "/cgi-bin/cgi_farm_ip_real_addr", "tap hostPanel/portrait", {kBusyWide, kReason, kBusyWide}},
    {"HeadFrames", "cgi_farm_nickicon", "/cgi-bin/cgi_farm_nickicon?act=index", "tap hostPanel/portrait", {kBusyWide, kReason, kBusyWide}},
    {"WearHeadFrame", "cgi_farm_nickicon", "/cgi-bin/cgi_farm_nickicon?act=set", "tap hostPanel/portrait; tap item_2; !; tap changeBt", {kBusyWide, kReason, kBusyWide}},
    {"SignOut", "/desktop/sign-out", "/desktop/sign-out", kSettings + "tap logOutBtn; tap okBtn; until enterLumoBtn", {"", "", ""}},
    // A mine that does not load keeps the player on the farm.
    {"MineHome", "cgi_ios_mine?act=index", "/cgi-bin/cgi_ios_mine?act=index", "until mine_entrance; tap mineEntrance", {"", kReason, ""}},
    {"RepairMine", "cgi_ios_mine?act=reg", "/cgi-bin/cgi_ios_mine?act=reg", "until mine_broken; tap mineEntrance; until popupRepair; !; tap repairBtn",
     {"", "网络错误", "网络错误"}, "", "veteran"},
    {"MinerHouse", "cgi_ios_mine", "/cgi-bin/cgi_ios_mine?act=MineHouse", kMine + "!; tap AttributeIcon", {kBusyWide, kReason, kBusyWide}},
    {"MinerHeads", "/mine/heads/", "/mine/heads/#.png", kMine + "!; tap AttributeIcon; until AttributeMinerList", {"", "", ""}},
    // Without its art there is no tour, and the mine takes taps. The repair is answered here, so the mine stays
    // broken, and the restart, which greets the player, gives the next attempt the farm as the service has it.
    {"TourArt", "/mine/guide/", "/mine/guide/MineGuide.qvf",
     "until mine_broken; tap mineEntrance; until popupRepair; answer act=reg json {\"ecode\":0}; tap repairBtn;"
     "absent popupRepair; answer act=index json " + std::string(kRepairedMine) + "; !; tap mineEntrance;"
     "until mineView 30000; wait 1000; tap tipArea2; until \"这个位置只能别人来你家开采哟\"; restart;"
     "include common/loaded.journey",
     {"欢迎回到农场", "欢迎回到农场", "欢迎回到农场"}, "", "veteran"},
    {"UnlockCell", "cgi_dreamy_arena", "/cgi-bin/cgi_dreamy_arena?act=unLock",
     kMine + "tap AttributeIcon; tap item0/selBt; tap upgradeBtn2/upgradeBtnMask; !; tap btnOK",
     {kBusyWide, kReason, kBusyWide}},
    // A sale that fails keeps the sale window open with the count held.
    {"MineSale", "cgi_ios_mine?act=sale", "/cgi-bin/cgi_ios_mine?act=sale",
     kMine + "tap warehouse; until NewWareHousePanel/closeBtn; tap NewWareHousePanel/item1/sellBtn; !; tap SalePanel/saleBtn",
     {"", "网络错误", "网络错误"}},
    // A compose that fails keeps the fragments; an answer without ecode is no success.
    {"MineCompose", "cgi_ios_mine", "/cgi-bin/cgi_ios_mine?act=debrisExchange",
     kMine + "tap warehouse; until NewWareHousePanel/closeBtn; tap NewWareHousePanel/tab5;"
             "tap NewWareHousePanel/item1/composeBtn; until WndAlert; !; tap btnOK",
     {kBusy, kReason, kBusyWide}, kFragments},
    // A leaderboard that does not load stays empty and unranked.
    {"MineRank", "cgi_ios_mine?act=rank", "/cgi-bin/cgi_ios_mine?act=rank", kMine + "!; tap leaderboardBtn", {"", "网络错误", "网络错误"}},
    {"MineRankVisit", "cgi_ios_mine?act=index", "/cgi-bin/cgi_ios_mine?act=index", kMine + "tap leaderboardBtn; until rankRow2/visitBtn; !; tap rankRow2/visitBtn",
     {"", kReason, ""}},
    {"MineHandbook", "cgi_ios_mine?act=book", "/cgi-bin/cgi_ios_mine?act=book", kMine + "!; tap handbookBtn", {"", "网络错误", "网络错误"}},
    {"MineHandbookClaim", "cgi_ios_mine?act=bget", "/cgi-bin/cgi_ios_mine?act=bget", kMine + "tap handbookBtn; until handbookRow1/claimBtn; !; tap handbookRow1/claimBtn",
     {"", "网络错误", "网络错误"}},
    {"MineCollectFees", "cgi_ios_mine?act=collect", "/cgi-bin/cgi_ios_mine?act=collect",
     kMine + "drag 560,330 960,330 400; wait 500; tap minecar; until WoodenBoxPanel/closeBtn; !; tap collectBtn",
     {"", "网络错误", "网络错误"}},
    {"MineFriendLimit", "cgi_ios_mine?act=friendLimit", "/cgi-bin/cgi_ios_mine?act=friendLimit",
     kMine + "tap infoVisual; tap upgradeMine/settingBtn; until MyMineSettingPanel/btnSave; !; tap MyMineSettingPanel/friendLimit",
     {"", kReason, ""}},
    {"MineStarLimit", "act=starlimit", "/cgi-bin/cgi_ios_mine?act=starlimit",
     kMine + "tap infoVisual; tap upgradeMine/settingBtn; until MyMineSettingPanel/btnSave; !; tap MyMineSettingPanel/btnSave",
     {"", kReason, ""}},
    {"MineDispatch", "cgi_ios_mine?act=work", "/cgi-bin/cgi_ios_mine?act=work", kMine + "tap plusImg; tap selectMinerPanel/panel1; !; tap selectMinerPanel/confirmBtn",
     {"", kReason, ""}},
    {"MineSpeedUp", "cgi_ios_mine", "/cgi-bin/cgi_ios_mine?act=js",
     kMine + "tap progressBtn; tap progressRow1/speedUpBtn; until \"消耗1张加速卡\"; !; tap okBtn", {"", "网络错误", "网络错误"},
     kMine + "tap plusImg; tap selectMinerPanel/panel1; tap selectMinerPanel/confirmBtn; until \"派出成功\""},
    {"MineHarvest", "cgi_ios_mine?act=harvest", "/cgi-bin/cgi_ios_mine?act=harvest", kMine + "tap progressBtn; !; tap progressRow1/harvestBtn",
     {"", "网络错误", "网络错误"}},
    {"MineQuota", "cgi_ios_mine?act=unlock", "/cgi-bin/cgi_ios_mine?act=unlock",
     kMine + "tap myWorkerPanel; tap myWorkerPanel/expandBtn; !; tap popupExpansionWorker/confirmBtn",
     {"", "网络错误", "网络错误"}},
    {"MineLevel", "cgi_ios_mine?act=lvup", "/cgi-bin/cgi_ios_mine?act=lvup", kMine + "tap infoVisual; !; tap upgradeMine/upgradeBtn",
     {"", "网络错误", "网络错误"}},
    {"MineBuyItem", "cgi_ios_mine?act=buytool", "/cgi-bin/cgi_ios_mine?act=buytool", kMine + "tap unlockVisual4; tap unlockPosPanel/buyBtn_1; !; tap btnOK",
     {"", kReason, ""}},
    {"MineBuyCards", "cgi_ios_mine?act=buyTool", "/cgi-bin/cgi_ios_mine?act=buyTool",
     kMine + "tap progressBtn; tap ProgressPanel/BuyJiaSuBtn; tap buyPanelUI/btn_buy; until \"星钻购买吗\"; !; tap btnOK",
     {kBusyWide, kReason, kBusyWide}},
    {"MineShopFragment", "cgi_ios_mine?act=buyDebris", "/cgi-bin/cgi_ios_mine?act=buyDebris",
     kMine + "tap recruitmentBtn; tap MineShopPanel/pageBt_1; tap page_1/item_0/buyBt; !; tap ShoppingCountPanel/yesBt",
     {"", kReason, ""}},
    {"MineShopTool", "cgi_ios_mine?act=buyMineTool", "/cgi-bin/cgi_ios_mine?act=buyMineTool",
     kMine + "tap recruitmentBtn; tap MineShopPanel/pageBt_2; tap page_2/item_5/buyBt; !; tap ShoppingCountPanel/yesBt",
     {"", kReason, ""}},
    {"MineBuyHearts", "cgi_ios_mine?act=buylove", "/cgi-bin/cgi_ios_mine?act=buylove",
     kMine + "tap heartPanel; tap BuyHeartPanel/buyBtn1; until \"星钻购买么\"; !; tap btnOK", {"", "网络错误", "网络错误"}},
    {"MineFreeHammer", "cgi_ios_mine?act=buychui", "/cgi-bin/cgi_ios_mine?act=buychui", kMine + "tap platform; tap BreakPanel/jumpBtn; !; tap HammerShopPanel/buyBtn1",
     {"", "网络错误", "网络错误"}},
    {"MineBreakEgg", "cgi_ios_mine?act=rgift", "/cgi-bin/cgi_ios_mine?act=rgift", kMine + "tap platform; !; tap BreakPanel/breakBtn", {"", "网络错误", "网络错误"},
     kEggAndHammer},
    {"MineFriends", "cgi_ios_mine?act=flist", "/cgi-bin/cgi_ios_mine?act=flist", kMine + "!; tap othersMineBtn", {"", "网络错误", "网络错误"}},
    {"MineSearchCondition", "cgi_ios_mine?act=set", "/cgi-bin/cgi_ios_mine?act=set",
     kMine + "tap othersMineBtn; tap OthersMinePanel/modifyBtn; !; tap OthersMineSettingPanel/btnSave",
     {"", "网络错误", "网络错误"}},
    {"MineVisitFriend", "cgi_ios_mine?act=index", "/cgi-bin/cgi_ios_mine?act=index",
     kMine + "tap othersMineBtn; until OthersMinePanel/panel1/=桃花阿婆; !; tap OthersMinePanel/panel1/bg", {"", kReason, ""}},
    {"MineDuel", "cgi_ios_mine?act=pk", "/cgi-bin/cgi_ios_mine?act=pk", kDuel + "!; tap PkPanel/confirmBtn/b1", {"", kReason, ""}, kBeforeDuel},
    {"MineBuyDuels", "cgi_ios_mine?act=buypk", "/cgi-bin/cgi_ios_mine?act=buypk",
     kDuel + "tap PkPanel/addBtn; tap BuyPkPanel/buyBtn; until \"星钻购买么\"; !; tap btnOK", {"", kReason, ""},
     kBeforeDuel},
    {"MineBuyBottle", "act=buytool", "/cgi-bin/cgi_ios_mine?act=buytool",
     kDuel + "tap PkPanel/item1; tap BuyPkItemPanel/buyBtn1; until \"星钻购买吗\"; !; tap btnOK",
     {"", "网络错误", "网络错误"}, kBeforeDuel},
    {"MinePit", "cgi_ios_mine?act=pitup", "/cgi-bin/cgi_ios_mine?act=pitup", kMine + "tap unlockVisual4; !; tap unlockPosPanel/unlockBtn",
     {"", "网络错误", "网络错误"},
     kPay + "until \"充值成功。\"; tap ShopView/CloseBtn;" + kMine + "tap unlockVisual4; tap unlockPosPanel/buyBtn_1;"
     "tap btnOK; until \"7/7\"; tap unlockPosPanel/buyBtn_2; tap btnOK; absent \"0/7\"; tap unlockPosPanel/buyBtn_3;"
     "tap btnOK; until \"8/8\""},
    {"RemoteProgress", "cgi_distant_mine?act=progress", "/cgi-bin/cgi_distant_mine?act=progress", kMine + "tap progressBtn; !; tap ProgressPanel/NewMinesBtn",
     {"", kReason, ""}},
    {"RemoteHub", "cgi_distant_mine?act=index", "/cgi-bin/cgi_distant_mine?act=index", kMine + "!; tap remoteminesBtn", {"", kReason, ""}},
    {"RemoteSearch", "cgi_distant_mine?act=search", "/cgi-bin/cgi_distant_mine?act=search", kRemote + "!; tap yewlloBtn", {"", kReason, ""}},
    {"RemoteVisit", "cgi_distant_mine?act=visit", "/cgi-bin/cgi_distant_mine?act=visit", kRemote + "!; tap remoteMine1/KsBtn", {"", kReason, ""}},
    {"RemoteDispatch", "cgi_distant_mine?act=dispatch", "/cgi-bin/cgi_distant_mine?act=dispatch",
     kRemoteMine + "tap MinesIcon2/img; tap battleBtn; tap MinesList/panel1; tap setOutBtn; !; tap btnOK",
     {"", kReason, ""}},
    {"RemoteHole", "cgi_distant_mine?act=queryHole", "/cgi-bin/cgi_distant_mine?act=queryHole", kRemoteMine + "!; tap MinesIcon2/img", {"", kReason, ""},
     kRemoteTeam},
    {"RemoteWithdraw", "cgi_distant_mine?act=cancelDispatch", "/cgi-bin/cgi_distant_mine?act=cancelDispatch",
     kRemoteMine + "tap MinesIcon2/img; tap withdrawBtn; !; tap btnOK", {"", kReason, ""}, kRemoteTeam},
    {"RemoteGathered", "cgi_distant_mine?act=queryReward", "/cgi-bin/cgi_distant_mine?act=queryReward",
     kMine + "tap progressBtn; tap ProgressPanel/NewMinesBtn; !; tap expeditionRow1/detailsBtn", {"", kReason, ""},
     kRemoteTeam},
    {"RemoteTeamCollect", "cgi_distant_mine?act=reward", "/cgi-bin/cgi_distant_mine?act=reward",
     kMine + "clock +14400; tap progressBtn; tap ProgressPanel/NewMinesBtn; tap expeditionRow1/collectBtn; !;"
     "tap RemoteWorkingPanel/getBtn", {"", kReason, ""}},
    {"DreamSkill", "cgi_distant_mine?act=skill", "/cgi-bin/cgi_distant_mine?act=skill",
     kEquip + "tap jnBt; tap WorkerSkill/rightBtn; tap WorkerSkill/rightBtn; until \"爆破手老周\";"
     "tap WorkerSkill/skill1/Name; tap RemoveBtn; !; tap btnOK", {"", kReason, ""}},
    {"DreamSkillIcons", "/remotemine/skill/", "/glenmire/mobile/module/remotemine/skill/skill_#.png",
     kEquip + "tap jnBt; tap WorkerSkill/rightBtn; !; tap WorkerSkill/rightBtn; until \"爆破手老周\"; wait 1000",
     {"", "", ""}},
    {"MinerToHouse", "cgi_ios_mine", "/cgi-bin/cgi_ios_mine?act=fire",
     kMine + "tap myWorkerPanel; tap myWorkerPanel/panel3/fireBtn; !; tap fireMinerView/btn_house",
     {kBusyWide, kReason, kBusyWide}},
    {"MinerOutOfHouse", "cgi_ios_mine", "/cgi-bin/cgi_ios_mine?act=releaseMine",
     kMine + "tap myWorkerPanel; tap myWorkerPanel/btn_house; until houseUI/item1/btn_send; !;"
     "tap houseUI/item1/btn_send/btnMask", {kBusyWide, kReason, kBusyWide},
     kMine + "tap myWorkerPanel; tap myWorkerPanel/panel3/fireBtn; tap fireMinerView/btn_house;"
     "until \"放入仓库成功\"; clock +86400"},
    {"MineHire", "cgi_ios_mine?act=hire", "/cgi-bin/cgi_ios_mine?act=hire", kMine + "tap recruitmentBtn; until MineShopPanel/closeBt; !; tap item_0/buyBt",
     {"", kReason, ""}},
    {"MineExchangeTokens", "act=buyCoin", "/cgi-bin/cgi_ios_mine?act=buyCoin",
     kMine + "tap recruitmentBtn; tap MineShopPanel/addBt_0; tap DaiBiDuiHuanPanel/yesBt; !; tap btnOK", {"", kReason, ""}},
    {"MineRefreshOffers", "cgi_ios_mine?act=ref", "/cgi-bin/cgi_ios_mine?act=ref", kMine + "tap recruitmentBtn; until MineShopPanel/closeBt; !; tap MineShopPanel/refBt",
     {"", "网络错误", "网络错误"},
     kMine + "tap recruitmentBtn; tap MineShopPanel/addBt_0; tap DaiBiDuiHuanPanel/numTf; type \"50\";"
     "tap DaiBiDuiHuanPanel/yesBt; tap btnOK; until \"兑换成功\""},
    {"MineStudy", "cgi_ios_mine?act=study", "/cgi-bin/cgi_ios_mine?act=study",
     kMine + "tap myWorkerPanel; tap myWorkerPanel/panel1/trainBtn; tap courseRow1/course1; !; tap studyConfirmPanel/confirmBtn",
     {"", "网络错误", "网络错误"}},
    {"MineItemPictures", "/mine/items/", "/mine/items/#.png", kMine + "!; tap warehouse; until NewWareHousePanel/closeBtn; wait 1000",
     {"", "", ""}},
    {"MinerPictures", "/mine/miners/", "/mine/miners/#.png", kMine + "!; tap EquipBt; until MinerEquipView", {"", "", ""}},
    {"EquipPictures", "/mine/equip/", "/mine/equip/#.png", kEquip + "!; tap item_0/addMc; until EquipSelectView", {"", "", ""}},
    {"PutOnEquip", "cgi_equip_mine?act=dress", "/cgi-bin/cgi_equip_mine?act=dress",
     kEquip + "tap item_0/addMc; tap EquipSelectView/item_0; !; tap zhuangbeiBt", {"", kReason, ""}},
    {"TakeOffEquip", "cgi_equip_mine?act=dress", "/cgi-bin/cgi_equip_mine?act=dress", kEquip + "tap MinerEquipView/item_0/itemMc; !; tap tuoBt",
     {"", kReason, ""}, kWear},
    {"StrengthenEquip", "cgi_equip_mine?act=up", "/cgi-bin/cgi_equip_mine?act=up", kEquip + "tap MinerEquipView/item_0/itemMc; !; tap qiangHuaBt",
     {"", kReason, ""}, kWear},
    {"StarUpEquip", "cgi_equip_mine?act=up", "/cgi-bin/cgi_equip_mine?act=up",
     kEquip + "tap MinerEquipView/item_0/itemMc; tap sxPageBt; !; tap shengXingBt", {"", kReason, ""}, kWear},
    {"UsePotion", "cgi_distant_mine?act=blood", "/cgi-bin/cgi_distant_mine?act=blood", kEquip + "tap jiaBt; !; tap HealthView/item_1", {"", kReason, ""}},
    {"BuyPotions", "cgi_distant_mine?", "/cgi-bin/cgi_distant_mine?act=buyBlood", kEquip + "tap jiaBt; tap bloodBuy_1; until \"星钻购买吗\"; !; tap btnOK",
     {"", kReason, ""}},
    {"FurnaceWorldRecords", "cgi_equip_mine?act=worldRecord", "/cgi-bin/cgi_equip_mine?act=worldRecord", kMine + "!; tap EquipRongLuBt", {"", kReason, ""}},
    {"FurnaceOwnRecords", "cgi_equip_mine?act=selfRecord", "/cgi-bin/cgi_equip_mine?act=selfRecord", kMine + "!; tap EquipRongLuBt", {"", kReason, ""}},
    {"FurnaceFreeDraw", "cgi_equip_mine?act=qing_tong", "/cgi-bin/cgi_equip_mine?act=qing_tong", kMine + "tap EquipRongLuBt; until EquipRongLuView; !; tap freeBt",
     {"", kReason, ""}},
    {"FurnaceMithrilDraw", "cgi_equip_mine?act=miyin", "/cgi-bin/cgi_equip_mine?act=miyin", kMine + "tap EquipRongLuBt; tap p1Bt; !; tap page_1/onceBt",
     {"", kReason, ""}},
    {"FurnaceGoldenDraw", "cgi_equip_mine?act=jin_ding", "/cgi-bin/cgi_equip_mine?act=jin_ding", kMine + "tap EquipRongLuBt; tap p2Bt; !; tap page_2/onceBt",
     {"", kReason, ""},
     kMine + "tap EquipRongLuBt; tap p1Bt; tap page_1/exBt; tap jiaBt; tap jiaBt; tap jiaBt; tap jiaBt; tap jiaBt;"
             "tap yesBt; until page_1/=10; tap page_1/tenBt; until \"金鼎灵力x1\""},
    {"FurnaceKeys", "cgi_equip_mine?act=exchange", "/cgi-bin/cgi_equip_mine?act=exchange", kMine + "tap EquipRongLuBt; tap p1Bt; tap page_1/exBt; !; tap yesBt",
     {"", kReason, ""}},
    {"FurnaceRefine", "cgi_equip_mine?act=jing_lian", "/cgi-bin/cgi_equip_mine?act=jing_lian", kMine + "tap EquipRongLuBt; tap p3Bt; tap page_3/item_3; !; tap lockBt",
     {"", kReason, ""}},
    // A smelt that fails to start shows nothing and keeps the choice.
    {"Smelt", "cgi_ios_mine", "/cgi-bin/cgi_ios_mine?act=rl", kMine + "tap ronglu; until WndRongLu; tap btnQuicklyRL; tap btnOK; !; tap btnRLian",
     {"", "", ""}},
    {"SmeltCollect", "cgi_ios_mine", "/cgi-bin/cgi_ios_mine?act=rlget", kMine + "tap ronglu; until WndInRongLian; tap btnZuan; !; tap btnOK",
     {"", "网络错误", "网络错误"}, kMine + "tap ronglu; tap btnQuicklyRL; tap btnOK; tap btnRLian; until WndInRongLian"},
    {"SmeltLevel", "cgi_ios_mine", "/cgi-bin/cgi_ios_mine?act=rllv",
     kMine + "tap ronglu; tap btnLvUp; until WndRLLvUp; tap btnLevelUp; !; tap btnOK", {"", "网络错误", "网络错误"}},
    {"UseToolBook", "cgi_ios_mine", "/cgi-bin/cgi_ios_mine?act=qh",
     kEquip + "tap qhBt; until mine.mineView.WorkerLevelUp; tap \"x1\"; !; tap btnUse", {"", kReason, ""}},
    // A combine that fails says the network is busy, whatever the server said.
    {"CombineToolBooks", "cgi_ios_mine", "/cgi-bin/cgi_ios_mine?act=hcbook",
     kEquip + "tap qhBt; tap btnCompose; until mine.mineView.WndExpBookCompose; tap mine.mineView.WndExpBookCompose/=x4;"
              "!; tap mine.mineView.WndExpBookCompose/btnCompose",
     {"", "网络繁忙，请稍候再试。", "网络繁忙，请稍候再试。"},
     kMine + "tap ronglu; tap btnQuicklyRL; tap btnOK; tap btnRLian; until WndInRongLian; tap btnZuan; tap btnOK;"
             "until kdVisual/=55"},
    {"PitLevel", "cgi_ios_mine", "/cgi-bin/cgi_ios_mine?act=plvup", kMine + "tap pit_pz_2; !; tap btnLevelUp", {"", "网络错误", "网络错误"}},
    {"Wheel", "cgi_farm_ios_zhuanpan_index", "/cgi-bin/cgi_farm_ios_zhuanpan_index", kMenu + "tap SkyWheelIcon", {kWheelFailed, kWheelFailed, kWheelFailed}},
    {"WheelAtlas", "SW_prize_atlas_v_", "/glenmire/mobile/module/skywheel/SW_prize_atlas_v_#.xml", kMenu + "tap SkyWheelIcon", {kWheelFailed, kWheelFailed, kWheelFailed}},
    {"WheelPicture", "SW_prize_sheet_v_", "/glenmire/mobile/module/skywheel/SW_prize_sheet_v_#.png", kMenu + "tap SkyWheelIcon", {kWheelFailed, kWheelFailed, kWheelFailed}},
    // The roll bought beforehand stays: the service never sees a spoilt roll.
    {"WheelRoll", "cgi_farm_ios_zhuanpan_gift", "/cgi-bin/cgi_farm_ios_zhuanpan_gift", kWheel + "tap againBtn; wait 1200; drag 1100,200 1100,450 200",
     {kWheelFailed, kWheelFailed, kWheelFailed}, kRollShop + "tap skywheelBuyBtn1; until OneAgainPanel; tap panel_closeBtn"},
    {"WheelPack", "cgi_farm_zhuanpan_pay", "/cgi-bin/cgi_farm_zhuanpan_pay", kRollShop + "tap skywheelBuyBtn1",
     {kWheelFailed, kWheelFailed, kWheelFailed}},
    {"WheelHandbook", "cgi_farm_getallinfo", "/cgi-bin/cgi_farm_getallinfo?act=getAllInfo", kWheel + "tap swhandbookBtn; wait 600", {"", "", ""}},
    {"WheelFishHandbook", "cgi_fish_getall", "/cgi-bin/cgi_fish_getall?act=getAllInfo", kWheel + "tap swhandbookBtn; wait 600", {"", "", ""}},

    // The sea hub's commands. A reply with nothing in it is applied as it stands, or skipped with a log line.
    {"SeaRanking", "gateway:118", "gateway:118",
     "restart; include common/loaded.journey; wait 4000; !; tap seaEnter; until SeaMainView/startBtn",
     {"", "", ""}, kSeaJoined},
    {"SeaIgnore", "gateway:119", "gateway:119", kSea + "tap player20011/ignoreCell; !; tap okBtn",
     {"忽略好友排名请求失败!", "忽略好友排名请求失败!", ""}, kSeaJoined},
    {"SeaSendStamina", "gateway:109", "gateway:109", kSea + "tap player20012/sendCell", {"赠送体力失败!", "赠送体力失败!", "体力赠送成功!"},
     kSeaJoined},
    {"SeaCollectStamina", "gateway:108", "gateway:108", kSea + "tap oneKeyGetBtn", {"接收体力失败!", "接收体力失败!", "体力接收成功!"},
     kSeaJoined},
    {"SeaBuyShells", "gateway:110", "gateway:110", kSea + "tap shellBar; tap itemRenderer_1/buyBtn; !; tap okBtn",
     {"购买贝壳失败!", "购买贝壳失败!", "购买成功!"}, kSeaJoined},
    {"SeaBuyStamina", "gateway:111", "gateway:111", kSea + "tap hpBar; !; tap SeaCommonCostDialog/okBtn",
     {"请求失败,请重试!", "请求失败,请重试!", "购买成功!"}, kSeaJoined},
    {"SeaUpgradeGun", "gateway:101", "gateway:101", kSeaGuns + "tap upBtn", {"升级捕鱼枪失败!", "升级捕鱼枪失败!", ""}, kSeaJoined},
    {"SeaBuyGun", "gateway:107", "gateway:107", kSeaGuns + "tap gun2; until \"购 买\"; !; tap upBtn",
     {"购买捕鱼枪失败!", "购买捕鱼枪失败!", "购买成功!"}, kSeaShells},
    {"SeaEquipGun", "gateway:102", "gateway:102", kSeaGuns + "tap gun1; !; tap GunView/closeBtn", {"", "", ""},
     kSeaShells + "tap gunBtn; until GunView; wait 800;" + kGunOneToTop +
         "tap gun2; until \"购 买\"; tap upBtn; until \"购买成功!\"; tap GunView/closeBtn;"},
    {"SeaEquipGem", "gateway:103", "gateway:103", kSeaGems + "tap gem6_1; !; tap equipBtn", {"装备宝石失败!", "装备宝石失败!", ""},
     kSeaJoined},
    {"SeaComposeGems", "gateway:104", "gateway:104", kSeaGems + "tap gem6_1; tap compoundBtn; !; tap CompositionDialog/okBtn",
     {"合成宝石失败!", "合成宝石失败!", ""}, kSeaJoined},
    {"SeaOpenSlot", "gateway:114", "gateway:114", kSeaGems + "tap slot3; !; tap SeaCommonCostDialog/okBtn",
     {"开宝石槽失败!", "开宝石槽失败!", ""}, kSeaShells},
    {"SeaExchangeIndex", "gateway:115", "gateway:115", kSea + "tap exBtn", {"兑换物品首页拉取失败!", "兑换物品首页拉取失败!", ""},
     kSeaJoined},
    {"SeaExchange", "gateway:117", "gateway:117", kSeaExchange + "tap itemRenderer_1/buyBtn",
     {"兑换物品失败!", "兑换物品失败!", ""}, kSeaJoined},
    {"SeaRefreshOffers", "gateway:116", "gateway:116", kSeaExchange + "tap \"刷新\"", {"刷新物品失败!", "刷新物品失败!", ""}, kSeaJoined},
    {"FamilyIndex", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=index", kFamily, {kBusy, kReason, kBusy}},
    {"FamilyRank", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=rank", kLobby + "!; tap btntzFamilyTab2", {kBusy, kReason, kBusy}},
    {"FamilyLook", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=lookfamily", kLobby + "!; tap btntzLook1", {kBusy, kReason, kBusy}},
    {"FamilySearch", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=search", kLobby + "tap searchT; type \"1009\"; !; tap btnSearchFamily", {kBusy, kReason, kBusy}},
    {"FamilyApply", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=apply", kLobby + "!; tap btntzApply1", {kBusy, kReason, kBusy}},
    {"FamilyBuyCard", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=mobilebuy", kLobby + "tap btnOpenCreateFamily; tap btnOpenBuyProp; !; tap btnBuyProp1",
     {kBusy, kReason, kBusy}, kPay + "until \"充值成功。\""},
    {"FamilyCreate", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=create",
     kLobby + "tap btnOpenCreateFamily; tap nameT; type \"新家\"; tap descT; type \"你好\"; tap btnOpenChooseLogo;"
              "tap btnLogoChooseOK; !; tap btnCreateFamily", {kBusy, kReason, kBusy}, kCreateCard},
    {"FamilyApplications", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=myapply", kLobby + "!; tap btnOpenApplyList", {kBusy, kReason, kBusy}},
    {"FamilyWithdraw", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=applycancel",
     kLobby + "tap btnOpenApplyList; until btnCancelApply1; tap btnCancelApply1; !; tap btnOK", {kBusy, kReason, kBusy},
     kLobby + "tap btntzApply1; until \"申请成功。\""},
    {"FamilySign", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=sign", kFamilyHome + "!; tap btnNorSign", {kBusy, kReason, kBusy}, kJoin},
    {"FamilyTree", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=shaketree", kFamilyHome + "tap main_tab3; !; tap btnEnterMoneyTree", {kBusy, kReason, kBusy}, kJoin},
    {"FamilyShake", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=shaketree",
     kFamilyHome + "tap main_tab3; tap btnEnterMoneyTree; until btnShakeTree; !; tap btnShakeTree",
     {kBusy, kReason, kBusy}, kJoin},
    {"FamilyTasks", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=task", kFamilyHome + "!; tap main_tab2", {kBusy, kReason, kBusy}, kJoin},
    {"FamilyClaimTask", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=task", kFamilyHome + "tap main_tab2; until btnTaskOK1; !; tap btnTaskOK1",
     {kBusy, kReason, kBusy}, kSigned},
    {"FamilyShop", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=shop", kFamilyHome + "!; tap main_tab4", {kBusy, kReason, kBusy}, kJoin},
    {"FamilyShopRefresh", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=shop", kFamilyHome + "tap main_tab4; until btnShopRefresh; wait 500; !; tap btnShopRefresh",
     {kBusy, kReason, kBusy}, kSigned},
    {"FamilyExchange", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=shop", kFamilyHome + "tap main_tab4; until btnShopBuy1; wait 500; !; tap btnShopBuy1",
     {kBusy, kReason, kBusy}, kJoin + kFamilyHome + "tap btnPaySign; until \"个人贡献+50\""},
    {"FamilyMembers", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=manager", kFamilyHome + "!; tap main_tab5", {kBusy, kReason, kBusy}, kJoin},
    {"FamilyLeave", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=out", kFamilyHome + "tap main_tab5; until btnOutFamily; tap btnOutFamily; !; tap btnOK",
     {kBusy, kReason, kBusy}, kJoin},
    {"FamilyOffice", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=manager", kMembers + "tap btnMemberOption5; !; tap btnMemberJob1", {kBusy, kReason, kBusy}, "",
     "veteran"},
    {"FamilyHandOver", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=leave", kMembers + "tap btnMemberOption2; !; tap btnMemberJob4", {kBusy, kReason, kBusy}, "",
     "veteran"},
    {"FamilyCancelHandOver", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=leave", kMembers + "until btnCancelDemise; !; tap btnCancelDemise",
     {kBusy, kReason, kBusy}, kMembers + "tap btnMemberOption2; tap btnMemberJob4; until \"操作成功。\"", "veteran"},
    {"FamilyDismiss", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=dismiss", kMembers + "!; tap btnDeleFamily", {kBusy, kReason, kBusy}, "", "veteran"},
    {"FamilyApprovals", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=familyapply", kMembers + "!; tap btnNeedApproveList", {kBusy, kReason, kBusy}, "", "veteran"},
    {"FamilyAccept", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=check",
     kMembers + "tap btnNeedApproveList; wait 1000; tap needApproveCell1; !; tap btnAcceptApply", {kBusy, kReason, kBusy}, "",
     "veteran"},
    {"FamilyRefuseAll", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=refuseall", kMembers + "tap btnNeedApproveList; wait 1000; tap btnDeleAllApply; !; tap btnOK",
     {kBusy, kReason, kBusy}, "", "veteran"},
    {"FamilyRename", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=modify",
     kFamilyHome + "tap btnOpenFamilyUpdate; tap ui.familyModule.WndFamilyInfoUpdate/nameT; key end; type \"新\";"
                   "tap btnNameUpdate; !; tap btnOK", {kBusy, kReason, kBusy},
     kFamilyHome + "tap btnOpenFamilyUpdate; tap btnOpenBuyProp; tap btnBuyProp2; until \"购买成功。\"", "veteran"},
    {"FamilyUpgrade", "cgi_farm_family", "/cgi-bin/cgi_farm_family?act=upgrade", kFamilyHome + "tap main_tab6; until btnBuildingLvUp3; !; tap btnBuildingLvUp3",
     {kBusy, kReason, kBusy}, "", "veteran"},

    // Anything that decodes lets the game in; a reply that does not read leaves the hub closed.
    {"SeaConnect", "gateway:1", "gateway:1", "tap seaEnter", {"连接服务器失败，是否重试?", "", ""}},
    {"SeaIndex", "gateway:100", "gateway:100", "tap seaEnter", {"捕鱼系统通讯异常，请重试!", "捕鱼系统通讯异常，请重试!", ""}},
    {"SeaStart", "gateway:105", "gateway:105", "tap seaEnter; until SeaMainView/startBtn; wait 1000; !; tap SeaMainView/startBtn",
     {"与服务器连接异常!", "与服务器连接异常!", ""},
     "answer gateway:118 json {}; tap seaEnter; until \"您是否愿意参加游戏排名?\"; tap okBtn; until SeaMainView/startBtn; wait 1000"},
    // A report that fails is offered again; the player who gives it up is back on the farm, unpaid, and the extra
    // time is not charged.
    {"SeaReport", "gateway:106", "gateway:106",
     kSeaRound + "tap SeaDelayUI/okBtn; absent SeaDelayUI; until SeaDelayUI 40000; !; tap SeaDelayUI/exitBtn",
     {kReportFailed, kReportFailed, ""}, kSeaJoined, "farmer", kStaminaBack},
    // A heartbeat that is lost during the round leaves the report to go through.
    {"SeaHeartbeat", "gateway:1", "gateway:1",
     kSea + "tap SeaMainView/startBtn; until \"01:25\" 30000; !; wait 30000; sent gateway:1; until SeaDelayUI 120000;"
     "tap SeaDelayUI/exitBtn; until SeaScoreView",
     {"", "", ""}, kSeaJoined, "farmer", kStaminaBack},
    // A card whose turn failed is still face down: the close asks about it, and the next tap turns it.
    {"SeaLuckCard", "gateway:113", "gateway:113", kSeaResult + "!; tap card2", {kSeaFailed, kSeaFailed, ""}, kSeaJoined, "farmer",
     kStaminaBack,
     "tap okBtn; absent \"" + std::string(kSeaFailed) + "\"; tap SeaScoreView/closeBtn;"
     "until \"您还没有翻开幸运牌哦,确定要退出吗?\"; tap cancelBtn; tap card2; sent gateway:113; wait 1000;"
     "tap SeaScoreView/closeBtn; absent \"您还没有翻开幸运牌哦,确定要退出吗?\""},
    // The co-op team: a refusal shows its reason and changes nothing; the windows stay as they were.
    {"CoopIndex", "cgi_mine_cooperation?act=index", "/cgi-bin/cgi_mine_cooperation?act=index", kMine + "!; tap cooperativeBtn", {"", kReason, ""}},
    {"CoopOverview", "act=selfTeam", "/cgi-bin/cgi_mine_cooperation?act=selfTeam", kCoop + "!; tap goHallBtn", {"", kReason, ""}},
    {"CoopTeamMine", "cgi_mine_cooperation", "/cgi-bin/cgi_mine_cooperation?act=mine_index", kCoop + "!; tap goHoleBtn", {"", kReason, ""}},
    {"CoopManage", "act=manager", "/cgi-bin/cgi_mine_cooperation?act=manager", kHall + "tap btnOperatingT3; !; tap btnMemberJob1", {"", kReason, ""}},
    {"CoopRank", "cgi_mine_cooperation?act=rank", "/cgi-bin/cgi_mine_cooperation?act=rank", kHall + "!; tap CooperativeRanKBtn", {"", kReason, ""}},
    {"CoopApplications", "act=applyList", "/cgi-bin/cgi_mine_cooperation?act=applyList", kHall + "!; tap btnOpenUpdate", {"", kReason, ""}},
    {"CoopApprove", "act=approve", "/cgi-bin/cgi_mine_cooperation?act=approve", kHall + "tap btnOpenUpdate; until \"赶集人\"; !; tap needApproveCell1/btnAcceptApply",
     {"", kReason, ""}},
    {"CoopLeave", "act=dissolve", "/cgi-bin/cgi_mine_cooperation?act=dissolve", kHall + "tap btnOpenUpdate; tap DropOutBtn; !; tap btnOK", {"", kReason, ""}},
    {"CoopShop", "act=shop", "/cgi-bin/cgi_mine_cooperation?act=shop", kHall + "!; tap tab2", {"", kReason, ""}},
    {"CoopShopRefresh", "act=refresh", "/cgi-bin/cgi_mine_cooperation?act=refresh", kHall + "tap tab2; until \"0/5\"; !; tap btnShopRefresh", {"", kReason, ""}},
    {"CoopShopBuy", "cgi_mine_cooperation?act=buy", "/cgi-bin/cgi_mine_cooperation?act=buy", kHall + "tap tab2; until \"0/5\"; !; tap shopIcon1/btnShopBuy",
     {"", kReason, ""}},
    {"CoopWarehouse", "act=warehouse", "/cgi-bin/cgi_mine_cooperation?act=warehouse", kHall + "!; tap tab3", {"", kReason, ""}},
    {"CoopContribute", "act=selfSale", "/cgi-bin/cgi_mine_cooperation?act=selfSale",
     kHall + "tap tab3; tap warehouseItem1/suleBtn; !; tap CooperativeSalePanel/saleBtn", {"", kReason, ""}},
    {"CoopTeamSale", "act=teamSale", "/cgi-bin/cgi_mine_cooperation?act=teamSale",
     kHall + "tap tab3; until warehouseItem1/suleBtn; tap WarehouseBtn; until \"我的仓库\"; tap warehouseItem1/suleBtn; !;"
     "tap CooperativeSalePanel/saleBtn", {"", kReason, ""}},
    {"CoopTools", "act=equip_index", "/cgi-bin/cgi_mine_cooperation?act=equip_index", kHall + "!; tap tab4", {"", kReason, ""}},
    {"CoopCrew", "cgi_mine_cooperation", "/cgi-bin/cgi_mine_cooperation?act=queryMinerList", kTeamMine + "!; tap cooperativeTeamPanel/beginBtn", {"", kReason, ""}},
    {"CoopSendMiner", "cgi_mine_cooperation", "/cgi-bin/cgi_mine_cooperation?act=dispatch_miner",
     kTeamMine + "tap addImg3; tap panel1; !; tap cooperativeSelectMinerPanel/confirmBtn", {"", kReason, ""}},
    {"CoopSetOut", "cgi_mine_cooperation", "/cgi-bin/cgi_mine_cooperation?act=work",
     kTeamMine + "tap cooperativeTeamPanel/beginBtn; until \"队伍人数未满，您确定要发车吗？\"; !; tap btnOK", {"", kReason, ""}},
    {"CoopHarvest", "cgi_mine_cooperation", "/cgi-bin/cgi_mine_cooperation?act=reward",
     "clock +7300;" + kCoop + "tap goHoleBtn; until \"开采已完成\"; !; tap cooperativeTeamPanel/harvestBtn",
     {"", kReason, ""},
     kCrewJoined + "tap cooperativeTeamPanel/beginBtn; tap btnOK; until cooperativeTeamPanel/harvestBtn"},
    {"CoopSearch", "cgi_mine_cooperation", "/cgi-bin/cgi_mine_cooperation?act=search", kBrowser + "tap searchT; type \"1002\"; !; tap btnSearchCooperation",
     {"", kReason, ""}, kTeamLeft},
    {"CoopBrowserRank", "cgi_mine_cooperation", "/cgi-bin/cgi_mine_cooperation?act=rank", kBrowser + "!; tap btntzCooperationTab2", {"", kReason, ""}, kTeamLeft},
    {"CoopJoin", "cgi_mine_cooperation", "/cgi-bin/cgi_mine_cooperation?act=Join", kBrowser + "!; tap btntzApply2", {"", kReason, ""}, kTeamLeft},
    {"CoopFound", "cgi_mine_cooperation", "/cgi-bin/cgi_mine_cooperation?act=create",
     kBrowser + "tap btnOpenCreatePanle; tap cooperativeCreatPanel/nameT; type \"麦田社\"; tap cooperativeCreatPanel/descT;"
     "type \"一起挖矿\"; tap btnCreateCooperation; !; tap btnOK", {"", kReason, ""},
     kPay + "until \"充值成功。\"; tap ShopView/CloseBtn;" + kTeamLeft},
    // A rename that fails leaves the name and the shown star diamonds as they were, and the popup open.
    {"CoopRename", "cgi_mine_cooperation?act=modify&", "/cgi-bin/cgi_mine_cooperation?act=modify",
     kMine + "tap cooperativeBtn; tap goHallBtn; until CooperativePanel/=老矿工; tap modifyNameBtn; tap nameT; key backspace;"
     "key backspace; key backspace; type \"金矿帮\"; tap ModifyNameBtn; until \"您确定花费100星钻修改合作社名称吗？\"; !;"
     "tap confirmBtn", {"", kReason, ""}, kFounded, "veteran", "",
     "tap popupExpansionWorker/closeBtn; absent \"您确定花费100星钻修改合作社名称吗？\"; until CooperativePanel/=老矿工;"
     "absent CooperativePanel/=金矿帮; tap mine.mineView.CooperativeName/closeBtn; tap CooperativePanel/closeBtn; tap cooperativeMainView/closeBtn;"
     "tap recruitmentBtn; until MineShopPanel/=8700"},
    // A tool's level that fails leaves the tool where it was.
    {"CoopToolLevel", "act=equipUpLv", "/cgi-bin/cgi_mine_cooperation?act=equipUpLv",
     kHall + "tap tab4; until upGradeBtn2; tap upGradeBtn2; until mine.mineView.EquipmentUpgradePanel/UpgradeBtn; !;"
     "tap mine.mineView.EquipmentUpgradePanel/UpgradeBtn", {"", kReason, ""}, "", "farmer", "",
     "until \"3级(2强)\"; absent \"3级(1强)\""},
    {"CoopHandOver", "act=modifyLeader", "/cgi-bin/cgi_mine_cooperation?act=modifyLeader",
     kMine + "tap cooperativeBtn; tap goHallBtn; until btnOperatingT2; tap btnOperatingT2; tap btnSetMaster; !; tap btnOK",
     {"", kReason, ""}, kFounded, "veteran"},
};
// clang-format on

class PlayRequestsTest : public FaultTest, public testing::WithParamInterface<Case> {
 protected:
  // Every text of a row goes through here before `play`, which wants one command to a line and
  // full names. The replacement knows no quotes: a ';' or '@' in a typed text or in a JSON answer
  // would be replaced as well, so the rows must do without them there.
  void playShort(const std::string& lines) {
    // For example, "tap @ShopIcon; tap ShopBmdClass;" becomes the line "tap
    // uitools.buttons.view.ShopIcon" and then the line "tap ShopBmdClass". The space after each
    // ';' stays at the start of the next line.
    play(replaceAll(replaceAll(lines, ";", "\n"), "@", "uitools.buttons.view."));
  }

  // The fault is laid at the attempt's "!", or else at its start. Answers where the wiretap's record begins.
  size_t attempt(Spoilt how) {
    // The mark is the two characters "!;" together, and a row may have it once: with two of them
    // the part in the middle would not be played. Upgrade shows why it exists. Its window asks for
    // cgi_farm_upgrade when it opens, and the upgrade itself uses the same path, so the fault has
    // to wait until the terms have arrived.
    const std::vector<std::string> halves = split(GetParam().attempt, "!;");
    // With no mark there is one part, which is both front and back; the check on the size keeps it
    // from being played twice.
    if (halves.size() > 1) playShort(halves.front());
    // The count is taken after the first part and before the fault, so that requests which the
    // first part sent do not pass for spoilt ones when the record is read from here on.
    const size_t laid = rig_.wiretap().exchangeCount();
    // The fault must be in place before the next line plays, since a tap may send its request at
    // once.
    spoil(GetParam().path, how, GetParam().lasts);
    playShort(halves.back());
    return laid;
  }

  // Waits up to `within` for the text. A text that shows ends the wait early. For an empty text
  // the condition stays false, so the whole time passes before the toasts are looked at, and a
  // toast that comes late is still caught.
  void expectMessage(const std::string& message, double within) {
    // The check for an empty text comes first, so that hasRead is not asked about nothing, which
    // could end the wait too early.
    const bool told = watch(within, [&] { return !message.empty() && hasRead(message); });
    if (message.empty()) {
      // Holds only because the test calls forgetReading before each attempt: a toast of the pass
      // before would otherwise count here.
      EXPECT_TRUE(toastsRead().empty()) << toastsRead();
    } else {
      // Other toasts beside the expected one do not fail the test; they are printed when the
      // expected one is missing, which shows what the player was told instead.
      EXPECT_TRUE(told) << message << " does not show; the toasts: " << toastsRead();
    }
  }

  // Compares what the game shows with what the service has on its books. A failed request that the
  // game charged for, or paid out, on its own side shows up here as a difference.
  void expectTrueBalances() {
    const Ref<PlayerData> host = app().hostPlayer();
    // Without a host player there is nothing to compare, and the check passes in silence.
    if (!host) return;
    withPlayer(
        [&](const server::Player& player) {
          // The names of the two sides differ: `money` is the service's Gold, `lumocash` its
          // Diamonds and `coupon` its Coupons. These are EXPECT and not ASSERT, so one wrong
          // balance does not hide the others.
          EXPECT_EQ(host->money, player.balance(server::Currency::Gold));
          EXPECT_EQ(host->lumocash, player.balance(server::Currency::Diamonds));
          EXPECT_EQ(host->coupon, player.balance(server::Currency::Coupons));
        },
        GetParam().account);
  }
};

// All in one run, so that each attempt also shows that the one before has left nothing blocked.
TEST_P(PlayRequestsTest, TellsThePlayerAndGoesOn) {
  // The account must be named before the farm's journey is included, as that journey plays with
  // it. These lines go straight to `play`, so they use real line breaks and not ';'.
  play("account " + GetParam().account + "\ninclude common/farm.journey");
  // Played once for all the passes, so what it buys or sets up must outlast each failed attempt.
  // That works because a failure should use up nothing: the card of FamilyCreate, for one, has to
  // be there again for the next pass.
  playShort(GetParam().before);
  // Most rows name one kind. Prank names two, and the game sends one of them at a time;
  // ReadPrivacy names two that go out together.
  const std::vector<std::string> kinds = split(GetParam().kind, "|");
  std::set<std::string> taken;
  for (const Spoilt how : kAllSpoilt) {
    SCOPED_TRACE(nameOf(how));
    // The attempt before may have left windows open or the player in another place. This is also a
    // check in itself: if a failure leaves no way back to the farm, the test stops here.
    findTheFarm();
    if (!GetParam().between.empty()) {
      // What is played here may move the clock, and that can bring something up on the farm, so
      // the farm is found once more afterwards.
      playShort(GetParam().between);
      findTheFarm();
    }
    // This comes after all the preparation, which may show messages of its own, and before the
    // attempt, whose messages are the ones that count. If it were left out, the message of one
    // pass would break the next pass that expects none.
    forgetReading();
    play("tap 640,4\nwait 500");  // A farm that is left alone hides its bubbles.
    const size_t laid = attempt(how);
    // A stalled request tells the player nothing until the game gives up on it, so that pass waits
    // up to kLongestWait. The other ways are answered at once, and 1000 is enough for them.
    expectMessage(GetParam().messages.of(how), how == Spoilt::Stall ? kLongestWait : 1000);
    // Returns the faults that no request has taken and removes them all. It has to come before
    // `again` and before the next findTheFarm, which need requests that work.
    const std::vector<std::string> left = rig_.wiretap().clearFaults();
    // A lasting fault is not used up by the request it hits, so it is still there now and proves
    // nothing. For such a row the number of spoilt kinds below shows whether the requests went
    // out.
    if (!GetParam().lasts) {
      // An ASSERT, because without the request the rest of the pass would test nothing: the
      // attempt's taps no longer lead to it.
      ASSERT_THAT(left, testing::IsEmpty()) << "the request was not sent";
    }
    // Reads the record from the place that `attempt` gave back, so that an earlier request on the
    // same path, such as the one that opened the window, is not counted.
    const std::vector<std::string> spoilt = kindsSpoilt(GetParam().path, laid);
    // A normal fault hits exactly one request, which must be of one of the row's kinds; for Prank
    // either of the two will do. A lasting one must hit as many as the row names, two for
    // ReadPrivacy. The size has to be checked too, since Each is also true of an empty list.
    ASSERT_THAT(spoilt, testing::AllOf(testing::SizeIs(GetParam().lasts ? kinds.size() : 1),
                                       testing::Each(testing::AnyOfArray(kinds))))
        << "the fault took another kind of request";
    // The set keeps each kind once, however many passes spoil it, so it can be compared with the
    // list of kinds after the loop.
    taken.insert(spoilt.begin(), spoilt.end());
    // A loading indicator that stays would cover the game and swallow the player's taps, even when
    // the message was right. It gets up to 1000 to go away after the message.
    EXPECT_TRUE(watch(1000, [this] { return !isLoading(); })) << "a loading indicator stays";
    // The game may apply an empty reply as a success: SellHoney then says that the honey is sold,
    // though no sale came back from the service. The two sides may differ after that, and the
    // state is no longer the one before the attempt, so neither the balances nor `again` are
    // checked.
    if (how != Spoilt::Empty) {
      expectTrueBalances();
      // Runs with the faults cleared, so its requests get true answers. SeaLuckCard uses it to
      // turn the card that the failure left face down.
      if (!GetParam().again.empty()) playShort(GetParam().again);
    }
  }
  // This matters for rows with more than one kind. Each pass of Prank is content with either of
  // its two, so without this check one of them could go untested while the row stays green.
  EXPECT_THAT(taken, testing::UnorderedElementsAreArray(kinds)) << "some kind was never spoilt";
  // findTheFarm checks the farm at the start of each pass, so the last attempt needs this check
  // after it.
  requireLiveFarm();
}

// The row's name becomes the last part of the test's name, so GoogleTest wants it unique and made
// of letters, digits and underscores. A single row can then be run with a filter that ends in its
// name, such as "/MineDuel".
INSTANTIATE_TEST_SUITE_P(, PlayRequestsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace

// Stands outside the unnamed namespace so that other files can call it. It must not be called
// while another file's globals are being set up: kCases is built at start-up as well, the order
// between files is not fixed, and the table could still be empty.
std::vector<std::string> kindsSpoiltInPlay() {
  std::vector<std::string> kinds;
  for (const Case& request : kCases) {
    // A row with several kinds adds each of them by itself, so Prank adds two. Kinds that rows
    // share come out more than once: Harvest and HarvestAll both add
    // "/cgi-bin/cgi_farm_plant?act=harvest".
    for (const std::string& kind : split(request.kind, "|")) kinds.push_back(kind);
  }
  // The list is in the order of the table, neither sorted nor freed of repeats, so a caller that
  // counts or compares kinds has to allow for that.
  return kinds;
}

}  // namespace tillora
