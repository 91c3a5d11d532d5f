#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/gateway/Relayd_WebDef/Macros.h"
#include "game/gateway/Relayd_WebDef/TWebPkg1.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "runtime/net/Http.h"
#include "runtime/net/Socket.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using testing::HasSubstr;
using testing::Not;

class DriverTest : public GameTest {
 protected:
  std::string failureOf(std::string_view lines) {
    try {
      play(lines);
      return "passed";
    } catch (const play::Failure& failure) {
      return failure.what();
    }
  }

  // A form makes it a POST.
  Ref<HttpTransfer> ask(const std::string& path = "/probe", const std::string& form = "") {
    answer_.reset();
    HttpRequest request{.url = "https://www.tillora.test" + path};
    if (!form.empty()) request.method = "POST", request.body = form;
    return fetch(request, {.onDone = [this](const HttpResponse& response) {
                   answer_ = response;
                   answeredAt_ = loop().now();
                 }});
  }

  // Plays lines as a whole journey, with its checks at the end.
  std::string journeyFailure(std::string_view lines) {
    try {
      driver_.playJourney(play::parseJourney(lines, "line", "tests/journeys"));
      return "passed";
    } catch (const play::Failure& failure) {
      rig_.wiretap().clearFaults();
      return failure.what();
    }
  }

  std::string ledgerText() const {
    std::ifstream file(rig_.folder() + "/ledger.txt");
    return (std::ostringstream() << file.rdbuf()).str();
  }

  std::optional<HttpResponse> answer_;
  double answeredAt_ = -1;
};

TEST_F(DriverTest, SaysWhereAndWhyAJourneyFails) {
  const std::pair<const char*, const char*> cases[] = {
      {"# note\n\nwait 1\ndance", "line:4: unknown command dance"},
      {"tap", "line:1: expected: tap TARGET"},
      {"until \"open", "line:1: a quote is not closed"},
      {"include nowhere.journey", "line:1: cannot read"},
      {"wait soon", "soon is not a number"},
      {"until \"no such words\" 100", "\"no such words\" does not show"},
      {"shot ../up", "not a plain file name"},
      {"account nobody", "no such account"},
  };
  for (const auto& [lines, message] : cases) EXPECT_THAT(failureOf(lines), HasSubstr(message));
}

TEST_F(DriverTest, RefusesAMalformedLineBeforeAnyStepIsPlayed) {
  const std::pair<const char*, const char*> cases[] = {
      {"until noSuchThing| 1000", "noSuchThing| has an empty name"},
      {"tap |noSuchThing", "|noSuchThing has an empty name"},
      {"absent a||b", "a||b has an empty name"},
      {"until moduleMainScene/", "a step of moduleMainScene/ names nothing"},
      {"drag skill moduleMainScene//mainBackground", "a step of moduleMainScene//mainBackground names nothing"},
      {"until MoneyBar/=", "the = of MoneyBar/= gives no text"},
      {"tap =", "the = of = gives no text"},
      {"until \"\"", "a text to look for cannot be empty"},
      {"until MoneyBar/={coins}", "{coins} uses coins, which no earlier sent keeps"},
      {"sent /probe v={1+}", "{1+} does not read as a sum"},
      {"sent /probe v={2/0}", "{2/0} divides by 0"},
      {"until a/={1", "a/={1 has a { that is not closed"},
      {"absent a/=1}", "a/=1} has a } that no { opens"},
      {"sent /probe a={p+340} p={p}", "{p+340} uses p, which no earlier sent keeps"},
      {"answer act=harvest served", "expected: answer PATH [served] json TEXT|status N|stall|drop"},
      {"answer act=harvest json", "expected: answer PATH"},
      {"answer act=harvest served served", "expected: answer PATH"},
      {"answer act=harvest stall 10", "expected: answer PATH"},
      {"answer act=harvest crash", "expected: answer PATH"},
      {"sent act=sign {f}={x}", "{f} uses f, which no earlier sent keeps"},
      {"answer act=harvest status abc", "abc is not a number from 200 to 599"},
      {"answer act=harvest served status 99", "99 is not a number from 200 to 599"},
      {"wait soon", "soon is not a number"},
      {"wait {i}", "{i} is not a number"},
      {"key nosuch", "there is no such key as nosuch"},
      {"until MoneyBar abc", "abc is not a number"},
      {"absent MoneyBar -5", "-5 is not a number"},
      {"drag a b slowly", "slowly is not a number"},
      {"clock soon", "soon is not a number"},
  };
  const double before = loop().now();
  for (const auto& [line, message] : cases) {
    EXPECT_THAT(failureOf(std::string("wait 100\n") + line), HasSubstr(std::string("line:2: ") + message)) << line;
  }
  EXPECT_EQ(loop().now(), before);
  // Texts may hold what a path may not, and so may requests and their fields.
  EXPECT_NO_THROW(play::Driver::check(play::parseJourney(
      "absent \"1 / 1\"\nabsent \"a||b\" 10\nabsent MoneyBar/=a|b\nunsent /cgi-bin/x\nanswer /x status 500\n"
      "tap 406,269\ndrag a|b c/d 100\nsent /x n={n}\nuntil a/={n*2}\nsent /x p={p} a={p+340} b={p}\n"
      "answer /x served json {\"a\": 1}\nanswer /x served drop\nsent /x f{n}={m} g={m}\nkey shake\nclock +60",
      "line", "")));
}

TEST_F(DriverTest, ProblemsAndUnknownRequestsFailTheStep) {
  reportProblem(Problem::MissingArt, "scarecrow");
  EXPECT_THAT(failureOf("wait 1"), HasSubstr("missing art: scarecrow"));
  ask("/cgi-bin/cgi_unheard_of");
  EXPECT_THAT(failureOf("wait 1"), HasSubstr("does not know https://www.tillora.test/cgi-bin/cgi_unheard_of"));
  // One whose answer is replaced is unknown all the same when the service sees it, and only then.
  play("answer cgi_unheard_of served json {}");
  ask("/cgi-bin/cgi_unheard_of");
  EXPECT_THAT(failureOf("wait 1"), HasSubstr("does not know https://www.tillora.test/cgi-bin/cgi_unheard_of"));
  EXPECT_EQ(answer_.value().body, "{}");
  play("answer cgi_unheard_of json {}");
  ask("/cgi-bin/cgi_unheard_of");
  EXPECT_EQ(failureOf("wait 1"), "passed");
}

TEST_F(DriverTest, FindsAnAccessTokenInAnyFileOfTheProfile) {
  play("include common/farm.journey");
  EXPECT_THAT(rig_.filesHoldingTokens(), testing::IsEmpty());
  const std::string token =
      server::parseFields(requests("cgi_farm_index").back().request.header("Cookie"), ';')["token"];
  ASSERT_FALSE(token.empty());
  const std::string kept = rig_.folder() + "/profile/service/kept.txt";
  play::writeFile(kept, "token=" + percentEncode(token) + "\n");
  EXPECT_THAT(rig_.filesHoldingTokens(), testing::ElementsAre(kept));
  std::filesystem::remove(kept);
}

TEST_F(DriverTest, SentAndUnsentLookBackToTheLastInput) {
  ask("/probe?crop=2");
  play("sent /probe crop=2");
  EXPECT_THAT(failureOf("unsent /probe"), HasSubstr("such a request came"));
  EXPECT_THAT(failureOf("sent /probe crop=3"), HasSubstr("no such request"));
  play("key enter\nunsent /probe?crop");
}

// A first word name=value is a field, of the query or of the form, and must equal it; one with a "/" or "?" before its
// "=" is a part of the URL, as is one without an "=".
TEST_F(DriverTest, TheFirstWordOfARequestIsAFieldOrAPartOfTheURL) {
  struct Case {
    const char* query;
    const char* form;
    const char* word;
    bool names;
  };
  const Case cases[] = {
      {"act=create&id=7", "", "act=create", true},
      {"mod=x", "act=create&id=7", "act=create", true},
      {"mod=x", "act=create&id=7", "id=7", true},
      {"mod=x", "act=createAll", "act=create", false},
      {"mod=x", "act=create", "act=rank", false},
      {"mod=x", "act=create", "mod=x", true},
      {"mod=x", "act=create", "/probe?act=create", false},
      {"act=create", "", "/probe?act=create", true},
      {"act=create", "", "?act=cr", true},
      // A field in both is read from the query.
      {"act=create", "act=rank", "act=create", true},
      {"act=create", "act=rank", "act=rank", false},
      {"mod=x", "", "probe", true},
      {"mod=x", "", "/other", false},
  };
  for (const auto& [query, form, word, names] : cases) {
    ask(std::string("/probe?") + query, form);
    const std::string line = fmt::format("{} {}", names ? "sent" : "unsent", word);
    EXPECT_EQ(failureOf(line), "passed") << query << " " << form << " " << word;
    const std::string opposite = fmt::format("{} {}", names ? "unsent" : "sent", word);
    EXPECT_NE(failureOf(opposite), "passed") << query << " " << form << " " << word;
    play("key enter");
  }
  EXPECT_THAT(failureOf("unsent =create"), HasSubstr("line:1: =create is not field=value"));
  EXPECT_THAT(failureOf("sent /probe act"), HasSubstr("line:1: act is not field=value"));
}

// A gateway:N names the gateway's command N, and none whose number only begins with N; other words are parts of the
// URL, "gateway:" and the command.
TEST_F(DriverTest, AGatewayWordNamesOneCommand) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"gateway:105", "gateway:105", true}, {"gateway:105", "gateway:10", false}, {"gateway:106", "gateway:1", false},
      {"gateway:118", "gateway:11", false}, {"gateway:1", "gateway:1", true},     {"gateway:1", "gateway:10", false},
      {"gateway:105", "gateway:", true},    {"gateway:105", "way:10", true},
  };
  for (const auto& [url, word, names] : cases) {
    // A package without a body, which the service stops at once.
    rig_.wiretap().pass(rig_.service(), {.method = "GATEWAY", .url = url, .path = url});
    EXPECT_EQ(failureOf(fmt::format("{} {}", names ? "sent" : "unsent", word)), "passed") << url << " " << word;
    EXPECT_NE(failureOf(fmt::format("{} {}", names ? "unsent" : "sent", word)), "passed") << url << " " << word;
    play("key enter");
  }
}

// A field word `field={NAME}` keeps the field's whole number; a {...} in a later word is worked out from what is kept.
TEST_F(DriverTest, ASentFieldKeepsItsFigureForTheWordsThatFollow) {
  ask("/probe?score=250&n=3");
  play("sent /probe score={score} n={n}");
  const std::pair<const char*, const char*> sums[] = {
      {"score", "250"},       {"score/100", "2"}, {"506+score/100", "508"},
      {"score-n*100", "-50"}, {"-n+4", "1"},      {"7/2*2", "6"},
  };
  for (const auto& [sum, value] : sums) {
    ask(std::string("/probe?v=") + value);
    EXPECT_EQ(failureOf(fmt::format("sent /probe v={{{}}}", sum)), "passed") << sum;
    EXPECT_NE(failureOf(fmt::format("sent /probe v={{{}+1}}", sum)), "passed") << sum;
    play("key enter");
  }
  // Once kept, a name stands for its figure: a field must then come with that one.
  ask("/probe?score=251&label=ab");
  EXPECT_THAT(failureOf("sent /probe score={score}"), HasSubstr("no such request"));
  EXPECT_THAT(failureOf("sent /probe label={label}"), HasSubstr("no such request"));
  EXPECT_THAT(failureOf("sent /probe v={label+1}"), HasSubstr("{label+1} uses label, which no earlier sent keeps"));
  play("include common/farm.journey\nuntil MoneyBar/={119997+n}");
  EXPECT_THAT(failureOf("until MoneyBar/={n} 100"), HasSubstr("MoneyBar/=3 does not show"));
}

// Within a line the words are read in order: a name that one keeps is a figure for those after it, from the same
// request, and a second `{NAME}` must come with the same number.
TEST_F(DriverTest, ANameKeptInALineIsAFigureForTheWordsAfterIt) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"appid=353&platform=14", "appid={n} platform={n}", false},
      {"appid=14&platform=14", "appid={n} platform={n}", true},
      {"platform=13&appid=353", "platform={p} appid={p+340}", true},
      {"platform=14&appid=353", "platform={p} appid={p+340}", false},
      {"platform=13&appid=353", "appid={a} platform={p} a={a-p*27}", false},
  };
  for (const auto& [query, words, names] : cases) {
    ask(std::string("/probe?") + query);
    EXPECT_EQ(failureOf(fmt::format("sent /probe {}", words)) == "passed", names) << query << " " << words;
    play("key enter");
  }
  // The figures come from the request that the whole line names, and are kept from it.
  ask("/probe?appid=1&platform=2");
  ask("/probe?appid=2&platform=2");
  play("sent /probe appid={m} platform={m}");
  ask("/probe?v=2");
  play("sent /probe v={m}");
}

TEST_F(DriverTest, EachFaultSpoilsOneAnswer) {
  play("answer /probe json {\"a\": \"b c\"}\nanswer /probe status 503\nanswer /probe drop");
  const auto next = [this] {
    ask();
    loop().settle();
    return answer_.value();
  };
  EXPECT_EQ(next().body, "{\"a\": \"b c\"}");
  EXPECT_EQ(next().status, 503);
  EXPECT_EQ(next().failure, HttpResponse::Failure::Io);
  EXPECT_TRUE(next().ok());
}

// An answer picks its request as sent does. Served, the request reaches the service, which acts on it; the service
// never sees one that is answered otherwise.
TEST_F(DriverTest, AnAnswerPicksItsRequestAsSentDoesAndMayLetTheServiceServeIt) {
  play("answer act=spoilt json {\"a\": 1}");
  for (const auto& [path, form] : {std::pair{"/probe?act=spoiltMore", ""}, {"/probe?mod=1", "act=spoilt"}}) {
    ask(path, form);
    loop().settle();
  }
  EXPECT_EQ(answer_.value().body, "{\"a\": 1}");
  EXPECT_THAT(rig_.wiretap().untakenFaults(), testing::IsEmpty());

  play("include common/farm.journey");
  const auto experience = [this] {
    int64_t experience = 0;
    withPlayer([&](const server::Player& player) { experience = player.balance(server::Currency::Experience); });
    return experience;
  };
  const int64_t before = experience();
  play("answer act=harvest drop\ntap bubble0.harvest\nsent act=harvest place=0\nwait 2000");
  EXPECT_EQ(experience(), before);
  play("answer act=harvest served stall\ntap bubble1.harvest\nsent act=harvest place=1\nwait 2000");
  EXPECT_GT(experience(), before);
  EXPECT_THAT(failureOf("answer act=harvest served status 99"), HasSubstr("99 is not a number from 200"));
}

// At a journey's end, an answer that no request took fails it, named by its line. The game reports its start within
// seconds, after a restart and a kill too; a dropped answer counts as taken when its request comes.
TEST_F(DriverTest, AnAnswerThatNoRequestTookFailsTheJourneyAtItsEnd) {
  const auto journey = [this](std::string_view lines) {
    try {
      driver_.playJourney(play::parseJourney(lines, "line", ""));
      return std::string("passed");
    } catch (const play::Failure& failure) {
      rig_.wiretap().clearFaults();
      return std::string(failure.what());
    }
  };
  EXPECT_EQ(journey("answer v.cgi drop\nwait 6000\nanswer v.cgi json {\"ecode\":0}\nrestart\nanswer v.cgi drop\nkill\n"
                    "wait 6000"),
            "passed");

  const std::string untaken =
      journey("answer /cgi-bin/never json {}\nanswer v.cgi drop\nrestart\nwait 6000\nanswer never status 500");
  EXPECT_THAT(untaken, HasSubstr("line:1: answer /cgi-bin/never json {}\n  no request took this answer"));
  EXPECT_THAT(untaken, HasSubstr("line:5: answer never status 500\n  no request took this answer"));
  EXPECT_THAT(untaken, Not(HasSubstr("line:2")));

  const std::string failed = journey("answer /cgi-bin/never json {}\nuntil \"no such words\" 100");
  EXPECT_THAT(failed, HasSubstr("line:2: until \"no such words\" 100"));
  EXPECT_THAT(failed, Not(HasSubstr("no request took")));
}

// The ledger compares what the game holds with what the service stores. Each kind of figure fails the journey when the
// service holds another (as when it did not take a payment), and when the game does because the answer to a request
// that the service served was replaced by one with other figures (as when the game is told of a charge that the service
// did not make); once the game has loaded the service's figure again, the way a player would, it passes.
class DriverLedgerTest;

struct LedgerCase {
  const char* figure;
  const char* account;
  const char* lines;
  void (*service)(DriverLedgerTest&, int);
  // A request that the service serves, answered with other figures, and the way back to the service's.
  const char* told;
  const char* back;
};

void PrintTo(const LedgerCase& row, std::ostream* out) { *out << row.figure; }

class DriverLedgerTest : public DriverTest, public testing::WithParamInterface<LedgerCase> {
 public:
  using GameTest::rig_;
  using GameTest::withPlayer;
};

TEST_P(DriverLedgerTest, FailsOnAFigureThatDiffersFromTheService) {
  const LedgerCase& row = GetParam();
  play(std::string("account ") + row.account + "\n" + row.lines);
  driver_.keepLedger();
  const std::string compared = std::string("the journey's end: ") + row.figure + " ";
  ASSERT_EQ(journeyFailure(""), "passed");
  EXPECT_THAT(ledgerText(), HasSubstr(compared));
  const std::string differs = std::string(row.figure) + ": the game holds ";
  row.service(*this, 3);
  const std::string failure = journeyFailure("");
  EXPECT_THAT(failure, HasSubstr("at the journey's end, the ledger differs from the service"));
  EXPECT_THAT(failure, testing::ContainsRegex(differs + "([0-9]+), the service ([0-9]+)"));
  EXPECT_THAT(ledgerText(), HasSubstr(differs));
  row.service(*this, -3);
  EXPECT_EQ(journeyFailure(""), "passed");
  EXPECT_THAT(journeyFailure(row.told), testing::ContainsRegex(differs + "([0-9]+), the service ([0-9]+)"));
  const size_t written = ledgerText().size();
  EXPECT_EQ(journeyFailure(row.back), "passed");
  EXPECT_THAT(ledgerText().substr(written), HasSubstr(compared));
}

// Changes a field of a record that the service keeps for the farmer.
void addToRecord(DriverLedgerTest& test, const std::string& key, const std::string& field, int64_t amount) {
  test.withPlayer([&](const server::Player& player) {
    const Value record = player.record(key);
    record.set(field, record[field].toInt64() + amount);
    player.setRecord(key, record);
  });
}

const LedgerCase kLedgerCases[] = {
    {"gold", "farmer", "include common/farm.journey",
     [](DriverLedgerTest& test, int amount) {
       test.withPlayer([&](const server::Player& player) {
         amount > 0 ? player.earn(server::Currency::Gold, amount) : player.spend(server::Currency::Gold, -amount);
       });
     },
     // A harvest said to have paid 3 coins; after a restart the farm shows the service's gold.
     "answer act=harvest served json "
     "{\"ecode\":0,\"code\":1,\"harvest\":20,\"exp\":41,\"money\":3,\"farmlandIndex\":0}\n"
     "tap bubble0.harvest\nsent act=harvest place=0\nuntil MoneyBar/=120003",
     "restart\nuntil MoneyBar/=120000"},
    {"mine gems", "farmer", "include common/farm.journey\ntap mineEntrance\nuntil gemVisual/=800 30000",
     [](DriverLedgerTest& test, int amount) { addToRecord(test, "mine", "baoshi", amount); },
     // A smelt answered with 3 gems more than the service left; after a restart the mine shows the service's.
     "tap ronglu\nuntil \"钻石原石\"\ntap \"钻石原石\"\nuntil WndRLStoneUse\ntap WndRLStoneUse/btnOK\n"
     "absent WndRLStoneUse\nanswer act=rl served json {\"ecode\":0,\"code\":1,\"kd_num\":5,\"baoshi\":773}\n"
     "tap btnRLian\nsent act=rl s=14_1\nuntil gemVisual/=773",
     "restart\nuntil mine_entrance\ntap mineEntrance\nuntil gemVisual/=770 30000"},
    {"sea shells", "farmer", "include common/sea.journey\nuntil seaInfoPanel/shellBar/=500",
     [](DriverLedgerTest& test, int amount) { addToRecord(test, "sea", "beike", amount); },
     // For the sea's gateway JSON is an empty reply: a round's report that the service paid, said to have won no shells
     // and no coins. A restart loads both again.
     "answer gateway:106 served json {}\ntap SeaMainView/startBtn\nuntil \"01:29\"\ntap 1275,715\n"
     "until SeaDelayUI 120000\ntap SeaDelayUI/exitBtn\nsent gateway:106\nuntil SeaScoreView\n"
     "until seaInfoPanel/shellBar/=500",
     "restart\nuntil seaEnter\ntap seaEnter\nsent gateway:100\nuntil SeaMainView/startBtn\nwait 1000"},
    {"family funds", "veteran",
     "include common/farm.journey\ntap uitools.buttons.view.FamilyIcon\nuntil ui.familyModule.WndMain/=丰收联盟",
     [](DriverLedgerTest& test, int amount) {
       test.rig_.service().transact([&](server::World& world) {
         world.database.run(
             "UPDATE families SET data = json_set(data, '$.coin', json_extract(data, '$.coin') + ?) "
             "WHERE id = 1002",
             {amount});
       });
     },
     // Told of other funds by a sign-in's answer; the window, opened again, reads the service's.
     "answer act=sign served json {\"ecode\":0,\"coin\":3}\ntap btnNorSign\nsent act=sign id=1\nuntil \"个人贡献+10\"",
     "tap btnMainClose\nabsent btnMainClose\ntap uitools.buttons.view.FamilyIcon\n"
     "until ui.familyModule.WndMain/=丰收联盟\nwait 500"},
    {"warehouse crop_product 1", "farmer",
     "include common/farm.journey\ntap uitools.buttons.view.DepotIcon\nuntil \"出售总价： 1985\"",
     [](DriverLedgerTest& test, int amount) {
       test.withPlayer([&](const server::Player& player) {
         amount > 0 ? player.add(server::Shelf::Crops, 1, amount) : player.take(server::Shelf::Crops, 1, -amount);
       });
     },
     // Three white radishes sold, answered as three tomatoes: the game takes the tomatoes off instead. A restart loads
     // the service's counts again.
     "answer cgi_farm_sale? served json {\"ecode\":0,\"money\":30,\"coupon\":0,\"cId\":6,\"num\":3,\"number\":3}\n"
     "tap 白萝卜\ntap addBtn\ntap addBtn\ntap okBtn\nsent cgi_farm_sale? cId=1 number=3\nuntil \"120030\"",
     "restart\nuntil MoneyBar/=120030\nwait 1000"},
};

INSTANTIATE_TEST_SUITE_P(, DriverLedgerTest, testing::ValuesIn(kLedgerCases), [](const auto& info) {
  std::string name = info.param.figure;
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
});

// An answer served by the service but replaced leaves the game behind: the check before the restart is skipped, and the
// one after it, at the journey's end, compares again. A success that the service never saw turns the ledger off.
TEST_F(DriverTest, TheLedgerSkipsWhatTheGameCannotKnowAndStopsAtAForgedSuccess) {
  const std::string harvest =
      R"({"ecode":0,"code":1,"harvest":20,"exp":{EXP},"money":0,"farmlandIndex":{PLOT},"weed":0,"pest":0,"humidity":1})";
  const auto answered = [&](int plot, int experience) {
    return replaceAll(replaceAll(harvest, "{EXP}", std::to_string(experience)), "{PLOT}", std::to_string(plot));
  };
  play("include common/farm.journey");
  driver_.keepLedger();

  const std::string told =
      "answer act=harvest served json " + answered(0, 900) + "\ntap bubble0.harvest\nsent act=harvest";
  EXPECT_THAT(journeyFailure(told), HasSubstr("experience: the game holds"));
  EXPECT_EQ(journeyFailure("restart\nuntil MoneyBar/=120000"), "passed");
  EXPECT_THAT(ledgerText(), HasSubstr("line:1: restart: skipped: the game is behind the answer of line:1: answer"));
  EXPECT_THAT(ledgerText(), HasSubstr("the journey's end: experience"));

  // A refusal, a status and a dropped request that the service never sees keep it on.
  EXPECT_EQ(journeyFailure("answer act=harvest json {\"ecode\":-1,\"direction\":\"不行\"}\ntap bubble1.harvest\n"
                           "sent act=harvest\nanswer act=harvest status 500\ntap bubble1.harvest\nsent act=harvest\n"
                           "wait 2000"),
            "passed");
  withPlayer([](const server::Player& player) { player.earn(server::Currency::Gold, 1); });
  EXPECT_THAT(journeyFailure(""), HasSubstr("gold: the game holds"));
  withPlayer([](const server::Player& player) { player.spend(server::Currency::Gold, 1); });

  EXPECT_EQ(journeyFailure("answer act=harvest json " + answered(1, 41) + "\ntap bubble1.harvest\nsent act=harvest"),
            "passed");
  withPlayer([](const server::Player& player) { player.earn(server::Currency::Gold, 1); });
  EXPECT_EQ(journeyFailure("restart\nuntil MoneyBar/=120001"), "passed");
  EXPECT_THAT(ledgerText(), HasSubstr("the journey's end: skipped: off since the answer of line:1: answer"));
}

// It waits a second for a request under way, and skips the check while one still is; before a kill it waits for
// nothing.
TEST_F(DriverTest, TheLedgerSkipsWhileARequestIsUnderWay) {
  play("include common/farm.journey");
  driver_.keepLedger();
  withPlayer([](const server::Player& player) { player.earn(server::Currency::Gold, 1); });
  play("answer /probe stall");
  ask("/probe");
  play("wait 100");
  const double before = loop().wallTime();
  EXPECT_EQ(journeyFailure("kill"), "passed");
  EXPECT_EQ(loop().wallTime(), before);
  EXPECT_THAT(ledgerText(),
              HasSubstr("line:1: kill: skipped: a request is still under way: https://www.tillora.test/probe"));
}

TEST_F(DriverTest, TimeWaitsForEveryRequestButAStalledOne) {
  play("answer /probe stall");
  const Ref<HttpTransfer> stalled = ask();
  loop().advance(1000);
  EXPECT_FALSE(answer_);
  ask();
  loop().advance(1000);
  EXPECT_EQ(answeredAt_, 1000);

  stalled->cancel();
  ask();
  loop().advance(1000);
  EXPECT_EQ(answeredAt_, 2000);
}

// The gateway leaves a stalled package unanswered and reads on. What comes after it on the same connection, there and
// on the next, holds the clock until the service has answered and the game has seen the connection end, however slow
// the service's thread is.
TEST_F(DriverTest, TimeWaitsForTheGatewayPackagesAfterAStalledOne) {
  using namespace Relayd_WebDef;
  TWebPkg1 heartbeat;
  heartbeat.Head.Base = {.Magic = Macros::TWEB_MAGIC, .Cmd = Macros::TWEB_CMD_UPLOAD};
  heartbeat.Body.Cmd = 1;
  ByteArray bytes;
  ASSERT_EQ(heartbeat.encode(bytes), 0);
  const Ref<Socket> socket = make<Socket>();
  std::vector<std::string> heard;
  for (const EventType type : {Socket::DATA, Event::CLOSE}) {
    socket->addEventListener(type, socket.get(), [&](Event& event) {
      heard.push_back(fmt::format("{} {}", std::string(event.type), loop().now()));
      socket->setAwaitingReply(false);
    });
  }
  const auto send = [&] {
    EXPECT_TRUE(socket->send(bytes.bytes()));
    socket->setAwaitingReply(true);
  };
  socket->addEventListener(Socket::CONNECT, socket.get(), send);
  const auto ask = [&] { socket->connected() ? send() : socket->connect("127.0.0.1", rig_.service().gatewayPort()); };

  play("answer gateway:1 stall");
  ask();
  loop().advance(1000);
  EXPECT_THAT(heard, testing::IsEmpty());
  ask();  // Answered with a stop, since it carries no login.
  loop().advance(1000);
  EXPECT_THAT(heard, testing::ElementsAre("socketData 1000", "close 1000"));

  play("answer gateway:1 stall");
  ask();
  loop().advance(1000);
  socket->close();
  ask();
  loop().advance(1000);
  EXPECT_THAT(heard, testing::ElementsAre("socketData 1000", "close 1000", "socketData 3000", "close 3000"));
}

TEST_F(DriverTest, TheServiceSharesTheClockAcrossRestarts) {
  play("clock +3600\nwait 2000\nrestart\nkill");
  const double expected = play::Rig::kStartTime + 3'602'000;
  EXPECT_EQ(loop().wallTime(), expected);
  withPlayer([&](const server::Player& player) { EXPECT_EQ(player.world().now, expected / 1000); });
}

}  // namespace
}  // namespace tillora
