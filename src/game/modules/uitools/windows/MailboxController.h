// Opens the mailbox and fills it with the latest events on the player's farm, as the server has recorded them.
#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace tillora {

class IFarmApplication;
class MailboxView;

class MailboxController final : public Object {
 public:
  explicit MailboxController(IFarmApplication& app) : app_(app) {}

  // Opens no second window.
  void showMailMainView();
  void destory();

 private:
  void fetchLog();
  void showText(const std::string& markup);
  void close();

  IFarmApplication& app_;
  Ref<MailboxView> view_;
};

}  // namespace tillora
