// A native button: it shows one look at rest, one while pressed and one when disabled. Listen for MouseEvent::CLICK.
#pragma once

#include "runtime/display/Sprite.h"

namespace tillora {

class SimpleButton : public Sprite {
 public:
  SimpleButton(Ref<DisplayObject> up, Ref<DisplayObject> down = nullptr, Ref<DisplayObject> disabled = nullptr);

  // A disabled button swallows touches but raises no click.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  const Ref<DisplayObject>& upState() const { return up_; }
  void setStates(Ref<DisplayObject> up, Ref<DisplayObject> down);

 protected:
  void init() override;
  void paintContent(Painter& painter, const PaintState& state) override;

 private:
  Ref<DisplayObject> up_, down_, disabled_;
  bool enabled_ = true;
  bool pressed_ = false;
};

}  // namespace tillora
