// Asks before star diamonds are spent. It only ticks its own box: the dialog host that shows it hears "btnOK" and
// "btnCancel".
#pragma once

#include <string_view>

#include "runtime/display/Sprite.h"

namespace tillora {

class ZuanUseConfirmDialog final : public Sprite {
 public:
  ZuanUseConfirmDialog();

  // Whether the player has asked not to be asked again.
  bool noRemind() const;
  // The question and the box's label, both as markup.
  void setText(std::string_view markup);
  void setNoTips(std::string_view markup);

 private:
  void addModerationLine(const TextField& message);
  void toggleBox();

  Ref<MovieClip> skin_;
};

}  // namespace tillora
