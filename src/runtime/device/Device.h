// The phone that the game believes it runs on: what it is, its life cycle, keys and sensors, and its native extensions.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Event.h"

namespace tillora {

enum class Platform { Android, Ios };

struct Capabilities {
  Platform platform = Platform::Android;
  std::string applicationVersion = "1.0.0";
  std::string manufacturer = "Tillora";
  std::string model = "Desktop";
  std::string osVersion = "12";
  std::string cpuArchitecture = "x86";
  std::vector<std::string> languages = {"zh-CN"};
  int screenDpi = 160;
  bool isDebugger = false;

  // "AND 1,0,0,0" or "IOS 1,0,0,0".
  std::string runtimeVersion() const;
  // "Linux 12" on Android; on iOS "iPhone OS", the version and a model identifier.
  std::string os() const;
  // The main facts as a query string.
  std::string serverString() const;
};

struct NetworkInterface {
  std::string name;
  bool active = false;
  std::string hardwareAddress;
  std::vector<std::string> addresses;
};

class KeyboardEvent final : public Event {
 public:
  static constexpr EventType KEY_DOWN = "keyDown";
  static constexpr EventType KEY_UP = "keyUp";
  static constexpr int BACKSPACE = 8;
  static constexpr int ENTER = 13;
  static constexpr int END = 35;
  static constexpr int HOME = 36;
  static constexpr int LEFT = 37;
  static constexpr int RIGHT = 39;
  static constexpr int DELETE = 46;
  static constexpr int BACK = 16777238;

  KeyboardEvent(EventType type, int keyCode) : Event(type, {}, true), keyCode(keyCode) {}

  int keyCode;
};

class AccelerometerEvent final : public Event {
 public:
  static constexpr EventType UPDATE = "accelerometerUpdate";

  AccelerometerEvent(double x, double y, double z) : Event(UPDATE), x(x), y(y), z(z) {}

  double x, y, z;  // In g.
};

class StatusEvent final : public Event {
 public:
  static constexpr EventType STATUS = "status";

  StatusEvent(std::string code, std::string level) : Event(STATUS), code(std::move(code)), level(std::move(level)) {}

  std::string code;
  std::string level;
};

// Code outside the game that is called by name and answers later with StatusEvents.
class NativeExtension : public EventDispatcher {
 public:
  virtual Value call(std::string_view function, const Value::List& arguments) = 0;
};

class Device final : public EventDispatcher {
 public:
  // It also raises KeyboardEvent and AccelerometerEvent.
  static constexpr EventType ACTIVATE = "activate";
  static constexpr EventType DEACTIVATE = "deactivate";
  static constexpr EventType EXITING = "exiting";
  static constexpr EventType NETWORK_CHANGE = "networkChange";
  // Every listener hears this once, in the turn after it was added, with the list of launch arguments as data.
  static constexpr EventType INVOKE = "invoke";

  Capabilities capabilities;
  std::vector<std::string> launchArguments;
  // Set by whoever hosts the game. Without it, links go nowhere.
  Callback<const std::string&> linkOpener;
  // Whether the screen should be kept from dimming.
  bool keepAwake = false;

  bool active() const { return active_; }
  std::vector<NetworkInterface> networkInterfaces() const;
  bool networkReachable() const { return reachable_; }
  // The program's resident memory in bytes.
  size_t memoryInUse() const;

  // Hands an http or https address to the system's browser; answers false for any other.
  bool openUrl(const std::string& url);
  // Raises EXITING, writes the stores and ends the loop.
  void exit();

  // Empty when there is no such extension.
  Ref<NativeExtension> extension(std::string_view id) const;
  void addExtension(std::string id, Ref<NativeExtension> extension);

  // What the window or a test does to the device.
  void setActive(bool active);
  void setNetworkReachable(bool reachable);
  // Exits unless a listener prevents the default.
  void pressBack();
  // A second or so of violent accelerometer readings, then rest.
  void shake();

 private:
  void onListenerAdded(EventType type) override;

  std::map<std::string, Ref<NativeExtension>, std::less<>> extensions_;
  bool active_ = true;
  bool reachable_ = true;
};

Device& device();

}  // namespace tillora
