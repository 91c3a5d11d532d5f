// What a dialog or one of its controls reports to its owner: the data of a "dialogEvent".
//
//   dispatch(HiveDialogInfo::EVENT, make<HiveDialogInfo>("buyPollen", count));
//   const auto info = event.data.as<HiveDialogInfo>();
#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace tillora {

class HiveDialogInfo final : public Object {
 public:
  static constexpr EventType EVENT = "dialogEvent";
  static constexpr char CLOSE_DIALOG[] = "closeDialog";

  explicit HiveDialogInfo(std::string type, Value data = nullptr) : type(std::move(type)), data(std::move(data)) {}

  const std::string type;
  const Value data;
};

}  // namespace tillora
