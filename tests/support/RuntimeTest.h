// The fixture for anything that needs the runtime: a fresh run on the virtual clock, the built art as the application
// folder and an empty temporary folder as storage. A handler error or missing art fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"

namespace tillora {

void PrintTo(const Value& value, std::ostream* out);

class RuntimeTest : public testing::Test {
 protected:
  // Noon UTC on Monday, 15 June 2026. Tests run in UTC.
  static constexpr double kStartTime = 1781524800000;

  RuntimeTest();
  ~RuntimeTest() override;

  // Ends the run and begins another on the same storage.
  void restart();
  // The problems reported so far, which then no longer fail the test.
  std::vector<std::string> takeProblems();
  // An object that lives as long as the run, to own a test's listeners and timers.
  Object* owner();

  std::string storageFolder_;
  std::vector<std::string> traced_;

 private:
  void startRun();

  std::vector<std::string> problems_;
  std::optional<tillora::Run> run_;
};

}  // namespace tillora
