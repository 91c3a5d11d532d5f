// The two notices for guests. Each is for one showing: it drops its skin when it leaves the stage.
#pragma once

#include <string_view>

#include "game/modules/common/IDialogView.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class GuestNotice : public Sprite, public IDialogView {
 protected:
  explicit GuestNotice(std::string_view symbol);

  Ref<MovieClip> skin_;

 private:
  void dropSkin();
};

// Says what playing as a guest means. Its owner listens for clicks on "okBtn" and "cancelBtn".
class GuestDialogView final : public GuestNotice {
 public:
  GuestDialogView() : GuestNotice("GuestNoticeUI") {}
};

// Says that a guest's play time is used up until `time`. It has no button.
class GuestFcmDialogView final : public GuestNotice {
 public:
  explicit GuestFcmDialogView(std::string_view time = {});
};

}  // namespace tillora
