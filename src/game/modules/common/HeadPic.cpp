/*
 * Holds one image and swaps its texture, first for a placeholder and then for the portrait that
 * load() fetches.
 */
#include "game/modules/common/HeadPic.h"

#include "game/services/resource/NatImage.h"
#include "game/utils/HeadPicLoader.h"
#include "game/utils/Utils.h"
#include "runtime/display/Bitmap.h"

namespace tillora {

HeadPic::HeadPic(IFarmApplication& app, int size) : app_(app), size_(size), image_(addChild(make<gpu::Image>())) {
  show(Utils::getPotTexture());
}

void HeadPic::load(const std::string& uin, Callback<> loadCallback) {
  uin_ = uin;
  const auto onPicture = [this, uin, loadCallback](const Ref<Bitmap>& picture) {
    // If A is asked for and then B, A's late picture fails this test, yet A's callback is still
    // called.
    if (picture && picture->bitmapData() && uin == uin_) show(gpu::Texture::fromBitmapData(*picture->bitmapData()));
    notify(loadCallback);
  };
  HeadPicLoader::getUserPortraitUrl(app_, uin, weak(this, onPicture), NatImage::HeadImageType);
}

void HeadPic::show(Ref<gpu::Texture> texture) {
  image_->setTexture(std::move(texture));
  // Takes the new texture's size before the square is imposed.
  image_->readjustSize();
  image_->setSize(size_, size_);
}

}  // namespace tillora
