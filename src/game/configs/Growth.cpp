#include "game/configs/Growth.h"

#include <fmt/core.h>

#include "game/configs/DataZH.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora::growth {

std::vector<std::string> commaList(const Value& field) {
  const std::string text = field.textOr();
  return text.empty() ? std::vector<std::string>() : split(text, ",");
}

std::string pictureUrl(const Value& record, std::string_view key) {
  const Value assetId = record["asset_id"][key];
  return assetId.isNone() ? "" : DataZH::getAssetUrlById(assetId.toText());
}

std::string clockText(double hours, double minutes) {
  return fmt::format("{:02}:{:02}", toInt64(hours), toInt64(minutes));
}

}  // namespace tillora::growth
