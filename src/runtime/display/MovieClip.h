// A sprite with a timeline, made from a movie's symbol (see art::clip). Frames count from 1. The children of a frame
// are there as soon as the clip goes to it; one that the next frame also has stays the same object. It plays from the
// start, at its movie's frame rate, unless its first frame says stop.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Sprite.h"

namespace tillora {

class Movie;
struct MovieFrame;
struct MoviePlacement;
struct MovieSprite;

class MovieClip : public Sprite {
 public:
  // An empty clip of one frame.
  MovieClip();
  MovieClip(Ref<Movie> movie, const MovieSprite& timeline);
  ~MovieClip() override;

  int totalFrames() const;
  int currentFrame() const { return currentFrame_; }
  // The label of this frame, or the last one before it.
  std::string currentLabel() const;
  // 0 when no frame has the label.
  int frameOfLabel(std::string_view label) const;
  bool isPlaying() const { return playing_; }

  void play();
  void stop();
  // Frame numbers are clamped. An unknown label is reported as missing art.
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void nextFrame() { gotoAndStop(currentFrame_ + 1); }
  void prevFrame() { gotoAndStop(currentFrame_ - 1); }

  // Runs `script` whenever the clip enters the frame; an empty one removes it. Bind it with weak().
  void addFrameScript(int frame, Callback<> script);

  // The movie that it was made from, if any.
  const Ref<Movie>& movie() const { return movie_; }
  void dispose() override;

 protected:
  void init() override;
  bool isTouchTarget() const override;

 private:
  struct Placed;

  void enterFrame(int frame);
  void placeChildren(const MovieFrame& frame);
  void applyMasks();
  void runActions();
  void advance(Event& tick);
  int requireLabel(std::string_view label) const;

  Ref<Movie> movie_;
  const MovieSprite* timeline_ = nullptr;
  std::vector<Placed> placed_;
  std::map<int, Callback<>> scripts_;
  int currentFrame_ = 0;
  int jumps_ = 0;
  double unplayedSeconds_ = 0;
  bool playing_ = false;
  bool scenery_ = false;  // An unnamed piece of another clip, which takes its touches.
};

}  // namespace tillora
