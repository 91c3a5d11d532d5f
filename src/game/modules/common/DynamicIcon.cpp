/*
 * Finds a picture for an item and swaps it into the image. update() tries the atlases first, then
 * either a drawn symbol or a download, and each way ends in show(). The item last asked for is
 * remembered, so that a download which comes late can be told from a current one.
 */
#include "game/modules/common/DynamicIcon.h"

#include "game/app/Consts.h"
#include "game/configs/DataZH.h"
#include "game/gpu/SingleTexture.h"
#include "game/services/texture/DisplayUtil.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"

namespace tillora {
namespace {

Ref<gpu::Texture> drawSymbol(const std::string& symbol) {
  // An unknown symbol gives an empty Ref, which show() ignores, leaving the present picture.
  if (!art::has(symbol)) return nullptr;
  const auto bitmap = DisplayUtil::cacheSprite(*art::create(symbol), 1, false);
  return bitmap && bitmap->bitmapData() ? gpu::Texture::fromBitmapData(*bitmap->bitmapData()) : nullptr;
}

}  // namespace

DynamicIcon::DynamicIcon(Ref<gpu::Texture> texture, double size)
    : gpu::Image(texture ? texture : gpu::Texture::empty(size, size)) {}

std::string DynamicIcon::textureName(ItemKey item) {
  const std::string id = std::to_string(item.id);
  switch (item.type) {
    case Consts::ITEM_TYPE_SEED: return "seed_" + id;
    case Consts::ITEM_TYPE_FISH: return "fish_" + id;
    case Consts::ITEM_TYPE_SEA_ITEM:
      if (item.id == Consts::ITEM_TYPE_SEA_HP_ID) return "sea.HPIcon";
      // An id of 7 that matches neither of the two special ones gives "Gem_7_1".
      return item.id == Consts::ITEM_TYPE_SEA_SHELL_ID ? "sea.ShellIcon" : "Gem_" + id + "_1";
    case Consts::ITEM_TYPE_MONEY: return "MoneyIcon";
    case Consts::ITEM_TYPE_CASH: return "DiamondIcon";
    case Consts::ITEM_TYPE_COUPON: return "CouponIcon";
    case Consts::ITEM_TYPE_EXP_ALTER: return "ExpIcon";
    default: return "other_" + id;
  }
}

void DynamicIcon::update(ItemKey item, bool isTool, Callback<> updated) {
  // Recorded before any loading, as the download's answer is checked against it.
  item_ = item;
  if (const auto region = FarmAssetsManager::findBatchTexture(textureName(item)))
    return show(region->texture(), updated);
  if (isTool) return show(drawSymbol(DataZH::getItemURL(item.id, item.type)), updated);

  auto onLoaded = [this, item, updated](const Ref<gpu::Texture>& picture) {
    // A list may reuse the icon for another item while the first is still loading; the older
    // picture is then dropped.
    if (item_ == item) show(picture, updated);
  };
  FarmAssetsManager::loadTextureByNetwork(item.type, item.id, weak(this, onLoaded));
}

void DynamicIcon::show(const Ref<gpu::Texture>& picture, const Callback<>& updated) {
  if (!picture) return;
  setTexture(picture);
  // The image would otherwise keep the size of the texture it had before.
  readjustSize();
  setPivot(0, 0);
  notify(updated);
}

void DynamicIcon::dispose() {
  // With no item recorded, a download still under way matches nothing and cannot put a picture
  // into the disposed icon.
  item_.reset();
  if (texture()) texture()->dispose();
  gpu::Image::dispose();
}

}  // namespace tillora
