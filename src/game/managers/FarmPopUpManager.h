// Modal native pop-ups, kept under keys so that any code can find or close them.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Event.h"

namespace tillora {

class DisplayObject;
class IFarmApplication;
class Sprite;
class Stage;

// A skin, closed by its "btnClose" if it has one. It is shown once, and loses its view when that leaves the stage.
class NativeFarmPopUp : public EventDispatcher {
 public:
  explicit NativeFarmPopUp(Ref<Sprite> skin = {});

  const Ref<Sprite>& view() const { return view_; }
  // Empty while the view is not shown.
  Ref<Stage> stage() const;
  void setScaleX(double scale);
  void setScaleY(double scale);
  void addChild(const Ref<DisplayObject>& node);
  // Makes a button swell a little while it is pressed.
  void addButtonMode(DisplayObject& display);
  virtual void destory() { view_ = nullptr; }

 protected:
  // An override calls this first.
  virtual void onInit();
  virtual void onInitStage() {}
  virtual void onCloseHandler();

 private:
  void init() final { onInit(); }
  void onRemovedFromStage(Event& event);

  Ref<Sprite> view_;
};

class FarmPopUpManager {
 public:
  static void init(IFarmApplication& app);

  // Replaces whatever was kept under the key, by custom the pop-up's class name.
  static void showNativePopup(const Ref<NativeFarmPopUp>& popup, const std::string& key);
  // A closed pop-up is still found, without a view.
  static Ref<NativeFarmPopUp> getPopUp(std::string_view key);
  static void closePopUp(const Ref<NativeFarmPopUp>& popup);
  static void closePopUpByKey(std::string_view key);
};

}  // namespace tillora
