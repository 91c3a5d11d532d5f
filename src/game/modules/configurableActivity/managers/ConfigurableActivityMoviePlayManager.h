// Plays clips once each, and takes them off the screen when they have reached their last frame.
#pragma once

#include <vector>

#include "runtime/core/Callback.h"

namespace tillora {

class Container;
class MovieClip;

struct ConfigurableActivityMovie {
  bool isFinished() const;
  void destroy();

  Ref<MovieClip> movie;
  Callback<> playCompleteCallback;
};

class ConfigurableActivityMoviePlayManager final : public Object {
 public:
  void play(const Ref<MovieClip>& movie, Container& container, double x, double y, Callback<> playCompleteCallback);
  // Without calling back.
  void stopAll();

 private:
  void endFinishedMovies();

  std::vector<ConfigurableActivityMovie> movies_;
};

}  // namespace tillora
