// A bar that shows a percentage by uncovering its fill from the left, and can carry a stream of sparks at its end.
// Its lengths are not scaled by the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class ProgressStarEffect;
class SingleTexture;

class GlintProgressBar : public gpu::Sprite {
 public:
  // Both textures are nine-slices. A height of 0 means the background's own. The fill lies `gap` inside it.
  GlintProgressBar(std::string bgTextureName, std::string barTextureName, double width, double height = 0,
                   double gap = 2, double offsetX = 0, double offsetY = 0);

  uint32_t progress() const { return progress_.value_or(0); }
  // The fraction is dropped. More than 100 shows a full bar, and so does a negative number.
  void setProgress(double percent);

  // Both start the sparks. The setter puts them at the bar's right end, whatever it is given; the getter answers their
  // x.
  int showEff();
  void setShowEff(int ignored);
  Ref<ProgressStarEffect> addEff();
  void removeEff();

  void dispose() override;

  Ref<ProgressStarEffect> starEff;

 protected:
  void init() override;
  virtual Ref<DisplayObject> createBar();

  Ref<gpu::Scale9Image> bg_;
  Ref<DisplayObject> bar_;
  Ref<SingleTexture> barTexture_;
  Ref<gpu::Sprite> mask_;
  double gap_;
  double barW_ = 0;
  double barH_ = 0;
  double ratio_ = 0;  // Units to the percent.

 private:
  std::string bgTextureName_;
  std::string barTextureName_;
  Point size_;
  Point offset_;
  std::optional<uint32_t> progress_;
};

}  // namespace tillora
