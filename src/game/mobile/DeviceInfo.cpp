/*
 * Fills in the device name and system text by one of two routes, both of which end in finish().
 * Android with a known model reads the build properties in a posted call. Everything else parses
 * the system description within start() and completes after a short delay.
 */
#include "game/mobile/DeviceInfo.h"

#include "game/debug/Debugger.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Device.h"

namespace tillora {
namespace {

constexpr std::string_view kUnknownDevice = "unknow";
constexpr double kCompletionDelay = 10;
constexpr int kDeviceKnownMilestone = 20;

}  // namespace

void DeviceInfo::start() {
  SimpleWork::start();
  if (MobileSystemUtil::isAndroid() && !device().capabilities.model.empty()) {
    loop().post(strong(this, &DeviceInfo::readBuildProperties));
    return;
  }
  readSystemDescription();
  // Completion comes later than the values, so a listener added right after start() still hears
  // it.
  setTimeout(this, kCompletionDelay, &DeviceInfo::finish);
}

void DeviceInfo::readBuildProperties() {
  const Capabilities& properties = device().capabilities;
  deviceName_ = properties.manufacturer + " " + properties.model;
  os_ = MobileSystemUtil::os() + " " + properties.osVersion;
  finish();
}

// On iOS the description reads "iPhone OS 17.4 iPhone15,2".
void DeviceInfo::readSystemDescription() {
  const std::string description = device().capabilities.os();
  const std::vector<std::string> words = split(description, " ");
  // The sample above splits into four words: index 2 gives 17.4 and index 3 gives iPhone15,2. With
  // fewer words those indexes would not exist.
  if (description.starts_with("iPhone OS ") && words.size() >= 4) {
    deviceName_ = words[3];
    os_ = MobileSystemUtil::os() + " " + words[2];
  } else {
    deviceName_ = kUnknownDevice;
    os_ = MobileSystemUtil::isAndroid() ? description : MobileSystemUtil::os();
  }
}

void DeviceInfo::finish() {
  Debugger::log(deviceName_ + "|" + os_, LogType::SYSTEM);
  EventRecorder::setReportFlag(kDeviceKnownMilestone);
  workComplete();
}

}  // namespace tillora
