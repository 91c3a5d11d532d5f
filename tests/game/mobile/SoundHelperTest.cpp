/*
 * Listens for the started events of two silent sounds to learn what SoundHelper plays, and when.
 * startedWithin() advances the loop, returns the names started meanwhile and empties the list, so
 * a check covers just its own stretch of time. Music and effects have separate switches, both off
 * at first.
 */
#include "game/mobile/SoundHelper.h"

#include "game/mobile/Cookies.h"
#include "runtime/audio/Sound.h"
#include "runtime/storage/File.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

class SoundHelperTest : public RuntimeTest {
 protected:
  SoundHelperTest() {
    // Silent MP3 frames of 24 ms: 128 kbit/s at 48 kHz.
    Bytes second;
    // A frame is 3 + 381 = 384 bytes, and 42 frames last 1008 ms, so looping music starts again a
    // little after a second.
    for (int frame = 0; frame < 42; ++frame) second += "\xFF\xFB\x94" + Bytes(381, 0);
    for (const char* name : {"a", "b"}) File::storage(name).write(second);
    mountFolders(storageFolder_, storageFolder_);
    Cookies::initialize("game");
    loop().addEventListener(Sound::STARTED, owner(), [this](Event& event) { started_ += event.data.toText(); });
  }

  // The sounds that start while that much time passes.
  std::string startedWithin(double milliseconds) {
    loop().advance(milliseconds);
    return std::exchange(started_, {});
  }

  Ref<SoundHelper> player_ = make<SoundHelper>();
  std::string started_;
};

TEST_F(SoundHelperTest, MusicLoopsWhileItsSwitchIsOn) {
  player_->startPlayMusic("a");
  EXPECT_EQ(startedWithin(100), "");
  player_->setMusic(true, "a");
  // The starts fall at about 0, 1008 and 2016 ms.
  EXPECT_EQ(startedWithin(2500), "aaa");
  player_->startPlayMusic("b");
  EXPECT_EQ(startedWithin(1500), "bb");
  // Clearing the stored switch is enough to end the loop: the running sound plays out and is not
  // repeated.
  Cookies::setObject("musicOn", false);
  EXPECT_EQ(startedWithin(3000), "");
  player_->setMusic(true, "missing");
  EXPECT_EQ(startedWithin(100), "");
}

TEST_F(SoundHelperTest, PausedMusicGoesOnWhereItWas) {
  player_->setMusic(true, "a");
  startedWithin(800);
  player_->pauseMusic();
  EXPECT_EQ(startedWithin(3000), "");
  player_->continueMusic();
  EXPECT_EQ(startedWithin(100), "a");
  // About 208 ms were left after the pause at 800, so the repeat falls into this stretch; music
  // begun afresh would need 1008.
  EXPECT_EQ(startedWithin(200), "a");
}

TEST_F(SoundHelperTest, MusicThatIsStoppedWhileItLoadsStaysSilent) {
  player_->setMusic(true, "a");
  player_->setMusic(false);
  EXPECT_EQ(startedWithin(100), "");
  player_->setMusic(true, "a");
  player_->startPlayMusic("b");
  EXPECT_EQ(startedWithin(100), "b");
}

TEST_F(SoundHelperTest, AKeptEffectShutsOthersOutUntilItEnds) {
  player_->playSound("a");
  EXPECT_EQ(startedWithin(10), "");
  player_->setSound(true);
  player_->playSound("a", true);
  EXPECT_EQ(startedWithin(10), "a");
  player_->playSound("b");
  // The refused "b" is not queued: it stays silent even after "a" has ended at 1008 ms.
  EXPECT_EQ(startedWithin(1100), "");
  player_->playSound("b");
  EXPECT_EQ(startedWithin(10), "b");
}

}  // namespace
}  // namespace tillora
