// The place of the real-name system among the shared controllers. It has nothing to do in this game.
#pragma once

#include "game/control/NMXCtrlr.h"

namespace tillora {

class RealNameSysCtrlr final : public NMXCtrlr {
 public:
  using NMXCtrlr::NMXCtrlr;
};

}  // namespace tillora
