// The look of the shared confirm dialog: a message, a red tip line under it, OK and Cancel. It does not close itself.
#pragma once

#include <string_view>

#include "runtime/display/Sprite.h"

namespace tillora {

class BitmapSprite;
class BitmapTextField;

class NativeSystemDialog final : public Sprite {
 public:
  // `skin` names a clip with the children "bgMC", "okBtn" and "cancelBtn".
  NativeSystemDialog(std::string_view skin, std::string_view fontName, double scale = 1);

  // Shows OK alone.
  void setSingleStyle(bool single);
  // Both take markup. The tip is placed under the message, so set it second.
  void setText(std::string_view message);
  void setTip(std::string_view tip);

  Callback<> okCallbackFuntion;
  Callback<> cancelCallbackFunction;

 private:
  double centeredX(const BitmapTextField& field) const;

  double artScale_;
  Ref<BitmapSprite> background_;
  Ref<BitmapTextField> message_;
  Ref<BitmapTextField> tip_;
  Ref<Sprite> buttons_;
  Ref<BitmapSprite> ok_;
  Ref<BitmapSprite> cancel_;
};

}  // namespace tillora
