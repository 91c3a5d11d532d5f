// A work unit that finds out the device's name and the version of its operating system. It can be started again and
// never fails. On iOS both values are there as soon as start() returns.
#pragma once

#include <string>

#include "game/mobile/SimpleWork.h"

namespace tillora {

class DeviceInfo final : public SimpleWork {
 public:
  using SimpleWork::SimpleWork;

  void start() override;

  const std::string& deviceName() const { return deviceName_; }
  const std::string& os() const { return os_; }

 private:
  void readBuildProperties();
  void readSystemDescription();
  void finish();

  std::string deviceName_;
  std::string os_;
};

}  // namespace tillora
