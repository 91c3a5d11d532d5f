// An item looks the same in every window: the GPU lists draw it from the mine's atlas, the native windows from the
// asset host, and the co-op hall from the item-icon sheet.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/services/resource/Resource.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/graphics/BitmapData.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

constexpr int kSide = 12;  // Small enough that only what is drawn counts, not how sharply.

// What is drawn of the picture, cut to where it is opaque and shrunk to kSide by kSide, over white.
Ref<BitmapData> thumbnail(const Ref<DisplayObject>& picture) {
  constexpr int kLarge = 96;
  const Rect bounds = picture->localBounds();
  const auto drawn = [&](const Rect& part, int side, uint32_t fill) {
    auto pixels = make<BitmapData>(side, side, fill);
    picture->drawInto(
        *pixels, Matrix::translation(-part.x, -part.y).then(Matrix::scaling(side / part.width, side / part.height)));
    return pixels;
  };
  const Ref<BitmapData> large = drawn(bounds, kLarge, 0);
  int left = kLarge, top = kLarge, right = -1, bottom = -1;
  for (int y = 0; y < kLarge; ++y) {
    for (int x = 0; x < kLarge; ++x) {
      if ((large->getPixel32(x, y) >> 24) < 128) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return drawn(bounds, kSide, 0xffffffff);
  const double unit = bounds.width / kLarge, rows = bounds.height / kLarge;
  return drawn({bounds.x + left * unit, bounds.y + top * rows, (right - left + 1) * unit, (bottom - top + 1) * rows},
               kSide, 0xffffffff);
}

// How far apart two thumbnails are, 0 to 255 on average over the channels.
double difference(const BitmapData& a, const BitmapData& b) {
  double sum = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
      for (int shift : {0, 8, 16}) sum += std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff));
    }
  }
  return sum / (kSide * kSide * 3);
}

class MineItemPicturesTest : public MineTest {
 protected:
  static Ref<DisplayObject> held(const Ref<DisplayObject>& picture) {
    auto holder = make<Sprite>();
    holder->addChild(picture);
    return holder;
  }

  static Ref<DisplayObject> fromAtlas(std::string_view name) {
    const auto texture = FarmAssetsManager::findBatchTexture(name);
    if (!texture) return nullptr;
    auto holder = make<gpu::Sprite>();
    holder->addChild(GlintFactory::newImage(texture));
    return holder;
  }

  // The icon of an item that the sheet does not draw.
  Ref<DisplayObject> fromIcons(int id) {
    Ref<Bitmap> picture;
    FarmAssetsManager::getNativeIcon(Consts::ITEM_TYPE_MINE_ITEM, id, [&](const Ref<Bitmap>& icon) { picture = icon; });
    waitUntil([&] { return static_cast<bool>(picture); });
    return held(picture);
  }

  Ref<DisplayObject> fromAssetHost(const std::string& url) {
    Ref<DisplayObject> picture;
    bool answered = false;
    app().loadResource(url, [&](const Ref<Resource>& resource) {
      picture = resource->display();
      answered = true;
    });
    waitUntil([&] { return answered; });
    return picture ? held(picture) : nullptr;
  }
};

// Above this, two thumbnails show two pictures: the same drawing at two sizes stays below 5, and the fragments of two
// miners, which differ only in a small face, come to 9.
constexpr double kSamePicture = 7;

TEST_F(MineItemPicturesTest, EveryWindowDrawsAnItemWithOnePicture) {
  enterMine();
  // The item-icon sheet's frames that stand for items of the mine's table.
  const std::vector<int> onTheSheet = {106, 109, 201, 211};
  int compared = 0;
  for (const double number : MineCfg::getItemIds()) {
    const int id = toInt(number);
    const Xml item = MineCfg::getItemCfg(id);
    std::vector<std::pair<std::string, Ref<DisplayObject>>> pictures;
    if (auto picture = fromAtlas(item.attribute("resName"))) pictures.emplace_back(item.attribute("resName"), picture);
    if (auto picture = fromAssetHost(item.attribute("itemurl"))) pictures.emplace_back("the asset host's", picture);
    if (std::ranges::find(onTheSheet, id) != onTheSheet.end()) {
      pictures.emplace_back("the item-icon sheet's", held(model_->createItemIcon(111, id, 60)));
    }
    pictures.emplace_back("the co-op hall's", fromIcons(id));
    if (id == 109) pictures.emplace_back("the progress rows' egg", fromAtlas("mine.mineView.item109"));
    ASSERT_GE(pictures.size(), 2u) << item.attribute("name");
    const Ref<BitmapData> first = thumbnail(pictures[0].second);
    for (size_t k = 1; k < pictures.size(); ++k) {
      EXPECT_LT(difference(*first, *thumbnail(pictures[k].second)), kSamePicture)
          << item.attribute("name") << " (" << id << "): " << pictures[0].first << " and " << pictures[k].first;
      ++compared;
    }
  }
  EXPECT_GT(compared, 160);

  // The speed-up card, which the mine's table does not list.
  EXPECT_LT(
      difference(*thumbnail(fromAtlas("mine.mineView.item8")), *thumbnail(held(model_->createItemIcon(111, 1111, 60)))),
      kSamePicture);

  // The measure tells two items apart: two books of two colours, two miners' fragments.
  for (const auto& [a, b] : {std::pair{201, 211}, {1001, 1002}}) {
    EXPECT_GT(difference(*thumbnail(fromAssetHost(MineCfg::getItemCfg(a).attribute("itemurl"))),
                         *thumbnail(fromAssetHost(MineCfg::getItemCfg(b).attribute("itemurl")))),
              kSamePicture)
        << a << " and " << b;
  }
}

}  // namespace
}  // namespace tillora
