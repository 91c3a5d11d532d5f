/*
 * Runs a resource loader against scripted answers and a real storage folder, and checks what each
 * request hands back and what it leaves behind. A test scripts the answers, asks for a url, lets
 * the event loop settle and then reads the collected results. The number of requests the scripted
 * server received tells whether a result came from the network or from something kept earlier.
 * Calling restart() in between separates what is held in memory from what was written to a store.
 */
#include "game/app/IFarmApplication.h"
#include "game/services/resource/FarmResourceLoader.h"
#include "game/services/resource/FarmResourceParser.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/storage/File.h"
#include "tests/support/AssetTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ResourceLoaderTest : public AssetTest {
 protected:
  ResourceLoader& loader() { return *app().rsLoader(); }
  ResourceCallback collect() {
    return [this](const Ref<Resource>& resource) { answers_.push_back(resource); };
  }
  // Takes the answers out as it returns, so that each call counts from an empty list. With no
  // answer at all, at(0) throws instead of reading past the end.
  Ref<Resource> onlyAnswer() {
    loop().settle();
    EXPECT_EQ(answers_.size(), 1u);
    return std::exchange(answers_, {}).at(0);
  }
  Ref<Resource> load(const std::string& url, bool cacheFile = true) {
    loader().loadResource(url, collect(), cacheFile);
    return onlyAnswer();
  }
  Ref<Resource> loadVersion(const std::string& name) {
    loader().loadVersionResource(assetUrl(name), collect());
    return onlyAnswer();
  }
  // Versioned files and the update stores share this folder, so a test can plant, inspect or
  // remove either by name.
  static File stored(const std::string& name) { return File::storage("Caches/version/" + name); }

  std::vector<Ref<Resource>> answers_;
};

TEST_F(ResourceLoaderTest, DownloadsOnceForAllCallersAndNeverAgain) {
  const std::string url = assetUrl("a.png");
  answer("a.png", pngOf(6, 4));
  loader().loadResource(url, collect());
  // The second call comes before the loop has run, so it meets the first one still under way. Both
  // callers must be answered from a single download.
  loader().loadResource(url, collect());
  loop().settle();
  ASSERT_EQ(answers_.size(), 2u);
  // Each caller owns its answer: destroying the first must leave the second one's picture intact.
  answers_[0]->destroy();
  EXPECT_EQ(answers_[1]->bitmap()->width(), 6);
  answers_.clear();
  EXPECT_EQ(load(url)->bitmap()->width(), 6);

  // The server now has a picture 9 wide. Getting 6 after the restart shows that the stored copy
  // was used, and the request count stays at 1.
  answer("a.png", pngOf(9, 9));
  restart();
  EXPECT_EQ(load(url)->bitmap()->width(), 6);
  EXPECT_EQ(received("a.png").size(), 1u);
}

TEST_F(ResourceLoaderTest, KeepsOnlyWhatItIsAskedTo) {
  load(assetUrl("memory"), false);
  // With cacheFile false the result is still shared in memory, so this second load sends nothing,
  // yet no store holds the file.
  load(assetUrl("memory"), false);
  EXPECT_EQ(received("memory").size(), 1u);
  EXPECT_FALSE(loader().hasFile(assetUrl("memory")));

  // This call passes over the copy in memory as well, which raises the count from 1 to 2.
  loader().loadResouceWithOutCache(assetUrl("memory"), collect());
  EXPECT_EQ(*onlyAnswer()->bytes(), "{}");
  EXPECT_EQ(received("memory").size(), 2u);
}

TEST_F(ResourceLoaderTest, ThePackagedStoreComesBeforeTheUpdateStore) {
  loader().appendBytesToVFS("key", "packaged");
  // A store filled through the loader is copied into the package, which gives a valid packaged
  // store that holds "key".
  addToPackage(kPackagedStore, stored("update_7.vfs").read().value());
  restart();
  stored("update_7.vfs").remove();

  // Writing a key that the package already has succeeds, but reading it still gives the packaged
  // bytes.
  EXPECT_TRUE(loader().appendBytesToVFS("key", "updated"));
  EXPECT_TRUE(loader().orignalHasFile("key"));
  EXPECT_EQ(*load("key")->bytes(), "packaged");
}

TEST_F(ResourceLoaderTest, WhatFailsOrCannotBeReadHasNoDataAndIsNotCached) {
  drop("cut");
  answer("gone", "not found", 404);
  answer("empty", "");
  answer("bad.png", "no picture");
  answer("bad.xml", "<a><b></a>");
  // This one parses, but its root holds nothing except blanks and a comment, which counts as no
  // data.
  answer("bare.xml", "<a> <!-- nothing --> </a>");
  answer("qvk_bad", "no movie");
  for (const std::string name : {"cut", "gone", "empty", "bad.png", "bad.xml", "bare.xml", "qvk_bad"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(load(assetUrl(name))->hasData());
    EXPECT_EQ(load(assetUrl(name))->url, assetUrl(name));
    // The two loads above each sent a request of their own, so a failure is not remembered. The
    // url is filled in even on a failed resource, which lets a caller tell which request it
    // belongs to.
    EXPECT_EQ(received(name).size(), 2u);
    EXPECT_FALSE(loader().hasFile(assetUrl(name)));
  }
}

// The nested call has to start a new download. If it joined the failed one, it would get no data
// or no answer instead of "now".
TEST_F(ResourceLoaderTest, ACallerMayTryAgainFromItsCallback) {
  drop("flaky");
  loader().loadResource(assetUrl("flaky"), [&](const Ref<Resource>&) {
    answer("flaky", "now");
    loader().loadResource(assetUrl("flaky"), collect());
  });
  EXPECT_EQ(*onlyAnswer()->bytes(), "now");
}

TEST_F(ResourceLoaderTest, ACallerThatThrowsDoesNotStarveTheOthers) {
  loader().loadResource(assetUrl("a"), [](const Ref<Resource>&) { throw std::runtime_error("oops"); });
  // This caller waits on the same url as the one that throws. The exception ends up as a reported
  // problem and must not stop the remaining callbacks.
  EXPECT_TRUE(load(assetUrl("a"))->hasData());
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("resourceParser.bytesToResource is Error")));
}

TEST_F(ResourceLoaderTest, RequestsThatAreUnderWayDoNotOutliveTheRun) {
  // A weak reference does not keep the loader alive, so it turns empty once the last owner lets
  // go. One request of each kind is left unsettled at the restart, and a strong reference held by
  // any of them would show here.
  const Weak<ResourceLoader> first = &loader();
  loader().appendBytesToVFS("key", "stored");
  loader().loadResource("key", {});
  loader().loadResource(assetUrl("a"), {});
  loader().loadResouceWithOutCache(assetUrl("b"), {});
  loader().loadVersionResource(assetUrl("c_v_1.xml"), {});
  loader().requestBitmap(assetUrl("d.qvf"), {});
  restart();
  EXPECT_FALSE(first);
}

TEST_F(ResourceLoaderTest, NamesFromOutsideStayInTheirFolders) {
  addToPackage("res/a", "packaged");
  File::storage("secret").write("secret");
  EXPECT_EQ(*load("res/a")->bytes(), "packaged");
  // A name is refused for its form and not for where it leads: "res/../res/a" would reach the
  // packaged file that has just been read.
  for (const std::string& url :
       std::vector<std::string>{"../secret", "res/../res/a", "/res/a", "app-storage:/secret", "app:/../secret",
                                "file://" + storageFolder_ + "/secret", ""}) {
    EXPECT_FALSE(load(url)->hasData()) << url;
  }
  // From Caches/version, "../../secret" leads to the storage root, where the file written above
  // lies. The last check shows that it was not overwritten.
  for (const char* name : {"../../secret", "act/../a", "/secret", "app-storage:/secret"}) {
    EXPECT_FALSE(loader().saveVersionResource(name, "x")) << name;
  }
  EXPECT_EQ(File::storage("secret").read(), "secret");
}

TEST_F(ResourceLoaderTest, ArtOfSomeFoldersIsRepackedIntoNamedChildren) {
  MovieBuilder movie;
  answer(".qvf", movie.exportAs("Leaf", movie.still({0, 0, 4, 4})).exportAs("Stem", movie.still({0, 0, 2, 2})).bytes());
  answer(".png", pngOf(3, 3));
  const auto root = load(assetUrl("glenmire/module/ui/allcrops/a.qvf"))->display().as<Container>();
  EXPECT_EQ(root->getChildAt(1)->name(), "Stem");
  // The same movie places nothing on its stage, so outside the listed folder its display is an
  // empty container. Inside it, the exported symbols become children under their own names.
  EXPECT_EQ(load(assetUrl("elsewhere/a.qvf"))->display().as<Container>()->numChildren(), 0);
  EXPECT_TRUE(load(assetUrl("glenmire/module/ui/allcrops/a.png"))->bitmap());
}

TEST_F(ResourceLoaderTest, TheParsersClassWideFormTellsTheUrlWithTheBytesToKeep) {
  MovieBuilder movie;
  const Bytes art = movie.exportAs("Leaf", movie.still({0, 0, 4, 4})).bytes();
  std::vector<std::pair<std::optional<Bytes>, std::string>> heard;
  const auto hear = [&heard](const std::optional<Bytes>& bytes, const std::string& url) {
    heard.emplace_back(bytes, url);
  };
  for (const char* url : {"glenmire/module/ui/allcrops/a.qvf", "mobile/qvk/b.qvf", "elsewhere/c.qvf"}) {
    FarmResourceParser::netToLocal(art, url, hear);
  }
  FarmResourceParser::netToLocal("no movie", "mobile/qvk/d.qvf", hear);
  loop().settle();

  // The checks below index into the list, so the test has to stop here if a callback is missing.
  ASSERT_EQ(heard.size(), 4u);
  ASSERT_TRUE(heard[0].first);
  EXPECT_NE(*heard[0].first, art) << "re-packed";
  // Both folders re-pack the same art into identical bytes, while other urls get their input back
  // unchanged. Unreadable art is told as nullopt, still with its url.
  EXPECT_EQ(heard[1].first, heard[0].first);
  EXPECT_EQ(heard[2].first, art);
  EXPECT_EQ(heard[3].first, std::nullopt);
  EXPECT_EQ(heard[3].second, "mobile/qvk/d.qvf");
}

TEST_F(ResourceLoaderTest, AVersionedFileIsFetchedOnlyWhenItsVersionChanges) {
  answer("data_v_1.xml", "<data><one/></data>");
  answer("data_v_2.xml", "<data><two/></data>");
  loadVersion("data_v_1.xml");
  restart();
  EXPECT_TRUE(loadVersion("data_v_1.xml")->xml().child("one"));
  EXPECT_EQ(received("data_v_1").size(), 1u);

  drop("data_v_3.xml");
  EXPECT_FALSE(loadVersion("data_v_3.xml")->hasData());
  // A failed download of version 3 must leave the stored version 1 in place. It is removed when
  // version 2 has arrived.
  EXPECT_TRUE(stored("data_v_1.xml").exists());

  EXPECT_TRUE(loadVersion("data_v_2.xml")->xml().child("two"));
  EXPECT_FALSE(stored("data_v_1.xml").exists());
  // Clearing the cache forces a second request for a version that had already been stored.
  ResourceLoader::restCache();
  loadVersion("data_v_2.xml");
  EXPECT_EQ(received("data_v_2").size(), 2u);
}

TEST_F(ResourceLoaderTest, AVersionedFileThatDoesNotParseIsNotKept) {
  stored("cached_v_1.xml").write("<data");
  answer("cached_v_1.xml", "<data><one/></data>");
  answer("empty_v_1.xml", "<data/>");
  EXPECT_FALSE(loadVersion("empty_v_1.xml")->hasData());
  EXPECT_FALSE(stored("empty_v_1.xml").exists());
  // The broken copy on disk is what this load finds, so it has no data although the server has a
  // good one. The next run gets the good one.
  EXPECT_FALSE(loadVersion("cached_v_1.xml")->hasData());
  restart();
  EXPECT_TRUE(loadVersion("cached_v_1.xml")->hasData());
}

TEST_F(ResourceLoaderTest, StartingDropsTheStoreOfAnOlderVersionAndSavingAnOlderFile) {
  stored("update_6.vfs").write("");
  stored("notes_1.bin").write("old");
  EXPECT_TRUE(loader().complete());
  // The two names differ in their number alone, so saving notes_2.bin replaces notes_1.bin.
  EXPECT_TRUE(loader().saveVersionResource("notes_2.bin", "new"));
  std::vector<std::string> names;
  for (const File& file : stored("").list()) names.push_back(file.name());
  EXPECT_THAT(names, ElementsAre("notes_2.bin", "update_7.vfs"));

  int closed = 0;
  loader().addEventListener(Event::CLOSE, owner(), [&] { ++closed; });
  loader().close();
  loop().settle();
  EXPECT_EQ(closed, 1);
}

TEST_F(ResourceLoaderTest, WithoutThePackagedStoreStartingFailsAndNothingIsCached) {
  File::storage("package").resolve(kPackagedStore).remove();
  const auto broken = make<FarmResourceLoader>(7);
  int errors = 0;
  broken->addEventListener(Event::ERROR, owner(), [&] { ++errors; });
  broken->start();
  loop().advance(1000);
  // Loading still works without the packaged store, but each round goes to the network, hence two
  // requests.
  for (int i = 0; i < 2; ++i) {
    broken->loadResource(assetUrl("file"), collect());
    EXPECT_TRUE(onlyAnswer()->hasData());
  }
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(broken->complete());
  EXPECT_EQ(received("file").size(), 2u);
}

TEST_F(ResourceLoaderTest, RenderedPicturesAreCachedAsPixels) {
  MovieBuilder movie;
  const auto square = movie.still({0, 0, 10, 10});
  answer("b.qvf", movie.place(square).exportAs("Square", square).bytes());
  std::vector<Rect> sizes;
  const auto request = [&] {
    loader().requestBitmap(
        assetUrl("b.qvf"), [&](Ref<Bitmap> bitmap) { sizes.push_back(bitmap->bounds()); }, 60, 40);
    loop().settle();
  };
  const auto embed = [&] {
    loader().loadLocalBitmap("square", "Square", [&](Ref<BitmapData> pixels) { sizes.push_back(pixels->rect()); });
    loop().settle();
  };
  request();
  EXPECT_TRUE(loader().updateHasFile(assetUrl("b_60x40.bmf")));
  {
    // The symbol "Square" is known while this resource is held, so the first embed() has to run
    // inside this scope.
    const auto library = load(assetUrl("b.qvf"));
    embed();
  }
  restart();
  // Neither picture can be drawn from a loaded movie now, so the sizes repeat from the pixels
  // cached in the first half.
  request();
  embed();  // The symbol is unknown in this run.
  EXPECT_THAT(sizes, ElementsAre(Rect(0, 0, 60, 40), Rect(0, 0, 10, 10), Rect(0, 0, 60, 40), Rect(0, 0, 10, 10)));
  EXPECT_THROW(loader().requestBitmap("x.png", {}), std::invalid_argument);
}

}  // namespace
}  // namespace tillora
