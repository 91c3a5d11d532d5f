/*
 * Plays MP3 data through SDL_mixer, while the loop's clock decides the position and the end.
 * Sound::fromBytes() only measures the data. The first play() with an open device and a real clock
 * starts decoding in the background, and channels started meanwhile wait in waiting_.
 * Channel::sound() then gives them the samples and restarts their clocks; later plays reuse the
 * samples.
 */
#include "runtime/audio/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "runtime/audio/Mp3.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/core/Timer.h"

namespace tillora {
namespace {

constexpr int kSampleRate = 44100, kSpeakers = 2, kBufferSamples = 1024, kMixerChannels = 32;
constexpr size_t kBytesPerSample = kSpeakers * sizeof(int16_t);

// Decoded sound in the device's format.
using Samples = std::shared_ptr<Bytes>;

class SoundDevice {
 public:
  ~SoundDevice() {
    if (!open_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool isOpen() const { return open_; }

  void open() {
    if (open_) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0;
      // Undoes the initialisation when no device opens, so a false open_ means that the destructor
      // has nothing to close.
      if (!open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (open_) {
      Mix_AllocateChannels(kMixerChannels);
      trace(std::string("playing sound through ") + SDL_GetCurrentAudioDriver());
    } else {
      trace(std::string("playing without sound: ") + SDL_GetError());
    }
  }

 private:
  bool open_ = false;
};

// Empty for data that the decoder refuses.
Bytes decode(const Bytes& mp3) {
  // The mixer converts to the format of the open device, so the device must be open before this
  // runs. SDL_TRUE makes the call free the stream as well.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), SDL_TRUE);
  if (!chunk) return {};
  Bytes samples(reinterpret_cast<const char*>(chunk->abuf), chunk->alen);
  Mix_FreeChunk(chunk);
  return samples;
}

// The loop's clock says where it is and when it ends, heard or not. Every repeat starts from the same position.
class Channel final : public SoundChannel {
 public:
  Channel(std::string name, double start, double end, int times)
      : name_(std::move(name)), start_(start), span_(end - start), times_(times) {}
  ~Channel() override { silence(); }

  double position() const override {
    // With start 2000, span 3000 and two times, 4000 ms played gives 2000 + 1000 = 3000. After the
    // last repeat the position is the end, where fmod would give the start again; this also keeps
    // a span of 0 away from fmod.
    const double played = stoppedAfter_.value_or(loop().now() - startedAt_);
    return start_ + (played < span_ * times_ ? std::fmod(played, span_) : span_);
  }

  void stop() override {
    clearTimer(endTimer_);
    silence();
    // A repeated stop() ends here. So does a natural end, because onEnd() sets stoppedAfter_
    // first, and thus no STOPPED is sent for it.
    if (stoppedAfter_) return;
    stoppedAfter_ = loop().now() - startedAt_;
    loop().dispatch(Sound::STOPPED, name_);
  }

  void sound(Samples samples) {
    // Skips whole groups of one sample per speaker, so left and right stay in place: 1500 ms is
    // 66150 groups of 4 bytes, or 264600 bytes.
    const size_t skipped = static_cast<size_t>(toInt64(start_ / 1000 * kSampleRate)) * kBytesPerSample;
    // A channel stopped during decoding stays silent, as does one with nothing left to play. An
    // unstopped one still ends by its clock.
    if (stoppedAfter_ || skipped >= samples->size()) return;
    samples_ = std::move(samples);
    // The chunk points into samples_ without owning it, so the channel must hold samples_ for as
    // long as the mixer plays.
    chunk_ = {.abuf = reinterpret_cast<Uint8*>(samples_->data() + skipped),
              .alen = static_cast<Uint32>(samples_->size() - skipped),
              .volume = MIX_MAX_VOLUME};
    // The mixer counts the repeats after the first playing, hence one less. If no mixer channel is
    // free it returns -1, and the sound runs its time unheard.
    mixerChannel_ = Mix_PlayChannel(-1, &chunk_, times_ - 1);
    startClock();  // Decoding may have kept it waiting.
  }

 private:
  void init() override { startClock(); }

  void startClock() {
    startedAt_ = loop().now();
    clearTimer(endTimer_);
    endTimer_ = setTimeout(this, span_ * times_, &Channel::onEnd);
  }

  void onEnd() {
    stoppedAfter_ = span_ * times_;
    stop();
    dispatch(SOUND_COMPLETE);
  }

  // By now the mixer may have given the channel to another sound.
  void silence() {
    const int channel = std::exchange(mixerChannel_, -1);
    if (channel >= 0 && perRun<SoundDevice>().isOpen() && Mix_GetChunk(channel) == &chunk_) Mix_HaltChannel(channel);
    // Let go only after the halt, since the mixer reads from this buffer until then.
    samples_ = nullptr;
  }

  std::string name_;
  double start_;
  double span_;
  int times_;
  double startedAt_ = 0;
  std::optional<double> stoppedAfter_;
  Ref<Timer> endTimer_;
  Samples samples_;
  Mix_Chunk chunk_{};
  int mixerChannel_ = -1;
};

class Mp3Sound final : public Sound {
 public:
  Mp3Sound(Bytes mp3, std::string name, double length)
      : mp3_(std::move(mp3)), name_(std::move(name)), length_(length) {}

  double length() const override { return length_; }

  Ref<SoundChannel> play(double position, int times) override {
    // A position past the end gives a span of 0. With 0.0 as the first argument of std::max, NaN
    // becomes 0.
    const auto channel = make<Channel>(name_, std::min(std::max(0.0, position), length_), length_, std::max(times, 1));
    if (samples_) {
      channel->sound(samples_);
    } else if (perRun<SoundDevice>().isOpen() && !loop().isVirtual()) {
      waiting_.push_back(channel);
      // Only the first waiting channel starts the decoding, which moves mp3_ away and so must
      // happen once.
      if (waiting_.size() == 1) decodeInBackground();
    }
    loop().dispatch(STARTED, name_);
    return channel;
  }

 private:
  void decodeInBackground() {
    const auto samples = std::make_shared<Bytes>();
    loop().runInBackground([samples, mp3 = std::move(mp3_)] { *samples = decode(mp3); }, strong(this, [this, samples] {
                             // An empty result is kept too, so refused data is not decoded again
                             // on the next play().
                             samples_ = samples;
                             for (const auto& channel : std::exchange(waiting_, {})) channel->sound(samples_);
                           }));
  }

  Bytes mp3_;
  std::string name_;
  double length_;
  Samples samples_;
  std::vector<Ref<Channel>> waiting_;
};

}  // namespace

Ref<Sound> Sound::fromBytes(Bytes bytes, std::string name) {
  const auto length = mp3Length(bytes);
  if (!length) return nullptr;
  return make<Mp3Sound>(std::move(bytes), std::move(name), *length);
}

void openSoundDevice() { perRun<SoundDevice>().open(); }

}  // namespace tillora
