// Sends sampled event reports to the speed-report host. Nobody waits for them, and failures go unnoticed.
#pragma once

#include <string>

namespace tillora {

class VexoRecorder {
 public:
  // The player's number; empty until the login has succeeded.
  static std::string uin;

  // Sends one call in `probability`.
  static void recordVexo(int flag1, int flag2, int probability, double delay, int flag3);
};

}  // namespace tillora
