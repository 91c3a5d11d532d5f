// The window of the six guns: the list of guns, the properties of the one selected, its stats, the bonus of its next
// level and the price of the next step. Selecting a gun makes it the model's current gun; the controller routes the
// up button (buy or upgrade) and the close button (equip the gun shown).
#pragma once

#include "game/modules/mainscene/sea/SeaDialog.h"

namespace tillora {

class GlintImageTextField;
class GunItem;
class GunItemListScroller;
class GunLevelBar;
class GunProertyListScroller;
class GunShellBar;
class SimpleSystemButton;

class GunView final : public SeaDialog {
 public:
  GunView(double w, double h, double scale = 1);

  void update(bool showEff = false);
  void updateGunEff();
  void dispose() override;

  // The index of the property that the next upgrade raises; -1 rebuilds the property list at the next update.
  int nextUpdatePropertyIndex() const { return _nextUpdatePropertyIndex; }

  Ref<GunItemListScroller> gunListScroller;
  Ref<GunProertyListScroller> propertyScroller;
  Ref<GunLevelBar> levelBar;
  Ref<gpu::Image> proertyDesc;
  Ref<GunItem> gunPreviewItem;
  Ref<GlintImageTextField> tipTF;
  Ref<SimpleSystemButton> upBtn;
  Ref<GunShellBar> shellBar;
  Ref<GlintImageTextField> infoTF;

 protected:
  void init() override;

 private:
  void onSelect();
  void onGunChanged();
  void refillRow(int index);
  void rebuildProperties();
  void updateStats();
  void updateTip();
  void updateButton();

  int _nextUpdatePropertyIndex = -1;
  bool _initSounded = false;
};

}  // namespace tillora
