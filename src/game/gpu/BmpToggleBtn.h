// A pre-rendered clip that a click flips between its frames labelled ON_STATE and OFF_STATE.
#pragma once

#include "game/gpu/BmpRC.h"

namespace tillora {

class BmpToggleBtn final : public BmpRC {
 public:
  static constexpr char ON_STATE[] = "onState";
  static constexpr char OFF_STATE[] = "offState";

  explicit BmpToggleBtn(Ref<MovieClip> source, double scale = 1);

  // Any other label is ignored.
  void toState(const std::string& state);
  void destroy() override;

 private:
  void onClick();
};

}  // namespace tillora
