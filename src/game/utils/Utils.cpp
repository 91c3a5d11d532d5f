/*
 * Small helpers for the install, the screen and texture scale, field reading, text and requests.
 * They keep no state of their own: what does not come from the arguments is read at each call from
 * the shared constants, the stage, the package folder or the local shared object. Some only pass
 * the work on, so that the rule stays in one place, as the level formula does in GameMathUtil.
 */
#include "game/utils/Utils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/app/Consts.h"
#include "game/control/http/JsonUtil.h"
#include "game/mobile/StageInstance.h"
#include "game/utils/GameMathUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/storage/File.h"
#include "runtime/storage/SharedObject.h"

namespace tillora {

int Utils::calcLevelByExp(double exp) { return GameMathUtil::expToLevel(exp); }

bool Utils::checkInstallisNew(std::string_view version) {
  return SharedObject::getLocal("DeviceInfoReportFlag")->data()["newApp"] != Value(version);
}

std::string Utils::getMarketFlag() {
  const std::vector<File> files = File::application("market").list();
  // The id is the name of the first file listed, up to its first dot; what the file contains is
  // not read.
  return files.empty() ? "0" : split(files.front().name(), ".")[0];
}

int Utils::scaleType() {
  // By width, then by height; each larger than, equal to and smaller than the design screen's.
  constexpr int kClasses[3][3] = {{0, 1, 2}, {8, 7, 6}, {3, 4, 5}};
  const auto compare = [](double size, double design) { return size > design ? 0 : size == design ? 1 : 2; };
  // The width picks the row and the height the column. 1024 x 768 is equal in both and gives 7;
  // 1280 x 768 gives 1 and 800 x 600 gives 5.
  return kClasses[compare(StageInstance::width, WIDTH)][compare(StageInstance::height, HEIGHT)];
}

bool Utils::useHQTexture() { return Consts::FRAME_RATE > 30; }
double Utils::getMainTextureScale() { return Consts::TEXTURE_LEVEL == "HQ" ? 1 : 0.5; }
// Undoes the texture scale: at the lower level, 0.5, a scale of 1 becomes 2, so that the half-size
// picture covers the same area.
double Utils::restoreScaleByMainTextureScale(double scale) { return scale / getMainTextureScale(); }

int Utils::getIntAttribute(const Value& object, std::string_view key) {
  return key.empty() ? 0 : toInt(parseInt(object[key].textOr(), 10));
}

std::optional<std::string> Utils::getStrAttribute(const Value& object, std::string_view key) {
  return JsonUtil::getStrAttribute(object, key);
}

std::string Utils::formatNumber(int i, int digits) {
  // Adding the power of ten puts a 1 before the zeros, which substr() then skips: 7 with 3 digits
  // is 1007 and gives "007". This holds for i from 0 to below that power.
  return digits > 0 ? toText(i + std::pow(10, digits)).substr(1, digits) : "";
}

std::string Utils::truncateString(std::string_view text, int byteLimit, std::string_view charSet) {
  const bool isUtf8 = toLower(charSet) == "utf-8";
  std::string kept;
  int64_t bytes = 0;
  for (const std::string& character : split(text, "")) {
    // Tested before the next character is added, so a text that ends just as it reaches the limit
    // gets no dots. With limit 4 in UTF-8, "中文字" keeps two characters, 3 and then 6 bytes, and
    // gets "...". The first character is kept even when the limit is 0.
    if (!kept.empty() && bytes >= byteLimit) return kept + "...";
    kept += character;
    bytes += isUtf8 ? std::ssize(character) : gb2312Length(character);
  }
  return kept;
}

std::string Utils::getNameOf(std::string_view url) {
  const auto pieces = split(url, "/");
  // Without a slash there is no name: "c.png" alone gives the empty text.
  return pieces.size() > 1 ? pieces.back() : "";
}

std::string Utils::getExtensionOf(std::string_view url) {
  const auto pieces = split(url, "/");
  return pieces.size() > 1 ? pieces[pieces.size() - 2] : "";
}

std::string Utils::debugURL(std::string_view url) {
  const size_t start = url.find("glenmire");
  return start == std::string_view::npos ? utf16Substr(url, -1) : std::string(url.substr(start));
}

bool Utils::saveToLocal(std::string_view path, std::string_view bytes) { return File(path).write(bytes); }

Value Utils::buildRequest(uint32_t id, const Value& body, std::string_view method, std::string_view format) {
  // Refused before the map is built, so each request returned carries a cmdID other than 0.
  if (id == 0) throw std::invalid_argument("Invalid parameter");
  return Value::map({{"cmdID", id}, {"__body", body}, {"__method", method}, {"__format", format}});
}

Xml Utils::loadXMLData(std::string_view data) { return Xml::parse(data); }

}  // namespace tillora
