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
  std::string name;
  std::string path;
  Messages messages;
  std::string before = "";
};

void PrintTo(const Gate& gate, std::ostream* out) { *out << gate.path; }

const std::string kRelaunch = "include common/farm.journey\nrestart";
const Gate kGates[] = {
    {"SignIn", "/desktop/sign-in", {" 网络异常", " 登陆异常", " 登陆异常"}},
    {"UserInfo", "/desktop/user-info", {" 网络异常", " token获取异常", " token获取异常"}},
    {"CheckLogin", "cgi_ios_checklogin", {kBusy, "", ""}},
    {"CheckCachedLogin", "cgi_ios_checklogin", {kBusy, "", ""}, kRelaunch},
    {"LaunchVariables", "corbel_run_ios.cgi", {kLoginFailed, "获取关键配置失败,ecode=-1", kNoConfig}},
    {"AddOnFile", "addon_m_v_", {kNoConfig, kNoConfig, kNoConfig}},
    {"MainFile", "data_zh_CN_m_v_", {kNoConfig, kNoConfig, kNoConfig}},
    {"ActivityFile", "activity_info_m_v_", {kNoConfig, kNoConfig, kNoConfig}},
    {"CooperativeFile", "cooperativeInfo_v_", {kNoConfig, kNoConfig, kNoConfig}},
    {"HomeData", "cgi_farm_index", {kNoHome, "拉取首页数据失败!-1", kNoHome}},
    {"HomeDataAtRelaunch", "cgi_farm_index", {kNoHome, "拉取首页数据失败!-1", kNoHome}, kRelaunch},
    {"Registration", "cgi_farm_register", {kNotRegistered, kNotRegistered, kNotRegistered}, "account newcomer"},
};

class GateRequestsTest : public FaultTest, public testing::WithParamInterface<Gate> {};

TEST_P(GateRequestsTest, TellsThePlayerWhoCanTryAgain) {
  const Gate& gate = GetParam();
  play(gate.before);
  for (const Spoilt how : kAllSpoilt) {
    SCOPED_TRACE(nameOf(how));
    const size_t earlier = requests(gate.path).size();
    spoil(gate.path, how, /*lasts=*/true);
    forgetReading();
    findTheFarm([&] { return requests(gate.path).size() > earlier; });
    ASSERT_GT(requests(gate.path).size(), earlier);
    const std::string& message = gate.messages.of(how);
    EXPECT_TRUE(watch(kLongestWait, [&] { return message.empty() || hasRead(message); }))
        << message << " does not show; these do: " << textsRead();
    rig_.wiretap().clearFaults();
  }
  requireLiveFarm();
}

INSTANTIATE_TEST_SUITE_P(, GateRequestsTest, testing::ValuesIn(kGates),
                         [](const auto& info) { return info.param.name; });

// ---- A server that stays down.

class LastingFailureTest : public FaultTest, public testing::WithParamInterface<int> {};

TEST_P(LastingFailureTest, TheRetriesEndAndThePlayerDecides) {
  constexpr size_t kMostTries = 10;
  play(kRelaunch);
  const size_t earlier = requests("cgi_farm_index").size();
  rig_.wiretap().addFault({.path = "cgi_farm_index",
                           .response = {.body = "{\"ecode\":" + std::to_string(GetParam()) + "}"},
                           .lasts = true});
  watch(40'000);
  const size_t tries = requests("cgi_farm_index").size() - earlier;
  EXPECT_THAT(tries, testing::AllOf(testing::Gt(1u), testing::Le(kMostTries)));
  EXPECT_TRUE(hasRead(kLoginFailed));

  rig_.wiretap().clearFaults();
  play(R"(wait 20000
          absent tipLayer
          tap reloginView/enterBtn
          include common/loaded.journey)");
  EXPECT_EQ(requests("cgi_farm_index").size(), earlier + tries + 1);
}

// A busy server, and one that no longer accepts any login.
INSTANTIATE_TEST_SUITE_P(, LastingFailureTest, testing::Values(-10000, -10004, -20004));

// ---- The requests that the farm can do without. Those of one group fail together; a group is small, because
// six stalls would take all the connections to a host.

struct Group {
  std::string name;
  std::vector<std::string> paths;
  // Shows that the game has made up for what it missed.
  std::string afterwards;
  // What it takes to have them all sent, if signing in is not enough.
  std::string prompt = "";
};

void PrintTo(const Group& group, std::ostream* out) { *out << group.name; }

const Group kGroups[] = {
    {"Reports", {"fangChenmi.xml", "/v.cgi", "cgi_app_report", "cgi_multipkg", "cgi_farm_dorvu_query"}, ""},
    {"Scene",
     {"cgi_farm_feedmoney", "cgi_farm_hive_index", "cgi_fish_register", "cgi_farm_get_virtualtools",
      "cgi_farm_poup_flag"},
     "tap hiveEnterIcon\nuntil \"3级蜂巢\""},
    {"Stock",
     {"cgi_farm_getusercrop", "cgi_farm_getuserseed", "cgi_fish_user_rep", "cgi_farm_get_common_notice",
      "cgi_farm_getFriendList"},
     "tap uitools.buttons.view.DepotIcon\nuntil 番茄"},
    {"Lists",
     {"cgi_farm_getseedinfo", "cgi_fish_index", "cgi_farm_daily_gift", "query?act=2010029"},
     "tap uitools.buttons.view.ShopIcon\ntap ShopBmdClass\nuntil 黄瓜"},
    {"Files",
     {"/nimbra/10001/", "/headframe/", "/allcrops/Crop_10_", "ScptMain", "festival_HQ.jpg"},
     "restart\nuntil crop1.Crop_10_5 60000",
     "clock +20300000"},  // The Spring Festival, whose picture is a download.
    {"Later",
     {"cgi_mobile_log_report", "act=getOutput", "/nimbra/20001/", "/fish/Fish_", "/dailyGift/"},
     "tap plot11\nsent act=harvest place=11",
     "include app/debug-console.journey\ninclude common/loaded.journey\nclock +200\nwait 11000\n"
     "drag 640,690 900,690 100\nuntil visitedPanel\nwait 1000"},
    // The wheel that the next day's sign-in shows, read and rolled on the way in.
    {"Wheel", {"cgi_farm_ios_zhuanpan_index"}, ""},
    {"WheelShare", {"/skywheel/share_"}, "", "clock +86400"},
};

class SideRequestsTest : public FaultTest, public testing::WithParamInterface<std::tuple<Group, Spoilt>> {};

TEST_P(SideRequestsTest, TheFarmComesAllTheSame) {
  const auto& [group, how] = GetParam();
  for (const std::string& path : group.paths) spoil(path, how);
  play(group.prompt);
  findTheFarm();
  if (how == Spoilt::Stall) watch(kLongestWait);
  requireLiveFarm();
  EXPECT_THAT(rig_.wiretap().clearFaults(), testing::IsEmpty()) << "these were not sent";
  play("tap plot0\nsent act=harvest place=0");
  play(group.afterwards);
}

INSTANTIATE_TEST_SUITE_P(, SideRequestsTest,
                         testing::Combine(testing::ValuesIn(kGroups), testing::ValuesIn(kAllSpoilt)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + nameOf(std::get<1>(info.param));
                         });

using FriendListTest = FaultTest;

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

std::vector<std::string> pathsSweptAtStartUp() {
  std::vector<std::string> paths;
  for (const Gate& gate : kGates) paths.push_back(gate.path);
  for (const Group& group : kGroups) paths.insert(paths.end(), group.paths.begin(), group.paths.end());
  return paths;
}

}  // namespace tillora
