// The desktop window that stands for the phone's screen. It shows the stage at every frame and turns the mouse and
// keyboard into touches, pinches, the back key and shaking. Minimising is going to the background; closing exits.
#pragma once

#include <memory>
#include <string>

namespace tillora {

class Window {
 public:
  // Opens at the stage's size, or smaller if the desktop is. Throws std::runtime_error, with the cause and the cure,
  // when there is no display or no OpenGL ES 3.
  explicit Window(const std::string& title);
  ~Window();

 private:
  class Host;
  std::unique_ptr<Host> host_;
};

}  // namespace tillora
