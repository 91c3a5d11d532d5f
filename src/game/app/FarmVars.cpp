/*
 * Keeps four configuration addresses as entries of emberVars, with one key constant for each
 * getter and setter pair. The setters store the text as given, while the getters go through
 * secureAddress, which also writes its result back.
 */
#include "game/app/FarmVars.h"

#include "runtime/core/Text.h"

namespace tillora {
namespace {

constexpr char kMainData[] = "config_data_m";
constexpr char kAddon[] = "config_addon_m";
constexpr char kActivityInfo[] = "config_actinfo";
constexpr char kCooperative[] = "config_cooperative";

}  // namespace

std::string FarmVars::dataZH_URL() { return secureAddress(kMainData); }
std::string FarmVars::addon_URL() { return secureAddress(kAddon); }
std::string FarmVars::activity_info_m_URL() { return secureAddress(kActivityInfo); }
std::string FarmVars::cooperativeInfo_URL() { return secureAddress(kCooperative); }

void FarmVars::setDataZH_URL(std::string url) { setAddress(kMainData, std::move(url)); }
void FarmVars::setAddon_URL(std::string url) { setAddress(kAddon, std::move(url)); }
void FarmVars::setActivity_info_m_URL(std::string url) { setAddress(kActivityInfo, std::move(url)); }
void FarmVars::setCooperativeInfo_URL(std::string url) { setAddress(kCooperative, std::move(url)); }

std::string FarmVars::secureAddress(std::string_view key) {
  // Replaces the first "http:" only. An address that already starts with "https:" does not match
  // there, because an "s" stands before its colon.
  if (emberVars[key].isNone()) return {};
  std::string url = replaceFirst(emberVars[key].toText(), "http:", "https:");
  setAddress(key, url);
  return url;
}

void FarmVars::setAddress(std::string_view key, std::string url) {
  // Entries can only be set on a map, so any other kind of value is replaced by an empty one.
  if (!emberVars.isMap()) emberVars = Value::map();
  emberVars.set(key, std::move(url));
}

}  // namespace tillora
