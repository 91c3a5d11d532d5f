/*
 * Exercises the helpers that scripts use to fetch pictures, turn clips into textures and send
 * requests, with answers prepared by the fixture. Callbacks note their outcome in answers_, so one
 * comparison checks order, number and content. Most results arrive only when the loop is advanced.
 */
#include "game/modules/scripts/ScriptUtil.h"

#include "game/gpu/BatchTexture.h"
#include "game/gpu/TextureClip.h"
#include "game/services/resource/Resource.h"
#include "runtime/core/Loop.h"
#include "runtime/display/MovieClip.h"
#include "runtime/movie/MovieFile.h"
#include "runtime/storage/File.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/AssetTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

class ScriptUtilTest : public ApplicationTest {
 protected:
  ScriptUtilTest() {
    // Called for its effect: the application has to exist before ScriptUtil is initialised.
    app();
    ScriptUtil::initialize();
    answer("dot.png", pngOf(6, 4));
    answer("lost", "", 404);
  }

  static std::string url(const std::string& file) { return "https://assets.tillora.test/" + file; }

  static Ref<MovieClip> square(double side) {
    const auto clip = make<MovieClip>();
    clip->graphics().beginFill(0xff0000).drawRect(-5, -5, side, side);
    return clip;
  }

  // A movie of two frames.
  static Bytes movie() {
    const Bytes png = pngOf(8, 8);
    const MovieFrame frame{.placements = {MoviePlacement()}};
    // One bitmap is placed by the same frame twice, which gives a movie of two frames.
    const auto bytes = writeMovie({.width = 8,
                                   .height = 8,
                                   .symbols = {MovieBitmap{{0, 0, 8, 8}, {png.begin(), png.end()}}},
                                   .root = {{frame, frame}}});
    return {bytes.begin(), bytes.end()};
  }

  // Notes each answer as the number of frames and the name.
  auto noteFrames() {
    // The default name lets the same callback serve callers that pass frames alone and those that
    // add a name. One frame for "fish" is noted as "1fish".
    return [this](const ScriptUtil::Frames& frames, const std::string& name = "") {
      answers_.push_back(std::to_string(frames.size()) + name);
    };
  }

  std::vector<std::string> answers_;
};

TEST_F(ScriptUtilTest, FetchesPicturesAndKeepsResourcesUntilLogout) {
  const std::string plain = "http://assets.tillora.test/dot.png";
  ScriptUtil::getResourceByURL(plain);
  for (auto file : {"dot.png", "lost.png"}) {
    ScriptUtil::getImageByURL(
        url(file), [&](const Ref<gpu::Image>& image) { answers_.push_back(image ? toText(image->width()) : "none"); });
    loop().advance(100);
  }
  EXPECT_THAT(answers_, ElementsAre("6", "none"));
  // The resource is found under the address it was asked for, though it was fetched over https.
  EXPECT_EQ(ScriptUtil::getRes(plain).as<Resource>()->url, url("dot.png"));

  ScriptUtil::destory();
  // A value set after the clean-up must do no harm, and what was kept before must be gone.
  ScriptUtil::setRes("late", 1);
  EXPECT_TRUE(ScriptUtil::getRes(plain).isNull());
}

TEST_F(ScriptUtilTest, RasterisesAClipOnceForEachName) {
  const auto rasterise = [&](double side, const std::string& name) {
    ScriptUtil::getTexturesByDisplayCallback(square(side), name, {}, noteFrames());
    loop().advance(100);
  };
  rasterise(20, "fish");
  EXPECT_NO_THROW(BatchTexture::fromByteArray(File::storage("fish.vfs").read().value(), "fish"));
  // With the file gone, the second "fish" can only come from memory, and the last check shows that
  // it was not written again. A clip that is too large and a name that contains a folder both
  // yield no frames and no file.
  File::storage("fish.vfs").remove();
  rasterise(20, "fish");
  rasterise(2100, "whale");
  rasterise(20, "Caches/fish");
  EXPECT_THAT(answers_, ElementsAre("1fish", "1fish", "0", "0"));
  for (auto name : {"fish.vfs", "whale.vfs", "Caches/fish.vfs"}) EXPECT_FALSE(File::storage(name).exists()) << name;
}

TEST_F(ScriptUtilTest, TheClipQueueGoesOnPastWhatIsNoClip) {
  answer("bird.qvf", movie());
  const auto note = [&](const Ref<TextureClip>& clip) {
    answers_.push_back(clip ? toText(clip->fps()) + "fps" : "none");
  };
  // Four clips are added but only three answers come, as the second bird.qvf counts as a
  // duplicate. The missing file and the picture are answered with nothing, and the queue still
  // reaches the movie and the final callback.
  for (auto file : {"lost.qvf", "dot.png", "bird.qvf", "bird.qvf"}) ScriptUtil::addClip(url(file), 8, note);
  ScriptUtil::converClip([&] { answers_.push_back("done"); });
  loop().advance(1000);
  EXPECT_THAT(answers_, ElementsAre("none", "none", "8fps", "done"));

  // The loader has kept the atlas.
  ScriptUtil::getTexturesByURL(url("bird.qvf"), noteFrames());
  // Checked without advancing the loop: the frames must be handed over during the call itself.
  EXPECT_EQ(answers_.back(), "2");
}

TEST_F(ScriptUtilTest, EachUrlKeepsItsRequestId) {
  std::vector<int> ids;
  for (auto file : {"a", "b", "a", "lost"}) {
    // One callback serves success and failure alike, since a failed request carries an id too.
    const auto note = [&](const RequestEvent& outcome) { ids.push_back(outcome.requestId); };
    ScriptUtil::requestByURL(url(file), {}, {{"act", "record"}}, note, note);
    loop().advance(100);
  }
  // Ids are counted up from 65536 for each new address. The second "a" gets its first id back, so
  // "lost" takes 65538 and no number is skipped.
  EXPECT_THAT(ids, ElementsAre(65536, 65537, 65536, 65538));
}

}  // namespace
}  // namespace tillora
