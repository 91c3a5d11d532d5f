// Texts kept for one account in a small file, each with an optional expiry in server time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tillora {

class IFarmApplication;

class LocalCache {
 public:
  // Opens the host player's cache. Until then nothing is stored or found.
  static void initLocalCache(IFarmApplication& app);
  // `validTime` is the last second of server time at which the value is found; 0 means for ever. An empty value removes
  // the key.
  static void save(std::string_view key, std::string_view value, uint32_t validTime = 0);
  // The empty text when there is none or it has expired.
  static std::string getValue(std::string_view key);
};

}  // namespace tillora
