#include "desktop/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "runtime/core/Diagnostics.h"

namespace tillora::desktop {

void openInBrowser(const std::string& url) {
  std::string program = "xdg-open", address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    return trace("cannot open a link: xdg-open is not installed");
  }
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace tillora::desktop
