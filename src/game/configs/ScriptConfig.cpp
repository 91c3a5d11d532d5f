#include "game/configs/ScriptConfig.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/configs/ConfigSection.h"
#include "game/debug/Debugger.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/utils/TimeUtils.h"
#include "runtime/core/Json.h"
#include "runtime/core/Run.h"

namespace tillora {

ScriptConfig::Table ScriptConfig::assets;
ScriptConfig::Table ScriptConfig::scpts;
std::vector<Ref<ScriptVO>> ScriptConfig::preloads;

namespace {

ScriptConfig::Table luas;
const ResetEachRun kReset(ScriptConfig::assets, ScriptConfig::scpts, luas, ScriptConfig::preloads);

std::string keyOf(std::string_view name, std::string_view type) { return fmt::format("{}_{}", name, type); }

// An entry's own window, or one for each package of the activity that it belongs to.
std::vector<std::string> windowsOf(const Value& element, const Xml& actInfo) {
  const std::string cgi = element["cgi"].textOr();
  if (cgi.empty()) return {element["validTime"].textOr()};
  std::vector<std::string> windows;
  for (const Xml& package : actInfo.children("act_package")) {
    if (package.attribute("cgi") != cgi) continue;
    windows.push_back(ScriptConfig::transDate(package.attribute("begintime")) + "-" +
                      ScriptConfig::transDate(package.attribute("endtime")));
  }
  return windows;
}

bool checkValid(const ScriptVO& script) {
  if (script.validTime.empty()) return true;
  const bool valid = TimeUtils::checkVaild(script.validTime);
  Debugger::log("Script [ " + script.name() + (valid ? " ] 配置文件已加载" : " ] 无效"), "有效期" + script.validTime,
                LogType::WARNING);
  return valid;
}

ScriptConfig::Table readList(const Value& elements, const Xml& actInfo) {
  ScriptConfig::Table table;
  for (const Value& element : elements.values()) {
    for (std::string& window : windowsOf(element, actInfo)) {
      auto script = make<ScriptVO>();
      script->setUrl(element["url"].textOr());
      script->preload = element["preload"].textOr(script->preload);
      script->sha256 = element["sha256"].textOr();
      script->validTime = std::move(window);
      if (!checkValid(*script)) continue;
      table[keyOf(script->name(), script->type())] = script;
      if (script->preload == "true") ScriptConfig::preloads.push_back(script);
    }
  }
  return table;
}

const ScriptConfig::Table& tableFor(std::string_view type) {
  if (type == "scpt" || type == "apt") return ScriptConfig::scpts;
  if (type == "lua" || type == "lpt") return luas;
  return ScriptConfig::assets;
}

}  // namespace

void ScriptConfig::parse(std::string_view value, const Xml& actInfo, Callback<> parseComplete) {
  const Value lists = parseJsonLenient(value).value_or(Value());
  if (!lists.isMap()) logBadSection("scripts");
  preloads.clear();
  assets = readList(lists["asset"], actInfo);
  scpts = readList(lists["scpt"], actInfo);
  luas = readList(lists["lua"], actInfo);
  notify(std::move(parseComplete));
}

Ref<ScriptVO> ScriptConfig::getScriptVO(std::string_view name, std::string_view type) {
  const Table& table = tableFor(type);
  const auto found = table.find(keyOf(name, type));
  return found == table.end() ? nullptr : found->second;
}

Value ScriptConfig::getScriptRes(std::string_view name, std::string_view type) {
  const auto script = getScriptVO(name, type);
  return script && ScriptUtil::app ? ScriptUtil::getRes(ScriptUtil::app->replaceCurlowUrl(script->url())) : nullptr;
}

std::string ScriptConfig::transDate(std::string_view str) {
  std::string text(str);
  std::replace(text.begin(), std::ranges::find(text, ' '), '-', '/');
  return text;
}

}  // namespace tillora
