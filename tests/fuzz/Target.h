// A fuzz target gives bytes from outside to the code that reads them, and then uses what was read. Refusing the bytes
// is fine; a crash, a hang, a leak, a handler error or an exception that escapes is a finding.
//
// Each target is one file that bears its name and ends with `const Registration<Amf3> kRegistration("amf3");`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/ByteArray.h"

namespace tillora::fuzz {

class Target {
 public:
  Target();
  virtual ~Target();

  // Sound inputs to start from.
  virtual std::vector<Bytes> seeds() = 0;
  // Throws for a finding.
  virtual void feed(std::string_view input) = 0;
  // Whether inputs are text, whose numbers and quoted words are worth replacing whole.
  virtual bool takesText() const { return false; }
  // Whether inputs are programs, whose own wrong calls the game rightly reports as handler errors.
  virtual bool takesCode() const { return false; }
  // Whether an input can make cycles of its own, as a script can, so that a leak is no finding.
  virtual bool mayLeak() const { return false; }

 protected:
  bool isFinding(std::string_view handlerError) const;
  // An empty folder that goes with the target.
  const std::string& scratchFolder() const { return scratchFolder_; }

 private:
  std::string scratchFolder_;
};

// Gives each input a run of its own on the virtual clock, which must leave no object behind.
class FreshRunTarget : public Target {
 public:
  std::vector<Bytes> seeds() final;
  void feed(std::string_view input) final;

 private:
  virtual std::vector<Bytes> makeSeeds() = 0;
  virtual void read(std::string_view input) = 0;
  void inRun(const std::function<void()>& action);
};

// The targets that are linked into this program.
std::map<std::string, std::unique_ptr<Target> (*)()>& targets();

template <class T>
struct Registration {
  explicit Registration(const std::string& name) {
    targets()[name] = []() -> std::unique_ptr<Target> { return std::make_unique<T>(); };
  }
};

// Throws unless the condition holds.
void require(bool condition, std::string_view finding);

}  // namespace tillora::fuzz
