// Sounds and music from MP3 data. Without a sound device, and on the virtual clock, they play silently and still end
// on time.
#pragma once

#include <memory>
#include <string>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Event.h"

namespace tillora {

// One playing of a sound. It goes on whether or not anyone keeps it.
class SoundChannel : public EventDispatcher {
 public:
  // Raised when it has played to its end; not after stop().
  static constexpr EventType SOUND_COMPLETE = "soundComplete";

  // In milliseconds.
  virtual double position() const = 0;
  virtual void stop() = 0;
};

class Sound : public Object {
 public:
  // Raised on the loop whenever a sound starts, with its name as data.
  static constexpr EventType STARTED = "soundStarted";
  // Likewise whenever one is stopped before its end.
  static constexpr EventType STOPPED = "soundStopped";

  // Empty when the bytes are no MP3. Cheap: nothing is decoded until it is heard.
  static Ref<Sound> fromBytes(Bytes bytes, std::string name = {});

  // In milliseconds.
  virtual double length() const = 0;
  // Plays `times` times in all (0 counts as 1), from `position` milliseconds.
  virtual Ref<SoundChannel> play(double position = 0, int times = 1) = 0;
};

// Lets this run be heard, if the machine has a sound device; a trace line says whether it can. The desktop program
// calls it; the journey driver does not.
void openSoundDevice();

}  // namespace tillora
