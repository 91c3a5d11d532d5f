/*
 * Plays the life of a family through the family endpoint: applying, signing in, shaking the tree,
 * shopping, upgrading, handing over and dismissing. The tests post forms as the signed-in player
 * and move now_ by hand, so a wait of a week costs nothing. What falls due in between shows up in
 * the answer to the next request. The farmer starts without a family, while the veteran starts as
 * a patriarch, so many tests switch between the two with signIn. State lasts through a test across
 * those switches, which is why the order of requests matters.
 */
#include <map>
#include <set>

#include "game/modules/windows/family/FamilyTables.h"
#include "runtime/core/Json.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

class FamilyRules : public ServiceTest {
 protected:
  // The action travels in the form, not in the address: act("apply", "id=1001") posts
  // act=apply&login_type=2&id=1001. An empty form adds no trailing separator.
  Value act(const std::string& name, const std::string& form = "") {
    return post("/cgi-bin/cgi_farm_family", "act=" + name + "&login_type=2" + (form.empty() ? "" : "&" + form));
  }
  // This sends the request for real. A request that is accepted has taken effect by the time false
  // comes back, so calling it twice is two attempts.
  bool refused(const std::string& name, const std::string& form = "") { return act(name, form)["ecode"].toInt() != 0; }
  // Asks for the index anew on each call. A value kept from an earlier call is a snapshot, which
  // is what the before and after comparisons rely on.
  Value family() { return act("index")["family"]; }
  Value my() { return act("index")["my"]; }

  // The farmer joins the family whose patriarch the service plays.
  void join() {
    // A failed assertion in here returns from join only; the calling test goes on, and its later
    // expectations then fail as well.
    ASSERT_FALSE(refused("apply", "id=1001"));
    now_ += kMinute;
    // Fetching the family is also the request whose answer shows that the application was
    // accepted.
    ASSERT_TRUE(family().isMap());
  }
};

TEST_F(FamilyRules, APlayerWithoutAFamilyIsRecommendedSome) {
  const Value index = act("index");
  EXPECT_EQ(index["rankNum"], Value(10));
  EXPECT_FALSE(index.has("family"));
  // Eight of the ten ranked families are offered.
  ASSERT_EQ(index["recommend"].size(), 8u);
  for (const Value& entry : index["recommend"].values()) EXPECT_NE(entry["family_id"], Value(1003)) << "a full family";

  // The veteran belongs to a family from the start, so the index has nothing to recommend to him.
  signIn("veteran");
  EXPECT_FALSE(act("index").has("recommend"));
}

TEST_F(FamilyRules, TheServicesPatriarchAnswersAfterAMinute) {
  EXPECT_FALSE(refused("apply", "id=1001"));
  // A second application may be open beside the first. When the minute is over, the family applied
  // to first takes the player.
  EXPECT_FALSE(refused("apply", "id=1007"));
  EXPECT_TRUE(refused("apply", "id=1003")) << "the family is full";
  // Asked at the same moment as the application, the index still shows no family.
  EXPECT_FALSE(act("index")["family"].isMap());
  now_ += kMinute;
  const Value index = act("index");
  EXPECT_EQ(index["family"]["family_id"], Value(1001));
  EXPECT_EQ(index["my"]["level"], Value(5));
  EXPECT_EQ(act("myapply")["myrecord"].size(), 0u) << "joining drops the other applications";
}

// A family whose patriarch is a player, or one that the service does not play, leaves the application to him.
TEST_F(FamilyRules, OtherFamiliesWaitForTheirPatriarch) {
  // The seven families listed leave out 1001 and 1007, to which the test above applies, and 1003,
  // which is full.
  for (const int id : {1002, 1004, 1005, 1006, 1008, 1009, 1010}) {
    ASSERT_FALSE(refused("apply", "id=" + std::to_string(id))) << id;
  }
  // A whole day instead of the usual minute shows that these applications are not merely answered
  // late.
  now_ += kDay;
  const Value applications = act("myapply")["myrecord"];
  ASSERT_EQ(applications.size(), 7u);
  for (const Value& application : applications.values()) {
    // Status 1 is what an application still shows while nobody has answered it.
    EXPECT_EQ(application["status"], Value(1)) << application["id"].toInt();
  }
  EXPECT_FALSE(act("index")["family"].isMap());

  signIn("veteran");
  const Value waiting = act("familyapply")["record"];
  // Two applications were waiting before the farmer's, so his is the third, at index 2.
  ASSERT_EQ(waiting.size(), 3u);
  EXPECT_EQ(waiting[2]["Lumo"], Value(10001));
  // The veteran's own approval, not the passing of time, is what brings the farmer into family
  // 1002.
  EXPECT_FALSE(refused("check", "id=1&user=10001"));
  signIn("farmer");
  EXPECT_EQ(family()["family_id"], Value(1002));
}

// The seeded luck ranking lists those who have shaken today, each once, and what each shake won is that shaker's
// contribution of the day. A first shake adds the player once.
TEST_F(FamilyRules, TheLuckRankingNamesEachShakerOnce) {
  signIn("veteran");
  const Value tree = act("shaketree", "shake_type=query");
  // Each pair holds a player's number and the amount won. Comparing the JSON text checks the order
  // of the pairs too.
  EXPECT_EQ(toJson(tree["lucky_rank"]), "[[20007,86],[10003,45]]");
  EXPECT_EQ(my()["day_contribution"], Value(45));
  std::map<int64_t, int64_t> today;
  for (const Value& member : act("manager", "manager_type=look")["member"].values()) {
    // Members with nothing today are left out, so comparing the maps below fails on a missing
    // shaker as well as on an extra one.
    if (member["day_contribution"].toInt64() != 0)
      today[member["uin"].toInt64()] = member["day_contribution"].toInt64();
  }
  EXPECT_EQ(today, (std::map<int64_t, int64_t>{{20007, 86}, {10003, 45}})) << "none but the shakers";
  EXPECT_EQ(tree["shake_num"], Value(2));
  EXPECT_EQ(tree["shake_ts"].toInt64(), now_) << "the patriarch has shaken today";
  // The veteran has already shaken, so this is refused, and the query after it must show the
  // ranking untouched.
  EXPECT_TRUE(refused("shaketree", "shake_type=exchange"));
  EXPECT_EQ(toJson(act("shaketree", "shake_type=query")["lucky_rank"]), "[[20007,86],[10003,45]]");

  signIn("farmer");
  // The farmer joins family 1001, whose ranking names two other players, 20001 and 20002, before
  // his own shake.
  join();
  const int64_t won = act("shaketree", "shake_type=exchange")["hongbao"].toInt64();
  ASSERT_GT(won, 0);
  const Value ranking = act("shaketree", "shake_type=query")["lucky_rank"];
  // The set below would swallow a duplicate, so the number of entries is checked first: three
  // entries and three different names mean each is there once.
  ASSERT_EQ(ranking.size(), 3u);
  std::set<int64_t> named;
  for (const Value& pair : ranking.values()) named.insert(pair[0].toInt64());
  EXPECT_EQ(named, (std::set<int64_t>{20001, 20002, 10001}));
  EXPECT_TRUE(refused("shaketree", "shake_type=exchange")) << "once a day";
  EXPECT_EQ(act("shaketree", "shake_type=query")["lucky_rank"].size(), 3u);
}

// The player hears of it in the mailbox, also before opening the family window again.
TEST_F(FamilyRules, AFamilyThatTakesThePlayerInLeavesAMessage) {
  // Fetches the mailbox anew on each call and asks for 50 entries, so the counts below are only
  // meaningful while fewer than that are there.
  const auto mail = [this] { return post("/cgi-bin/feeds/quelt_feeds_select", "feedsnum=50")["data"]; };
  const size_t before = mail().size();
  ASSERT_FALSE(refused("apply", "id=1001"));
  // Applying leaves no message by itself.
  EXPECT_EQ(mail().size(), before);
  // No family request is made between applying and reading the mail, so reading the mail must be
  // enough to settle the application.
  now_ += kMinute + 30;
  const Value after = mail();
  ASSERT_EQ(after.size(), before + 1);
  // The newest message comes first in the list.
  EXPECT_THAT(after[0]["cn"].textOr(), testing::HasSubstr("桃花阿婆"));
  EXPECT_THAT(after[0]["cn"].textOr(),
              testing::HasSubstr("同意了你加入家族“" + family()["name"].textOr() + "”的申请。"));
  // The message bears the time of the acceptance, not of the reading. The acceptance fell due
  // kMinute after applying and the clock now stands 30 seconds later, hence now_ - 30.
  EXPECT_EQ(after[0]["t"].toInt64(), now_ - 30);
  EXPECT_EQ(my()["level"], Value(5));
  // The family requests made since then must not deliver the message a second time.
  EXPECT_EQ(mail().size(), before + 1) << "once";
}

TEST_F(FamilyRules, AMemberWithoutTheOfficeIsRefused) {
  join();
  const Value before = family();
  // Each entry is an action and its form, parted by a colon: "leave:id=1&user=20002" becomes
  // act("leave", "id=1&user=20002"), and "refuseall:" has an empty form.
  for (const std::string_view refusal :
       {"upgrade:id=1", "dismiss:id=1", "modify:id=4&lumo=123",
        "familyapply:", "refuseall:", "manager:manager_type=modify&id=5&member=20006", "leave:id=1&user=20002"}) {
    // An entry needs its colon even when the form is empty. Without one, find gives npos, npos + 1
    // wraps to 0, and the whole text would be sent as action and as form.
    const size_t colon = refusal.find(':');
    EXPECT_TRUE(refused(std::string(refusal.substr(0, colon)), std::string(refusal.substr(colon + 1)))) << refusal;
  }
  // A refusal code alone does not prove that nothing happened, so the fund, the dismissal and the
  // number that modify would have set are compared too.
  const Value after = family();
  EXPECT_EQ(after["coin"], before["coin"]);
  EXPECT_EQ(after["dismiss_ts"], Value(0));
  EXPECT_EQ(after["Lumo"], before["Lumo"]);
}

TEST_F(FamilyRules, AMembersDayPaysWhatTheWindowBooks) {
  join();
  // The fund is read after joining, so the difference below is due to the signing in alone.
  const int64_t fund = family()["coin"].toInt64();
  EXPECT_FALSE(refused("sign", "id=1"));
  // The other way of signing in is refused as well: the two share one turn a day.
  EXPECT_TRUE(refused("sign", "id=2")) << "once a day";
  EXPECT_EQ(my()["contribution"], Value(10));
  EXPECT_EQ(family()["coin"].toInt64(), fund + 10);
  EXPECT_FALSE(refused("task", "task_type=exchange&draw_id=1"));
  EXPECT_TRUE(refused("task", "task_type=exchange&draw_id=1"));
  EXPECT_TRUE(refused("task", "task_type=exchange&draw_id=2")) << "the tree is not shaken yet";
  // The contribution adds up through the test: 10 for signing in and 30 for the task make 40, the
  // second day's signing in adds 50 for 90, and two refreshes take 10 and 20, which leaves 60.
  EXPECT_EQ(my()["contribution"], Value(40));

  now_ += kDay;
  // The new day clears only the day's share; the total of 40 stays and is added to below.
  EXPECT_EQ(my()["day_contribution"], Value(0));
  EXPECT_FALSE(refused("sign", "id=2"));
  // The second way of signing in is paid for: 20 of the 200 diamonds the player starts with are
  // gone.
  EXPECT_EQ(balance(Currency::Diamonds), 180);
  EXPECT_EQ(my()["contribution"], Value(90));
  const Value shop = act("shop", "shop_type=query");
  EXPECT_EQ(shop["gifts"].size(), shop["conf"].size());
  EXPECT_FALSE(refused("shop", "shop_type=refresh"));
  EXPECT_FALSE(refused("shop", "shop_type=refresh"));
  EXPECT_EQ(my()["contribution"], Value(60)) << "10, then 20";
  const int64_t gold = balance(Currency::Gold);
  const Value bought = act("shop", "shop_type=exchange&draw_id=1");
  ASSERT_EQ(bought["ecode"], Value(0));
  // Type 6 is gold, so the package can be checked against the gold balance.
  ASSERT_EQ(bought["pkg"][0]["type"], Value(6));
  EXPECT_EQ(balance(Currency::Gold) - gold, bought["pkg"][0]["num"].toInt64());
}

// Each of the shop's goods gives what its name says, and is drawn by one of the family's own pictures. The first slot
// shows another good after each refresh, all ten of them within ten refreshes of a day.
TEST_F(FamilyRules, TheShopsGoodsGiveWhatTheirNamesSay) {
  join();
  // The contribution is written straight into the database, since earning enough for all the
  // refreshes below would take many days of play.
  service_->transact([](World& world) {
    world.database.run("UPDATE family_members SET data = json_set(data, '$.contribution', 100000) WHERE uin = 10001");
  });
  std::set<std::string> seen;
  // Round r refreshes r times on a day of its own, so the first slot is seen after 0, 1, 2 and up
  // to 9 refreshes. Ten different names at the end mean that no good came up twice.
  for (int refreshes = 0; refreshes < 10; ++refreshes) {
    now_ += kDay;
    for (int n = 0; n < refreshes; ++n) ASSERT_FALSE(refused("shop", "shop_type=refresh"));
    const Value offer = act("shop", "shop_type=query")["gifts"][0];
    const std::string name = offer["name"].textOr();
    seen.insert(name);
    // Frame 0 stands for no picture.
    EXPECT_NE(family::itemIconFrame(offer["type"].toInt(), offer["id"].toInt()), 0) << name;
    const std::map<int, Currency> currencies{{6, Currency::Gold}, {39, Currency::Coupons}, {20, Currency::Experience}};
    // What the good gives is only known once it is bought, so all three balances are noted
    // beforehand.
    std::map<int, int64_t> before;
    for (const auto& [type, currency] : currencies) before[type] = balance(currency);
    const Value bought = act("shop", "shop_type=exchange&draw_id=1");
    ASSERT_EQ(bought["ecode"], Value(0)) << name << ": " << bought["direction"].textOr();
    const Value pkg = bought["pkg"][0];
    const int type = pkg["type"].toInt();
    // This must stop the test, because at() below throws on a type that the map lacks.
    ASSERT_TRUE(currencies.contains(type)) << name;
    EXPECT_EQ(balance(currencies.at(type)) - before[type], pkg["num"].toInt64()) << name;
    const char* const said = type == 6 ? "金币" : type == 39 ? "点券" : "经验";
    EXPECT_NE(name.find(said), std::string::npos) << name << " gives " << pkg["name"].textOr();
  }
  EXPECT_EQ(seen.size(), 10u);
}

TEST_F(FamilyRules, LeavingAndJoiningAgainKeepsThePlayersDay) {
  // The player uses up the day's turns, leaves and joins again. A day's record kept with the
  // membership alone would be lost here and let him collect twice.
  join();
  ASSERT_FALSE(refused("sign", "id=1"));
  ASSERT_FALSE(refused("task", "task_type=exchange&draw_id=1"));
  ASSERT_FALSE(refused("shop", "shop_type=exchange&draw_id=1"));
  ASSERT_FALSE(refused("out"));
  join();
  // Read only after joining again, so that the comparison below concerns the refused requests
  // alone.
  const int64_t fund = family()["coin"].toInt64();
  EXPECT_TRUE(refused("sign", "id=1")) << "signed in today";
  EXPECT_TRUE(refused("task", "task_type=exchange&draw_id=1")) << "claimed today";
  // The purchase made before leaving still counts towards the day.
  EXPECT_EQ(act("shop", "shop_type=query")["daily_shop_draw"], Value(1));
  EXPECT_EQ(family()["coin"].toInt64(), fund);

  now_ += kDay;
  EXPECT_FALSE(refused("sign", "id=1")) << "a new day";
}

TEST_F(FamilyRules, CreatingChecksEveryFieldAsChangingItDoes) {
  // With a card in hand, a refusal below can only come from the fields and not from the missing
  // card.
  withPlayer([](const Player& player) { player.setRecord("familyCreateCards", 1); });
  const std::string badge = "&id=1&icon_color=1&huawen_id=1&huawen_color=1";
  // One field is wrong in each form: thirteen digits, a letter among the digits, a comment that is
  // a single space once decoded, and a hundred thousand digits.
  for (const std::string& form :
       std::vector<std::string>{"name=a&comment=b&lumo=1234567890123", "name=a&comment=b&lumo=12a",
                                "name=a&comment=%20&lumo=", "name=a&comment=b&lumo=" + std::string(100000, '7')}) {
    // The text is cut to 40 characters because the last form would flood the output.
    EXPECT_TRUE(refused("create", form + badge)) << form.substr(0, 40);
  }
  EXPECT_FALSE(act("index")["family"].isMap());
  // The refusals have not used up the card, and an empty number is allowed where a malformed one
  // is not.
  ASSERT_FALSE(refused("create", "name=a&comment=b&lumo=" + badge));
  EXPECT_EQ(family()["Lumo"], Value(""));
}

TEST_F(FamilyRules, CardsCostStarDiamonds) {
  // The fields are in order here; the player simply owns no card yet.
  EXPECT_TRUE(refused("create", "name=a&comment=b&lumo=&id=1&icon_color=1&huawen_id=1&huawen_color=1"));
  EXPECT_TRUE(refused("mobilebuy", "id=1")) << "200 star diamonds are not enough";
  EXPECT_FALSE(refused("mobilebuy", "id=2"));
  // The second offer costs exactly the 200 diamonds the player starts with.
  EXPECT_EQ(balance(Currency::Diamonds), 0);
  EXPECT_EQ(act("index")["nameCard"], Value(1));
}

TEST_F(FamilyRules, FinishedUpgradesAndHandOversAreSettledBeforeAnswering) {
  signIn("veteran");
  const Value upgraded = act("upgrade", "id=3");
  ASSERT_EQ(upgraded["ecode"], Value(0));
  // While the upgrade runs, shop_ts holds the time it was started; once settled it goes back to 0.
  EXPECT_EQ(upgraded["shop_ts"].toInt64(), now_);
  EXPECT_TRUE(refused("upgrade", "id=3")) << "running";
  EXPECT_TRUE(refused("upgrade", "id=2")) << "the house needs family level 12";
  EXPECT_TRUE(refused("upgrade", "id=1")) << "too little fund";
  // By now the upgrade is finished, and the next request must already show the new level.
  now_ += 40 * kHour;
  const Value after = family();
  EXPECT_EQ(after["shop_lv"], Value(5));
  EXPECT_EQ(after["shop_ts"], Value(0));

  EXPECT_TRUE(refused("leave", "id=1&user=20008")) << "only to a vice-patriarch";
  EXPECT_FALSE(refused("leave", "id=1&user=20007"));
  // The hand-over takes effect after a week. The old patriarch then drops to level 2 and may no
  // longer dismiss the family.
  now_ += 7 * kDay;
  EXPECT_EQ(family()["patriarch"], Value(20007));
  EXPECT_EQ(my()["level"], Value(2));
  EXPECT_TRUE(refused("dismiss", "id=1"));
}

TEST_F(FamilyRules, ADismissedFamilyIsGoneAfterAWeek) {
  signIn("veteran");
  EXPECT_FALSE(refused("dismiss", "id=1"));
  // One second short of the week the family still stands, and at exactly seven days it is gone.
  now_ += 7 * kDay - 1;
  EXPECT_TRUE(family().isMap());
  now_ += 1;
  EXPECT_TRUE(act("index").has("recommend"));
  signIn("farmer");
  // The ranking had ten families; the dismissed one no longer counts.
  EXPECT_EQ(act("index")["rankNum"], Value(9));
}

}  // namespace
}  // namespace tillora::server
