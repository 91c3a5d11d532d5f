/*
 * Turns taps into names for onClickTarget, pops parts of the panel in, and tears the panel down
 * when it leaves the stage, unless destory has already run. tornDown_ is the shared guard: once it
 * is set, taps and waiting pop-ins do nothing.
 */
#include "game/modules/superskywheel/panels/SkyWheelBasePanel.h"

#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/panels/SuperSkywheelPanels.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kPopFrom = 0.1;
constexpr double kPopTime = 0.25;

}  // namespace

SkyWheelBasePanel::SkyWheelBasePanel(Ref<SuperSkywheelModel> model, SuperSkywheelPanels* panels,
                                     Ref<SuperSkywheelAssets> assets)
    : m_model(std::move(model)), m_fatherPanels(panels), m_asset(std::move(assets)) {}

void SkyWheelBasePanel::init() {
  Sprite::init();
  addEventListener(MouseEvent::CLICK, this, &SkyWheelBasePanel::onTap);
  addEventListener(Event::REMOVED_FROM_STAGE, this, &SkyWheelBasePanel::onLeaving);
}

// Needs m_model, which destory clears, so it must not be called after the teardown.
IFarmApplication& SkyWheelBasePanel::app() const { return m_model->app(); }

void SkyWheelBasePanel::click() { FarmAssetsManager::playSound("SE103"); }

std::string SkyWheelBasePanel::nameOf(const Ref<DisplayObject>& target, const DisplayObject* within) {
  // A tap on an unnamed shape inside againBtn gives againBtn. The search stops short of `within`,
  // whose own name never counts.
  for (const DisplayObject* object = target.get(); object && object != within; object = object->parent()) {
    if (!object->name().empty()) return object->name();
  }
  return {};
}

void SkyWheelBasePanel::onTap(MouseEvent& event) {
  if (tornDown_) return;
  const std::string name = nameOf(event.targetObject(), this);
  if (!name.empty()) onClickTarget(name);
}

bool SkyWheelBasePanel::tweenDisplayObject(const Ref<DisplayObject>& target, double delay) {
  if (!target || target->width() == 0 || target->height() == 0) return false;
  // Scale and position are taken as the part's final state, so a second call while it is still
  // shrunk would settle it at the small size.
  const double scale = target->scaleX();
  const Point home = target->position();
  const Rect own = target->localBounds();
  const Point middle(own.x + own.width / 2, own.y + own.height / 2);
  auto shrink = [target, home, middle, scale] {
    const double small = scale * kPopFrom;
    target->setScale(small);
    // Keeps the middle still: at scale 1 with its middle at 50, a part shrunk to 0.1 moves by 50 *
    // 0.9 = 45, and 45 + 50 * 0.1 is 50 again.
    target->setPosition(home.x + middle.x * (scale - small), home.y + middle.y * (scale - small));
  };
  // A part that has to wait is shrunk at once, or it would stand at full size until its turn.
  if (delay > 0) shrink();
  setTimeout(this, delay, [this, target, home, scale, shrink] {
    if (tornDown_) return;
    shrink();
    tween(target, kPopTime).scale(scale).position(home).ease(Ease::BackOut).onComplete(weak(this, [this] {
      if (!tornDown_) onPopInComplete();
    }));
  });
  return true;
}

void SkyWheelBasePanel::onLeaving() {
  if (!tornDown_) destory();
}

void SkyWheelBasePanel::destory() {
  tornDown_ = true;
  removeEventListeners(this);
  if (m_skinUI) {
    m_skinUI->stop();
    std::exchange(m_skinUI, nullptr)->removeFromParent();
  }
  m_model = nullptr;
  m_fatherPanels = nullptr;
}

}  // namespace tillora
