// A wooden dialog of the GPU tree that builds itself when it first reaches the stage. It does not close itself: its
// close button raises a bubbling HiveDialogInfo::EVENT of type CLOSE_DIALOG, with the dialog as data, for its owner.
#pragma once

#include <string>

#include "game/modules/common/HiveDialogInfo.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class GltDialogBase : public gpu::Sprite {
 public:
  // With an empty title there is no plate.
  GltDialogBase(double width, double height, std::string titleStr = {});

  // An override calls this first, then adds its content.
  virtual void initialize();
  void dispose() override;

 protected:
  virtual Ref<DisplayObject> createTitle();
  virtual Ref<DisplayObject> createBackground();
  virtual Ref<DisplayObject> createCloseBtn();
  virtual void touchHandler(TouchEvent& event);

  double dialogWidth_;
  double dialogHeight_;
  std::string titleStr_;
  Ref<DisplayObject> title_;
  Ref<DisplayObject> background_;
  Ref<DisplayObject> closeBtn_;

 private:
  void onFirstShown();
};

}  // namespace tillora
