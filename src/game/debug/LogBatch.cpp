#include "game/debug/LogBatch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/debug/LogType.h"
#include "runtime/core/Date.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

void requireType(std::string_view type) {
  if (type.empty()) throw std::invalid_argument("ArgumentError");
}

std::string clockText(double time) {
  if (time < 0) return "0";
  const Date date = Date::at(time);
  return fmt::format("{}:{}:{}:{}", date.hours, date.minutes, date.seconds, date.milliseconds);
}

}  // namespace

Xml LogEntity::serialize(const LogEntity& entry, Xml parent) {
  Xml element = parent.appendChild("log");
  element.setAttribute("type", entry.type);
  element.setAttribute("msg", entry.msg);
  element.setAttribute("time", toText(entry.time));
  return element;
}

std::optional<LogEntity> LogEntity::deserialize(const Xml& element) {
  if (element.name() != "log" || !element.hasAttribute("msg")) return std::nullopt;
  const double time = element.value("time").toNumber();
  return LogEntity{element.attribute("msg"), std::isnan(time) ? 0 : time, element.value("type").textOr(LogType::MISC)};
}

std::string LogEntity::toString() const {
  const std::string escaped = replaceAll(replaceAll(msg, "<", "&lt;"), ">", "&gt;");
  return "<p class='t'>" + clockText(time) + ":</p><p class='m'>" + escaped + "</p>";
}

std::string LogEntity::toStringWithoutFormat() const { return toText(time) + " : \n" + msg + "\n"; }

Xml LogBatch::serialize(const LogBatch& batch) {
  Xml root = Xml::element("LogBatch");
  for (const LogEntity& entry : batch.all_) LogEntity::serialize(entry, root);
  return root;
}

Ref<LogBatch> LogBatch::deserialize(const Xml& element) {
  if (element.name() != "LogBatch") return nullptr;
  auto batch = make<LogBatch>();
  for (const Xml& child : element.children()) {
    if (auto entry = LogEntity::deserialize(child)) batch->push(std::move(*entry));
  }
  return batch;
}

LogEntity LogBatch::createLog(std::string_view type, std::string message) {
  requireType(type);
  const double now = std::floor(loop().wallTime());
  lastTime_ = lastTime_ ? std::max(now, *lastTime_ + 1) : now;
  push({std::move(message), *lastTime_, std::string(type)});
  return all_.back();
}

void LogBatch::push(LogEntity entry) {
  byType_[entry.type].push_back(entry);
  all_.push_back(std::move(entry));
}

const std::vector<LogEntity>* LogBatch::getLogsByType(std::string_view type) const {
  requireType(type);
  const auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : &found->second;
}

void LogBatch::clearLogsByType(std::string_view type) { byType_.erase(std::string(type)); }

std::string LogBatch::getAllToString() const {
  std::vector<std::string> texts;
  for (const LogEntity& entry : all_) texts.push_back(entry.toStringWithoutFormat());
  return join(texts, SPERATOR);
}

void LogBatch::sortByDate() {
  std::ranges::stable_sort(all_, {}, &LogEntity::time);
  for (auto& [type, entries] : byType_) std::ranges::stable_sort(entries, {}, &LogEntity::time);
}

void LogBatch::clear() {
  all_.clear();
  byType_.clear();
  lastTime_.reset();
}

}  // namespace tillora
