/*
 * Shares loaded resources through a table by URL: whoever asks for the same one gets the same
 * object. A resource is entered while its download still runs, so being in the table does not mean
 * having data; hasData() tells the difference. Those who wait are kept in requests_ until
 * onLoaded() or onFailed() answers them. getImageOrQvf() uses this path to get bytes and decodes
 * them for each container.
 */
#include "game/services/resource/ResourceManager.h"

#include "game/services/resource/Decoders.h"
#include "game/services/resource/LoadManager.h"
#include "game/services/texture/BitmapDataUtil.h"
#include "game/services/texture/DisplayUtil.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Run.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Movie.h"
#include "runtime/display/Sprite.h"
#include "runtime/movie/MovieFile.h"

namespace tillora {
namespace {

constexpr size_t kShortestUrl = 5;

Ref<ResourceManager> current;
const ResetEachRun kReset(current);

// Art that is not a bitmap must come with its movie, whose file gives the size of the still. The
// content is drawn as it stands and then stopped, as it will not be shown itself.
Ref<Bitmap> stillOf(const DecodedArt& art) {
  if (const auto picture = art.content.as<Bitmap>()) return picture;
  const auto pixels = BitmapDataUtil::create(art.movie->file().width, art.movie->file().height);
  art.content->drawInto(*pixels);
  DisplayUtil::stopAll(art.content);
  return make<Bitmap>(pixels);
}

// A movie that stays live is returned at its own size; the width and height apply to stills only.
// Both must be given, so neither limit reaches fixWH() as zero.
Ref<DisplayObject> viewOf(const DecodedArt& art, int width, int height, bool autoBitmap) {
  if (art.movie && !autoBitmap) return art.content;
  try {
    const auto still = stillOf(art);
    return width != 0 && height != 0 ? ResourceManager::fixWH(still, width, height, true) : still;
  } catch (const std::invalid_argument&) {
    return art.content;  // Too large for a bitmap.
  }
}

}  // namespace

ResourceManager& ResourceManager::gi() {
  if (!current) current = make<ResourceManager>();
  return *current;
}

void ResourceManager::destroy() {
  removeAll();
  // A manager that has been succeeded must not drop its successor. This stays the last step, since
  // it may release the last reference to this object.
  if (current == this) current = nullptr;
}

Ref<Resource> ResourceManager::getResource(std::string_view url) const {
  const auto found = resources_.find(url);
  return found == resources_.end() ? nullptr : found->second;
}

bool ResourceManager::addResource(const Ref<Resource>& resource) {
  return resource && resource->url.size() >= kShortestUrl && resources_.emplace(resource->url, resource).second;
}

bool ResourceManager::removeResource(const std::string& url) {
  const auto entry = resources_.extract(url);
  // One that is still on its way has nothing to release, and its queue needs its URL.
  if (entry && entry.mapped()->hasData()) entry.mapped()->destroy();
  return !entry.empty();
}

// Starts from the first entry each time, so no iterator is held while content is released.
void ResourceManager::removeAll() {
  while (!resources_.empty()) removeResource(resources_.begin()->first);
}

std::string ResourceManager::toString() const {
  std::string text;
  for (const auto& [url, resource] : resources_) text += "[Resource]" + url + "," + resource->toString() + "\n";
  return text;
}

ResourceManager::ArtClass ResourceManager::getClass(std::string_view name) const {
  if (!art::has(name)) return nullptr;
  // The name is copied, since the view may no longer be valid when the function is called.
  return [symbol = std::string(name)] { return art::create(symbol); };
}

Ref<DisplayObject> ResourceManager::getClassInstance(std::string_view name) const {
  return art::has(name) ? art::create(name) : nullptr;
}

const Ref<LoadManager>& ResourceManager::loadManager() {
  if (!loadManager_) {
    loadManager_ = make<LoadManager>();
    loadManager_->addEventListener(LoaderEvent::COMPLETE, this, &ResourceManager::onLoaded);
    loadManager_->addEventListener(LoaderEvent::ERROR, this, &ResourceManager::onFailed);
  }
  return loadManager_;
}

void ResourceManager::loadResource(const std::string& url, ResourceCallback onCompleted, Callback<> onError,
                                   const Value& params, std::string_view resourceType) {
  const auto held = getResource(url);
  // Without a type any held content will do. Content of another type stays in the table until the
  // new download replaces it.
  if (held && held->hasData() && (resourceType.empty() || resourceType == held->type)) {
    return notify(std::move(onCompleted), held);
  }
  // Noted before the download is queued, so that the answer finds it and a URL already queued
  // gains one more listener.
  requests_[url].push_back({std::move(onCompleted), std::move(onError)});
  const auto resource = loadManager()->add(url, params);
  if (!resource) return;  // It is queued already.
  if (!resourceType.empty()) resource->type = resourceType;
  addResource(resource);
  loadManager_->start();
}

void ResourceManager::onLoaded(LoaderEvent& event) {
  const auto entry = requests_.extract(event.item->url);
  if (!entry) return;
  // The table is updated before the callbacks run, so they can find the resource by its URL. An
  // earlier one is replaced but not destroyed, as those who received it may still be using it.
  resources_[entry.key()] = event.item;
  for (const Request& request : entry.mapped()) {
    guarded("resource callback", [&] { notify(request.onCompleted, event.item); });
  }
}

// Of two requests, one with onError and one without, the first is told and dropped while the
// second stays for a later success.
void ResourceManager::onFailed(LoaderEvent& event) {
  const auto entry = requests_.find(event.item->url);
  if (!event.endsItem() || entry == requests_.end()) return;
  // The callbacks run over a copy, because one that loads the same URL again adds to the original
  // list.
  const std::vector<Request> requests = entry->second;
  std::erase_if(entry->second, [](const Request& request) { return request.onError != nullptr; });
  for (const Request& request : requests) guarded("resource callback", [&] { notify(request.onError); });
}

Ref<Sprite> ResourceManager::getImageOrQvf(const std::string& url, Callback<const Ref<Sprite>&> onCompleted, int width,
                                           int height, bool autoBitmap, Callback<> failed) {
  // Returned at once and filled when the art is decoded. An empty URL gives a container that stays
  // empty, with no callback.
  auto container = make<Sprite>();
  if (url.empty()) return container;
  container->setMouseChildren(false);

  const auto show = [=](const DecodedArt& art) {
    if (!art.content) return notify(failed);
    container->addChild(viewOf(art, width, height, autoBitmap));
    notify(onCompleted, container);
  };
  // Decoded anew at each call, because a display object can have only one parent and so cannot
  // serve two containers.
  const auto decode = [show](const Ref<Resource>& resource) {
    decodeArt(resource->bytes() ? *resource->bytes() : Bytes(), show);
  };
  loadResource(
      url, decode, [failed] { notify(failed); }, {}, ResourceType::BINARY);
  return container;
}

Ref<Bitmap> ResourceManager::fixWH(const Ref<Bitmap>& bitmap, int limitW, int limitH, bool smoothing) {
  const auto source = bitmap->bitmapData();
  const double width = source->width(), height = source->height();
  if (width == limitW && height == limitH) return bitmap;

  // The side that exceeds its limit more is set to it and the other follows: 200 by 50 into 100 by
  // 100 compares 2 with 0.5 and gives 100 by 25.
  const bool wide = width / limitW > height / limitH;
  const auto fitted = wide ? BitmapDataUtil::create(limitW, height / width * limitW)
                           : BitmapDataUtil::create(width / height * limitH, limitH);
  // The scales come from the size of the new bitmap, so the picture fills it even where a side was
  // rounded.
  fitted->draw(*source, Matrix::scaling(fitted->width() / width, fitted->height() / height), smoothing);
  source->dispose();
  return make<Bitmap>(fitted);
}

}  // namespace tillora
