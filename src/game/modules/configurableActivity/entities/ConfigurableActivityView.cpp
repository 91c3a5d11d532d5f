/*
 * Turns clicks inside a loaded clip into LAUNCH_FUNCTION events. The attributes fill a table from
 * child name to function id, and while the view is showing, the name of each clicked target is
 * looked up there; a name without an entry raises nothing.
 */
#include "game/modules/configurableActivity/entities/ConfigurableActivityView.h"

#include "game/app/Consts.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EffHelper.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"

namespace tillora {

void ConfigurableActivityView::startShowing() {
  if (!view) return;
  showing_ = true;
  view->addEventListener(MouseEvent::CLICK, this, &ConfigurableActivityView::onClick);
}

void ConfigurableActivityView::stopShowing() {
  if (!view) return;
  showing_ = false;
  view->removeEventListeners(this);
}

void ConfigurableActivityView::setAcceptedClickTargetFromObj(const Value& attributes) {
  constexpr std::string_view kPrefix = "onclick_";
  for (const auto& [name, functionId] : attributes.entries()) {
    // "onclick_okBtn" with the value 12 binds the child okBtn to "12".
    if (name.starts_with(kPrefix)) functionsByChild_[name.substr(kPrefix.size())] = functionId.toText();
  }
}

void ConfigurableActivityView::onClick(Event& click) {
  const auto child = click.target().as<DisplayObject>();
  // Effect and sound depend on the name alone, so a button without a function has them too.
  if (contains(child->name(), "Btn")) {
    EffHelper::clickDisplayEff(child);
    FarmAssetsManager::playSound(Consts::SOUND_CLICK);
  }
  clickView(child->name());
}

void ConfigurableActivityView::clickView(const std::string& name) {
  const auto bound = functionsByChild_.find(name);
  if (bound != functionsByChild_.end()) dispatch(LAUNCH_FUNCTION, bound->second);
}

// stopShowing has to come first: without the clip it returns early and removes no listener.
void ConfigurableActivityView::destroy() {
  view = nullptr;
  functionsByChild_.clear();
}

}  // namespace tillora
