/*
 * Runs clips to their last frame and reports each end. Playing adds a clip to a container and to
 * the list; one ENTER_FRAME handler then checks the whole list every frame, until the list is
 * empty and the listener is removed.
 */
#include "game/modules/configurableActivity/managers/ConfigurableActivityMoviePlayManager.h"

#include <algorithm>

#include "runtime/core/Diagnostics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace tillora {

bool ConfigurableActivityMovie::isFinished() const { return movie->currentFrame() >= movie->totalFrames(); }

void ConfigurableActivityMovie::destroy() {
  // Works once for each entry, as the clip is gone from it afterwards.
  std::exchange(movie, nullptr)->removeFromParent(true);
  playCompleteCallback = nullptr;
}

void ConfigurableActivityMoviePlayManager::play(const Ref<MovieClip>& movie, Container& container, double x, double y,
                                                Callback<> playCompleteCallback) {
  movie->setPosition(x, y);
  container.addChild(movie);
  // On a slow frame it would otherwise run past its end and start over.
  movie->addFrameScript(movie->totalFrames(), weak(movie.get(), &MovieClip::stop));
  movie->gotoAndPlay(1);
  movies_.push_back({movie, std::move(playCompleteCallback)});
  stage().addEventListener(Event::ENTER_FRAME, this, &ConfigurableActivityMoviePlayManager::endFinishedMovies);
}

void ConfigurableActivityMoviePlayManager::stopAll() {
  for (auto& movie : std::exchange(movies_, {})) movie.destroy();
  stage().removeEventListeners(this);
}

// The finished ones leave the list first, since a callback may play the next.
void ConfigurableActivityMoviePlayManager::endFinishedMovies() {
  // Clips still playing move to the front in their old order and the ended ones form the tail:
  // with A and C ended, A B C becomes B, then A C.
  const auto ended = std::ranges::stable_partition(movies_, [](const auto& movie) { return !movie.isFinished(); });
  std::vector finished(ended.begin(), ended.end());
  movies_.erase(ended.begin(), ended.end());
  for (auto& movie : finished) {
    // The clip is still on the screen during its callback, so a following clip can be put up
    // before this one goes.
    guarded("activity movie", [&] { notify(movie.playCompleteCallback); });
    movie.destroy();
  }
  // Tested after the callbacks, because a clip started by one of them still needs the listener.
  if (movies_.empty()) stage().removeEventListeners(this);
}

}  // namespace tillora
