// The game's waiting states on the native "loadingLayer": the global spinner, the loading bar and the loading text;
// and spinners inside any native container. The application makes one and forwards to it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/graphics/Filters.h"

namespace tillora {

class Container;
class IApplication;
class MovieClip;
class Spinner;
class TextField;

class LoadingHelper final : public Object {
 public:
  // The last three name art symbols: the spinner, the login animation (not shown by this class) and the bar.
  LoadingHelper(IApplication* app, std::string embedFont, std::string liteLoading, const std::string& movieLoading,
                std::string loadingBarUI);

  // At the centre of the screen, unless x or y is above 0. With `lock` the GPU scene takes no touches.
  void showLoading(double x = 0, double y = 0, bool lock = false);
  // `p` is a percentage; -1 for x or y means the centre.
  void showLoadingBar(double p, double x = -1, double y = -1, Ref<Container> container = nullptr);
  // With `mask` the GPU scene takes no touches.
  void showLoadingText(const std::string& msg, double size = 32, uint32_t color = 0xFFEC0B, const Filters& filter = {},
                       double px = -1, double py = -1, bool mask = true);
  // "all" empties the layer at once, "loadingText" and "loadingBar" hide just that, and anything else hides both and
  // fades the spinner out. The GPU scene takes touches again in every case.
  void hideLoading(std::string_view type = {});

  // At most one for each container. `maskRect` is darkened under it.
  void showContainerLoading(const Ref<Container>& container, double x = 0, double y = 0,
                            std::optional<Rect> maskRect = {});
  void hideContainerLoading(const Ref<Container>& container);

 private:
  struct ContainerSpinner {
    Weak<Container> container;
    Ref<Spinner> spinner;
  };

  Ref<Container> loadingLayer() const;
  std::vector<ContainerSpinner>::iterator findSpinner(const Ref<Container>& container);

  IApplication* app_;
  std::string embedFont_;
  std::string spinnerArt_;
  std::string barArt_;
  double scale_;
  Ref<Spinner> spinner_;
  Ref<MovieClip> bar_;
  Ref<TextField> text_;
  std::vector<ContainerSpinner> containerSpinners_;
};

}  // namespace tillora
