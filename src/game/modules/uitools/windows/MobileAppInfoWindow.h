// The app's version, with the ways to the support forum, the feature introduction and, on iOS, the store's reviews.
// Nothing in the game opens it. An opener pops it up, and removes it again on Event::CLOSE.
#pragma once

#include "game/modules/common/IDialogView.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class MobileAppInfoWindow final : public Sprite, public IDialogView {
 private:
  void init() override;
  void build();
  void onClick(MouseEvent& click);
  void close() { dispatch(Event::CLOSE); }
};

}  // namespace tillora
