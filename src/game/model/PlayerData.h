// One player: the host, the owner of the farm shown, or a friend. Records are shared and changed in place: the host's
// is one object in the application, in the friend list and in the host's home data.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "runtime/core/Value.h"

namespace tillora {

class PlayerData final : public Object {
 public:
  // The keys of `status` that mean something.
  static constexpr char STATUS_HARVEST[] = "1";
  static constexpr char STATUS_WEEDS[] = "2";
  static constexpr char STATUS_PESTS[] = "3";

  explicit PlayerData(const Value& source = {});

  // Reads a player object of an answer; none changes nothing.
  void importObject(const Value& source);
  // The level that `exp` amounts to.
  int lv() const;

  std::string uin = "0";  // The account number.
  std::string uId;        // The farm user id.
  std::string userName;
  bool me = false;  // Only on the host's own record.
  int headFrame = 0;

  double exp = 0;
  double newexp = 0;  // Land-expansion experience.
  double money = 0;
  double coupon = 0;
  double lumocash = 0;  // Star diamonds. Never part of a player object.
  int canbad = 0;       // Pranks left today.

  int sortId = 0;  // The rank in the friend list, from 1.
  // 1 where the farm has that to do, under the keys "1" to "8".
  std::map<std::string, int> status;

  int seaLevel = 0;
  int poolLevel = 0;
  int poolStar = 0;
  int mine_lv = 0;

  // The social space's membership, held while the status is above 0.
  int plumelevel = 0;
  int plumestatus = 0;
  // The VIP membership, held while `m_vip_s` is 1.
  int m_vip_s = 0;
  int m_vip_b = 0;
  int m_vip_e = 0;
  int m_vip_f = 0;
  // The game's own VIP level, yearly when `gamevip_y` is above 0, until `gamevip_endts`.
  int gamevipLv = 0;
  int gamevip_s = 0;
  int gamevip_y = 0;
  int gamevip_score = 0;
  int gamevip_endts = 0;

  // Only scripts read these.
  int fb = 0;
  int pf = 0;
  bool pf2 = true;
  int sort = 0;
  int missionTime = 0;
  uint32_t open_app = 0;
  double moralExp = 0;
  std::string uinLogin;
  std::string userId = "0";
  std::string headPic;
  std::string xystr;
  Value levelup;
  Value rawData;  // The object that the record was read from.

 private:
  void importMemberships(const Value& source);
};

}  // namespace tillora
