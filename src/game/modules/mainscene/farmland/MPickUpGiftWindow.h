// Shows the seed that turned up while a plot was dug. Its button raises Event::CLOSE.
#pragma once

#include "game/modules/common/IDialogView.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class IFarmApplication;
class Resource;

class MPickUpGiftWindow final : public Sprite, public IDialogView {
 public:
  explicit MPickUpGiftWindow(IFarmApplication& msgCenter);

  void setData(int cropId);

 private:
  void buildSkin();
  void onPictureLoaded(const Ref<Resource>& resource);

  IFarmApplication& app_;
  Ref<MovieClip> skin_;
};

}  // namespace tillora
