// The scripts and script assets that the add-on file lists and that are valid at the time of the login.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/configs/ScriptVO.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Xml.h"

namespace tillora {

class ScriptConfig {
 public:
  // By name + "_" + type.
  using Table = std::map<std::string, Ref<ScriptVO>>;

  // `value` is the JSON text of the `scripts` section; a malformed one is logged and lists nothing. An entry that
  // belongs to an activity is valid while `actInfo` says that the activity runs.
  static void parse(std::string_view value, const Xml& actInfo, Callback<> parseComplete = {});

  // Empty when there is none.
  static Ref<ScriptVO> getScriptVO(std::string_view name, std::string_view type);
  // The resource that ScriptUtil has fetched for the entry; null without the entry or the resource.
  static Value getScriptRes(std::string_view name, std::string_view type);

  // "2019-02-28 17:12:04" as "2019/02/28 17:12:04".
  static std::string transDate(std::string_view str);

  static Table assets;
  static Table scpts;
  static std::vector<Ref<ScriptVO>> preloads;
};

}  // namespace tillora
