/*
 * Starts the game from its root object and follows it through splash and logo to the login module,
 * including runs where a picture or video fails or the run before died. launch() settles the loop
 * but lets no time pass, so a test sees the splash as it begins and then advances the clock to the
 * moment it wants. Tests that need an incomplete package mount one before they launch.
 */
#include <filesystem>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/app/LoadingCartoon.h"
#include "game/app/Tillora_mobile.h"
#include "game/app/VideoMovie.h"
#include "game/utils/EventRecorder.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/File.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

class LaunchTest : public ApplicationTest {
 protected:
  static Ref<Tillora_mobile> launch() {
    auto game = stage().addChild(make<Tillora_mobile>());
    loop().settle();
    return game;
  }

  // Mounts a copy of the package, made of links, that lacks this file of res/images.
  void removeFromPackage(const std::string& name) {
    namespace fs = std::filesystem;
    // Both are taken before mountFolders changes where application paths lead.
    const fs::path res = File::application("res").nativePath(), package = storageFolder_ + "/package";
    fs::create_directories(package / "res/images");
    // The first pass links the entries of res itself and skips images, which already exists as a
    // real folder. The second fills that folder file by file, so that a single link can be taken
    // out of it.
    for (const char* folder : {"", "images"}) {
      for (const auto& entry : fs::directory_iterator(res / folder)) {
        const fs::path link = package / "res" / folder / entry.path().filename();
        if (!fs::exists(link)) fs::create_symlink(entry, link);
      }
    }
    // This removes the link and leaves the file behind it alone. A name the package does not have
    // fails here and not later as a puzzling result.
    ASSERT_TRUE(fs::remove(package / "res/images" / name));
    mountFolders(package, storageFolder_);
  }
};

TEST_F(LaunchTest, TheApplicationStartsAfterTheSplashAndTheLogoStaysUntilItHasFaded) {
  device().launchArguments = {"a", "b"};
  auto game = launch();
  // The splash lasts about five seconds: it is there after 4990 ms and gone 20 ms later.
  loop().advance(4990);
  EXPECT_TRUE(named("splash"));
  EXPECT_EQ(EventRecorder::reportFlag(), EventRecorder::LOGIN_FLOW_STARTUP);
  EXPECT_EQ(Consts::invok_str, "ab");
  // A dispatch that returns false was cancelled by a listener: the game refuses to turn upside
  // down and accepts the turn to the left.
  EXPECT_FALSE(stage().dispatchEvent(Event(Stage::ORIENTATION_CHANGING, "upsideDown")));
  EXPECT_TRUE(stage().dispatchEvent(Event(Stage::ORIENTATION_CHANGING, "rotatedLeft")));

  int clauses = 0;
  game->application()->addEventListener("NewAppShowClause", owner(), [&] { ++clauses; });
  loop().advance(20);
  EXPECT_FALSE(named("splash"));
  EXPECT_GE(EventRecorder::reportFlag(), EventRecorder::LOGIN_FLOW_STARTUP_LOGIN);
  // Login is ready while the logo still covers the screen, so the consent screen has to wait. The
  // logo is there after another 3400 ms and gone 200 ms later, and only then is the event sent.
  game->application()->dispatch(Consts::LOGIN_INIT_COMPLETE);
  loop().advance(3400);
  EXPECT_TRUE(named("studioLogo"));
  EXPECT_EQ(clauses, 0);
  loop().advance(200);
  EXPECT_FALSE(named("studioLogo"));
  EXPECT_EQ(clauses, 1);
}

// A logo whose video cannot be found reports an error where it would report that video is not supported; the
// application starts on either, and only once when both come.
TEST_F(LaunchTest, ALogoThatFailsStartsTheApplicationOnce) {
  for (const bool alsoUnsupported : {false, true}) {
    SCOPED_TRACE(alsoUnsupported);
    restart();
    auto game = make<Tillora_mobile>();
    // The logo is created inside the game, so it is caught as it is added to the display list.
    game->addEventListener(Event::ADDED, owner(), [&](Event& added) {
      const auto logo = added.target().as<VideoMovie>();
      if (!logo) return;
      // Heard before the game hears it, and kept from the game unless both reports are to come.
      auto failInstead = [alsoUnsupported](Event& unsupported) {
        if (!alsoUnsupported) unsupported.stopImmediatePropagation();
        unsupported.currentTarget().as<VideoMovie>()->dispatch(VideoMovie::ERROR);
      };
      // Priority 1 puts this listener ahead of those with the default of 0, whichever was added
      // first.
      logo->addEventListener(VideoMovie::NOT_SUPPORTED, owner(), failInstead, 1);
    });
    stage().addChild(game);
    loop().settle();
    loop().advance(5100);
    ASSERT_TRUE(game->application());
    EXPECT_TRUE(game->application()->getModule(Consts::MODULE_LOGIN));
  }
}

TEST_F(LaunchTest, ReportsOnlyARunThatDiedOnItsWayIn) {
  for (int milestone : {10000, 10001, 14}) {
    // The milestone outlives the restart, and the next launch judges the previous run by it. Of
    // these three only 14 counts as a death, which sends each of the two reports once and asks for
    // a lower texture level.
    EventRecorder::setReportFlag(milestone);
    EventRecorder::setTextureLevel("MQ");
    restart();
    launch();
    const bool died = milestone == 14;
    // The flag serves as a count here: one report after a death, none otherwise.
    EXPECT_EQ(received("flag1=161241").size(), died);
    EXPECT_EQ(received("flag1=161237").size(), died);
    EXPECT_EQ(Consts::CHANGE_TEXUTRE_LEVEL, died);
  }
}

TEST_F(LaunchTest, WithoutItsSplashTheApplicationStartsAtOnceAndShowsNoLogo) {
  removeFromPackage("animation.qvf");
  // No time is advanced, so the login module has to be there as soon as the launch has settled.
  EXPECT_TRUE(launch()->application()->getModule(Consts::MODULE_LOGIN));
  EXPECT_FALSE(named("splash") || named("studioLogo"));
}

TEST_F(LaunchTest, TheConsentScreenIsNotLostWithTheLogosPicture) {
  removeFromPackage("Kivra.jpg");
  auto game = launch();
  int clauses = 0;
  game->application()->addEventListener("NewAppShowClause", owner(),
                                        [&] { clauses += bool(game->application()->getModule(Consts::MODULE_LOGIN)); });
  loop().advance(5100);
  EXPECT_EQ(clauses, 1);
  EXPECT_FALSE(named("studioLogo"));
}

TEST_F(LaunchTest, TheCartoonCoversTheSceneUntilLoadingEnds) {
  make<LoadingCartoon>(app())->showCartoon();
  loop().advance(500);
  const Rect cartoon = named("loadingCartoon").as<Container>()->getChildAt(1)->getBounds(nullptr);
  // The rectangle runs from 640 to 1280 across and from 360 to 720 down, and the cartoon has to
  // lie wholly inside it.
  EXPECT_TRUE(Rect(640, 360, 640, 360).contains(cartoon));
  app().dispatch(Consts::REMOVE_GRIL_LOADING);
  app().dispatch(Consts::LOADING_COMPLETE);
  EXPECT_FALSE(named("loadingCartoon"));
}

}  // namespace
}  // namespace tillora
