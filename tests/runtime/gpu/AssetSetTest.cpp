/*
 * Writes a small asset folder to storage, loads it through a queue and checks the names, sizes and
 * frames of the resulting textures, then how their pixels and their disposal behave. Loading runs
 * on the test's loop, so nothing can be looked up before the loop has settled.
 */
#include "runtime/gpu/AssetSet.h"

#include "runtime/graphics/BitmapData.h"
#include "runtime/graphics/Surface.h"
#include "tests/support/RuntimeTest.h"

namespace tillora::gpu {
namespace {

using AssetSetTest = RuntimeTest;

TEST_F(AssetSetTest, LoadsAFolderInDesignUnitsAndFinishesDespiteDamage) {
  const Bytes png = make<BitmapData>(8, 8, 0xffffffff)->encodePng();
  File::storage("set/atlas.png").write(png);
  // At scale 0.5 one pixel spans two design units, so the 4 pixels of bee_0 give a width of 8. The
  // regions stand in reverse order, while names come back sorted.
  File::storage("set/atlas.xml").write(R"(<TextureAtlas scale="0.5">
      <SubTexture name="bee_1" x="4" y="0" width="4" height="2"/>
      <SubTexture name="bee_0" x="0" y="0" width="4" height="4" mX="3" scale9Grid="1,2,3,4"/></TextureAtlas>)");
  File::storage("set/sky.jpg").write(png);
  // Thirty bytes end inside the checksum of the PNG's first chunk, which is complete only at byte
  // 33.
  File::storage("set/torn.png").write(png.substr(0, 30));

  auto assets = make<AssetSet>();
  std::vector<double> progress;
  assets->enqueue(File::storage("set"));
  assets->loadQueue([&](double done) { progress.push_back(done); });
  loop().settle();

  EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 1);
  EXPECT_THAT(assets->getTextureNames(), testing::ElementsAre("bee_0", "bee_1", "sky"));
  const auto bee = assets->getTextures("bee")[0];
  EXPECT_EQ(bee->width(), 8);
  EXPECT_EQ(bee->frame->frameX, 3);
  EXPECT_EQ(bee->frame->frameScale9Grid, Rect(1, 2, 3, 4));

  // On the GPU, a picture keeps its file, so that it can let its copy there go and decode the file again.
  Surface& atlas = *bee->surface();
  atlas.setUpload(std::make_shared<Surface::Upload>());
  EXPECT_TRUE(atlas.canDecodeAgain());
  atlas.dropUpload();
  EXPECT_FALSE(atlas.upload());
  // The upload is gone by now, so this read has to decode the file again.
  EXPECT_EQ(atlas.pixels().at(0), 0xffffffff);

  bee->dispose();
  EXPECT_FALSE(assets->getTexture("bee_1")->disposed());
  assets->dispose();
  EXPECT_TRUE(bee->disposed());
}

}  // namespace
}  // namespace tillora::gpu
