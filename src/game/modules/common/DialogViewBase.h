// A wooden dialog of the GPU tree with a title plate and a close button, positioned by its centre. No touch on it goes
// any further. It is shown once: leaving the stage takes it apart.
//
// A subclass adds its content in init(), after calling this one's.
#pragma once

#include <string>
#include <vector>

#include "game/modules/common/IDialogView.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class Button;
class DialogViewManager;
class GlintImageTextField;

class DialogViewBase : public gpu::Sprite, public IDialogView {
 public:
  // Through which every such dialog closes. The application sets it.
  static Weak<DialogViewManager> dialogManager;

  explicit DialogViewBase(std::string titleText = {}, double width = 200, double height = 200, double scale = 1);

  // A tap on the button runs the callback and closes the dialog; without a callback it does nothing. Only a button's
  // first registration counts. Bind the callback with weak().
  void registerButtonCallback(const Ref<DisplayObject>& button, Callback<> callback = {});

 protected:
  void init() override;
  // Pops the dialog up. For a subclass to hook to an event.
  virtual void addToStage(Event& event);
  virtual void removeStage(Event& event);
  // Empty for a dialog without a plate.
  virtual Ref<DisplayObject> createTitle();
  virtual void touchHandler(TouchEvent& event);
  virtual void closeView();

  double scale_;
  Ref<gpu::Scale9Image> bg_;
  Ref<DisplayObject> title_;
  Ref<GlintImageTextField> titleText_;  // Empty without a title text.
  Ref<Button> closeBtn_;

 private:
  struct RegisteredButton {
    Ref<DisplayObject> button;
    Callback<> callback;
  };

  void layOutTitle();

  std::string titleStr_;
  Point size_;
  std::vector<RegisteredButton> buttons_;
  bool closing_ = false;  // While it zooms out, a second tap must not run a callback again.
};

}  // namespace tillora
