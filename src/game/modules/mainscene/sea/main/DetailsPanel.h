// A bonus of the level window, and the plain bar that it and the gun's property rows show.
#pragma once

#include "game/modules/common/GlintProgressBar.h"

namespace tillora {

class GlintImageTextField;

// A progress bar whose fill is a plain light-blue rectangle; the fill texture is still looked up and released.
class ProertyProgressBar final : public GlintProgressBar {
 public:
  ProertyProgressBar(std::string bgTexture, std::string barTexture, double w, double h = 0, double gap = 2);

 protected:
  Ref<DisplayObject> createBar() override;
};

// A bonus line over a bar, `width` wide.
class DetailsPanel final : public gpu::Sprite {
 public:
  explicit DetailsPanel(double width);
  void dispose() override;

  Ref<GlintImageTextField> label;
  Ref<ProertyProgressBar> progressBar;

 protected:
  void init() override;

 private:
  double width_;
};

}  // namespace tillora
