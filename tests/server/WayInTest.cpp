/*
 * Checks who gets into the service and what it hands out before and after login. Tests with a
 * login start from a properly signed request and spoil it, age it or carry it over a restart,
 * while the asset tests send bare GET requests. The guest tests use a device id in place of an
 * account and check what is stored for it, up to the limits on size and number.
 */
#include <filesystem>

#include "runtime/core/Json.h"
#include "server/Secrets.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class WayIn : public ServiceTest {
 protected:
  // Goes straight to the service without cookie or signature, and passes the path on just as
  // written, so that ".." and "//" reach the server's own checks.
  Response get(const std::string& path) { return service_->respond({.method = "GET", .url = path, .path = path}); }
};

constexpr char kHome[] = "/cgi-bin/cgi_farm_index?mod=user&act=run";
constexpr char kLaunch[] = "/cgi-bin/index/corbel_run_ios.cgi";

TEST_F(WayIn, RefusesEveryKindOfBadLogin) {
  // Each entry spoils one thing in a request that is otherwise valid, so a refusal can be put down
  // to that one thing.
  const std::pair<const char*, void (*)(Request&)> spoilers[] = {
      {"no cookie", [](Request& request) { request.headers.clear(); }},
      {"wrong token", [](Request& request) { request.headers["Cookie"] += "X"; }},
      {"wrong open id", [](Request& request) { request.headers["Cookie"].insert(7, "X"); }},
      {"another's number in the cookie", [](Request& request) { request.headers["Cookie"] += ";uin=0000010003"; }},
      {"another's number in the form", [](Request& request) { request.form["uinY"] = "10003"; }},
      {"no signature", [](Request& request) { request.form.erase("farmKey"); }},
      {"signature of another time", [](Request& request) { request.form["farmTime"] = "1781524808"; }},
  };
  for (const auto& [name, spoil] : spoilers) {
    Request spoilt = request(kHome);
    spoil(spoilt);
    EXPECT_EQ(send(spoilt)["ecode"], -10004) << name;
  }
  // The counterpart to the spoilers: the player's own number is accepted in the form, and also in
  // the cookie with leading zeros, so 0000010001 must count as 10001.
  Request padded = request(kHome, "uinY=10001&uIdx=510001");
  padded.headers["Cookie"] += ";uin=0000010001";
  EXPECT_EQ(send(padded)["ecode"], 0);
}

TEST_F(WayIn, ALoginEndsWithSigningOutOrWithTime) {
  post("/desktop/sign-out");
  EXPECT_EQ(home()["ecode"], -10004);
  // A new login is needed here, or the second refusal would merely repeat the signing out.
  signIn("farmer");
  now_ += 91 * kDay;
  EXPECT_EQ(home()["ecode"], -10004);
}

TEST_F(WayIn, ANewcomerRegistersOnce) {
  signIn("newcomer");
  EXPECT_EQ(post("/cgi-bin/cgi_ios_checklogin?platform=13")["uin"], 10002);
  // Until the newcomer registers, the login is good but there is no farm, and the launch and home
  // requests each say so with a code of their own.
  EXPECT_EQ(post(kLaunch)["ecode"], -29996);
  EXPECT_EQ(home()["ecode"], -20001);

  // The second attempt gets the same answer as the first, so the six seeds counted below show that
  // the starting goods were not given twice.
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(post("/cgi-bin/cgi_farm_register"), "ret:0");
  EXPECT_EQ(home()["farmlandStatus"].size(), 6);
  EXPECT_EQ(count(Shelf::Seeds, 1), 6);
  EXPECT_EQ(post("/cgi-bin/cgi_farm_getFriendList").size(), 15);
}

TEST_F(WayIn, ServesTheFourDocumentsThatTheLaunchVariablesName) {
  const Value variables = post(kLaunch)["EMBER_VAR"];
  for (const char* key : {"config_data_m", "config_addon_m", "config_actinfo", "config_cooperative"}) {
    const std::string url = variables[key].toText();
    EXPECT_THAT(url, testing::MatchesRegex("https://.*_v_[1-9][0-9]*\\.xml"));
    // The variables hold full https addresses. Cutting at the folder name leaves the path that the
    // service answers itself.
    EXPECT_FALSE(Xml::parse(get(url.substr(url.find("/glenmire"))).body).children().empty()) << key;
  }
}

TEST_F(WayIn, TheAssetHostServesOnlyItsOwnFolders) {
  EXPECT_THAT(get("/glenmire/mobile/module/login/fangChenmi.xml").body, HasSubstr("<use_https>"));
  // These are paths that climb out of the folder, an absolute path, a bare folder, an unknown
  // request and a document under version 0, which is not the one that the launch names.
  for (const std::string path : {"/../settings.example.toml", "/glenmire/../../addon_m_v_0.xml", "//etc/passwd",
                                 "/glenmire", "/cgi-bin/cgi_unheard_of", "/glenmire/config/addon_m_v_0.xml"}) {
    const Response response = get(path);
    EXPECT_EQ(response.status, 404) << path;
    EXPECT_NE(response.trouble, "") << path;
  }
}

TEST_F(WayIn, FarmsLoginsAndKeysOutliveTheService) {
  // Planting changes the farm first, so a service that came back with a fresh farm would give a
  // different answer.
  post("/cgi-bin/cgi_farm_plant?act=planting", "place=3&cId=1");
  // Built before the restart and sent unchanged after it, so the old login and signature must
  // still hold.
  const Request before = request(kHome);
  const std::string farm = toJson(send(before));
  restartService();
  EXPECT_EQ(toJson(send(before)), farm);
}

TEST_F(WayIn, KeepsItsSecretsFromOthers) {
  const std::string token = post("/desktop/sign-in", "account=veteran")["token"].toText();
  // Searches the raw bytes of the database file, so the token may not appear in it in readable
  // form anywhere.
  EXPECT_THAT(readWholeFile(storageFolder_ + "/service/farms.sqlite"), Not(HasSubstr(token)));
  // The empty name stands for the service folder itself, which must be as closed to group and
  // others as the files in it.
  for (const char* name : {"", "settings.toml", "signing_text.key", "certificate.key"}) {
    const fs::perms rights = fs::status(storageFolder_ + "/service/" + name).permissions();
    EXPECT_EQ(rights & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << name;
  }
  // A name in braces would be a placeholder that was never filled in.
  EXPECT_THAT(readWholeFile(service_->settingsFile()), Not(testing::ContainsRegex("\\{[a-z_]+\\}")));
}

TEST_F(WayIn, KeepsAGuestsSaveAndDiamondsByDevice) {
  constexpr char kGuest[] = "/cgi-bin/cgi_ios_guest_zuan";
  // The %2B in the form must come back as a plus sign; a plain plus would be read as a space in
  // form data.
  post(kGuest, "deviceId=a&act=upload&data=c2F2%2B");
  post("/desktop/guest-purchase", "deviceId=a&count=60");
  EXPECT_EQ(post(kGuest, "deviceId=a&act=load")["data"], "c2F2+");
  // Without an act the request answers the device's balance.
  EXPECT_EQ(post(kGuest, "deviceId=a")["balance"], 60);
  EXPECT_NE(post(kGuest, "deviceId=b&act=load")["ecode"], 0);
  EXPECT_EQ(post(kGuest, "deviceId=b")["balance"], 0);
}

// A guest's save is some 11 KB at the most that the game writes. One of more than 128 KB is refused in plain words and
// the save stored before it is kept; and the machine keeps saves for 500 guests at most, so that guests can fill no
// more than some 64 MB however many devices they claim. Asking for a save or a balance opens no guest.
TEST_F(WayIn, GuestSavesHaveABound) {
  constexpr char kGuest[] = "/cgi-bin/cgi_ios_guest_zuan";
  const auto guests = [&] {
    int64_t count = 0;
    service_->transact([&](World& world) { count = world.database.number("SELECT COUNT(*) FROM guests"); });
    return count;
  };
  // The limit is inclusive: 131,072 characters are stored, and the same save with one more is
  // refused.
  const std::string largest(128 * 1024, 'A');
  ASSERT_EQ(post(kGuest, "deviceId=a&act=upload&data=" + largest)["ecode"], 0);
  const Value refused = post(kGuest, "deviceId=a&act=upload&data=" + largest + "A");
  EXPECT_NE(refused["ecode"], 0);
  EXPECT_EQ(refused["direction"], "存档太大了，没有保存。");
  EXPECT_EQ(post(kGuest, "deviceId=a&act=load")["data"], largest) << "the stored save is kept";
  EXPECT_NE(post(kGuest, "deviceId=new&act=upload&data=" + largest + "A")["ecode"], 0);
  EXPECT_EQ(guests(), 1) << "a refused save opens no guest";

  for (const char* ask : {"deviceId=b&act=load", "deviceId=b"}) post(kGuest, ask);
  EXPECT_EQ(guests(), 1);
  service_->transact([](World& world) {
    // Device a already has a row, so i runs from 1 to 499 and brings the table to exactly 500.
    for (int i = 1; i < 500; ++i)
      world.database.run("INSERT INTO guests VALUES (?, '', 0)", {"flood" + std::to_string(i)});
  });
  const Value full = post(kGuest, "deviceId=c&act=upload&data=c2F2");
  EXPECT_NE(full["ecode"], 0);
  EXPECT_EQ(full["direction"], "这台机器上的游客太多了，没有保存。");
  EXPECT_NE(post("/desktop/guest-purchase", "deviceId=c&count=60")["ecode"], 0);
  EXPECT_NE(post(kGuest, "deviceId=c&act=load")["ecode"], 0);
  // The limit on guests holds for new devices only, so device a can still replace its save when
  // the table is full.
  EXPECT_EQ(post(kGuest, "deviceId=a&act=upload&data=c2F2")["ecode"], 0) << "a guest that the machine keeps";
  EXPECT_EQ(post(kGuest, "deviceId=a&act=load")["data"], "c2F2");
  EXPECT_EQ(guests(), 500);
}

}  // namespace
}  // namespace tillora::server
