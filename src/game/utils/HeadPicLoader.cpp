/*
 * Turns a player's uin into a portrait bitmap and hands it to a callback. Guest mode answers at
 * once with a built-in picture; otherwise the portrait's URL is loaded and its bytes are decoded
 * asynchronously. If that load brings no bytes, the head image type goes on to a second load, of
 * the default picture linked in the Addon configuration.
 */
#include "game/utils/HeadPicLoader.h"

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/guest/GuestModeManager.h"
#include "game/services/resource/NatImage.h"
#include "game/services/resource/Resource.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"

namespace tillora {
namespace {

constexpr int kAvatarHosts = 4;

void decodePortrait(const Bytes& bytes, const PortraitCallback& callback, const Callback<>& onNoPicture) {
  BitmapData::decodeAsync(bytes, [=](const Ref<BitmapData>& picture) {
    // One of the two callbacks is notified, not both, so a caller that waits for an answer must
    // handle each.
    picture ? notify(callback, make<Bitmap>(picture)) : notify(onNoPicture);
  });
}

}  // namespace

std::string HeadPicLoader::portraitUrl(const std::string& uin) {
  // The remainder is 0 to 3 and the hosts count from 1: uin 10007 leaves 3 and goes to avatar4.
  // The same uin leads to the same host setting each time.
  const std::string host = setting(fmt::format("hosts.avatar{}", toUint(parseNumber(uin)) % kAvatarHosts + 1));
  return fmt::format("http://{0}/nimbra/{1}/{1}/100", host, percentEncode(uin));
}

void HeadPicLoader::getUserPortraitUrl(IFarmApplication& app, const std::string& uin, PortraitCallback callback,
                                       std::string_view imageType, Callback<> onNoPicture) {
  if (GuestModeManager::gi().guestMode()) return notify(callback, make<Bitmap>(art::bitmapData("GuestHeadClass")));

  // Compared before the load starts, because imageType is only a view and its text may be gone
  // when the answer comes. The closure copies the bool instead.
  const bool hasDefault = imageType == NatImage::HeadImageType;
  app.loadResource(portraitUrl(uin), [=, &app](const Ref<Resource>& portrait) {
    if (const Bytes* bytes = portrait->bytes()) return decodePortrait(*bytes, callback, onNoPicture);
    if (!hasDefault) return notify(callback, nullptr);
    // Nothing has to hold this loader object: the closure that setLink() passes on copies both
    // callbacks and does not use the object.
    make<HeadPicLoaderObject>(app)->setLink(Addon::xml().child("DefaultHeadImageUrl").attribute("url"), callback,
                                            onNoPicture);
  });
}

void HeadPicLoaderObject::setLink(const std::string& imgURL, PortraitCallback callback, Callback<> onNoPicture) {
  if (imgURL.empty()) return notify(onNoPicture);
  auto onLoaded = [=](const Ref<Resource>& picture) {
    if (const Bytes* bytes = picture->bytes()) return decodePortrait(*bytes, callback, onNoPicture);
    if (auto bitmap = picture->bitmap()) return notify(callback, bitmap);
    notify(onNoPicture);
  };
  app_.loadResource(imgURL, onLoaded, false);
}

}  // namespace tillora
