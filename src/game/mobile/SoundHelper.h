// Plays the background music in an endless loop, and one-shot sound files, as far as the player's switches "musicOn"
// and "soundOn" in Cookies allow. Files come from the application folder; one that cannot be loaded stays silent.
#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace tillora {

class Sound;
class SoundChannel;

class SoundHelper final : public Object {
 public:
  // An empty name only stops the music.
  void startPlayMusic(const std::string& fileName);
  void stopPlayMusic();
  // Stops the music and remembers where, for continueMusic().
  void pauseMusic();
  void continueMusic();
  // Stores the switch, then starts or stops the music.
  void setMusic(bool onOff, const std::string& fileName = {});
  // The music last started while the switch was on, whether it still plays or not.
  const std::string& musicName() const { return musicName_; }

  // While a sound started with `keep` plays, others are dropped.
  void playSound(const std::string& fileName, bool keep = false);
  void setSound(bool onOff);

  void destory();

 private:
  void loadMusic();
  void playMusic();
  void onMusicEnded();
  void playEffect(Sound& effect, bool keep);

  std::string musicName_;
  Ref<Sound> music_;
  Ref<SoundChannel> musicChannel_;
  double musicPosition_ = 0;
  // Counts the stops, so that music which finishes loading after one stays silent.
  int musicTicket_ = 0;
  Ref<SoundChannel> effectChannel_;
  bool keep_ = false;
  bool destroyed_ = false;
};

}  // namespace tillora
