// A target that needs the whole game: it plays to the farm once, against the local service, and feeds every input to
// that one game. So a finding can depend on the inputs before it.
#pragma once

#include "tests/fuzz/Target.h"
#include "tools/play/Rig.h"

namespace tillora {
class IFarmApplication;
}

namespace tillora::fuzz {

class FarmTarget : public Target {
 public:
  FarmTarget();

  void feed(std::string_view input) final;
  bool takesText() const final { return true; }

 protected:
  IFarmApplication& app();

  play::Rig rig_{{}, scratchFolder()};

 private:
  virtual void read(std::string_view input) = 0;
};

}  // namespace tillora::fuzz
