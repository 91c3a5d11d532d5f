/*
 * Movies grow inside one MovieFile: each symbol is appended, its index is the id that placements
 * and exports refer to, and bytes() writes out a copy. Tests put such bytes into
 * storageFolder_/package, which is mounted as the application folder, and then call app(), whose
 * first use in a run starts the loaders. RuntimeTest mounts the built art whenever a run starts,
 * so the package has to be mounted again after each restart.
 */
#include "tests/support/AssetTest.h"

#include "game/app/Consts.h"
#include "game/app/FarmApplication.h"
#include "game/mobile/LoadingHelper.h"
#include "game/mobile/StageInstance.h"
#include "game/services/resource/FarmResourceLoader.h"
#include "game/services/resource/FarmResourceParser.h"
#include "game/services/texture/FarmTextureLoader.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/storage/File.h"

namespace tillora {
namespace {

class LoadersOnly final : public FarmApplication {
  void init() override {
    FarmApplication::init();
    const auto root = stage().addChild(make<Sprite>());
    root->addChild(make<Sprite>())->setName("loadingLayer");
    appStage_ = root;
    indicators_ = make<LoadingHelper>(this, "", "", "", "");
    rsLoader_ = make<FarmResourceLoader>(Consts::VFS_VERSION, make<FarmResourceParser>());
    textureLoader_ = make<FarmTextureLoader>(this);
    rsLoader_->start();
    loop().settle();
  }
  const Ref<LoadingHelper>& loadingIndicators() const override { return indicators_; }

  Ref<LoadingHelper> indicators_;
};

}  // namespace

Bytes pngOf(int width, int height, uint32_t color) {
  return make<BitmapData>(width, height, 0xff000000 | color)->encodePng();
}

MovieSymbolId MovieBuilder::picture(const Rect& bounds) {
  // The picture has whole pixels while its area keeps the fractions: bounds 10.5 wide give 10
  // pixels in an area of 10.5.
  const Bytes png = pngOf(static_cast<int>(bounds.width), static_cast<int>(bounds.height));
  const MovieRect area{float(bounds.x), float(bounds.y), float(bounds.width), float(bounds.height)};
  file_.symbols.push_back(MovieBitmap{area, {png.begin(), png.end()}});
  return file_.symbols.size() - 1;
}

MovieSymbolId MovieBuilder::clip(const std::vector<std::vector<MoviePlacement>>& frames) {
  MovieSprite sprite;
  for (const auto& placements : frames) sprite.frames.emplace_back().placements = placements;
  file_.symbols.push_back(sprite);
  return file_.symbols.size() - 1;
}

MovieSymbolId MovieBuilder::still(const Rect& bounds, int frames) {
  // picture() runs once, so the frames share one bitmap: still(bounds, 3) adds a bitmap and a clip
  // of three frames, and returns the clip's id.
  return clip(std::vector(frames, std::vector{at(picture(bounds))}));
}

MoviePlacement MovieBuilder::at(MovieSymbolId symbol, int depth, Point position) {
  MoviePlacement placement;
  placement.symbol = symbol;
  placement.depth = depth;
  placement.matrix.tx = static_cast<float>(position.x);
  placement.matrix.ty = static_cast<float>(position.y);
  return placement;
}

MovieBuilder& MovieBuilder::exportAs(const std::string& name, MovieSymbolId symbol) {
  file_.exports.push_back({name, symbol});
  return *this;
}

MovieBuilder& MovieBuilder::place(MovieSymbolId symbol) {
  auto& placements = file_.root.frames[0].placements;
  // The depth is the number of earlier placements, so the first symbol gets 0, the next 1, and no
  // two share a depth.
  placements.push_back(at(symbol, static_cast<int>(placements.size())));
  return *this;
}

Bytes MovieBuilder::bytes() const {
  MovieFile file = file_;
  file.width = file.height = 100;
  const auto bytes = writeMovie(file);
  return {bytes.begin(), bytes.end()};
}

AssetTest::AssetTest() {
  mountFolders(packageFolder(), storageFolder_);
  addToPackage(kPackagedStore, "");
}

IFarmApplication& AssetTest::app() { return perRun<LoadersOnly>(); }

// Not virtual: it hides the base's version, so it has to be called through AssetTest or a class
// derived from it.
void AssetTest::restart() {
  PeerTest::restart();
  mountFolders(packageFolder(), storageFolder_);
}

void AssetTest::addToPackage(const std::string& path, std::string_view bytes) {
  // A failed write returns from this function alone; the calling test goes on, marked as failed.
  ASSERT_TRUE(File::storage("package/" + path).write(bytes));
}

}  // namespace tillora
