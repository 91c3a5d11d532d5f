// Small services that features all over the game share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"
#include "runtime/core/Xml.h"

namespace tillora {

struct Utils {
  // The design screen.
  static constexpr double WIDTH = 1024;
  static constexpr double HEIGHT = 768;

  static int calcLevelByExp(double exp);

  // Whether this version has not been logged in with yet.
  static bool checkInstallisNew(std::string_view version);
  // The distribution channel's id; "0" when the package names none.
  static std::string getMarketFlag();
  // 0 to 8, by how the screen's width and height compare with the design screen's.
  static int scaleType();
  static bool useHQTexture();
  static double getMainTextureScale();
  static double restoreScaleByMainTextureScale(double scale);

  // The integer that the field's text begins with, or 0.
  static int getIntAttribute(const Value& object, std::string_view key);
  // The empty text for a missing field, and nothing for one that is no text.
  static std::optional<std::string> getStrAttribute(const Value& object, std::string_view key);
  // Padded with zeros to `digits` characters.
  static std::string formatNumber(int i, int digits);
  // Cut after the character that reaches `byteLimit`, with "...". The character set is "gb2312" or "utf-8".
  static std::string truncateString(std::string_view text, int byteLimit, std::string_view charSet = "gb2312");
  // Of "a/b/c.png": "c.png", and the name of its folder, "b".
  static std::string getNameOf(std::string_view url);
  static std::string getExtensionOf(std::string_view url);
  // The URL without its host.
  static std::string debugURL(std::string_view url);
  // Says whether the file was written. A path outside "app-storage:/" is refused.
  static bool saveToLocal(std::string_view path, std::string_view bytes = {});
  // Throws std::invalid_argument for id 0.
  static Value buildRequest(uint32_t id, const Value& body, std::string_view method = "POST",
                            std::string_view format = "text");
  // Empty for what is not well-formed.
  static Xml loadXMLData(std::string_view data);
  // The app runs in no browser.
  static std::optional<std::string> getBrowserVersion() { return std::nullopt; }
  static bool isSafariOnMac() { return false; }
};

}  // namespace tillora
