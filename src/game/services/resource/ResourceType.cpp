#include "game/services/resource/ResourceType.h"

#include <utility>

#include "runtime/core/Text.h"

namespace tillora {

std::string ResourceType::getType(std::string_view url) {
  // The first word that occurs decides.
  static constexpr std::pair<std::string_view, std::string_view> kWords[] = {
      {"qvf", QVF}, {"jpg", BITMAP}, {"jpeg", BITMAP}, {"png", BITMAP}, {"gif", BITMAP}, {"xml", XML},
      {"css", CSS}, {"txt", TEXT},   {"rtf", TEXT},    {"lua", TEXT},   {"mp3", MP3}};

  const std::string text = toLower(url);
  for (const auto& [word, type] : kWords) {
    if (text.find(word, 1) != std::string::npos) return std::string(type);
  }
  return UNKNOWN;
}

bool ResourceType::isScript(std::string_view url) {
  const std::string_view path = url.substr(0, url.find_first_of("?#"));
  return path.ends_with(".apt") || path.ends_with(".scpt");
}

}  // namespace tillora
