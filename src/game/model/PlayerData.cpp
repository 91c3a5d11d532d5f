#include "game/model/PlayerData.h"

#include "game/control/http/JsonUtil.h"
#include "game/utils/GameMathUtil.h"
#include "runtime/core/Numbers.h"

namespace tillora {

PlayerData::PlayerData(const Value& source) {
  for (int flag = 1; flag <= 8; ++flag) status[toText(flag)] = 0;
  importObject(source);
}

int PlayerData::lv() const { return GameMathUtil::expToLevel(exp); }

void PlayerData::importObject(const Value& source) {
  if (source.isNone()) return;
  const auto integer = [&](std::string_view key) { return JsonUtil::getIntAttribute(source, key); };
  const auto real = [&](std::string_view key) { return JsonUtil::getNumberAttribute(source, key); };
  const auto text = [&](std::string_view key) { return JsonUtil::getStrAttribute(source, key).value_or(""); };

  uin = toText(real("uin"));
  uId = toText(integer("uId"));
  uinLogin = toText(integer("uinLogin"));
  if (!source["userId"].isNone()) userId = source["userId"].toText();
  userName = text("userName");
  headPic = text("headPic");
  if (source.has("frame")) {
    headFrame = integer("frame");
  } else if (source.has("frameid")) {
    headFrame = integer("frameid");
  }

  exp = real("exp");
  newexp = real("newexp");
  money = real("money");
  coupon = real("coupon");
  canbad = integer("canbad");
  mine_lv = integer("mine_lv");
  importMemberships(source);

  fb = integer("FB");
  pf = integer("pf");
  missionTime = integer("missionTime");
  open_app = static_cast<uint32_t>(integer("open_app"));
  moralExp = integer("moralexp");
  levelup = source["lvup"].isList() ? source["lvup"] : Value();
  rawData = source;
}

void PlayerData::importMemberships(const Value& source) {
  const auto integer = [&](std::string_view key) { return JsonUtil::getIntAttribute(source, key); };
  plumelevel = integer("plumelevel");
  plumestatus = integer("plumestatus");
  if (!source["m_vip_s"].isNone()) {
    m_vip_s = integer("m_vip_s");
    m_vip_b = integer("m_vip_b");
    m_vip_e = integer("m_vip_e");
    m_vip_f = integer("m_vip_f");
  }
  if (!source["vip"].isNone()) {
    gamevipLv = integer("vip");
    gamevip_s = integer("vip_s");
    gamevip_y = integer("vip_y");
    gamevip_score = integer("vip_score");
    gamevip_endts = integer("last_t");
  }
}

}  // namespace tillora
