// What a screen and a phone model call for: how large to draw, how often, and from which atlases.
#pragma once

#include <string>
#include <string_view>

namespace tillora {

struct DeviceProfile {
  // The scale at which the design screen covers a landscape screen, a little less on very wide ones.
  static double screenScale(double width, double height);
  static DeviceProfile forScreen(double scale);
  // `model` is such as "iPhone10,3". An unknown one goes by the screen.
  static DeviceProfile forIosModel(std::string_view model, double scale);

  int frameRate = 60;
  std::string textureLevel = "HQ";

  bool operator==(const DeviceProfile&) const = default;
};

}  // namespace tillora
