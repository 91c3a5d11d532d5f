/*
 * Fills the placeholders in an activity's texts. The text is scanned for braced names; getData
 * splits each at its dots, resolves the first piece through lookUp and follows the other pieces
 * into the value found. Built-in names are tried in a fixed order: stored objects, random numbers,
 * version comparison, the players, then the device. A name that leads nowhere travels back as an
 * empty Value, becomes nullopt in getData and ends up as "null" in the text.
 */
#include "game/modules/configurableActivity/entities/ConfigurableActivityRuntimeData.h"

#include <fmt/core.h>

#include <cmath>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/model/PlayerData.h"
#include "game/modules/configurableActivity/consts/ConfigurableActivityRuntimeDataKey.h"
#include "game/utils/CommonUtil.h"
#include "runtime/core/Date.h"
#include "runtime/core/Json.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Random.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

using Key = ConfigurableActivityRuntimeDataKey;

// The dot admits paths. A quote or a space is not in the set, so JSON such as {"a":1} inside a
// text is left as it stands.
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";
constexpr int kIosPlatform = 13;
constexpr int kAndroidPlatform = 14;

// What follows the first `word` in the name; nothing when the name lacks it.
std::optional<std::string_view> after(std::string_view name, std::string_view word) {
  const size_t place = name.find(word);
  if (place == std::string_view::npos) return std::nullopt;
  return name.substr(place + word.size());
}

// The key is the piece between the first and second underscore, so it cannot hold an underscore
// itself: "a_score_b" reads "score".
Value storedVariable(std::string_view name) {
  const auto pieces = split(name, "_");
  return pieces.size() > 1 ? Cookies::getObject(pieces[1]) : Value();
}

Value deviceVariable(std::string_view name) {
  if (name == Key::CENTER_X || name == Key::CENTER_Y) return 0.5;
  if (name == Key::APP_VERSION) return Consts::VERSION;
  if (name == Key::OS_TYPE) return MobileSystemUtil::os();
  if (name == Key::PLATFORM) {
    if (MobileSystemUtil::isIOS()) return kIosPlatform;
    return MobileSystemUtil::isAndroid() ? kAndroidPlatform : 0;
  }
  // The numbers are not padded: five minutes and three seconds past nine gives "9:5:3".
  const Date now = Date::now();
  if (name == Key::CUR_Date) return fmt::format("{}/{}/{}", now.year, now.month, now.day);
  if (name == Key::CUR_TIME) return fmt::format("{}:{}:{}", now.hours, now.minutes, now.seconds);
  if (name == Key::CUR_SEC) return std::floor(loop().wallTime());
  return {};
}

}  // namespace

std::string ConfigurableActivityRuntimeData::convert(std::string_view text) const {
  std::string result(text);
  // The scan runs over the original text, so braces brought in by a value are not looked up. It
  // resumes one character after each opening brace, which is how "{a{b}" still has its "{b}"
  // replaced.
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const size_t close = text.find_first_not_of(kNameCharacters, open + 1);
    if (close == std::string_view::npos || close == open + 1 || text[close] != '}') continue;
    const auto value = getData(text.substr(open + 1, close - open - 1));
    // Positions in the result shift as soon as a value differs in length from its placeholder,
    // hence the search by content. A name that occurs twice is resolved twice.
    result = replaceFirst(result, text.substr(open, close - open + 1), value.value_or("null"));
  }
  return result;
}

std::optional<std::string> ConfigurableActivityRuntimeData::getData(std::string_view name) const {
  const auto path = split(name, ".");
  Value value = lookUp(path[0]);
  for (size_t i = 1; i < path.size(); ++i) {
    // Only a list answers "length" with its size; for other values it is an ordinary member name.
    value = value.isList() && path[i] == "length" ? Value(value.size()) : value[path[i]];
  }
  if (value.isNone()) return std::nullopt;
  return value.toText();
}

// Text that cannot be parsed still replaces the previous answer, leaving an empty one.
void ConfigurableActivityRuntimeData::setResponseVariables(const Value& answer) {
  if (!answer.isText()) {
    answer_ = answer;
  } else if (answer.truthy()) {
    answer_ = parseJsonLenient(answer.toText()).value_or(Value());
  }
}

void ConfigurableActivityRuntimeData::destroy() {
  answer_ = Value();
  locals_ = Value::map();
}

Value ConfigurableActivityRuntimeData::lookUp(std::string_view name) const {
  // The test is for the key, not for a usable value, so a null field of the answer also ends the
  // search.
  if (answer_.has(name)) return answer_[name];
  if (locals_.has(name)) return locals_[name];
  if (contains(name, Key::CACHE)) return storedVariable(name);
  // The limit is what follows the word: a limit of 10 and a draw of 0.57 give 5.7, cut to 5.
  if (const auto limit = after(name, Key::RANDOM)) return std::trunc(parseNumber(*limit) * randomNumber());
  if (const auto version = after(name, Key::COMPARE_VERSION)) {
    // A version in a name is written with underscores, 1_2_3 for 1.2.3, because getData has
    // already split the name at its dots.
    return CommonUtil::compareVersionLabel(Consts::VERSION, replaceAll(*version, "_", "."));
  }
  // Only undefined passes on to the device names; false or 0 is a proper result.
  const Value value = playerVariable(name);
  return value.isUndefined() ? deviceVariable(name) : value;
}

// The names that need no host come before the host test. IS_HOST gives false, not an empty value,
// while either player is missing.
Value ConfigurableActivityRuntimeData::playerVariable(std::string_view name) const {
  const Ref<PlayerData>& host = app_.hostPlayer();
  const Ref<PlayerData>& current = app_.currentPlayer();
  if (name == Key::IS_HOST) return host && current && host->uin == current->uin;
  if (current && name == Key::CURRENT_FARM_UIN) return current->uin;
  if (current && name == Key::CURRENT_FARM_UID) return current->uId;
  if (!host) return {};
  if (name == Key::SELF_UIN) return host->uin;
  if (name == Key::SELF_UID) return host->uId;
  if (name == Key::SELF_LV) return host->lv();
  if (name == Key::SELF_MONEY) return host->money;
  if (name == Key::SELF_EXP) return host->exp;
  if (name == Key::SELF_CASH) return host->lumocash;
  return {};
}

}  // namespace tillora
