/*
 * Builds its skin on the first setData(), writes the message and requests the seed picture, which
 * reaches onPictureLoaded() separately. Leaving the stage drops the skin, and a later setData()
 * builds another.
 */
#include "game/modules/mainscene/farmland/MPickUpGiftWindow.h"

#include "game/app/IFarmApplication.h"
#include "game/configs/DataZH.h"
#include "game/mobile/MobileScreenUtil.h"
#include "game/mobile/ScreenAdaptiveUtil.h"
#include "game/modules/common/Widgets.h"
#include "game/services/resource/Resource.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kPictureScale = 2;
constexpr double kPictureBox = 120;

}  // namespace

MPickUpGiftWindow::MPickUpGiftWindow(IFarmApplication& msgCenter) : app_(msgCenter) {
  // The exchange empties skin_ as the skin goes, which is how onPictureLoaded() recognises a
  // picture that comes too late.
  addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { removeChild(std::exchange(skin_, nullptr), true); });
}

void MPickUpGiftWindow::setData(int cropId) {
  if (!skin_) buildSkin();
  const auto crop = DataZH::getCropConfigById(cropId);
  // A crop without a configuration still gets the message, with an empty name and no picture.
  skin_->text("msgTF").setText("捡到一粒" + (crop ? crop->getName() : "") + "种子，已放进背包！");
  if (crop) app_.loadResource(crop->getSeedURL(), weak(this, &MPickUpGiftWindow::onPictureLoaded));
}

void MPickUpGiftWindow::buildSkin() {
  skin_ = addChild(art::clip("PickUpGiftWindowUI"));
  skin_->setScale(ScreenAdaptiveUtil::SCALE_COMPARED_TO_IPAD().maxScale);
  const Rect screen = MobileScreenUtil::getScreenRectInLandScape(stage());
  // Measured after scaling: a skin 600 wide on a screen of 1000 starts at 200.
  skin_->setPosition((screen.width - skin_->width()) / 2, (screen.height - skin_->height()) / 2);
  skin_->child("btnOK").addEventListener(MouseEvent::CLICK, this, [this] { dispatch(Event::CLOSE); });
}

void MPickUpGiftWindow::onPictureLoaded(const Ref<Resource>& resource) {
  const auto picture = resource->data.as<DisplayObject>();
  if (!picture || !skin_) return;
  picture->setName("seedPicture");
  picture->setScale(kPictureScale);
  // The scale has to be set first, since width() includes it: a picture 40 wide becomes 80 and
  // starts at 20 in the box of 120.
  picture->setPosition(widgets::wholeHalf(kPictureBox - picture->width()),
                       widgets::wholeHalf(kPictureBox - picture->height()));
  auto& holder = skin_->child<Container>("container");
  // Emptied first, so that a repeated setData() does not stack pictures.
  holder.removeChildren();
  holder.addChild(picture);
}

}  // namespace tillora
