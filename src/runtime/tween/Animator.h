// Plays the run's animations at every frame, oldest first, and keeps them alive until they end.
#pragma once

#include <vector>

#include "runtime/core/Event.h"
#include "runtime/tween/Tween.h"

namespace tillora {

class Animator final : public Object {
 public:
  ~Animator() override;

  void add(Animation& animation);
  void remove(Animation& animation);
  // Those that have not ended.
  std::vector<Ref<Animation>> animationsOf(const Object* target, bool endlessOnly = false) const;

 private:
  void init() override;
  void onFrame(Event& frame);

  std::vector<Ref<Animation>> animations_;
};

}  // namespace tillora
