// Listens in on the OpenGL calls that do real work, to tell the driver's time from the game's and to record a frame.
#pragma once

#include <functional>
#include <vector>

namespace tillora::bench {

// The CPU time of the drawing thread so far, in milliseconds, less what it spent inside those calls.
double ownCpu();
// Waits until the frame has been drawn. This too is the driver's time.
void finishFrame();

// The draw calls of one frame, to be made again with nothing around them.
class RecordedFrame {
 public:
  // The textures that `drawFrame` uses must outlive the recording.
  explicit RecordedFrame(const std::function<void()>& drawFrame);
  ~RecordedFrame();

  void replay() const;

  struct Draw;

 private:
  std::vector<Draw> draws_;
};

}  // namespace tillora::bench
