// The base of the wheel's overlay panels: a skin from the art library, taps routed by the name of the child tapped,
// short pop-ins of its parts, and a teardown when it leaves the screen.
//
// A subclass creates its skin as the first child in init() and then calls this init().
#pragma once

#include <string>

#include "game/modules/common/IDialogView.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class IFarmApplication;
class MouseEvent;
class MovieClip;
class SuperSkywheelAssets;
class SuperSkywheelModel;
class SuperSkywheelPanels;

class SkyWheelBasePanel : public Sprite, public IDialogView {
 public:
  SkyWheelBasePanel(Ref<SuperSkywheelModel> model, SuperSkywheelPanels* panels, Ref<SuperSkywheelAssets> assets);

  // Grows the part in from a tenth of its size, after `delay` milliseconds. False for a missing or empty part.
  bool tweenDisplayObject(const Ref<DisplayObject>& target, double delay = 0);
  // A last fix after the layer has centred the panel.
  virtual void updatePosition() {}
  IFarmApplication& app() const;
  bool tornDown() const { return tornDown_; }
  // The name that a tap on `target` goes by: that of the nearest named object at or above it.
  static std::string nameOf(const Ref<DisplayObject>& target, const DisplayObject* within);

 protected:
  void init() override;
  virtual void onClickTarget(const std::string&) {}
  virtual void onPopInComplete() {}
  virtual void destory();
  // Plays the buttons' sound.
  static void click();

  Ref<MovieClip> m_skinUI;
  Ref<SuperSkywheelModel> m_model;
  Weak<SuperSkywheelPanels> m_fatherPanels;
  Ref<SuperSkywheelAssets> m_asset;

 private:
  void onTap(MouseEvent& event);
  void onLeaving();

  bool tornDown_ = false;
};

}  // namespace tillora
