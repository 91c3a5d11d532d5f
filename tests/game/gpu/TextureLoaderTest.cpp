/*
 * Runs the texture loader against canned HTTP answers, then the builder that packs art into one
 * main atlas. The first fixture stores the answers, opens the resource loader and records what the
 * loader announces: textures on COMPLETE, a count on ERROR. Loading is asynchronous, so a test
 * makes a request, advances the simulated loop, and compares the delivered textures with the
 * downloads received and the blobs stored. Small subclasses open protected members for the queue
 * and atlas tests. Atlas builds also depend on Consts::TEXTURE_LEVEL, which has to be set before
 * the builder is made.
 */
#include "game/gpu/TextureLoader.h"

#include "game/app/Consts.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/ComputeTextureLevelScalesWorker.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/WorkLoadRemoteTexture.h"
#include "game/mobile/Workflow.h"
#include "game/services/resource/ResourceLoader.h"
#include "runtime/device/Settings.h"
#include "runtime/storage/File.h"
#include "runtime/text/TextFormat.h"
#include "tests/game/gpu/TestArt.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

class TextureLoaderTest : public ApplicationTest {
 protected:
  void SetUp() override {
    answer("rose.png", solidFrame(100, 50).bmd->encodePng());
    answer("leaf.png", solidFrame(4, 4, kGreen).bmd->encodePng());
    start();
  }

  // Opens the stores and listens to the loader as a holder does.
  void start() {
    // Called again after restart(): loader() asks the application anew, so the listeners are
    // attached to the loader in use from then on.
    app().rsLoader()->start();
    loop().settle();
    loader().addEventListener(Event::ERROR, owner(), [this] { ++errors_; });
    loader().addEventListener(TextureLoadEvent::COMPLETE, owner(), [this](TextureLoadEvent& event) {
      delivered_.push_back(event.texture);
      // Holding has to happen during the delivery itself. With holding_ off the count stays as it
      // came, and the texture has already been freed when load() returns.
      if (holding_) event.texture->setUseCount(event.texture->useCount() + 1);
    });
  }

  TextureLoader& loader() { return *app().textureLoader(); }
  static std::string url(const std::string& file, const std::string& scheme = "https") {
    return scheme + "://" + setting("hosts.asset") + "/art/" + file;
  }
  // Returns the newest texture delivered within 200 ms, or null. The size is compared first, so
  // that a request that brings nothing does not answer with the texture of an earlier one.
  Ref<TextureBase> load(const std::string& address, const DrawSetting& setting = {}) {
    const size_t before = delivered_.size();
    loader().requestTexture(address, false, setting);
    loop().advance(200);
    return delivered_.size() > before ? delivered_.back() : nullptr;
  }

  std::vector<Ref<TextureBase>> delivered_;
  int errors_ = 0;
  bool holding_ = true;
};

TEST_F(TextureLoaderTest, TheKeyReplacesWhatFollowsTheLastDot) {
  EXPECT_EQ(TextureLoader::getCacheURL("a/b/c.png"), "a/b/c.texture");
  // The last dot may stand in a folder name: here everything after "a/b" goes, the slash and "d"
  // included. Without a dot the suffix is simply appended, as in the next case.
  EXPECT_EQ(TextureLoader::getCacheURL("a/b.c/d"), "a/b.texture");
  EXPECT_EQ(TextureLoader::getCacheURL("abc"), "abc.texture");
}

TEST_F(TextureLoaderTest, RequestsShareAWorkAndThenItsTexture) {
  // Not awaited, so the request inside load() meets a work still in progress. Two requests then
  // end in a single delivery.
  loader().requestTexture(url("rose.png"), false);
  const auto rose = load(url("rose.png"));
  EXPECT_THAT(delivered_, ElementsAre(rose));
  EXPECT_EQ(rose->name(), url("rose.texture"));
  // (99, 49) is the last pixel of the 100×50 picture, so a bitmap cut short would show here.
  EXPECT_EQ(rose->bitmapdata()->getPixel32(99, 49), kRed);

  // The texture is held in memory now: it is delivered within the call, with no turn of the loop
  // and no second download.
  loader().requestTexture(url("rose.png"), false);
  EXPECT_THAT(delivered_, ElementsAre(rose, rose));
  EXPECT_EQ(received("rose").size(), 1u);
}

TEST_F(TextureLoaderTest, AfterARestartThePictureComesFromItsBlobUnderEitherScheme) {
  answer("gift.png", solidFrame(4, 4).bmd->encodePng());  // The "gif" in its key does not make the blob a picture.
  const std::string addresses[] = {url("rose.png"), url("leaf.png", "http"), url("gift.png")};
  for (const auto& address : addresses) ASSERT_TRUE(load(address));
  const size_t requests = received("/art/").size();
  // Lets go of the textures of the first run, and starts the count for the check of four
  // deliveries at the end.
  delivered_.clear();
  restart();
  start();
  Consts::DEBUG_SERVER = true;  // Its rewriting of addresses must leave the keys alone too.

  for (const auto& address : addresses) {
    EXPECT_TRUE(loader().hasCache(address));
    const auto texture = load(address);
    ASSERT_TRUE(texture) << address;
    EXPECT_EQ(texture->name(), TextureLoader::getCacheURL(address));
  }
  EXPECT_EQ(received("/art/").size(), requests);

  loader().requestCacheTexture(url("rose.texture"));
  // A key without a blob is passed over silently. The four deliveries are the three loads above
  // and the rose from its key; the unknown one adds neither a texture nor an error.
  loader().requestCacheTexture(url("unknown.texture"));
  loop().settle();
  EXPECT_EQ(delivered_.size(), 4u);
  EXPECT_EQ(errors_, 0);
}

TEST_F(TextureLoaderTest, ATextureLivesOnlyWhileItIsHeld) {
  holding_ = false;
  EXPECT_FALSE(load(url("rose.png"))->uploaded());

  holding_ = true;
  const auto rose = load(url("rose.png"));
  // A count of zero does not free the texture by itself. It stays uploaded until another texture
  // is loaded, which sweeps out those that nobody holds.
  rose->setUseCount(0);
  EXPECT_TRUE(rose->uploaded());
  const auto leaf = load(url("leaf.png"));
  EXPECT_FALSE(rose->uploaded());

  // Disposal by name disregards the use count: three holders do not keep the leaf alive.
  leaf->setUseCount(3);
  loader().disposeTexture(leaf->name());
  EXPECT_FALSE(leaf->uploaded());
}

TEST_F(TextureLoaderTest, ARequestFromAListenerDoesNotFreeTheTextureUnderTheNextListener) {
  load(url("leaf.png"));
  const auto askForLeaf = [this](TextureLoadEvent& event) {
    if (event.texture->name() == url("rose.texture")) loader().requestTexture(url("leaf.png"), false);
  };
  // Priority 1 puts this listener ahead of the recording one. The leaf is in memory, so it is
  // delivered inside the rose's own delivery, while the rose still has a count of 0. It must
  // outlive that nested delivery to reach the recording listener, which raises the count to 1.
  loader().addEventListener(TextureLoadEvent::COMPLETE, owner(), askForLeaf, 1);
  EXPECT_EQ(load(url("rose.png"))->useCount(), 1);
}

TEST_F(TextureLoaderTest, AVetoEndsTheDelivery) {
  const auto rose = load(url("rose.png"));
  // Preventing PRE_COMPLETE stops COMPLETE from being sent, so load() returns null. It also frees
  // a texture that was delivered and held earlier, as the rose shows.
  loader().addEventListener(TextureLoadEvent::PRE_COMPLETE, owner(),
                            [](TextureLoadEvent& event) { event.preventDefault(); });
  EXPECT_FALSE(load(url("rose.png")));
  EXPECT_FALSE(rose->uploaded());
  EXPECT_FALSE(load(url("leaf.png")));
}

TEST_F(TextureLoaderTest, DisposingOneImageFreesTheTextureForAllButNotItsSuccessor) {
  const auto rose = load(url("rose.png")).as<SingleTexture>();
  const auto first = GlintFactory::newImage(rose), second = GlintFactory::newImage(rose);
  // One use from the fixture's listener and one from each of the two images.
  EXPECT_EQ(rose->useCount(), 3);
  first->dispose();
  EXPECT_TRUE(second->texture()->disposed());
  EXPECT_FALSE(GlintFactory::newImage(rose));

  // The successor has the same name as the freed texture. The second image still belongs to the
  // old one, so disposing it must leave the successor's use alone.
  const auto successor = load(url("rose.png"));
  second->dispose();
  EXPECT_TRUE(successor->uploaded());
}

TEST_F(TextureLoaderTest, AFailureIsReportedOnceAndStoresNothing) {
  answer("gone.png", "", 404);
  answer("list.xml", "<list/>");
  // The movies fail by their size: two frames reaching 2047 across, or a single one reaching 9000,
  // give no texture.
  answer("vast.qvf", bytesOf(numberedMovie(2, {0, 0, 2047, 2})));
  answer("endless.qvf", bytesOf(numberedMovie(1, {0, 0, 9000, 2})));
  for (const char* file : {"gone.png", "list.xml", "vast.qvf", "endless.qvf"}) {
    errors_ = 0;
    // The two requests share one work, so they also share its failure and a single ERROR is
    // raised. The long wait afterwards would reveal a late second report.
    loader().requestTexture(url(file), false);
    EXPECT_FALSE(load(url(file))) << file;
    loop().advance(20000);
    EXPECT_EQ(errors_, 1) << file;
    EXPECT_FALSE(loader().hasCache(url(file)));
  }

  errors_ = 0;
  // An unreadable blob under the key counts as a failure too: one error and no texture, although
  // the address itself would answer with a picture.
  app().appendBytesToVFS(url("rose.texture"), "no blob");
  EXPECT_FALSE(load(url("rose.png")));
  EXPECT_EQ(errors_, 1);
}

TEST_F(TextureLoaderTest, AListenerMayAskAgainAfterAFailure) {
  answer("gone.png", "", 404);
  // Added after the fixture's listener, so errors_ is already 1 at the first failure. The
  // condition ends the chain: the second failure makes it 2 and nothing more is asked. The retry
  // has to start a new work rather than join the one that is just failing.
  loader().addEventListener(Event::ERROR, owner(), [this] {
    if (errors_ == 1) loader().requestTexture(url("gone.png"), false);
  });
  load(url("gone.png"));
  EXPECT_EQ(received("gone.png").size(), 2u);
  EXPECT_EQ(errors_, 2);
}

TEST_F(TextureLoaderTest, APictureIsRedrawnOnlyToShrinkIt) {
  // The axes shrink separately: 100×50 becomes 40×40, and the scales 100/40 = 2.5 and 50/40 = 1.25
  // give the original size back when drawn.
  const auto shrunk = load(url("rose.png"), {.maxSize = Point(40, 40)}).as<SingleTexture>();
  EXPECT_EQ(shrunk->bitmapdata()->rect(), Rect(0, 0, 40, 40));
  EXPECT_EQ(Point(shrunk->scaleX(), shrunk->scaleY()), Point(2.5, 1.25));

  // Enlarging leaves the bitmap at 4 pixels and changes just the reported width, 4 × 3 = 12.
  const auto enlarged = load(url("leaf.png"), {.scale = 3}).as<SingleTexture>();
  EXPECT_EQ(enlarged->bitmapdata()->width(), 4);
  EXPECT_EQ(enlarged->width(), 12);
}

TEST_F(TextureLoaderTest, AClipBecomesAnAtlasAndAPackagedSymbolNeedsNoDownload) {
  answer("bird.qvf", bytesOf(numberedMovie(45, {0, 0, 6, 6})));
  // From 45 frames with a limit of 30 come 23 textures, as many as taking every second frame gives
  // (45 / 2, rounded up). Numbering starts at 0, so the last is 22.
  const auto frames = load(url("bird.qvf"), {.totalFrames = 30}).as<BatchTexture>()->getTextures(url("bird.texture"));
  ASSERT_EQ(frames.size(), 23u);
  EXPECT_EQ(frames.back()->name(), url("bird.texture_0_22"));

  // A bare symbol name is no address. Its texture is there as soon as the call returns, without
  // advancing the loop.
  loader().requestTexture("TipUI", false);
  EXPECT_EQ(delivered_.back()->name(), "TipUI.texture");
}

// Opens the waiting queue to the test and notes the value of loading() at each change. A queued
// work reports to loadTextureComplete, through which the loader learns that it can go on to the
// next.
class QueueingLoader final : public TextureLoader {
 public:
  explicit QueueingLoader(IApplication* app) : TextureLoader(app, {.textureName = "main"}) {}

  void wait(const std::string& url) {
    waitingQueue_.push_back(make<WorkLoadRemoteTexture>(app_, url, getCacheURL(url), DrawSetting(), true));
    waitingQueue_.back()->addEventListener(Event::COMPLETE, this, &QueueingLoader::loadTextureComplete);
  }
  using TextureLoader::startWorking;

  std::vector<bool> indicator;

 private:
  void onLoadingChanged() override { indicator.push_back(loading()); }
};

TEST_F(TextureLoaderTest, WaitingWorksRunOneAtATimeLastFirstUnderOneIndicator) {
  const auto serial = make<QueueingLoader>(&app());
  serial->wait(url("dropped.png"));
  serial->clearWaitingQueue();
  serial->wait(url("rose.png"));
  serial->wait(url("leaf.png"));
  // Holds back the answer for the leaf, which was queued last. If the rose went first, or both ran
  // together, a second request would be seen before release().
  stall("leaf");
  serial->startWorking();
  EXPECT_EQ(received("/art/").size(), 1u);
  EXPECT_THAT(serial->indicator, ElementsAre(true));

  release();
  loop().advance(200);
  EXPECT_EQ(received("/art/").size(), 2u);
  EXPECT_THAT(serial->indicator, ElementsAre(true, false));
}

class AtlasBuilder final : public CacheableTexture {
 public:
  using CacheableTexture::batchTexture_;
  using CacheableTexture::CacheableTexture;
  using CacheableTexture::insert;
  using CacheableTexture::textureConfig;
  using CacheableTexture::uploadMainTexture;

  // Answers the event that the build ends with.
  std::string build(const std::string& sheetUrl) {
    // The version ends the blob's file name: level "LQ", name "_main_" and version "7" make
    // LQ_main_7.vfs.
    initliazeWithClientParams({.textureVersion = "7"});
    buildMainTexture();
    insert("SystemTitleLabelUI", "plate", 0.25);
    insert("TipUI", "tip", 0.25);
    // The last argument is either a plain scale or a map of settings. Two frames here become the
    // atlas names bar_0 and bar_1.
    insert("LoadingBarUI", "bar", Value::map({{"scale", 0.25}, {"totalFrames", 2}}));
    // With vfs set, the art is stored as a file of its own, "own", and does not appear among the
    // atlas names.
    insert("LoadingBarUI", "own", Value::map({{"totalFrames", 1}, {"params", Value::map({{"vfs", true}})}}));
    // Makes one entry per character: "12" gives digit_1 and digit_2.
    insertTF("digit", 0, 0, "12", TextFormat(), 1);
    loadSpriteSheet(sheetUrl + ".png", sheetUrl + ".xml");
    for (EventType type : {Event::COMPLETE, Event::ERROR}) {
      // Appends instead of assigning, so a build that ended twice would answer "completecomplete"
      // and fail the comparison. One that does not end within the second answers an empty string.
      addEventListener(type, this, [this](Event& event) { outcome_ += event.type; });
    }
    workFlow()->start();
    loop().advance(1000);
    return outcome_;
  }

 private:
  std::string outcome_;
};

class MainAtlasTest : public TextureLoaderTest {
 protected:
  // Reads Consts::TEXTURE_LEVEL at the call, so a test that cares for the level sets it
  // beforehand. Of the two default sizes, an LQ build gets the second, 256×128.
  Ref<AtlasBuilder> builder(TextureLevelTypeInfo config) {
    answer("rose.xml", R"(<TextureAtlas><SubTexture name="petal" x="0" y="0" width="30" height="20"/></TextureAtlas>)");
    config.textureQuality = Consts::TEXTURE_LEVEL;
    config.textureName = "_main_";
    if (config.sizeVector.empty()) config.sizeVector = {{256, 256}, {256, 128}};
    return make<AtlasBuilder>(&app(), config);
  }
};

TEST_F(MainAtlasTest, StartingBuildsNothing) {
  EXPECT_EQ(errorOf([this] { make<AtlasBuilder>(&app(), TextureLevelTypeInfo()); }), "质材必须命名！！");
  const auto idle = builder({});
  bool complete = false;
  idle->addEventListener(Event::COMPLETE, owner(), [&] { complete = true; });
  // With nothing inserted there is no work to wait for: COMPLETE comes during start() itself, and
  // no texture is made.
  idle->start();
  EXPECT_TRUE(complete);
  EXPECT_FALSE(idle->mainTexture());
  EXPECT_EQ(errorOf([&] { idle->insert("Nothing", "a"); }), "找不到Nothing的类定义!");
}

TEST_F(MainAtlasTest, ABuildStoresEveryKindOfArtAtTheLevelsSize) {
  Consts::TEXTURE_LEVEL = "LQ";
  const auto built = builder({});
  ASSERT_EQ(built->build(url("rose")), "complete");
  EXPECT_TRUE(app().hasFile("own"));

  const Bytes stored = File::storage("Caches/version/LQ_main_7.vfs").read().value();
  built->uploadMainTexture(stored);
  EXPECT_EQ(built->batchTexture_->texture()->height(), 128);
  EXPECT_THAT(built->batchTexture_->getAtlas()->getNames(),
              ElementsAre("bar_0", "bar_1", "digit_1", "digit_2", "petal", "plate", "tip"));
  EXPECT_FALSE(built->mainTexture());
}

TEST_F(MainAtlasTest, AnExportSavesThePictureAndNotesTheSize) {
  Consts::TEXTURE_LEVEL = "HQ";
  const File folder = File::storage("Caches/version"), addon = folder.resolve("addon_v_3.xml");
  addon.write(R"(<addon><resUpdateList><hq size="0"/><hq size="0"/></resUpdateList></addon>)");
  ASSERT_EQ(builder({.exportPNG = true})->build(url("rose")), "complete");
  // The build writes the blob's size in bytes into the first hq entry, replacing the 0. The
  // picture lies beside the blob, under the same name with ".png" added.
  EXPECT_EQ(Xml::parse(*addon.read()).child("resUpdateList").child("hq").attribute("size"),
            std::to_string(folder.resolve("HQ_main_7.vfs").size()));
  EXPECT_EQ(BitmapData::decode(folder.resolve("HQ_main_7.vfs.png").read().value())->width(), 256);
}

TEST_F(MainAtlasTest, ABuildThatLacksArtFailsAndStoresNoAtlas) {
  Consts::TEXTURE_LEVEL = "HQ";
  answer("leaf.xml", "", 404);
  EXPECT_EQ(builder({})->build(url("leaf")), "error");
  const auto crowded = builder({});
  // Has to follow builder(), which sets its own answer for rose.xml. A petal 300 wide cannot fit
  // into an atlas 256 wide.
  answer("rose.xml", R"(<TextureAtlas><SubTexture name="petal" x="0" y="0" width="300" height="20"/></TextureAtlas>)");
  EXPECT_EQ(crowded->build(url("rose")), "error");
  EXPECT_FALSE(File::storage("Caches/version/HQ_main_7.vfs").exists());
}

TEST_F(MainAtlasTest, MeasuringFindsTheLargestScaleForEachLevel) {
  const auto measuring = builder({.sizeVector = {{256, 256}, {64, 64}}, .computeLevel = true});
  ASSERT_EQ(measuring->build(url("rose")), "complete");
  EXPECT_THAT(measuring->textureConfig().scaleVector, ElementsAre(1, testing::Lt(0.63)));

  const auto scalesFor = [](std::vector<Point> levels) {
    const auto worker = make<ComputeTextureLevelScalesWorker>(std::vector<Point>{{100, 10}}, std::move(levels));
    worker->start();
    return worker->scales();
  };
  // The 100×10 piece fits 128 unscaled. At 0.62 it is 62 wide in 64, and at 0.3 it is 30 wide in
  // 32, two pixels less than the level in both cases.
  EXPECT_THAT(scalesFor({{128, 128}, {64, 64}, {32, 32}}), ElementsAre(1, 0.62, 0.3));
  // The first level has to hold the art at full scale. 100 does not fit into 64, so measuring
  // fails instead of scaling down.
  EXPECT_EQ(errorOf([&] { scalesFor({{64, 32}}); }), "当前材质内容在没有缩放的时候无法使用一张64×32的Texture装下。");
}

}  // namespace
}  // namespace tillora
