// The states of the hive, of its operation button and of its bees.
#pragma once

namespace tillora {

struct HiveConsts {
  // HiveVO::status.
  static constexpr int BEE_WORK = 1;
  static constexpr int BEE_REST = 2;

  // What the operation button offers.
  static constexpr int CAN_WORK = 1;
  static constexpr int WAIT_HARVEST = 2;
  static constexpr int CAN_HARVEST = 3;
  static constexpr int FEED_BEE = 4;

  // A bee without a pail, and with one.
  static constexpr int BEE_IDLE = 1;
  static constexpr int BEE_ACT = 2;
};

}  // namespace tillora
