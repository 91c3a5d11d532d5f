// Keeps the application's latest life-cycle state on disk, and at the next launch reports how the last run ended. An
// end in the foreground or right after the launch is taken for a crash and always reported; others one time in ten.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class CrashWatcher final : public Object {
 public:
  // Arms the watcher with the report ids of the two platforms.
  static void initlize(int andFlag, int iosFlag);

 private:
  void onLaunch(Event& event);
  void reportLastExit(const Value& lastState) const;
  void recordState(Event& event);

  int androidId_ = 0;
  int iosId_ = 0;
};

}  // namespace tillora
