/*
 * Loads a batch of nicknames through the app into a table keyed by the decimal text of each uin,
 * then answers single lookups from that table.
 */
#include "game/modules/mainscene/mine/model/CooperativeModel.h"

#include "game/app/IFarmApplication.h"
#include "runtime/core/Run.h"

namespace tillora {

CooperativeModel& CooperativeModel::getInstance() { return perRun<CooperativeModel>(); }

void CooperativeModel::getNameByUin(const std::vector<uint32_t>& nickList, Callback<> onComplete) {
  // Emptied before the check for an app, so that a call without one leaves no names of an earlier
  // batch behind.
  names_ = Value();
  if (!app_) return notify(onComplete);
  app_->showLoading(0, 0, true);
  std::vector<std::string> ids;
  for (const uint32_t uin : nickList) ids.push_back(std::to_string(uin));
  app_->getFriendNick(strong(this,
                             [this, onComplete](const Value& table) {
                               // The overlay goes before the caller is told, whether or not names
                               // came.
                               app_->hideLoading();
                               if (!table.isNone()) names_ = table;
                               notify(onComplete);
                             }),
                      ids);
}

std::string CooperativeModel::getFriendNick(uint32_t uin) const {
  const Value name = names_[std::to_string(uin)];
  return name.isNone() ? "" : name.textOr();
}

}  // namespace tillora
