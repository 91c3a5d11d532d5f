// The wheel's overlay layer on the native tree: at most one panel at a time over a clear, dim or sky mask, and the
// wheel's close and handbook buttons. It raises three events for the controller.
#pragma once

#include <vector>

#include "runtime/display/Sprite.h"

namespace tillora {

class Bitmap;
class MouseEvent;
class MovieClip;
class SkyWheelBasePanel;
class SuperSkywheelAssets;
class SuperSkywheelController;
class SuperSkywheelModel;
struct SuperSkywheelGiftVO;

class SuperSkywheelPanels final : public Sprite {
 public:
  static constexpr EventType CLOSE_BTN_CLICK = "closeBtn_click";
  static constexpr EventType CLOSE_ONEAGAIN_PANEL = "close.oneagain.panel";
  static constexpr EventType GAIN_REWARD = "gain.reward";

  SuperSkywheelPanels(SuperSkywheelController* controller, Ref<SuperSkywheelModel> model,
                      Ref<SuperSkywheelAssets> assets);

  Ref<SkyWheelBasePanel> showOneAgainPanel();
  Ref<SkyWheelBasePanel> showRewardPanel(const std::vector<Ref<SuperSkywheelGiftVO>>& awards);
  Ref<SkyWheelBasePanel> showSharePanel(int id, int from);
  Ref<SkyWheelBasePanel> showPayPanel();
  Ref<SkyWheelBasePanel> showHandbookPanel();
  Ref<SkyWheelBasePanel> showRulePanel();
  Ref<SkyWheelBasePanel> showDoubleShopConfrimPanel();
  // Unless `fromShop`, brings the close button back once no free roll is left.
  void closeCurrentPanel(bool fromShop = false);
  bool isPanelInShowing() const { return static_cast<bool>(current_); }
  void setCloseBtnVisible(bool shown);
  void setHandbookBtnVisible(bool shown);
  void setNativeVisible(bool shown);
  void showRewGainAni() {}
  void dispose() override;

  double screenHeight() const { return screenHeight_; }
  const Ref<SuperSkywheelModel>& model() const { return model_; }

 private:
  enum class Mask { Clear, Dim, Sky };

  void init() override;
  template <class Panel>
  Ref<Panel> switchTo(Mask mask);
  void putMask(Mask mask);
  void buildSkyMask();
  void place(SkyWheelBasePanel& panel) const;
  void onButtonTap(MouseEvent& event);

  SuperSkywheelController* controller_;
  Ref<SuperSkywheelModel> model_;
  Ref<SuperSkywheelAssets> assets_;
  Ref<SkyWheelBasePanel> current_;
  Ref<MovieClip> closeBtn_;
  Ref<MovieClip> handbookBtn_;
  Ref<Sprite> skyMask_;
  Ref<Bitmap> skyGradient_;
  double screenWidth_;
  double screenHeight_;
};

}  // namespace tillora
