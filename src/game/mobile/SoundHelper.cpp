/*
 * Music passes through three stages: a name, a loaded Sound and a playing channel.
 * startPlayMusic() sets the name, continueMusic() plays the Sound or loads it first, and
 * onMusicEnded() returns to continueMusic() to close the loop. Effects take a separate path, are
 * loaded anew for each playSound(), and are filtered by keep_ once loaded.
 */
#include "game/mobile/SoundHelper.h"

#include "game/mobile/Cookies.h"
#include "runtime/audio/Sound.h"
#include "runtime/storage/File.h"

namespace tillora {
namespace {

constexpr std::string_view kMusicSwitch = "musicOn";
constexpr std::string_view kSoundSwitch = "soundOn";

bool isOn(std::string_view key) { return Cookies::getObject(key).truthy(); }

void loadSound(const std::string& fileName, Callback<Ref<Sound>> onLoaded) {
  File(fileName).readAsync([fileName, onLoaded = std::move(onLoaded)](std::optional<Bytes> bytes) {
    if (!bytes) return;
    if (Ref<Sound> sound = Sound::fromBytes(std::move(*bytes), fileName)) onLoaded(sound);
  });
}

}  // namespace

void SoundHelper::startPlayMusic(const std::string& fileName) {
  if (!isOn(kMusicSwitch)) return;
  stopPlayMusic();
  if (fileName.empty()) return;
  // The same name keeps its loaded Sound, which then plays from musicPosition_ without another
  // load.
  if (fileName != musicName_) music_ = nullptr;
  musicName_ = fileName;
  continueMusic();
}

void SoundHelper::stopPlayMusic() {
  ++musicTicket_;
  if (auto channel = std::exchange(musicChannel_, nullptr)) channel->stop();
}

void SoundHelper::pauseMusic() {
  // Read before stopPlayMusic(), which lets go of the channel.
  if (musicChannel_) musicPosition_ = musicChannel_->position();
  stopPlayMusic();
}

void SoundHelper::continueMusic() {
  if (!isOn(kMusicSwitch)) return;
  if (music_) {
    playMusic();
  } else if (!musicName_.empty()) {
    loadMusic();
  }
}

void SoundHelper::setMusic(bool onOff, const std::string& fileName) {
  Cookies::setObject(kMusicSwitch, onOff);
  if (onOff) {
    startPlayMusic(fileName);
  } else {
    stopPlayMusic();
  }
}

void SoundHelper::playSound(const std::string& fileName, bool keep) {
  if (!isOn(kSoundSwitch)) return;
  loadSound(fileName, weak(this, [this, keep](const Ref<Sound>& effect) { playEffect(*effect, keep); }));
}

void SoundHelper::setSound(bool onOff) { Cookies::setObject(kSoundSwitch, onOff); }

void SoundHelper::destory() {
  // Effects carry no ticket, so playEffect() checks this flag to drop one that finishes loading
  // later.
  destroyed_ = true;
  stopPlayMusic();
  music_ = nullptr;
  if (auto channel = std::exchange(effectChannel_, nullptr)) channel->stop();
}

void SoundHelper::loadMusic() {
  loadSound(musicName_, weak(this, [this, ticket = musicTicket_](const Ref<Sound>& music) {
              // Any stop or newer start since the request has raised musicTicket_, so this result
              // is out of date.
              if (ticket != musicTicket_) return;
              music_ = music;
              musicPosition_ = 0;
              playMusic();
            }));
}

void SoundHelper::playMusic() {
  // Ends a channel that is still playing, so that two never overlap, and outdates loads under way.
  stopPlayMusic();
  musicChannel_ = music_->play(musicPosition_);
  if (musicChannel_) musicChannel_->addEventListener(SoundChannel::SOUND_COMPLETE, this, &SoundHelper::onMusicEnded);
}

void SoundHelper::onMusicEnded() {
  musicChannel_ = nullptr;
  musicPosition_ = 0;
  // Checks the switch again, so the loop ends here if it has been turned off meanwhile.
  continueMusic();
}

void SoundHelper::playEffect(Sound& effect, bool keep) {
  // Tested after loading, so among effects requested together the first to finish loading wins,
  // not the first requested.
  if (keep_ || destroyed_) return;
  effectChannel_ = effect.play();
  // Leaves before keep_ is set; without a channel no SOUND_COMPLETE would ever clear it.
  if (!effectChannel_) return;
  keep_ = keep;
  effectChannel_->addEventListener(SoundChannel::SOUND_COMPLETE, this, [this] { keep_ = false; });
}

}  // namespace tillora
