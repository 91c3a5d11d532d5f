/*
 * Plays generated MP3 data and checks lengths, positions and completion in milliseconds. Most
 * tests move the loop's clock by hand, so times are exact; the last one runs the loop against a
 * dummy audio device.
 */
#include "runtime/audio/Sound.h"

#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using SoundTest = RuntimeTest;

// Silent frames of 24 ms each (48 kHz, 128 kbit/s) behind an empty tag.
Bytes silence(int frames) {
  Bytes mp3 = Bytes("ID3\4\0\0\0\0\0\20", 10) + Bytes(16, '\0');
  for (int i = 0; i < frames; ++i) mp3 += "\xff\xfb\x94" + Bytes(381, '\0');
  return mp3;
}

TEST_F(SoundTest, KnowsItsLengthAndRefusesOtherData) {
  EXPECT_EQ(Sound::fromBytes(silence(50))->length(), 1200);
  // The tag takes 26 bytes and a frame 384, so 500 bytes hold one whole frame, and the cut one
  // adds nothing.
  EXPECT_EQ(Sound::fromBytes(silence(2).substr(0, 500))->length(), 24);
  for (const Bytes& other : {Bytes(), silence(0), Bytes(2000, '\xff'), Bytes("<html>not found</html>")}) {
    EXPECT_FALSE(Sound::fromBytes(other));
  }
}

TEST_F(SoundTest, RepeatsFromItsStartingPositionAndEndsOnTime) {
  double endedAt = 0;
  const Weak<SoundChannel> channel = Sound::fromBytes(silence(50))->play(200, 2);
  loop().advance(1300);
  ASSERT_TRUE(channel) << "it plays on although nobody keeps it";
  // A pass runs from 200 to 1200, so 1300 ms are one pass of 1000 and 300 into the second: 200 +
  // 300.
  EXPECT_EQ(channel->position(), 500);
  channel->addEventListener(SoundChannel::SOUND_COMPLETE, owner(), [&] { endedAt = loop().now(); });
  loop().advance(5000);
  EXPECT_EQ(endedAt, 2000);
}

TEST_F(SoundTest, AStoppedChannelKeepsItsPositionAndNeverCompletes) {
  const auto channel = Sound::fromBytes(silence(50))->play();
  channel->addEventListener(SoundChannel::SOUND_COMPLETE, owner(), [] { ADD_FAILURE(); });
  loop().advance(700);
  channel->stop();
  loop().advance(2000);
  EXPECT_EQ(channel->position(), 700);
}

TEST(SoundDevice, PlaysSeveralSoundsAndClosesWithOneStillPlaying) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const tillora::Run run;
  openSoundDevice();
  const auto sound = Sound::fromBytes(silence(5));
  const auto endless = sound->play(0, INT32_MAX), brief = sound->play(100);
  // The brief channel has 20 of 120 ms left, and its end stops the loop while the endless one
  // still plays.
  brief->addEventListener(SoundChannel::SOUND_COMPLETE, brief.get(), [] { loop().quit(); });
  loop().run();
  EXPECT_EQ(brief->position(), 120);
}

}  // namespace
}  // namespace tillora
