// Shows and removes every window that floats above the scene, each in the dialog layer of its own tree and optionally
// over a modal sheet. While a native sheet is up, the GPU scene's root takes no touches.
#pragma once

#include <map>

#include "game/app/IFarmApplication.h"

namespace tillora {

enum class Tree;

class DialogViewManager final : public Object {
 public:
  // Both dialog layers must exist.
  explicit DialogViewManager(IApplication& app);

  // Zooms the view in at the centre of the screen plus the offsets. A press on the sheet runs `modalClickCallback`.
  void popUpWin(const Ref<DisplayObject>& view, const ModalFactory& modalFactory = {}, Callback<> onEffComplete = {},
                Callback<> modalClickCallback = {}, bool playSound = true, double offsetX = 0, double offsetY = 0);
  // At once and silently.
  void popUpWinAt(const Ref<DisplayObject>& view, const ModalFactory& modalFactory = {},
                  Callback<> modalClickCallback = {}, double x = 0, double y = 0);
  // Zooms the view out and then takes it and its sheet away. A GPU view is disposed; a native one can be shown again.
  void removePopUpWin(const Ref<DisplayObject>& view, Callback<> onEffComplete = {}, bool playSound = true);
  // Gives the GPU scene its touches back, whatever is open.
  void clearModalCnt();

 private:
  void place(const Ref<DisplayObject>& view, const ModalFactory& modalFactory, Callback<> modalClickCallback);
  void guard(DisplayObject& sheet, Tree tree, Callback<> onPress);
  void takeAway(const Ref<DisplayObject>& view);
  void forgetDisposed();
  static void setSceneLocked(bool locked);

  Ref<Container> nativeLayer_;
  Ref<Container> gpuLayer_;
  std::map<Ref<DisplayObject>, Ref<DisplayObject>> sheets_;  // By shown view; empty for one without a sheet.
  int nativeModalCount_ = 0;
};

}  // namespace tillora
