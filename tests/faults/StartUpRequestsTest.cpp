// Every request on the way in, answered badly in every way.
#include "tests/faults/FaultTest.h"

namespace tillora {
namespace {

constexpr char kLoginFailed[] = "登录失败，请重试";
constexpr char kBusy[] = "系统繁忙,请稍后重试!";
constexpr char kNoConfig[] = "读取配置文件失败!";
constexpr char kNoHome[] = "拉取首页数据失败!";
constexpr char kNotRegistered[] = "登录失败,请重试!";

// ---- The requests without which there is no farm.

struct Gate {
  // Names the test case, so it must be unique in the table. CheckLogin and CheckCachedLogin share
  // path and kind, and only this and `before` tell them apart.
  std::string name;
  // The fault takes every request that `path` names, which must be of `kind` (see kindOf).
  std::string path;
  // Numbers in a kind stand as #, so one row covers every version of a file: addon_m_v_ is matched
  // in the request, and /glenmire/config/addon_m_v_#.xml is what that request must turn out to be.
  std::string kind;
  // The text that the player must get to read for each way of spoiling. An empty one demands no
  // text; such a round still checks that the request was sent and spoilt.
  Messages messages;
  // A journey played once, ahead of the first round and not before each of them.
  std::string before = "";
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Gate.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Gate& gate, std::ostream* out) { *out << gate.path; }

// Gets to the farm once and then starts the game again, so that what follows meets a game that has
// signed in before. It has to stand above kGates, whose rows copy it while the globals are being
// initialised.
const std::string kRelaunch = "include common/farm.journey\nrestart";
const Gate kGates[] = {
    {"SignIn", "/desktop/sign-in", "/desktop/sign-in", {" 网络异常", " 登陆异常", " 登陆异常"}},
    {"UserInfo", "/desktop/user-info", "/desktop/user-info", {" 网络异常", " token获取异常", " token获取异常"}},
    {"CheckLogin", "cgi_ios_checklogin", "/cgi-bin/cgi_ios_checklogin", {kBusy, "", ""}},
    {"CheckCachedLogin", "cgi_ios_checklogin", "/cgi-bin/cgi_ios_checklogin", {kBusy, "", ""}, kRelaunch},
    {"LaunchVariables",
     "corbel_run_ios.cgi",
     "/cgi-bin/index/corbel_run_ios.cgi",
     {kLoginFailed, "获取关键配置失败,ecode=-1", kNoConfig}},
    {"AddOnFile", "addon_m_v_", "/glenmire/config/addon_m_v_#.xml", {kNoConfig, kNoConfig, kNoConfig}},
    {"MainFile", "data_zh_CN_m_v_", "/glenmire/config/data_zh_CN_m_v_#.xml", {kNoConfig, kNoConfig, kNoConfig}},
    {"ActivityFile",
     "activity_info_m_v_",
     "/glenmire/config/activity_info_m_v_#.xml",
     {kNoConfig, kNoConfig, kNoConfig}},
    {"CooperativeFile",
     "cooperativeInfo_v_",
     "/glenmire/config/cooperativeInfo_v_#.xml",
     {kNoConfig, kNoConfig, kNoConfig}},
    {"HomeData", "cgi_farm_index", "/cgi-bin/cgi_farm_index?act=run", {kNoHome, "拉取首页数据失败!-1", kNoHome}},
    {"HomeDataAtRelaunch",
     "cgi_farm_index",
     "/cgi-bin/cgi_farm_index?act=run",
     {kNoHome, "拉取首页数据失败!-1", kNoHome},
     kRelaunch},
    {"Registration",
     "cgi_farm_register",
     "/cgi-bin/cgi_farm_register",
     {kNotRegistered, kNotRegistered, kNotRegistered},
     "account newcomer"},
};

class GateRequestsTest : public FaultTest, public testing::WithParamInterface<Gate> {};

// One game goes through all the ways of spoiling in turn, without a restart between them, and only
// then must it reach a live farm. So a failure can leave nothing behind that blocks the next
// attempt.
TEST_P(GateRequestsTest, TellsThePlayerWhoCanTryAgain) {
  const Gate& gate = GetParam();
  play(gate.before);
  for (const Spoilt how : kAllSpoilt) {
    SCOPED_TRACE(nameOf(how));
    // Requests of earlier rounds stay in the list, so a new one shows only as growth: with 2 on
    // record, the round needs a third.
    const size_t earlier = requests(gate.path).size();
    spoil(gate.path, how, /*lasts=*/true);
    // Many rows expect the same text in every round, as MainFile does with kNoConfig. Without
    // this, the text read in the round before would pass for this one's.
    forgetReading();
    // The fault lasts, so the farm may never come; the search is given the sending of the request
    // as its goal instead.
    findTheFarm([&] { return requests(gate.path).size() > earlier; });
    ASSERT_GT(requests(gate.path).size(), earlier);
    const std::string& message = gate.messages.of(how);
    EXPECT_TRUE(watch(kLongestWait, [&] { return message.empty() || hasRead(message); }))
        << message << " does not show; these do: " << textsRead();
    // The fault would otherwise outlast its round and still be in place for the next one, or for
    // the live farm at the end.
    rig_.wiretap().clearFaults();
    // Each holds for an empty list too, so the list must also be shown to have something in it.
    EXPECT_THAT(kindsSpoilt(gate.path), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(gate.kind)))
        << "the fault took another kind of request";
  }
  requireLiveFarm();
}

INSTANTIATE_TEST_SUITE_P(, GateRequestsTest, testing::ValuesIn(kGates),
                         [](const auto& info) { return info.param.name; });

// ---- A server that stays down.

class LastingFailureTest : public FaultTest, public testing::WithParamInterface<int> {};

// Counts the requests in three phases: while the server keeps failing, while the game is left
// alone after the server has recovered, and after the player's tap.
TEST_P(LastingFailureTest, TheRetriesEndAndThePlayerDecides) {
  constexpr size_t kMostTries = 10;
  play(kRelaunch);
  const size_t earlier = requests("cgi_farm_index").size();
  rig_.wiretap().addFault({.path = "cgi_farm_index",
                           .response = {.body = "{\"ecode\":" + std::to_string(GetParam()) + "}"},
                           .lasts = true});
  watch(40'000);
  const size_t tries = requests("cgi_farm_index").size() - earlier;
  // At least one retry, and an end to them: 2 to 10 requests pass, while 1 or 11 fail.
  EXPECT_THAT(tries, testing::AllOf(testing::Gt(1u), testing::Le(kMostTries)));
  EXPECT_TRUE(hasRead(kLoginFailed));

  rig_.wiretap().clearFaults();
  play(R"(wait 20000
          absent tipLayer
          tap reloginView/enterBtn
          include common/loaded.journey)");
  // The sum covers the idle wait as well. With 1 request earlier and 4 tries the total must now be
  // 6: a retry during the wait, or a second request on the tap, would make it 7.
  EXPECT_EQ(requests("cgi_farm_index").size(), earlier + tries + 1);
}

// A busy server, and one that no longer accepts any login.
INSTANTIATE_TEST_SUITE_P(, LastingFailureTest, testing::Values(-10000, -10004, -20004));

// ---- The requests that the farm can do without. Those of one group fail together; a group is small, because
// six stalls would take all the connections to a host.

// A fault that takes the next request that `path` names, which must be of `kind` (see kindOf).
struct Spoiling {
  std::string path;
  std::string kind;
};

struct Group {
  std::string name;
  // Each of these must be sent by the time the farm is live, after `prompt` and the way in; one
  // that is left over fails the test.
  std::vector<Spoiling> spoilings;
  // Shows that the game has made up for what it missed.
  std::string afterwards;
  // What it takes to have them all sent, if signing in is not enough.
  std::string prompt = "";
};

void PrintTo(const Group& group, std::ostream* out) { *out << group.name; }

const Group kGroups[] = {
    {"Reports",
     {{"fangChenmi.xml", "/glenmire/mobile/module/login/fangChenmi.xml"},
      {"/v.cgi", "/cgi-bin/v.cgi"},
      {"cgi_app_report", "/cgi-bin/cgi_app_report"},
      {"act=setl", "/cgi-bin/cgi_multipkg?act=setl"},
      {"cgi_farm_dorvu_query", "/cgi-bin/cgi_farm_dorvu_query"}},
     ""},
    {"Scene",
     {{"cgi_farm_feedmoney", "/cgi-bin/cgi_farm_feedmoney"},
      {"cgi_farm_hive_index", "/cgi-bin/cgi_farm_hive_index"},
      {"cgi_fish_register", "/cgi-bin/cgi_fish_register"},
      {"cgi_farm_get_virtualtools", "/cgi-bin/cgi_farm_get_virtualtools"},
      {"cgi_farm_poup_flag", "/cgi-bin/cgi_farm_poup_flag"}},
     "tap hiveEnterIcon\nuntil \"3级蜂巢\""},
    {"Stock",
     {{"cgi_farm_getusercrop", "/cgi-bin/cgi_farm_getusercrop"},
      {"cgi_farm_getuserseed", "/cgi-bin/cgi_farm_getuserseed"},
      {"cgi_fish_user_rep", "/cgi-bin/cgi_fish_user_rep"},
      {"cgi_farm_get_common_notice", "/cgi-bin/cgi_farm_get_common_notice"},
      {"cgi_farm_getFriendList", "/cgi-bin/cgi_farm_getFriendList"}},
     "tap uitools.buttons.view.DepotIcon\nuntil 番茄"},
    {"Lists",
     {{"cgi_farm_getseedinfo", "/cgi-bin/cgi_farm_getseedinfo"},
      {"cgi_fish_index", "/cgi-bin/cgi_fish_index"},
      {"cgi_farm_daily_gift", "/cgi-bin/cgi_farm_daily_gift?act=index"},
      {"query?act=2010029", "/cgi-bin/query?act=2010029"}},
     "tap uitools.buttons.view.ShopIcon\ntap ShopBmdClass\nuntil 黄瓜"},
    {"Files",
     {{"/nimbra/10001/", "/nimbra/#/#/#"},
      {"/headframe/", "/glenmire/module/headframe/frame/frame_#.png"},
      {"/allcrops/Crop_10_", "/glenmire/module/ui/allcrops/Crop_#_#.qvf"},
      {"ScptMain", "/glenmire/mobile/scripts/ScptMain_v_#.apt"},
      {"festival_HQ.jpg", "/glenmire/mobile/backgrounds/festival_HQ.jpg"}},
     "restart\nuntil crop1.Crop_10_5 60000",
     "clock +20300000"},  // The Spring Festival, whose picture is a download.
    {"Later",
     {{"cgi_mobile_log_report", "/cgi-bin/cgi_mobile_log_report"},
      {"act=getOutput", "/cgi-bin/cgi_farm_plant?act=getOutput"},
      {"/nimbra/20001/", "/nimbra/#/#/#"},
      {"/fish/Fish_", "/glenmire/module/ui/farm/fish/Fish_#.qvf"},
      {"/dailyGift/iconWaiting.", "/glenmire/mobile/activities/dailyGift/iconWaiting.qvf"}},
     "tap plot11\nsent act=harvest place=11",
     "include app/debug-console.journey\ninclude common/loaded.journey\nclock +200\nwait 11000\n"
     "drag 640,690 900,690 100\nuntil visitedPanel\nwait 1000"},
    // The daily gift's panel, and what its claim brings: the confetti, and the icon that counts down to the next.
    {"GiftPanel",
     {{"/dailyGift/panel.", "/glenmire/mobile/activities/dailyGift/panel.qvf"}},
     "",
     "include common/farm.journey\ntap dailyGiftWaitingIcon\nwait 1000"},
    {"GiftClaimed",
     {{"/dailyGift/confetti.", "/glenmire/mobile/activities/dailyGift/confetti.qvf"},
      {"/dailyGift/icon.", "/glenmire/mobile/activities/dailyGift/icon.qvf"}},
     "",
     "include common/farm.journey\ntap dailyGiftWaitingIcon\ntap claimBtn\nwait 1500\ntap "
     "dailyGiftPanel/closeBtn\nwait 1000"},
    // The wheel that the next day's sign-in shows, read and rolled on the way in.
    {"Wheel", {{"cgi_farm_ios_zhuanpan_index", "/cgi-bin/cgi_farm_ios_zhuanpan_index"}}, ""},
    {"WheelShare", {{"/skywheel/share_", "/glenmire/mobile/module/skywheel/share_#.png"}}, "", "clock +86400"},
};

class SideRequestsTest : public FaultTest, public testing::WithParamInterface<std::tuple<Group, Spoilt>> {};

TEST_P(SideRequestsTest, TheFarmComesAllTheSame) {
  const auto& [group, how] = GetParam();
  // The faults are set before the prompt, because some prompts send the requests themselves:
  // GiftPanel's opens the panel whose picture is to fail.
  for (const Spoiling& spoiling : group.spoilings) spoil(spoiling.path, how);
  play(group.prompt);
  findTheFarm();
  // A stalled request gives no answer at all, so the game is given time to run into the stall
  // before the farm is checked.
  if (how == Spoilt::Stall) watch(kLongestWait);
  requireLiveFarm();
  // What clearFaults returns are the faults that no request has taken. Any left means that the row
  // tested less than it lists.
  EXPECT_THAT(rig_.wiretap().clearFaults(), testing::IsEmpty()) << "these were not sent";
  for (const Spoiling& spoiling : group.spoilings) {
    // Exactly one request per path, as these faults do not last.
    EXPECT_THAT(kindsSpoilt(spoiling.path), testing::ElementsAre(spoiling.kind))
        << spoiling.path << ": the fault took another kind of request";
  }
  // Every group has to pass this, even one whose `afterwards` is empty. It uses up the crop on
  // plot0, which is why Later harvests plot11.
  play("tap plot0\nsent act=harvest place=0");
  play(group.afterwards);
}

INSTANTIATE_TEST_SUITE_P(, SideRequestsTest,
                         testing::Combine(testing::ValuesIn(kGroups), testing::ValuesIn(kAllSpoilt)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + nameOf(std::get<1>(info.param));
                         });

using FriendListTest = FaultTest;

// Here the fault lasts, unlike in the Stock group, where only one request for the friend list is
// spoilt. Opening the list afterwards must not take the farm down either.
TEST_F(FriendListTest, ThreeFailuresAreReportedAndTheFarmComes) {
  spoil("cgi_farm_getFriendList", Spoilt::Status500, /*lasts=*/true);
  requireLiveFarm();
  EXPECT_TRUE(hasRead("好友数据读取失败!"));
  play(R"(drag 640,690 900,690 100
          wait 3000
          tap friendListCalloutIcon
          wait 1000)");
  requireLiveFarm();
}

}  // namespace

// Stands outside the unnamed namespace because the sweep's test calls it. Call it from a running
// test, not from another file's global initialiser, as the tables may not be built by then. Kinds
// can repeat, as HomeData and HomeDataAtRelaunch show; the caller puts them into a set.
std::vector<std::string> kindsSpoiltAtStartUp() {
  std::vector<std::string> kinds;
  for (const Gate& gate : kGates) kinds.push_back(gate.kind);
  for (const Group& group : kGroups) {
    for (const Spoiling& spoiling : group.spoilings) kinds.push_back(spoiling.kind);
  }
  return kinds;
}

}  // namespace tillora
