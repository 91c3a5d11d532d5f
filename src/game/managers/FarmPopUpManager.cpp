/*
 * Shows native pop-ups through the application and keeps them in a registry that lasts for one
 * run. init() must come first, as showing and closing go through the application it stores. A
 * pop-up lives by its view: when that leaves the stage, the view is let go and the pop-up can no
 * longer be shown.
 */
#include "game/managers/FarmPopUpManager.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/utils/Utils.h"
#include "runtime/core/Run.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

constexpr double kPressedScale = 1.02;

// A key leads to the latest pop-up shown under it, while `open` also holds on to those whose key
// has been taken over.
struct Registry {
  Weak<IFarmApplication> app;
  std::map<std::string, Ref<NativeFarmPopUp>, std::less<>> popUps;
  std::set<Ref<NativeFarmPopUp>> open;
};

Registry& registry() { return perRun<Registry>(); }

}  // namespace

NativeFarmPopUp::NativeFarmPopUp(Ref<Sprite> skin) : view_(skin ? std::move(skin) : make<Sprite>()) {}

void NativeFarmPopUp::onInit() {
  view_->addEventListener(Event::ADDED_TO_STAGE, this, &NativeFarmPopUp::onInitStage);
  view_->addEventListener(Event::REMOVED_FROM_STAGE, this, &NativeFarmPopUp::onRemovedFromStage);
  if (auto button = view_->getChildByName("btnClose")) {
    button->addEventListener(MouseEvent::CLICK, this, &NativeFarmPopUp::onCloseHandler);
  }
}

// The listeners come off the event's target first, because destory() then lets go of the view.
void NativeFarmPopUp::onRemovedFromStage(Event& event) {
  event.currentTarget()->removeEventListener(Event::ADDED_TO_STAGE, this, &NativeFarmPopUp::onInitStage);
  event.currentTarget()->removeEventListener(Event::REMOVED_FROM_STAGE, this, &NativeFarmPopUp::onRemovedFromStage);
  destory();
}

void NativeFarmPopUp::onCloseHandler() { FarmPopUpManager::closePopUp(this); }

// Unqualified, stage() would name this method and not the global function.
Ref<Stage> NativeFarmPopUp::stage() const { return view_ && view_->isOnStage() ? &tillora::stage() : nullptr; }

void NativeFarmPopUp::setScaleX(double scale) {
  if (view_) view_->setScaleX(scale);
}

void NativeFarmPopUp::setScaleY(double scale) {
  if (view_) view_->setScaleY(scale);
}

void NativeFarmPopUp::addChild(const Ref<DisplayObject>& node) {
  if (view_) view_->addChild(node);
}

void NativeFarmPopUp::addButtonMode(DisplayObject& display) {
  display.addEventListener(MouseEvent::MOUSE_DOWN, this, [&display] { display.setScale(kPressedScale); });
  // Leaving the button counts as a release, since a mouse let go elsewhere sends it no MOUSE_UP.
  // Its scale at rest must be 1, which is what it goes back to.
  for (EventType release : {MouseEvent::MOUSE_UP, MouseEvent::MOUSE_OUT}) {
    display.addEventListener(release, this, [&display] { display.setScale(1); });
  }
}

void FarmPopUpManager::init(IFarmApplication& app) { registry() = {&app}; }

void FarmPopUpManager::showNativePopup(const Ref<NativeFarmPopUp>& popup, const std::string& key) {
  if (!popup || !popup->view()) return;
  const Ref<Sprite> view = popup->view();
  view->setScale(Consts::GLINT_SCREEN_SCALE);
  registry().app->popUpWin(view, Utils::createNatModal);
  // Another pop-up may take the key while this one is open, and its buttons must go on working.
  registry().open.insert(popup);
  // Closed pop-ups are not dropped when they close but here, at the next showing.
  std::erase_if(registry().open, [](const auto& earlier) { return !earlier->view(); });
  registry().popUps[key] = popup;
}

Ref<NativeFarmPopUp> FarmPopUpManager::getPopUp(std::string_view key) {
  auto found = registry().popUps.find(key);
  return found == registry().popUps.end() ? nullptr : found->second;
}

void FarmPopUpManager::closePopUp(const Ref<NativeFarmPopUp>& popup) {
  // An unknown key gives null, which is never in `open`, so closing by such a key does nothing.
  if (registry().open.contains(popup)) registry().app->removePopUpWin(popup->view());
}

void FarmPopUpManager::closePopUpByKey(std::string_view key) { closePopUp(getPopUp(key)); }

}  // namespace tillora
