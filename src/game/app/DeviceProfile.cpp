/*
 * Turns the shape of a screen and an iOS model name into a drawing scale, a frame rate and a
 * texture level. The model is tried as iPhone, iPad and iPod in turn; a name of none of these is
 * judged by the scale alone.
 */
#include "game/app/DeviceProfile.h"

#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

// The two numbers of "iPad3,4"; one that is missing is 0.
struct Generation {
  double major;
  double minor;
};

std::optional<Generation> generationOf(std::string_view model, std::string_view family) {
  const size_t at = model.find(family);
  if (at == model.npos) return std::nullopt;
  const std::string_view numbers = model.substr(at + family.size());
  const size_t comma = numbers.rfind(',');
  // In "3,4" this parse stops at the comma and gives 3.
  const int major = toInt(parseInt(numbers, 10));
  const int minor = comma == numbers.npos ? 0 : toInt(parseInt(numbers.substr(comma + 1), 10));
  return Generation(major, minor);
}

}  // namespace

double DeviceProfile::screenScale(double width, double height) {
  const double scale = std::max(width / Utils::WIDTH, height / Utils::HEIGHT);
  if (width / height > 2.1) return scale * 0.85;
  if (width / height >= 1.9) return scale * 0.9;
  return scale;
}

DeviceProfile DeviceProfile::forScreen(double scale) {
  return {.textureLevel = scale <= 0.5 ? "LQ" : scale <= 0.8 ? "MQ" : "HQ"};
}

DeviceProfile DeviceProfile::forIosModel(std::string_view model, double scale) {
  if (auto phone = generationOf(model, "iPhone")) {
    // The two numbers are added: iPhone3,1 makes 4 and gets 45 and MQ, while iPhone10,3 makes 13
    // and keeps the defaults, 60 and HQ.
    if (phone->major + phone->minor <= 3) return {30, "LQ"};
    if (phone->major + phone->minor == 4) return {45, "MQ"};
    return {};
  }
  if (auto pad = generationOf(model, "iPad")) {
    if (pad->major + pad->minor <= 2) return {30, "MQ"};
    return {};
  }
  if (auto pod = generationOf(model, "iPod")) {
    if (pod->major <= 4) return {30, "LQ"};
    return {60, "MQ"};
  }
  return forScreen(scale);
}

}  // namespace tillora
