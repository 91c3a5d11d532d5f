#include "game/debug/Debugger.h"

#include <execinfo.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "game/app/ORBExtension.h"
#include "game/debug/IConsoleWindow.h"
#include "game/debug/LogBatch.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "runtime/net/Http.h"
#include "runtime/storage/File.h"
#include "runtime/storage/SharedObject.h"

namespace tillora {
namespace {

constexpr size_t kSavedFilesToKeep = 2;
constexpr double kNothingToUploadDelay = 10;
constexpr double kUploadIdleTimeout = 30000;

struct LoggerState {
  IConsoleWindow* attachedConsole() const { return consoleOwner ? console : nullptr; }

  std::string fileName;
  Ref<LogBatch> batch;
  IConsoleWindow* console = nullptr;
  Weak<const Object> consoleOwner;
};

LoggerState& state() { return perRun<LoggerState>(); }

File cacheFolder(std::string_view name) { return File::storage("Caches").resolve(name); }

void traceNatively(std::string_view line) {
  try {
    ORBExtension::getInstance().traceLog(line);
  } catch (const std::exception&) {
    // There is nowhere left to say so.
  }
}

void replaceBatch(Ref<LogBatch> batch) {
  state().batch = batch;
  if (IConsoleWindow* console = state().attachedConsole()) console->setLogBatch(batch);
}

std::string callStack() {
  std::array<void*, 32> frames;
  const int count = backtrace(frames.data(), frames.size());
  const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
  return names ? join(std::vector<std::string>(names.get(), names.get() + count), "\n") : "";
}

// The given user number, which is then remembered, or else the one remembered.
std::string userNumber(std::string_view uin) {
  const auto store = SharedObject::getLocal("debugger");
  if (uin.empty()) return store->data()["uin"].textOr("null");
  store->data().set("uin", uin);
  try {
    store->flush();
  } catch (const std::runtime_error&) {
    // The log is worth saving all the same.
  }
  return std::string(uin);
}

// The element's name and attributes, on one line.
std::string openTag(const Xml& element) {
  std::string tag = "<" + element.name();
  for (const auto& [name, value] : element.attributes().entries()) {
    tag += " " + name + "=\"" + escapeMarkup(value.toText()) + "\"";
  }
  return replaceAll(replaceAll(replaceAll(tag, "\n", "&#xA;"), "\r", "&#xD;"), "\t", "&#x9;");
}

// The collector stores a log as one line of "|"-separated fields.
std::string asOneLine(const Xml& root) {
  std::string entries;
  for (const Xml& entry : root.children()) entries += "  " + openTag(entry) + "/>";
  const std::string text = openTag(root) + (entries.empty() ? "/>" : ">" + entries + "</" + root.name() + ">");
  return replaceAll(text, "|", "");
}

std::vector<File> filesIn(const File& folder) {
  std::vector<File> files = folder.list();
  std::erase_if(files, [](const File& file) { return file.isDirectory(); });
  return files;
}

// A saved log is named after the time at which it was begun.
int64_t creationTime(const File& log) { return toInt64(parseInt(log.name(), 10)); }

void upload(const Bytes& content, const Value& parameters, Callback<bool> onDone) {
  Bytes body = compress(content);
  std::string url = "https://" + setting("hosts.main") + "/cgi-bin/cgi_mobile_log_report";
  url += "?size1=" + std::to_string(content.size()) + "&size2=" + std::to_string(body.size());
  for (const auto& [key, value] : parameters.entries()) url += "&" + key + "=" + value.toText();
  fetch({.url = url,
         .method = "POST",
         .body = std::move(body),
         .contentType = "application/x-gzip",
         .idleTimeout = kUploadIdleTimeout},
        {.onDone = [onDone](const HttpResponse& response) { notify(onDone, response.ok()); }});
}

}  // namespace

bool Debugger::ENABLED = true;

const ResetEachRun kReset(Debugger::ENABLED);

void Debugger::logValues(const Value::List& pieces) {
  std::vector<std::string> texts;
  for (const Value& piece : pieces) texts.push_back(piece.textOr());
  traceNatively(join(texts, ", "));
  if (!ENABLED) return;

  std::string type = LogType::MISC;
  if (texts.size() > 1 && LogType::isKnown(texts.back())) {
    type = texts.back();
    texts.pop_back();
  }
  if (state().batch) state().batch->createLog(type, join(texts, ", "));
  if (IConsoleWindow* console = state().attachedConsole()) console->update();
}

void Debugger::assertThat(bool condition, std::string_view message) {
  if (condition) return;
  if (message.empty()) message = "Assert Error.";
  if (device().capabilities.isDebugger) return log(message, callStack(), LogType::ASSERT);
  log(message, LogType::ASSERT);
}

void Debugger::init(double time) {
  state().fileName = toText(std::floor(time)) + ".log";
  replaceBatch(make<LogBatch>());
}

bool Debugger::inited() { return !state().fileName.empty(); }

Ref<LogBatch> Debugger::getLogBatch() { return state().batch; }

void Debugger::clear() {
  if (state().batch) state().batch->clear();
}

void Debugger::setUI(IConsoleWindow* console, const Object* owner) {
  state().console = console;
  state().consoleOwner = owner;
  if (console) console->setLogBatch(state().batch);
}

void Debugger::controlUIDisplay(bool show) {
  if (IConsoleWindow* console = state().attachedConsole()) show ? console->show() : console->hide();
}

bool Debugger::save(std::string_view uin, std::string_view version, int appid) {
  if (!inited()) return false;
  Xml root = LogBatch::serialize(*state().batch);
  root.setAttribute("uin", userNumber(uin));
  root.setAttribute("ts", toText(std::floor(loop().wallTime())));
  root.setAttribute("version", version);
  root.setAttribute("appid", toText(appid));
  return cacheFolder(SAVE_PATH).resolve(state().fileName).write(asOneLine(root));
}

bool Debugger::load(const File& file) {
  const auto batch = LogBatch::deserialize(Xml::parse(file.read().value_or("")));
  if (batch) replaceBatch(batch);
  return bool(batch);
}

void Debugger::uploadLastLoginBatch(const Value& parameters, Callback<bool> onDone) {
  std::vector<File> logs = filesIn(cacheFolder(SAVE_PATH));
  std::ranges::stable_sort(logs, {}, creationTime);
  if (logs.size() > kSavedFilesToKeep) logs.front().remove();

  if (const auto newest = logs.empty() ? std::nullopt : logs.back().read()) {
    upload(*newest, parameters, std::move(onDone));
  } else {
    setTimeout(kNothingToUploadDelay, [onDone] { notify(onDone, false); });
  }
}

void Debugger::reportCrash(const Value& parameters) {
  const File folder = cacheFolder(CRASH_PATH);
  folder.createDirectory();
  const std::vector<File> reports = filesIn(folder);
  if (reports.empty()) return;
  if (const auto content = reports.front().read()) upload(*content, parameters, {});
}

}  // namespace tillora
