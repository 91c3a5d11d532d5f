// What a texture loader is told about the main atlas and about the device it is built for.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Xml.h"

namespace tillora {

struct TextureLevelTypeInfo {
  std::string textureQuality{};  // "HQ", "MQ" or "LQ".
  std::string textureName{};     // The base of the main atlas's name. Required.
  // For each texture level, the size of the main atlas and the scale of the art.
  std::vector<Point> sizeVector{};
  std::vector<double> scaleVector{};
  bool computeLevel = false;  // Measure the art and work the scales out, in place of building.
  bool exportPNG = false;
  int debugLevel = -1;
};

struct ClientTextureParams {
  std::string deviceName{};
  int CPUFreq = 0;
  Xml deviceDefalutLevelConfig{};
  std::string clientVersion{};
  std::string os{};
  double screenScale = 1;
  std::string textureVersion{};
  std::string resouceQvf{};
};

}  // namespace tillora
