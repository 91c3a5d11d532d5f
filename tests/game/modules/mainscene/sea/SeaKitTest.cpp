/*
 * Tests the sea game's small parts away from any round: gem pictures, gun and gem records, buttons
 * and dialogs. Set-up loads the common art and puts a tiny configuration into SeaConfig, where the
 * records look up their id. Guns write into that shared configuration, so it is set afresh before
 * each test. Gem pictures are compared by shape: one helper reduces a picture to a grid of cells,
 * the other counts the cells that differ.
 */
#include <fmt/format.h>

#include <vector>

#include "game/configs/SeaConfig.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaDialog.h"
#include "game/modules/mainscene/sea/gem/GemVO.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Json.h"
#include "runtime/display/InputEvents.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/graphics/BitmapData.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

class SeaKitTest : public ApplicationTest {
 protected:
  void SetUp() override {
    app();
    FarmAssetsManager::loadCommonTexture();
    loop().settle();
    // The entries are made for the edge cases: gun 1 lists its properties out of order, gun 2 has
    // no preGunMaxLevel, and gem 5 has a type of 0.
    SeaConfig::init(*parseJson(R"({"seaLevel": [], "seaFish": [], "seaConf": [{}], "seaGun": [
        {"id": 1, "seaLevel": 2, "preGunMaxLevel": 5, "canLevelUpAttr": [{"type": 8}, {"type": 3}]},
        {"id": 2, "seaLevel": 2},
        {"id": 3, "seaLevel": 1, "preGunMaxLevel": 0}],
      "seaGem": [{"id": 5, "type": 0, "name": ""}, {"id": 6, "type": 3}]})"));
  }
};

// Where an atlas picture is opaque, cut to its opaque bounds and shrunk to a small grid: its outline, whatever its
// colours and its size.
std::vector<bool> outline(std::string_view name) {
  constexpr int kLarge = 96, kSide = 12;
  auto picture = make<gpu::Sprite>();
  picture->addChild(GlintFactory::newImage(FarmAssetsManager::getBatchTexture(name)));
  const Rect bounds = picture->localBounds();
  // Width and height are scaled apart, so any part fills the whole square and its proportions drop
  // out of the comparison.
  const auto drawn = [&](const Rect& part, int side) {
    auto pixels = make<BitmapData>(side, side, 0);
    picture->drawInto(
        *pixels, Matrix::translation(-part.x, -part.y).then(Matrix::scaling(side / part.width, side / part.height)));
    return pixels;
  };
  const auto opaque = [](const BitmapData& pixels, int x, int y) { return (pixels.getPixel32(x, y) >> 24) >= 128; };
  const Ref<BitmapData> large = drawn(bounds, kLarge);
  int left = kLarge, top = kLarge, right = -1, bottom = -1;
  for (int y = 0; y < kLarge; ++y) {
    for (int x = 0; x < kLarge; ++x) {
      if (!opaque(*large, x, y)) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  // Turns grid cells back into picture units. In a picture 48 wide a cell is 0.5, so opaque
  // columns 10 to 85 start at 5 and span 76 * 0.5 = 38; the 1 is added because the last column
  // counts too.
  const double unit = bounds.width / kLarge, rows = bounds.height / kLarge;
  const Ref<BitmapData> small = drawn(
      {bounds.x + left * unit, bounds.y + top * rows, (right - left + 1) * unit, (bottom - top + 1) * rows}, kSide);
  std::vector<bool> cells;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) cells.push_back(opaque(*small, x, y));
  }
  return cells;
}

// The share of the cells in which two outlines differ.
double shareApart(const std::vector<bool>& a, const std::vector<bool>& b) {
  int apart = 0;
  for (size_t i = 0; i < a.size(); ++i) apart += a[i] != b[i];
  return static_cast<double>(apart) / a.size();
}

// A sea gem has a cut of its own: none has the star diamond's outline, so that a gem never passes for a price in star
// diamonds. A stone of the diamond's cut in another colour lies within 0.02 of it, the sea's oval stone 0.26 away. The
// plain stone is compared; the better grades add bubbles around it.
TEST_F(SeaKitTest, NoGemHasTheStarDiamondsCut) {
  const std::vector<bool> diamond = outline("DiamondIcon");
  // The grid has 12 * 12 = 144 cells, so a gem passes when at least 22 of them differ from the
  // diamond's.
  for (int kind = 1; kind <= 13; ++kind) {
    const std::string gem = fmt::format("Gem_{}_1", kind);
    EXPECT_GT(shareApart(outline(gem), diamond), 0.15) << gem;
  }
}

TEST_F(SeaKitTest, GunsShareTheirConfiguredPropertiesAndLockByBothLevels) {
  auto gun = make<GunVO>();
  gun->setId(1);
  gun->setLevel(2);
  ASSERT_EQ(gun->propertys().size(), 2u);
  EXPECT_EQ(gun->propertys()[0]["type"].toInt(), 3) << "sorted in place";
  EXPECT_EQ(gun->propertys()[0]["level"].toInt(), 0);
  // This writes into the configuration itself, not into a copy. Making the second gun of id 1
  // therefore wipes the 4 for both guns, and levels have to be set after the last gun of an id is
  // made.
  gun->propertys()[0].set("level", 4);
  auto same = make<GunVO>();
  same->setId(1);
  same->setLevel(0);
  EXPECT_EQ(SeaConfig::getGunCfg(1)["canLevelUpAttr"][0]["level"].toInt(), 0) << "a new gun of the id zeroes them";
  gun->propertys()[0].set("level", 4);
  EXPECT_EQ(same->propertys()[0]["level"].toInt(), 4);

  // Both levels must be reached, 2 for the sea and 5 for the previous gun; being equal is enough.
  EXPECT_TRUE(gun->isLock(1, 9));
  EXPECT_TRUE(gun->isLock(2, 4));
  EXPECT_FALSE(gun->isLock(2, 5));
  auto noPrevious = make<GunVO>();
  noPrevious->setId(2);
  EXPECT_TRUE(noPrevious->isLock(10, 10)) << "a missing key keeps it locked";
  auto unknown = make<GunVO>();
  // An id with no configuration at all is not locked, unlike a gun that merely lacks a key.
  unknown->setId(9);
  unknown->setLevel(3);
  EXPECT_FALSE(unknown->isLock(0, 0));
  EXPECT_TRUE(unknown->property("name").isUndefined());
  EXPECT_TRUE(unknown->propertys().isUndefined());
  EXPECT_EQ(unknown->level(), 3u);
}

TEST_F(SeaKitTest, GemsReadFalseLikeValuesAsNone) {
  auto gem = make<GemVO>();
  gem->setId(5);
  // A type of 0 reads the same as a missing one, so callers cannot tell the two apart through
  // property.
  EXPECT_TRUE(gem->property("type").isUndefined());
  EXPECT_TRUE(gem->property("name").isUndefined());
  auto empty = make<GemVO>();
  empty->setId(0);
  EXPECT_TRUE(empty->cfg().isUndefined());
  auto attack = make<GemVO>();
  attack->setId(6);
  EXPECT_EQ(attack->property("type").toInt(), 3);
}

TEST_F(SeaKitTest, ButtonsSitOnTheirCentresAndComeBackFromAPress) {
  auto button = make<SimpleSystemButton>("GreenBtnBG", 41, 30, "好", 20);
  // Half of 41 is cut to a whole 20.
  EXPECT_EQ(button->pivotX(), 20);
  EXPECT_EQ(button->pivotY(), 15);
  button->dispatchEvent(TouchEvent(TouchPhase::Began, {}, {}, {}));
  EXPECT_DOUBLE_EQ(button->scaleX(), 0.9);
  button->setScale(2);
  button->dispatchEvent(TouchEvent(TouchPhase::Ended, {}, {}, {}));
  EXPECT_DOUBLE_EQ(button->scaleX(), 1) << "the scale it had when it was made";

  auto refresh = make<RefButton>("OrangeBtnBG", 200, 60, "刷新", "x20", 32, 0.5);
  // Text at half scale is about half as high, so 1.5 tells a full-size prefix from one that was
  // scaled too.
  EXPECT_GT(refresh->refLabel->height(), 1.5 * refresh->button->label->height()) << "the prefix is not scaled";

  auto buy = make<BuyButton>("GreenBtnBG", 160, 50, "10");
  buy->button->label->setText("10000");
  // A longer text changes the width of icon and label together; update lays them out again around
  // the button's middle.
  buy->update();
  EXPECT_EQ(buy->icon->x(), 0);
  const Rect group = buy->button->layer->bounds();
  EXPECT_NEAR(group.x + group.width / 2, buy->button->buttonWidth / 2, 1);
}

TEST_F(SeaKitTest, DialogsHaveATitleOnlyWhenOneIsGiven) {
  auto bare = make<SeaDialog>("", 400, 300);
  EXPECT_FALSE(bare->titleLabel);
  EXPECT_TRUE(bare->closeBtn);
  EXPECT_EQ(bare->maxWidth, 400);
  auto titled = make<SeaDialog>("捕鱼", 400, 300);
  EXPECT_TRUE(titled->titleLabel);
  EXPECT_EQ(titled->getChildIndex(titled->closeBtn), titled->numChildren() - 1) << "the close button is on top";
}

}  // namespace
}  // namespace tillora
