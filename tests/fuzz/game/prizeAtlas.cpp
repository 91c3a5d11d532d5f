// The description of the wheel's prize atlas, over a picture of its own, and then every prize's picture cut from it.
#include "game/modules/superskywheel/SuperSkywheelAssets.h"
#include "runtime/core/Loop.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/gpu/Image.h"
#include "runtime/graphics/BitmapData.h"
#include "tests/fuzz/FarmTarget.h"

namespace tillora::fuzz {
namespace {

constexpr int kPictureSize = 128;
constexpr int kPrizes = 40;
constexpr double kTurn = 10;

constexpr char kSeed[] = R"(<TextureAtlas imagePath="prizes.png">
<SubTexture name="SW_1" x="0" y="0" width="64" height="64"/>
<SubTexture name="SW_2" x="64" y="0" width="64" height="64" frameX="-2" frameY="-2" frameWidth="68" frameHeight="68"/>
<SubTexture name="SW_3" x="0" y="64" width="128" height="64"/>
</TextureAtlas>)";

class PrizeAtlasDescription final : public FarmTarget {
  std::vector<Bytes> seeds() override { return {kSeed}; }

  void read(std::string_view input) override {
    const Xml description = Xml::parse(input);
    if (!description) return;
    SuperSkywheelAssets::takeAtlas(description, make<BitmapData>(kPictureSize, kPictureSize, 0xFF336699));
    const auto assets = make<SuperSkywheelAssets>(app());
    for (int id = -1; id <= kPrizes; ++id) {
      assets->getGiftImage(id, 1, [](const Ref<gpu::Image>&) {});
      assets->getItemIcon(1, id);
    }
    loop().advance(kTurn);  // What the input left behind is freed as the loop turns.
  }
};

const Registration<PrizeAtlasDescription> kRegistration("prizeAtlas");

}  // namespace
}  // namespace tillora::fuzz
