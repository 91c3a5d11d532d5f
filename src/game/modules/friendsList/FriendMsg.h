// A friend request that the host sent or received. The window's list and the row that shows it share the record.
#pragma once

#include "runtime/core/Value.h"

namespace tillora {

struct FriendMsg final : Object {
  // Values of `owner`.
  static constexpr int SENT = 1;
  static constexpr int RECEIVED = 2;
  // Values of `status`. The last two are also the ids by which a request is answered.
  static constexpr int PENDING = 0;
  static constexpr int ACCEPTED = 1;
  static constexpr int REFUSED = 2;

  explicit FriendMsg(const Value& source)
      : uin(source["uin"].toUint()), owner(source["owner"].toInt()), status(source["status"].toInt()), t(source["t"]) {}

  bool awaitsAnswer() const { return owner == RECEIVED && status == PENDING; }

  uint32_t uin;  // The other player.
  int owner;
  int status;
  Value t;  // Goes back to the server with the answer.
};

}  // namespace tillora
