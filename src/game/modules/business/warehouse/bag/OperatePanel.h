// The growth status of the player's own crop or fish, with what can be done about it: a star that brings it to maturity
// for star diamonds, an icon to fertilise or feed it, and one to remove it. The origin is the point on the plot or fish
// around which the pieces stand.
//
// A touch that ends on one of them raises, with the record as data, Consts::EVENT_BAG_CLICK_MATURE (which bubbles),
// EVENT_BAG_CLICK_OTHER or EVENT_BAG_CLICK_CLEAR. They are named "speedUp", "feed" and "clear".
#pragma once

#include "game/modules/business/warehouse/bag/StatusInfoPanel.h"

namespace tillora {

class SpeedUp;
class TouchEvent;

class OperatePanel : public StatusInfoBase {
 public:
  explicit OperatePanel(double scale = 1, bool guestMode = false) : scale_(scale), guestMode_(guestMode) {}

  // The price on the star.
  uint32_t cashValue() const;

 protected:
  // Adds icons, or moves the pieces.
  virtual void initialize() {}
  // Centred under the origin, and to its left.
  void addFeedIcon(std::string_view textureName, double top);
  void addClearIcon(std::string_view textureName, double distance);

  double scale_;
  bool guestMode_;
  Ref<StatusInfoPanel> statusTab_;
  Ref<SpeedUp> speedUp_;
  Ref<DisplayObject> feedIcon_;
  Ref<DisplayObject> clearIcon_;

 private:
  void init() final;
  void showData() override;
  void onTouch(TouchEvent& touch);
};

// For a plot. A guest cannot fertilise.
class LandOpetatePanel final : public OperatePanel {
 public:
  using OperatePanel::OperatePanel;

 private:
  void initialize() override;
};

class FishOperatePanel final : public OperatePanel {
 public:
  explicit FishOperatePanel(double scale = 1) : OperatePanel(scale) {}

 private:
  void initialize() override;
};

// The form that sits in the bag bar: the status and the star side by side, to the right of the origin.
class BagStatusInfoPanel final : public OperatePanel {
 private:
  void initialize() override;
};

}  // namespace tillora
