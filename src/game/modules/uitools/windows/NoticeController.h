// Shows the operators' notice when the player asks for it, and by itself once in each configured period. The farm's
// activities wait for it: "updateActivity" is raised when no notice is due, or when the one that was has been closed.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/Value.h"

namespace tillora {

class IFarmApplication;
class NoticeView;

class NoticeController final : public Object {
 public:
  explicit NoticeController(IFarmApplication& app) : app_(app) {}

  // Asks the server which pop-ups the player has seen, and forces the notice if it is due.
  void initialize();
  void showNoticeView();
  void closeNoticeView();
  // Raises nothing, now or later.
  void destory();

 private:
  void onPopUpFlags(const Value& answer);
  // The name under which the pop-up is recorded, if it is due.
  std::optional<std::string> dueName(int actId, const Value& seen) const;
  void startActivities();

  IFarmApplication& app_;
  Ref<NoticeView> view_;
  bool isQt_ = false;  // The open notice was forced.
  bool destroyed_ = false;
};

}  // namespace tillora
