// A guest's whole farm, as it is kept on the device and mirrored to the server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

class PlayerData;

class GuestData final : public Object {
 public:
  // Without a source, everything is empty.
  explicit GuestData(const Value& source = {});
  // What a guest starts with.
  static Ref<GuestData> newFarm();

  // The saved form, which also reads as home data.
  std::string toJson() const;
  // Takes over a saved form. Answers false, having changed nothing, for a text that is none.
  bool restore(std::string_view json);

  Value farmlandStatus;  // A list of plots, as in the home data.
  Ref<PlayerData> user;
  // The warehouse's lists as JSON texts, once it has written them.
  std::optional<std::string> cropSeed;
  std::optional<std::string> cropProduct;

 private:
  void readFarm(const Value& source);
};

}  // namespace tillora
