// The base of the quantity dialogs: a number between a minus and a plus button, a price and an OK button. It only
// reports; its owner answers CHANGE_NUM, usually with stepWithin(), and shows the price.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/modules/common/IDialogView.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class InputPanel : public Sprite, public IDialogView {
 public:
  // Raised at every press of OK, also while the dialog is closing: stop listening before you close it.
  static constexpr EventType CLICK_OK_BTN = "clickBtn";
  // Its data is LEFT or RIGHT for a step of minus or plus, or the number that was typed.
  static constexpr EventType CHANGE_NUM = "changeNum";
  static constexpr char LEFT[] = "left";
  static constexpr char RIGHT[] = "right";

  // 0 for an empty field, and once the dialog has left the stage. While the player is typing into a field that they
  // have emptied, the number that stepWithin() put in its place; the field shows that number once it loses the focus.
  int num() const;
  void setNum(int num);
  int64_t price() const;
  void setPrice(int64_t price);
  void setLeftBtnEnabled(bool enabled);
  void setRightBtnEnabled(bool enabled);

  // Applies the data of a CHANGE_NUM, keeps the number within the bounds and greys the button of a bound that it
  // stands at. Answers whether that is the maximum.
  bool stepWithin(const Value& change, int minimum, int maximum);

 protected:
  void init() override;
  // The skin has the children "numTF", "reduBtn", "addBtn" and "okBtn".
  virtual Ref<MovieClip> setSkin() = 0;
  virtual Ref<TextField> getPriceTF() = 0;

  Ref<MovieClip> panel_;  // Empty once the dialog has left the stage.
  Ref<TextField> priceTF_;

 private:
  void onFirstShown();
  void onFieldLeft();
  bool isBeingEmptied() const;
  void onRemoved();
  void onPointer(MouseEvent& event);
  void onOkPointer(const MouseEvent& event, DisplayObject& button);
  void setButtonEnabled(std::string_view name, bool enabled);
  void startRepeating(const Ref<DisplayObject>& button);
  void stopRepeating();
  void onFrame();

  Ref<DisplayObject> held_;
  int repeatCount_ = 0;
  bool stepped_ = false;
  int standIn_ = 0;  // What an emptied field counts as while it keeps the focus; 0 otherwise.
};

}  // namespace tillora
