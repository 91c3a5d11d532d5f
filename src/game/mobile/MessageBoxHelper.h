// The game's messages on the native layers above the GPU scene: toasts, the one shared confirm dialog, and custom
// dialogs with an optional modal mask. The application makes one and forwards to it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class Container;
class DisplayObject;
class IApplication;
class NativeSystemDialog;
class Sprite;

// One piece of a floating line: a text, an icon, or both in that order.
struct FloatTipItem {
  std::string text;
  Ref<DisplayObject> icon;
};

class MessageBoxHelper final : public EventDispatcher {
 public:
  // Gets the name of the button that closed a custom dialog, or the empty text for the first press on its mask.
  using ClickHandler = Callback<const std::string&>;

  // `tipUI` and `dialogUI` name art symbols; toasts are drawn without art.
  MessageBoxHelper(IApplication* app, std::string fontName, double stageWidth, double stageHeight,
                   const std::string& tipUI, std::string dialogUI, double scale, double scaleV);

  // A toast that floats up from the centre and fades. `msg` is markup; the rise takes 0.3 × `delay` milliseconds.
  void showAlert(const std::string& msg, double delay = 1000);

  // Dropped while the dialog is shown or closing, which includes calls from its own callbacks. With `single` there is
  // no Cancel button; `tip` is a smaller red line under the message.
  void showDialog(const std::string& msg, Callback<> okCall = {}, bool single = false, Callback<> cancelCall = {},
                  const std::string& tip = {});
  void removeSystemDialog();

  // The dialog closes when it raises Event::CLOSE or when its "btnOK", "btnCancel" or "btnClose" is clicked. A modal
  // one stops the GPU scene until then.
  void showCustomDialog(const Ref<DisplayObject>& dialog, ClickHandler clickHandler = {}, bool modal = true,
                        Callback<> effComplete = {}, double modalAlpha = 0.5, bool clickModalClose = false);
  void removeDialog(const Ref<DisplayObject>& dialog = nullptr);
  void removeCustomDialog(const Ref<DisplayObject>& dialog) { removeDialog(dialog); }

  // A line of atlas-drawn characters and icons, `size` high, that floats from `spt` to `ept` over the GPU scene.
  void showFloatTxtTip(const std::string& tfNameConst, double size, Point spt, Point ept,
                       const std::vector<FloatTipItem>& append);

 private:
  struct CustomDialog {
    Ref<Sprite> mask;
    // Not in the dialog's listeners, where one that holds the dialog would keep it for ever.
    ClickHandler clickHandler;
    bool closing = false;
  };

  void init() override;
  Container& layer(std::string_view name) const;
  Ref<Sprite> makeToast(const std::string& msg) const;
  Callback<> answerWith(Callback<> call);
  void onConfirmClosed();
  Ref<Sprite> makeMask(double alpha, ClickHandler clickHandler) const;
  void listenForClosing(DisplayObject* dialog);
  void onCustomDialogClosed(const Ref<DisplayObject>& dialog);

  IApplication* app_;
  std::string fontName_;
  double stageWidth_;
  double stageHeight_;
  std::string dialogUI_;
  double scale_;
  double scaleV_;
  Ref<NativeSystemDialog> confirm_;
  Ref<DisplayObject> backdrop_;
  bool confirmClosing_ = false;
  std::map<Ref<DisplayObject>, CustomDialog> customDialogs_;
};

}  // namespace tillora
