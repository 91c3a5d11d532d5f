/*
 * Follows log entries through the static Debugger: they join the current batch, a registered
 * console hears of them, and the batch is saved as one line of XML under Caches/log, to be loaded
 * or uploaded compressed later. The number given to init names the log file, and save answers
 * false before init has been called.
 */
#include "game/debug/Debugger.h"
#include "game/debug/IConsoleWindow.h"
#include "game/debug/LogBatch.h"
#include "runtime/core/Codecs.h"
#include "runtime/storage/File.h"
#include "tests/support/PeerTest.h"

namespace tillora {
namespace {

class DebuggerTest : public PeerTest {
 protected:
  static File logFile(const std::string& name) { return File::storage("Caches/log/" + name); }
  static std::string lastEntry() {
    const LogEntity& entry = Debugger::getLogBatch()->getAllLogs().back();
    return entry.type + ": " + entry.msg;
  }
  std::optional<bool> upload() {
    std::optional<bool> outcome;
    // The outcome has to arrive through the loop and not inside the call, so it is still empty
    // right afterwards.
    Debugger::uploadLastLoginBatch(Value::map({{"v", "1.0"}}), [&](bool success) { outcome = success; });
    EXPECT_FALSE(outcome.has_value());
    loop().advance(10);
    return outcome;
  }
};

TEST_F(DebuggerTest, ALastArgumentThatIsAKnownTypeTypesTheEntry) {
  Debugger::init(1);
  Debugger::log("a", 2.5, true, LogType::SYSTEM);
  EXPECT_EQ(lastEntry(), "system: a, 2.5, true");
  // A lone argument is the message even when it spells a type; only a last argument that follows
  // others can set the type.
  Debugger::log("system");
  EXPECT_EQ(lastEntry(), "misc: system");
  Debugger::log("x", nullptr, "error");
  EXPECT_EQ(lastEntry(), "error: x, ");
  Debugger::log("x", "sea");
  EXPECT_EQ(lastEntry(), "misc: x, sea");
  LogType::registerNewType("sea");
  Debugger::log("x", "sea");
  EXPECT_EQ(lastEntry(), "sea: x");
  Debugger::assertThat(false);
  // An assertion that holds logs nothing, so the failed one is still the last entry.
  Debugger::assertThat(true, "fine");
  EXPECT_EQ(lastEntry(), "assert: Assert Error.");
}

TEST_F(DebuggerTest, AConsoleHearsOfEntriesAndIsShownWhileItLives) {
  struct Console final : Object, IConsoleWindow {
    explicit Console(std::string& heard) : heard(heard) {}
    void setLogBatch(Ref<LogBatch>) override {}
    void update() override { heard += "update "; }
    void show() override { heard += "show "; }
    void hide() override { heard += "hide "; }
    bool isHidden() const override { return false; }
    std::string& heard;
  };
  std::string heard;
  auto console = make<Console>(heard);
  Debugger::setUI(console);
  Debugger::log("heard");
  Debugger::controlUIDisplay(false);
  Debugger::controlUIDisplay(true);
  // The logger does not keep the console alive: once this last reference goes, logging and showing
  // must add nothing to heard.
  console = nullptr;
  Debugger::log("unheard");
  Debugger::controlUIDisplay(true);
  EXPECT_EQ(heard, "update hide show ");
}

TEST_F(DebuggerTest, SavesOneLineThatLoadsAgain) {
  EXPECT_FALSE(Debugger::save("7", "1.0", 353));
  Debugger::init(5);
  Debugger::log("a|b\n<c>", LogType::ERROR);
  Debugger::log("d");
  // Clearing a type does not touch what gets saved, so the error entry is still in the file. Its |
  // is dropped and its line break is escaped, which keeps the file to one line.
  Debugger::getLogBatch()->clearLogsByType(LogType::ERROR);
  ASSERT_TRUE(Debugger::save("7", "1.0", 353));
  EXPECT_EQ(logFile("5.log").read(), R"(<LogBatch uin="7" ts="1781524800000" version="1.0" appid="353">)"
                                     R"(  <log type="error" msg="ab&#xA;&lt;c&gt;" time="1781524800000"/>)"
                                     R"(  <log type="misc" msg="d" time="1781524800001"/></LogBatch>)");

  restart();
  Debugger::init(6);
  // Given an empty uin, save falls back on the 7 that was saved before the restart.
  ASSERT_TRUE(Debugger::save("", "1.0", 353));
  EXPECT_EQ(logFile("6.log").read(), R"(<LogBatch uin="7" ts="1781524800000" version="1.0" appid="353"/>)");
  EXPECT_FALSE(Debugger::load(logFile("missing.log")));
  ASSERT_TRUE(Debugger::load(logFile("5.log")));
  EXPECT_EQ(Debugger::getLogBatch()->getLogsByType("error")->at(0).toString(),
            "<p class='t'>12:0:0:0:</p><p class='m'>ab\n&lt;c&gt;</p>");
}

TEST_F(DebuggerTest, ALoadedBatchIsPutInOrderOfTimeAndKeepsItsTies) {
  const auto batch = make<LogBatch>();
  // Both a and a2 have time 10 and must stay in the order of their pushing, in the whole list and
  // in the one by type.
  for (const auto& [msg, time, type] :
       {std::tuple("c", 30, "error"), {"a", 10, "misc"}, {"b", 20, "error"}, {"a2", 10, "error"}}) {
    batch->push({msg, double(time), type});
  }
  batch->sortByDate();
  const auto messages = [](const std::vector<LogEntity>& entries) {
    std::string text;
    for (const LogEntity& entry : entries) text += entry.msg + " ";
    return text;
  };
  EXPECT_EQ(messages(batch->getAllLogs()), "a a2 b c ");
  EXPECT_EQ(messages(*batch->getLogsByType("error")), "a2 b c ");
}

TEST_F(DebuggerTest, SaveAnswersFalseWhenTheFileCannotBeWritten) {
  // With a file where the folder should be, 5.log cannot be created.
  File::storage("Caches/log").write("a file in the folder's place");
  Debugger::init(5);
  EXPECT_FALSE(Debugger::save("7", "1.0", 353));
}

TEST_F(DebuggerTest, UploadsTheNewestLogAndDeletesOneOldOne) {
  EXPECT_EQ(upload(), false);
  // Names compare as numbers: 100 is the newest and 9 the oldest, though as text 9 would sort
  // last.
  for (const std::string name : {"9", "10", "11", "100"}) logFile(name + ".log").write("log " + name);
  EXPECT_EQ(upload(), true);
  const auto request = received("cgi_mobile_log_report").at(0);
  EXPECT_EQ(uncompress(request.body), "log 100");
  // The plain length goes in size1, 7 for "log 100", and the compressed length in size2.
  EXPECT_THAT(request.url, testing::EndsWith("?size1=7&size2=" + std::to_string(request.body.size()) + "&v=1.0"));
  EXPECT_EQ(request.header("Content-Type"), "application/x-gzip");
  EXPECT_FALSE(logFile("9.log").exists());
  EXPECT_TRUE(logFile("10.log").exists());

  answer("cgi_mobile_log_report", "", 503);
  EXPECT_EQ(upload(), false);
}

TEST_F(DebuggerTest, UploadsACrashFileIfThereIsOne) {
  Debugger::reportCrash({});
  EXPECT_TRUE(received().empty());
  File::storage("Caches/crash/dump").write("stack");
  Debugger::reportCrash({});
  EXPECT_EQ(uncompress(received().at(0).body), "stack");
}

}  // namespace

}  // namespace tillora
