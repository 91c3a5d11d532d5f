// The side of Utils that finds art and textures.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/GPUTextureField.h"
#include "game/gpu/SingleTexture.h"
#include "game/gpu/TextureLoader.h"
#include "game/services/resource/ResourceManager.h"
#include "game/services/texture/FarmTextureConfig.h"
#include "game/utils/Utils.h"
#include "runtime/core/Run.h"
#include "runtime/display/Bitmap.h"

namespace tillora {
namespace {

struct Font {
  std::string_view constant;
  const char* prefix;
  const char* charSet;
};

// createGPUTF finds a row by its exact name, so a new font can be used there only once it has a
// row here.
constexpr Font kFonts[] = {
    {"TF_NORMAL", FarmTextureConfig::TF_NORMAL, FarmTextureConfig::TF_NORMAL_CHARSET},
    {"TF_BLUE", FarmTextureConfig::TF_BLUE, FarmTextureConfig::TF_BLUE_CHARSET},
    {"TF_RED", FarmTextureConfig::TF_RED, FarmTextureConfig::TF_RED_CHARSET},
    {"TF_LEVEL", FarmTextureConfig::TF_LEVEL, FarmTextureConfig::TF_LEVEL_CHARSET},
};

// State kept once per run and shared by the functions below. The app is a plain pointer that this
// struct does not own.
struct Materials {
  // Null until setApp has been called. createGPUTF and getTexture use the result at once, so
  // setApp must come first.
  Ref<TextureLoader> textureLoader() const { return app ? app->textureLoader() : nullptr; }

  IFarmApplication* app = nullptr;
  std::map<std::string, Ref<BitmapData>> bitmaps;
  // Objects waiting for reuse, stacked under their display names.
  std::map<std::string, std::vector<Ref<DisplayObject>>> spares;
};

// Levels other than HQ and MQ get the smallest limit, 1024 by 512.
Point largestTexture() {
  if (Consts::TEXTURE_LEVEL == "HQ") return {2048, 2048};
  return Consts::TEXTURE_LEVEL == "MQ" ? Point(2048, 1024) : Point(1024, 512);
}

// Waits for one texture among all that the loader announces.
class TextureRequest final : public Object {
 public:
  TextureRequest(std::string name, Callback<const Ref<SingleTexture>&> onComplete)
      : name_(std::move(name)), onComplete_(std::move(onComplete)) {}

  // The loader keeps the request alive until the texture has come.
  void listenTo(TextureLoader& loader) {
    loader.addEventListener(TextureLoadEvent::COMPLETE, this, strong(this, &TextureRequest::onLoaded));
  }

 private:
  void onLoaded(TextureLoadEvent& event) {
    const auto texture = event.texture.as<SingleTexture>();
    // Textures of another kind or name leave the request listening for the next announcement.
    if (!texture || texture->name() != name_) return;
    // Taken off before the callback runs, so the callback cannot be called again if it sets off
    // another load.
    event.currentTarget()->removeEventListeners(this);
    // Counts the requester's use before the callback sees the texture.
    texture->setUseCount(texture->useCount() + 1);
    notify(onComplete_, texture);
  }

  std::string name_;
  Callback<const Ref<SingleTexture>&> onComplete_;
};

}  // namespace

void Utils::setApp(IFarmApplication* app) { perRun<Materials>().app = app; }

// Takes x and y in unscaled units: x = 100 at scale 0.5 puts the field at 50. A name without a row
// in kFonts throws.
Ref<GPUTextureField> Utils::createGPUTF(const std::string& name, double x, double y, double scale, TextAlign align) {
  const Font* font = std::ranges::find(kFonts, name, &Font::constant);
  if (font == std::end(kFonts)) throw std::invalid_argument("no bitmap font " + name);
  auto field = make<GPUTextureField>(perRun<Materials>().textureLoader()->mainTexture(), font->prefix, font->charSet);
  field->alignScale = scale;
  field->setAlign(align);
  field->setScale(scale);
  field->setPosition(x * scale, y * scale);
  return field;
}

void Utils::getTexture(const std::string& url, Callback<const Ref<SingleTexture>&> onComplete) {
  const auto loader = perRun<Materials>().textureLoader();
  // The loader announces textures by cache URL, so that is the name to wait for. Listening starts
  // before the request, so a texture announced during requestTexture is not missed.
  make<TextureRequest>(TextureLoader::getCacheURL(url), std::move(onComplete))->listenTo(*loader);
  loader->requestTexture(url, false, {.maxSize = largestTexture()});
}

bool Utils::addResToManager(const std::string& url, const Value& data) {
  const std::string type = ResourceType::getType(url);
  // Empty data, an empty URL or an unknown type stores nothing, and the caller learns of it from
  // the false result.
  if (data.isNone() || url.empty() || type == ResourceType::UNKNOWN) return false;
  ResourceManager::gi().addResource(make<Resource>(url, type, data));
  return true;
}

// An empty name gives an empty function. Calling that would throw, so test the result first.
std::function<Ref<DisplayObject>()> Utils::getClass(std::string_view name) {
  return name.empty() ? nullptr : ResourceManager::gi().getClass(name);
}

Ref<DisplayObject> Utils::getMaterial(std::string_view name) {
  return name.empty() ? nullptr : ResourceManager::gi().getClassInstance(name);
}

// The two numbers are ignored. Callers asking for one name share one BitmapData, so drawing into
// it shows for all of them. A material that is missing or not a Bitmap gives null, which is not
// cached, so the next call looks again.
Ref<BitmapData> Utils::getCachedBitmapData(const std::string& name, int, int) {
  auto& bitmaps = perRun<Materials>().bitmaps;
  if (const auto cached = bitmaps.find(name); cached != bitmaps.end()) return cached->second;
  const auto bitmap = getMaterial(name).as<Bitmap>();
  if (!bitmap) return nullptr;
  return bitmaps[name] = bitmap->bitmapData();
}

// Takes the spare handed in last, in whatever state its former user left it, and makes a new
// object only when none is waiting.
Ref<DisplayObject> Utils::getMaterialInCache(const std::string& name) {
  auto& spares = perRun<Materials>().spares[name];
  if (spares.empty()) return getMaterial(name);
  Ref<DisplayObject> spare = spares.back();
  spares.pop_back();
  return spare;
}

// Files the object under its own name, so that name must equal the one later passed to
// getMaterialInCache. Hand it in once per use: a second entry would give the same object to two
// users.
void Utils::setObject(const Ref<DisplayObject>& object) {
  perRun<Materials>().spares[object->name()].push_back(object);
}

}  // namespace tillora
