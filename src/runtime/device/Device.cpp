/*
 * Presents one simulated phone per run, answering some questions from plain capability fields and
 * others from the Linux system underneath. Outside changes come in through the setters, the back
 * key and the shake, and go out as events; a back press that no listener prevents goes on to
 * exit(). The reachable flag also feeds the active state of the listed interfaces. Launch
 * arguments wait for a listener: adding one for INVOKE queues their delivery on the loop.
 */
#include "runtime/device/Device.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netpacket/packet.h>
#include <unistd.h>

#include <fstream>
#include <limits>

#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/net/Http.h"
#include "runtime/storage/SharedObject.h"

namespace tillora {
namespace {

constexpr int kShakeReadings = 20;
constexpr double kShakeInterval = 50, kShakeForce = 2.5;

std::string hardwareAddressOf(const sockaddr_ll& link) {
  std::vector<std::string> pairs;
  // The length field can exceed the bytes that the array holds, so it is capped. Bytes 0x0A and
  // 0x1B become "0A:1B".
  for (size_t i = 0; i < std::min<size_t>(link.sll_halen, sizeof link.sll_addr); ++i) {
    pairs.push_back(fmt::format("{:02X}", link.sll_addr[i]));
  }
  return join(pairs, ":");
}

void noteAddress(NetworkInterface& interface, const sockaddr& address) {
  if (address.sa_family == AF_PACKET) {
    interface.hardwareAddress = hardwareAddressOf(reinterpret_cast<const sockaddr_ll&>(address));
    return;
  }
  char host[NI_MAXHOST];
  const socklen_t size = address.sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  if (getnameinfo(&address, size, host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0) {
    interface.addresses.emplace_back(host);
  }
}

}  // namespace

std::string Capabilities::runtimeVersion() const { return platform == Platform::Ios ? "IOS 1,0,0,0" : "AND 1,0,0,0"; }

std::string Capabilities::os() const {
  return platform == Platform::Ios ? fmt::format("iPhone OS {} iPhone10,1", osVersion) : "Linux " + osVersion;
}

std::string Capabilities::serverString() const {
  return encodeForm(Value::map({{"V", runtimeVersion()},
                                {"M", manufacturer},
                                {"OS", os()},
                                {"ARCH", cpuArchitecture},
                                {"L", languages.empty() ? "" : languages.front()},
                                {"DP", screenDpi},
                                {"DEB", isDebugger ? "t" : "f"}}));
}

std::vector<NetworkInterface> Device::networkInterfaces() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
  std::vector<NetworkInterface> interfaces;
  // The system lists one entry per address, so an interface with both IPv4 and IPv6 turns up
  // several times; entries of one name are merged.
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    auto known = std::ranges::find(interfaces, entry->ifa_name, &NetworkInterface::name);
    NetworkInterface& interface = known != interfaces.end() ? *known : interfaces.emplace_back();
    interface.name = entry->ifa_name;
    interface.active = reachable_ && (entry->ifa_flags & IFF_RUNNING);
    // An entry may come without an address; the interface is still listed then.
    if (entry->ifa_addr) noteAddress(interface, *entry->ifa_addr);
  }
  // The loopback interface, which the system lists first, says least about the machine.
  std::ranges::stable_partition(interfaces, [](const NetworkInterface& interface) { return interface.name != "lo"; });
  return interfaces;
}

size_t Device::memoryInUse() const {
  size_t totalPages = 0, residentPages = 0;
  // The file counts in pages: 2500 resident pages of 4096 bytes give 10,240,000. If it cannot be
  // read, the answer is 0.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

bool Device::openUrl(const std::string& url) {
  const std::string scheme = Url::parse(url).scheme;
  if (scheme != "http" && scheme != "https") return false;
  notify(linkOpener, url);
  return true;
}

void Device::exit() {
  if (loop().hasQuit()) return;
  // Quitting first makes a nested exit() from an EXITING listener return at once. Flushing last
  // includes what those listeners still write to the stores.
  loop().quit();
  dispatch(EXITING);
  SharedObject::flushAll();
}

Ref<NativeExtension> Device::extension(std::string_view id) const {
  const auto found = extensions_.find(id);
  return found == extensions_.end() ? nullptr : found->second;
}

void Device::addExtension(std::string id, Ref<NativeExtension> extension) {
  extensions_[std::move(id)] = std::move(extension);
}

void Device::setActive(bool active) {
  // The new state is stored before the event, so listeners read it; setting the same state again
  // is silent.
  if (std::exchange(active_, active) != active) dispatch(active ? ACTIVATE : DEACTIVATE);
}

void Device::setNetworkReachable(bool reachable) {
  if (std::exchange(reachable_, reachable) != reachable) dispatch(NETWORK_CHANGE);
}

void Device::pressBack() {
  if (dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, KeyboardEvent::BACK))) exit();
}

void Device::shake() {
  // The closure keeps its own countdown: the first call sees 19 and sends 2.5, the second sees 18
  // and sends -2.5, the twentieth sees 0 and sends rest. The interval has the same count, so that
  // reading is the last.
  auto read = [this, left = kShakeReadings]() mutable {
    const double sideways = --left == 0 ? 0 : left % 2 ? kShakeForce : -kShakeForce;
    dispatchEvent(AccelerometerEvent(sideways, 0, 1));
  };
  setInterval(this, kShakeInterval, read, kShakeReadings);
}

void Device::onListenerAdded(EventType type) {
  if (type != INVOKE) return;
  loop().post(weak(this, [this] {
    // Two listeners added in one turn queue two posts; the first serves both, and the second finds
    // none left.
    if (!hasEventListener(INVOKE)) return;
    // The listeners are dropped as the dispatch begins, so that one added during it waits for a turn of its own.
    addEventListener(
        INVOKE, this, [this] { removeAllEventListeners(INVOKE); }, std::numeric_limits<int>::max());
    dispatch(INVOKE, Value::list({launchArguments.begin(), launchArguments.end()}));
  }));
}

Device& device() { return perRun<Device>(); }

}  // namespace tillora
