#include "game/gpu/FadingBubbles.h"

#include <fmt/core.h>

#include <cmath>

#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "tests/support/RuntimeTest.h"
#include "tools/play/Screen.h"

namespace tillora {
namespace {

class FadingBubblesTest : public RuntimeTest {};

// The bubbles, and the sheet they hang on, fade; the plot stays. Bubbles too faint to be seen leave the touch to the
// plot, and the journeys' eye does not see them either: both judge the alpha as it shows, by the one bound.
TEST_F(FadingBubblesTest, BubblesTooFaintToSeeAreNotThereForAFingerNorForAJourney) {
  const struct {
    double bubbles, sheet;
    bool seen;
  } cases[] = {
      {1, 1, true},       {0, 1, false},     {kFaintest, 1, false}, {std::nextafter(kFaintest, 1.0), 1, true},
      {0.02, 0.5, false}, {0.04, 0.5, true}, {1, kFaintest, false},
  };
  for (const auto& [bubblesAlpha, sheetAlpha, seen] : cases) {
    stage().gpuStage().removeChildren();
    stage().gpuStage().addChild(make<gpu::Quad>(100, 100))->setName("plot");
    const auto sheet = stage().gpuStage().addChild(make<gpu::Sprite>());
    const auto bubbles = sheet->addChild(make<FadingBubbles>());
    const auto bubble = bubbles->addChild(make<gpu::Quad>(40, 40));
    bubble->setName("bubble");
    sheet->setAlpha(sheetAlpha);
    bubbles->setAlpha(bubblesAlpha);

    const std::string where = fmt::format("bubbles at {}, on a sheet at {}", bubblesAlpha, sheetAlpha);
    EXPECT_EQ(stage().objectAt({20, 20}), seen ? bubble.get() : &stage().gpuStage().child("plot")) << where;
    EXPECT_EQ(play::Screen().find(play::Target({"bubble"})), seen ? bubble.get() : nullptr) << where;
  }
}

}  // namespace
}  // namespace tillora
