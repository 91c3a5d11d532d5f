#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "game/gateway/Farm_DataIFC/ECmdId.h"
#include "game/gateway/Farm_DataIFC/Messages.h"
#include "game/gateway/Relayd_WebDef/PaktUtil.h"
#include "game/gateway/Relayd_WebDef/TWebPkg1.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Text.h"
#include "server/Gateway.h"
#include "tests/server/Sockets.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

using namespace Farm_DataIFC;
using Relayd_WebDef::TWebBase;
using Relayd_WebDef::TWebPkg1;

struct Reply {
  uint32_t cmd = 0;
  Bytes data;
  bool stop = false;
};

class SeaTest : public ServiceTest {
 protected:
  SeaTest() {
    const Value login = post("/desktop/sign-in", "account=farmer");
    skey_ = login["openid"].toText() + "|" + login["token"].toText();
    token_ = login["token"].toText();
  }

  Bytes packageOf(uint32_t cmd, Bytes data, uint32_t uin, std::string skey) const {
    TWebPkg1 package;
    package.Head.Base = {.Magic = Relayd_WebDef::Macros::TWEB_MAGIC,
                         .Cmd = Relayd_WebDef::Macros::TWEB_CMD_UPLOAD,
                         .UserType = Relayd_WebDef::Macros::TWEB_USERDATA_LUMOSIMPLE,
                         .User = {.LumoUserSimple = Relayd_WebDef::LumoUserSim{uin, skey.empty() ? skey_ : skey}}};
    package.Body.Cmd = cmd;
    package.Body.setData(std::move(data));
    ByteArray bytes;
    package.encode(bytes);
    return bytes.bytes();
  }
  static Reply replyOf(const GatewayAnswer& answer) {
    if (answer.last) return {.stop = true};
    ByteArray reply(answer.package);
    TWebPkg1 decoded;
    EXPECT_EQ(decoded.decode(reply), 0);
    return {decoded.Body.Cmd, decoded.Body.BodyData};
  }
  Reply ask(uint32_t cmd, Bytes data = {}, uint32_t uin = 10001, std::string skey = {}) {
    ByteArray bytes(packageOf(cmd, std::move(data), uin, std::move(skey)));
    return replyOf(answerGateway(*service_, bytes));
  }
  // The same through the service's own listener, on a connection of its own.
  Reply askOverTheWire(uint32_t cmd, Bytes data = {}, uint32_t uin = 10001, std::string skey = {}) {
    const int peer = connectTo(service_->gatewayPort());
    sendAll(peer, packageOf(cmd, std::move(data), uin, std::move(skey)));
    const Reply reply = readReply(peer);
    close(peer);
    return reply;
  }
  // The next package that comes on the connection. A stop ends it.
  static Reply readReply(int peer) {
    std::string received = readSome(peer, TWebBase::kPkgLenOffset + 4);
    EXPECT_EQ(received.size(), TWebBase::kPkgLenOffset + 4) << "no answer";
    ByteArray head(Bytes(received.begin(), received.end()));
    const size_t length = received.size() == TWebBase::kPkgLenOffset + 4
                              ? Relayd_WebDef::PaktUtil::directReadUint(head, TWebBase::kPkgLenOffset)
                              : received.size();
    if (length > received.size()) received += readSome(peer, length - received.size());
    const Bytes package(received.begin(), received.end());
    ByteArray bytes(package);
    TWebPkg1 decoded;
    const bool stop = decoded.decode(bytes) != 0 || decoded.Head.Base.Cmd == Relayd_WebDef::Macros::TWEB_CMD_STOP;
    if (stop) {
      EXPECT_EQ(readToEnd(peer), "");
    }
    return replyOf({package, stop});
  }
  // A connection on which the account has signed in with a heartbeat, as the game does, and been answered.
  int signedInConnection(uint32_t uin = 10001, std::string skey = {}) {
    const int peer = connectTo(service_->gatewayPort());
    sendAll(peer, packageOf(CMD_BLOOD, {}, uin, std::move(skey)));
    EXPECT_EQ(readReply(peer).cmd, 1u) << uin << " is let in";
    return peer;
  }
  RspIndex index() {
    const Reply reply = ask(CMD_INDEX, ReqComm{}.encode());
    EXPECT_EQ(reply.cmd, static_cast<uint32_t>(CMD_INDEX));
    return RspIndex::decode(reply.data);
  }
  // The settings that the service wrote for the game.
  std::string setting(const std::string& name) {
    std::ifstream file(service_->settingsFile());
    std::stringstream text;
    text << file.rdbuf();
    std::smatch found;
    const std::string all = text.str();
    EXPECT_TRUE(std::regex_search(all, found, std::regex(name + R"( = "([^"]*)\")")));
    return found[1];
  }
  // A round of one extra time with a time fish in which half of the fish's score was won, signed.
  ReqEndGame signedReport(int64_t stamp, int score) {
    ReqEndGame report{.totalScore = 2 * score, .pinji = 2, .score = score, .timeFish = 1, .delayTimes = 1};
    return signedAs(stamp, report);
  }
  ReqEndGame signedAs(int64_t stamp, ReqEndGame report) {
    report.seakey = md5Hex("10001" + std::to_string(stamp + std::stoll(setting("report_addend"))) +
                           setting("report_text") + token_ + std::to_string(report.score));
    return report;
  }
  // Begins a round, with stamina enough for it, and answers its stamp.
  int64_t freshRound() {
    index();
    withPlayer([](const Player& player) { player.setRecord("sea", player.record("sea").set("health", 1000)); });
    return beginRound();
  }
  // Begins a round and answers its stamp.
  int64_t beginRound() {
    const Reply begun = ask(CMD_GAME_BEGIN, ReqComm{}.encode());
    EXPECT_EQ(begun.cmd, static_cast<uint32_t>(CMD_GAME_BEGIN));
    return RspComm::decode(begun.data).reserve;
  }
  static constexpr int64_t kRoundWithExtraTime = 90 + 30 + 5;

  std::string skey_;
  std::string token_;
};

TEST_F(SeaTest, AnswersOnlyItsOwnLogins) {
  EXPECT_EQ(ask(CMD_BLOOD).cmd, 1u);
  EXPECT_TRUE(ask(CMD_INDEX, {}, 10003).stop) << "another's number";
  EXPECT_TRUE(ask(CMD_INDEX, {}, 10001, "open|wrong").stop);
  const Reply unknown = ask(CMD_EXCHANGE_TOOL);
  EXPECT_EQ(unknown.cmd, static_cast<uint32_t>(CMD_ERROR));
}

// The listener answers only a signed-in player under that player's own number; a report whose signature is wrong,
// or signed over another round's time, pays nothing, and the right one pays.
TEST_F(SeaTest, TheListenerRefusesStrangersAndForgedReports) {
  const Value other = post("/desktop/sign-in", "account=veteran");
  const std::string otherKey = other["openid"].toText() + "|" + other["token"].toText();
  EXPECT_EQ(askOverTheWire(CMD_BLOOD).cmd, 1u);
  EXPECT_TRUE(askOverTheWire(CMD_INDEX, ReqComm{}.encode(), 10003).stop) << "another's number";
  EXPECT_TRUE(askOverTheWire(CMD_INDEX, ReqComm{}.encode(), 10001, otherKey).stop) << "another's login";
  EXPECT_TRUE(askOverTheWire(CMD_INDEX, ReqComm{}.encode(), 10001, skey_ + "x").stop);
  EXPECT_TRUE(askOverTheWire(CMD_BLOOD, {}, 10001, "|").stop);
  Request signOut = request("/desktop/sign-out");
  signOut.headers["Cookie"] = "openid=" + split(skey_, "|").front() + "; token=" + token_;
  send(signOut);
  EXPECT_TRUE(askOverTheWire(CMD_INDEX, ReqComm{}.encode()).stop) << "a login that has ended";
  const Value again = post("/desktop/sign-in", "account=farmer");
  skey_ = again["openid"].toText() + "|" + again["token"].toText();
  token_ = again["token"].toText();

  const Reply begun = askOverTheWire(CMD_GAME_BEGIN, ReqComm{}.encode());
  ASSERT_EQ(begun.cmd, static_cast<uint32_t>(CMD_GAME_BEGIN));
  const int64_t stamp = RspComm::decode(begun.data).reserve;
  now_ += kRoundWithExtraTime;
  const int64_t gold = balance(Currency::Gold);
  ReqEndGame unsigned_ = signedReport(stamp, 500);
  unsigned_.seakey = md5Hex("10001");
  for (const ReqEndGame& forged : {unsigned_, signedReport(stamp + 1, 500), ReqEndGame{.pinji = 3, .score = 500}}) {
    const Reply refused = askOverTheWire(CMD_GAME_END, forged.encode());
    ASSERT_EQ(refused.cmd, static_cast<uint32_t>(CMD_ERROR));
    EXPECT_EQ(ErrorMsg::decode(refused.data).code, -302);
  }
  EXPECT_EQ(balance(Currency::Gold), gold);
  EXPECT_EQ(askOverTheWire(CMD_GAME_END, signedReport(stamp, 500).encode()).cmd, static_cast<uint32_t>(CMD_GAME_END));
  EXPECT_GT(balance(Currency::Gold), gold);
}

// An account holds one connection of the gateway: when it is let in on another, the older one is stopped, so that
// one player signing in again and again keeps nobody out. Others' connections stay.
TEST_F(SeaTest, AnAccountHoldsOneConnection) {
  const Value other = post("/desktop/sign-in", "account=veteran");
  const int veteran = signedInConnection(10003, other["openid"].toText() + "|" + other["token"].toText());
  std::vector<int> farmer;
  for (int i = 0; i < 70; ++i) {
    farmer.push_back(signedInConnection());
    if (i > 0) {
      EXPECT_TRUE(readReply(farmer[i - 1]).stop) << "the older connection, " << i;
    }
  }
  const int latecomer = connectTo(service_->gatewayPort());
  sendAll(latecomer, packageOf(CMD_BLOOD, {}, 10003, other["openid"].toText() + "|" + other["token"].toText()));
  EXPECT_EQ(readReply(latecomer).cmd, 1u) << "there is room for others";
  EXPECT_TRUE(readReply(veteran).stop) << "and the veteran's older one is stopped";
  sendAll(farmer.back(), packageOf(CMD_INDEX, ReqComm{}.encode(), 10001, skey_));
  EXPECT_EQ(readReply(farmer.back()).cmd, static_cast<uint32_t>(CMD_INDEX)) << "the newest stays";
  for (const int peer : farmer) close(peer);
  for (const int peer : {veteran, latecomer}) close(peer);
}

TEST_F(SeaTest, GivesTheWholeSeaState) {
  const RspIndex state = index();
  ASSERT_TRUE(state.userBase);
  EXPECT_EQ(state.userBase->level, 3);
  EXPECT_EQ(state.userBase->health, 46);
  ASSERT_TRUE(state.history && state.stdayClear && state.stGameData.vSlot);
  EXPECT_EQ(state.stGameData.weaponId, 1);
  for (const Slot& slot : *state.stGameData.vSlot) EXPECT_TRUE(slot.stone);
  ASSERT_TRUE(state.mWeapon.contains(1));
  EXPECT_EQ(state.mWeapon.at(1).mWpattr->size(), 3u) << "an entry for each property of the gun";
  EXPECT_EQ(state.mStone->at(6 * 100000 + 1).num, 6);
  // The pond shows the same level.
  EXPECT_EQ(post("/cgi-bin/cgi_fish_index")["seaLv"].toInt(), 3);
}

TEST_F(SeaTest, ANewPlayerStartsAtTheFirstLevel) {
  signIn("newcomer");
  ASSERT_EQ(post("/cgi-bin/cgi_farm_register"), "ret:0");
  EXPECT_EQ(post("/cgi-bin/cgi_fish_index")["seaLv"].toInt(), 1);
}

TEST_F(SeaTest, PaysARoundOnceAndChargesItsExtraTimes) {
  const Reply begun = ask(CMD_GAME_BEGIN, ReqComm{}.encode());
  ASSERT_EQ(begun.cmd, static_cast<uint32_t>(CMD_GAME_BEGIN));
  const int64_t stamp = RspComm::decode(begun.data).reserve;
  EXPECT_EQ(index().userBase->health, 26);
  now_ += kRoundWithExtraTime;

  ReqEndGame forged = signedReport(stamp, 500);
  forged.score = 5000;
  EXPECT_EQ(ask(CMD_GAME_END, forged.encode()).cmd, static_cast<uint32_t>(CMD_ERROR));

  const int64_t diamonds = balance(Currency::Diamonds);
  const int64_t gold = balance(Currency::Gold);
  const Reply paid = ask(CMD_GAME_END, signedReport(stamp, 500).encode());
  ASSERT_EQ(paid.cmd, static_cast<uint32_t>(CMD_GAME_END));
  const RspEndGame rewards = RspEndGame::decode(paid.data);
  EXPECT_GT(rewards.coin, 0);
  EXPECT_EQ(balance(Currency::Gold), gold + rewards.coin);
  EXPECT_EQ(balance(Currency::Diamonds), diamonds + rewards.star - 20);

  // Its answer was lost: the same report again is answered alike and pays nothing more.
  const Reply again = ask(CMD_GAME_END, signedReport(stamp, 500).encode());
  EXPECT_EQ(again.data, paid.data);
  EXPECT_EQ(balance(Currency::Gold), gold + rewards.coin);

  // Stamina runs low: a round is refused.
  for (int i = 0; i < 1; ++i) ask(CMD_GAME_BEGIN, ReqComm{}.encode());
  EXPECT_EQ(ask(CMD_GAME_BEGIN, ReqComm{}.encode()).cmd, static_cast<uint32_t>(CMD_ERROR));
}

// The report's counters are the game's own and unsigned: it pays what such a round could have earned, by the grade
// that its score and time fish give, or nothing with a plain word of it. That word is final: the round is over, and
// the honest report of it that comes next pays nothing either, so that refusals cannot feel out where the ceiling is.
TEST_F(SeaTest, AReportPaysOnlyWhatARoundCouldHaveEarned) {
  const int64_t early = beginRound();
  now_ += 1;
  EXPECT_EQ(ask(CMD_GAME_END, signedReport(early, 500).encode()).cmd, static_cast<uint32_t>(CMD_ERROR)) << "too soon";
  now_ += kRoundWithExtraTime;
  EXPECT_EQ(ask(CMD_GAME_END, signedReport(early, 500).encode()).cmd, static_cast<uint32_t>(CMD_GAME_END))
      << "one sent too soon may come again";

  const struct {
    const char* what;
    ReqEndGame report;
  } impossible[] = {
      {"more than the total", {.totalScore = 400, .score = 500, .timeFish = 1, .delayTimes = 1}},
      {"more fish than a round lets in", {.totalScore = 2000000000, .score = 2000000000, .timeFish = 6}},
      {"a negative score", {.totalScore = 1000, .score = -5, .timeFish = 1}},
      {"three star fish", {.starFish = 3, .totalScore = 1000, .score = 500, .timeFish = 1}},
      {"a time fish every second", {.totalScore = 1000, .score = 500, .timeFish = 120}},
      {"more extra times than the add-on allows", {.totalScore = 1000, .score = 500, .delayTimes = 3}},
      {"fewer than none", {.totalScore = 1000, .score = 500, .delayTimes = -1}},
  };
  for (const auto& [what, report] : impossible) {
    const int64_t stamp = freshRound();
    now_ += kRoundWithExtraTime;
    const int64_t gold = balance(Currency::Gold), diamonds = balance(Currency::Diamonds);
    for (const ReqEndGame& sent : {signedAs(stamp, report), signedReport(stamp, 500)}) {
      const Reply refused = ask(CMD_GAME_END, sent.encode());
      ASSERT_EQ(refused.cmd, static_cast<uint32_t>(CMD_ERROR)) << what;
      const ErrorMsg error = ErrorMsg::decode(refused.data);
      EXPECT_EQ(error.code, -303) << what;
      EXPECT_EQ(error.msg.value_or(""), "游戏数据不合理，这一局没有奖励，也不收延时的星钻。") << what;
    }
    EXPECT_EQ(balance(Currency::Gold), gold) << what;
    EXPECT_EQ(balance(Currency::Diamonds), diamonds) << what;
    const Reply card = ask(CMD_FAN_PAI, ReqComm{}.encode());
    ASSERT_EQ(card.cmd, static_cast<uint32_t>(CMD_ERROR)) << "no luck card";
    EXPECT_EQ(ErrorMsg::decode(card.data).msg.value_or(""), "这一局没有奖励，也没有幸运牌。") << what;
  }

  // A claim of the top grade is graded by its counters: half the total and one time fish make grade 2.
  const int64_t stamp = freshRound();
  now_ += kRoundWithExtraTime;
  ReqEndGame boasting = signedReport(stamp, 500);
  boasting.pinji = 6;
  const Reply paid = ask(CMD_GAME_END, signedAs(stamp, boasting).encode());
  ASSERT_EQ(paid.cmd, static_cast<uint32_t>(CMD_GAME_END));
  EXPECT_EQ(RspEndGame::decode(paid.data).exp, 2 * 16) << "level 3 gives 16 experience a grade";
  EXPECT_EQ(RspEndGame::decode(paid.data).coupon, 0) << "coupons from grade 5";
}

// However long a report waits, the round held no more than its clock: 90 seconds, its extra times and the time fish
// that can come before the clock runs out, each at least 8, 12 and then 16 seconds after the last, and adding 5, 5 and
// then 8 seconds. Two extra times make room for 18 of them and 288 seconds of play. A report is paid however late it
// comes (the pause and the extra-time dialog wait without limit), and what it may claim stays bound all the same.
TEST_F(SeaTest, AReportIsBoundByWhatItsRoundCouldHold) {
  const ReqEndGame plain{.totalScore = 1000, .score = 500};
  const ReqEndGame full{.totalScore = 1000, .score = 500, .timeFish = 18, .delayTimes = 2};
  // More than 288 seconds of play can bring at eight fish a second, and far less than a day's.
  const ReqEndGame huge{.totalScore = 2000000, .score = 2000000, .timeFish = 18, .delayTimes = 2};
  const struct {
    const char* what;
    int64_t after;
    ReqEndGame report;
    int code;  // 0: paid.
  } cases[] = {
      {"18 time fish", 288, full, 0},
      {"one more, after a wait", 700, {.totalScore = 1000, .score = 500, .timeFish = 19, .delayTimes = 2}, -303},
      {"a round paused for 12 minutes", 90 + 12 * 60, plain, 0},
      {"an extra-time dialog open for 12 minutes",
       90 + 12 * 60 + 30,
       {.totalScore = 1000, .score = 500, .delayTimes = 1},
       0},
      {"a day late", 86400, full, 0},
      {"a day late, with more than its round could hold", 86400, huge, -303},
      {"a day late, with as many time fish as a day could bring",
       86400,
       {.totalScore = 1000, .score = 500, .timeFish = 10801, .delayTimes = 2},
       -303},
  };
  std::optional<RspEndGame> onTime;
  for (const auto& [what, after, report, code] : cases) {
    const int64_t stamp = freshRound();
    now_ += after;
    const int64_t gold = balance(Currency::Gold);
    const Reply reply = ask(CMD_GAME_END, signedAs(stamp, report).encode());
    if (code == 0) {
      ASSERT_EQ(reply.cmd, static_cast<uint32_t>(CMD_GAME_END)) << what;
      EXPECT_GT(balance(Currency::Gold), gold) << what;
      if (after == 288) onTime = RspEndGame::decode(reply.data);
      if (after == 86400) {
        ASSERT_TRUE(onTime);
        const RspEndGame late = RspEndGame::decode(reply.data);
        EXPECT_EQ(late.coin, onTime->coin) << what << ": pays what it pays on time";
        EXPECT_EQ(late.beike, onTime->beike) << what;
        EXPECT_EQ(late.exp, onTime->exp) << what;
      }
      continue;
    }
    ASSERT_EQ(reply.cmd, static_cast<uint32_t>(CMD_ERROR)) << what;
    EXPECT_EQ(ErrorMsg::decode(reply.data).code, code) << what;
    EXPECT_EQ(balance(Currency::Gold), gold) << what;
    EXPECT_EQ(ask(CMD_GAME_END, signedAs(stamp, plain).encode()).cmd, static_cast<uint32_t>(CMD_ERROR))
        << what << ": the round is over";
  }
}

// A report that may come again, because the player lacks the diamonds for its extra times, is turned down before its
// round is judged: it says nothing of the round's limits, and leaves the round open.
TEST_F(SeaTest, AReportShortOfDiamondsIsNotJudged) {
  const int64_t stamp = freshRound();
  now_ += 90 + 2 * 30;
  const int64_t diamonds = balance(Currency::Diamonds);
  withPlayer([&](const Player& player) { player.spend(Currency::Diamonds, diamonds); });
  const ReqEndGame impossible{.totalScore = 1000, .score = 500, .timeFish = 19, .delayTimes = 2};
  const Reply refused = ask(CMD_GAME_END, signedAs(stamp, impossible).encode());
  ASSERT_EQ(refused.cmd, static_cast<uint32_t>(CMD_ERROR));
  EXPECT_EQ(ErrorMsg::decode(refused.data).msg.value_or(""), "您的星钻不足,快去充值吧!");
  withPlayer([&](const Player& player) { player.earn(Currency::Diamonds, diamonds); });
  const ReqEndGame honest{.totalScore = 1000, .score = 500, .delayTimes = 2};
  EXPECT_EQ(ask(CMD_GAME_END, signedAs(stamp, honest).encode()).cmd, static_cast<uint32_t>(CMD_GAME_END));
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 2 * 20);
}

TEST_F(SeaTest, AReportAfter2038IsSignedOverTheStampThatTheWireCarried) {
  now_ = int64_t{1} << 31;
  const Value login = post("/desktop/sign-in", "account=farmer");
  skey_ = login["openid"].toText() + "|" + login["token"].toText();
  token_ = login["token"].toText();
  const int64_t stamp = beginRound();
  EXPECT_LT(stamp, 0) << "32 bits";
  now_ += kRoundWithExtraTime;
  EXPECT_EQ(ask(CMD_GAME_END, signedReport(stamp, 500).encode()).cmd, static_cast<uint32_t>(CMD_GAME_END));
}

TEST_F(SeaTest, GrowsStaminaWithTime) {
  ask(CMD_GAME_BEGIN, ReqComm{}.encode());
  now_ += 2 * 1200 + 5;
  EXPECT_EQ(index().userBase->health, 28);
  now_ += 100 * 1200;
  EXPECT_EQ(index().userBase->health, 46) << "no more than 40 + 2 × level";
}

}  // namespace
}  // namespace tillora::server
