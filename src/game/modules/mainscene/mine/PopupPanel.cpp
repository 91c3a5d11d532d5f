/*
 * Wraps a skin clip in a window and passes text, visibility and wiring calls down to the clip's
 * children by name. create() sets the skin before it hands the popup out, and the other methods
 * rely on that. Touches come through the base class's handlers to onTouchEnd(), which passes them
 * to the opener's callback.
 */
#include "game/modules/mainscene/mine/PopupPanel.h"

#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

Ref<PopupPanel> PopupPanel::create(std::string_view symbol, TapCallback callback) {
  auto popup = make<PopupPanel>();
  popup->skin_ = popup->addChild(art::clip(symbol));
  popup->callback_ = std::move(callback);
  return popup;
}

void PopupPanel::initBtnEx(std::string_view name) { initBtn(&skin_->child(name)); }

// A name may be a path: "confirmBtn/txt" reaches the text inside the button.
void PopupPanel::initText(std::string_view name, std::string_view text) { skin_->text(name).setText(text); }

void PopupPanel::initHtmlText(std::string_view name, std::string_view markup) { skin_->text(name).setHtmlText(markup); }

void PopupPanel::setVisible(std::string_view name, bool visible) { skin_->child(name).setVisible(visible); }

DisplayObject& PopupPanel::getPanelChildByName(std::string_view name) const { return skin_->child(name); }

void PopupPanel::panelAddChild(const Ref<DisplayObject>& display) { skin_->addChild(display); }

// The callback hears the wired child, whichever of its parts was released.
void PopupPanel::onTouchEnd(const Ref<DisplayObject>& button) { notify(callback_, wiredButton(button)); }

}  // namespace tillora
