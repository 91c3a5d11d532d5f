// The wheel screen's title at the top and its login-days panel in the top-left corner, with the rules, which a tap on
// the panel's upper part hides or shows again. Both panels grow in once the wheel has come in.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImage;
class GlintImageTextField;
class SuperSkywheelAssets;
class SuperSkywheelModel;
class TouchEvent;
namespace gpu {
class Image;
class Scale9Image;
}  // namespace gpu

class SuperSkywheelUI final : public gpu::Sprite {
 public:
  SuperSkywheelUI(Ref<SuperSkywheelAssets> assets, Ref<SuperSkywheelModel> model);

  void setLoginDays(int days);
  void startAppearAnimation();
  void dispose() override;

 private:
  void init() override;
  void buildLoginPanel();
  void buildTitle();
  void showRules();
  void hideRules();
  void onPanelTouch(TouchEvent& event);
  void growLoginPanel();

  Ref<SuperSkywheelAssets> assets_;
  Ref<SuperSkywheelModel> model_;
  Ref<gpu::Sprite> loginPanel_;
  Ref<gpu::Sprite> titlePanel_;
  Ref<gpu::Scale9Image> panelPicture_;
  Ref<gpu::Sprite> daysText_;
  Ref<GlintImageTextField> countText_;
  Ref<gpu::Sprite> goalText_;
  Ref<GlintImageTextField> rulesText_;
  Ref<GlintImage> arrow_;
  Ref<GlintImage> title_;
  Point corner_;  // The panel picture's top left, in the panel's units.
  bool rulesShown_ = false;
};

}  // namespace tillora
