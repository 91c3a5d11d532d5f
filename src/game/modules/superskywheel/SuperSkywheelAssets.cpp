#include "game/modules/superskywheel/SuperSkywheelAssets.h"

#include <map>

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/debug/Debugger.h"
#include "game/gpu/BitmapTextField.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImage.h"
#include "game/services/resource/Resource.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Run.h"
#include "runtime/core/Xml.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Texture.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {
namespace {

constexpr int kGoldFingerType = 100;
constexpr double kGoldFingerIconScale = 1.5;
constexpr double kCountSize = 24;
constexpr uint32_t kGlow = 0xFFFFFF;

// Shared by every opening of the run.
struct PrizeAtlas {
  Xml description;
  Ref<BitmapData> picture;
  Ref<gpu::TextureAtlas> atlas;
  std::map<std::string, Ref<BitmapData>, std::less<>> icons;
  Ref<BitmapData> goldHand;
  Ref<BitmapData> gold;
};

PrizeAtlas& shared() { return perRun<PrizeAtlas>(); }

std::string regionName(int id) { return "SW_" + std::to_string(id); }

Ref<BitmapData> cutIcon(int id) {
  PrizeAtlas& atlas = shared();
  const std::string name = regionName(id);
  if (auto found = atlas.icons.find(name); found != atlas.icons.end()) return found->second;
  if (!atlas.picture) return nullptr;
  const Xml region = atlas.description.childWhere("SubTexture", "name", name);
  if (!region) {
    Debugger::log("The wheel's prize atlas has no " + name);
    return nullptr;
  }
  // A region that reaches past the picture is cut to it.
  const Rect area = Rect(region.value("x").toInt(), region.value("y").toInt(), region.value("width").toInt(),
                         region.value("height").toInt())
                        .intersection(Rect(0, 0, atlas.picture->width(), atlas.picture->height()));
  if (area.width <= 0 || area.height <= 0) return nullptr;
  auto icon = make<BitmapData>(int(area.width), int(area.height), 0);
  icon->copyPixels(*atlas.picture, area, {0, 0});
  atlas.icons.emplace(name, icon);
  return icon;
}

Ref<BitmapData> libraryPicture(Ref<BitmapData>& slot, std::string_view symbol) {
  if (!slot) slot = art::bitmapData(symbol);
  return slot;
}

}  // namespace

SuperSkywheelAssets::SuperSkywheelAssets(IFarmApplication& app) : app_(app) {}

bool SuperSkywheelAssets::ready() { return static_cast<bool>(shared().atlas); }

void SuperSkywheelAssets::takeAtlas(const Xml& description, const Ref<BitmapData>& picture) {
  PrizeAtlas& atlas = shared();
  atlas.description = description;
  atlas.picture = picture;
  atlas.icons.clear();
  atlas.atlas = make<gpu::TextureAtlas>(gpu::Texture::fromBitmapData(*picture), description);
}

void SuperSkywheelAssets::initAssets(Callback<> done, Callback<> failed) {
  if (ready()) return notify(done);
  const Xml texture = Addon::xml().child("skywheelGifts").child("giftTexture");
  if (!texture) {
    Debugger::log("The add-on file has no prize atlas for the wheel", LogType::ERROR);
    return notify(failed);
  }
  const std::string pictureUrl = texture.attribute("pngurl");
  auto onPicture = [this, done, failed](const Ref<Resource>& resource) {
    const Ref<Bitmap> bitmap = resource ? resource->bitmap() : nullptr;
    PrizeAtlas& atlas = shared();
    if (!bitmap || !bitmap->bitmapData() || !atlas.description) {
      Debugger::log("The wheel's prize picture cannot be loaded", LogType::ERROR);
      return notify(failed);
    }
    takeAtlas(atlas.description, bitmap->bitmapData());
    notify(done);
  };
  auto onDescription = [this, pictureUrl, onPicture, failed](const Ref<Resource>& resource) {
    const Xml description = resource ? resource->xml() : Xml();
    if (!description) {
      Debugger::log("The wheel's prize atlas cannot be loaded", LogType::ERROR);
      return notify(failed);
    }
    shared().description = description;
    app_.loadResourceWithVersion(pictureUrl, strong(this, onPicture));
  };
  app_.loadResourceWithVersion(texture.attribute("xmlurl"), strong(this, onDescription));
}

void SuperSkywheelAssets::getGiftImage(int id, int type, const Callback<Ref<gpu::Image>>& callback) const {
  Ref<gpu::Image> image;
  if (type == kGoldFingerType) {
    image = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("SW.Gold.Hand"));
  } else if (id > 0 && type > 0 && shared().atlas) {
    if (auto region = shared().atlas->getTexture(regionName(id))) {
      image = make<gpu::Image>(region);
    } else {
      Debugger::log("The wheel's prize atlas has no " + regionName(id));
    }
  }
  notify(callback, image);
}

Ref<DisplayObject> SuperSkywheelAssets::getItemIcon(int type, int id, int count) const {
  PrizeAtlas& atlas = shared();
  Ref<Bitmap> picture;
  if (type == kGoldFingerType) {
    picture = make<Bitmap>(libraryPicture(atlas.goldHand, "GoldHandBitmapData"), true);
    picture->setScale(kGoldFingerIconScale);
  } else if (id == 0) {
    picture = make<Bitmap>(libraryPicture(atlas.gold, "GoldBmpData"), true);
  } else if (auto icon = cutIcon(id)) {
    picture = make<Bitmap>(icon, true);
  }
  if (picture && count == 0) return picture;
  auto holder = make<Sprite>();
  if (!picture) return holder;
  holder->addChild(picture);
  auto label = make<BitmapTextField>(EmbedFont::fontName, 1, kCountSize, EmbedFont::normalColor);
  label->setGlow(kGlow, 5, 10, 1);
  label->setMultiline(false);
  label->setEmbedFonts(true);
  label->setText("X" + std::to_string(count));
  if (label->bitmap()) label->bitmap()->setSmoothing(true);
  label->setPosition({picture->width() - label->width(), picture->height() - label->height()});
  holder->addChild(label);
  return holder;
}

void SuperSkywheelAssets::dispose() {
  PrizeAtlas& atlas = shared();
  if (atlas.picture) atlas.picture->dispose();
  if (atlas.atlas) atlas.atlas->dispose();
  for (auto& [name, icon] : atlas.icons) icon->dispose();
  if (atlas.goldHand) atlas.goldHand->dispose();
  if (atlas.gold) atlas.gold->dispose();
  atlas = PrizeAtlas();
}

}  // namespace tillora
