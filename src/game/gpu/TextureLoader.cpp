/*
 * Serves each request from the cheapest source: a loaded texture is delivered again at once, a
 * queued work for the same URL is shared, and only then is a new work made, from the stored blob
 * or from the resource. New works start at once in the parallel queue. When one ends,
 * loadTextureComplete() delivers its textures, takes it off the queues and starts what waits. Each
 * delivery that is not vetoed closes with a sweep of unused textures.
 */
#include "game/gpu/TextureLoader.h"

#include "game/control/IApplication.h"
#include "game/gpu/WorkLoadCacheTexture.h"
#include "game/gpu/WorkLoadRemoteTexture.h"

namespace tillora {

// "art/dog.png" gives "art/dog.texture". Without a dot rfind() returns npos, so the whole text is
// kept and the extension added.
std::string TextureLoader::getCacheURL(std::string_view resourceURL) {
  return std::string(resourceURL.substr(0, resourceURL.rfind('.'))) + ".texture";
}

bool TextureLoader::hasCache(std::string_view resourceURL) const { return isStored(getCacheURL(resourceURL)); }

// Without an application nothing counts as stored, which also makes requestCacheTexture() do
// nothing.
bool TextureLoader::isStored(const std::string& key) const { return app_ && app_->hasFile(key); }

void TextureLoader::requestTexture(const std::string& resourceURL, bool loading, const DrawSetting& drawSetting) {
  const std::string key = getCacheURL(resourceURL);
  if (!app_ || !requestCheck(resourceURL, key, key)) return;
  if (isStored(key)) {
    enqueue(make<WorkLoadCacheTexture>(app_, key, loading));
  } else {
    enqueue(make<WorkLoadRemoteTexture>(app_, resourceURL, key, drawSetting, loading));
  }
}

void TextureLoader::requestCacheTexture(const std::string& cacheURL, bool loading) {
  if (isStored(cacheURL)) enqueue(make<WorkLoadCacheTexture>(app_, cacheURL, loading));
}

bool TextureLoader::requestCheck(const std::string& url, const std::string& cacheURL, const std::string& textureName) {
  if (const auto texture = getTextureByName(textureName)) {
    dispatchBatch(texture);
    return false;
  }
  // A cache work goes by its key and a remote work by its resource URL, so the search must use the
  // one that a new work would get now.
  const auto work = getWorkByURL(isStored(cacheURL) ? cacheURL : url);
  if (work) work->pushTextureName(textureName);
  return !work;
}

void TextureLoader::enqueue(Ref<WorkLoadTexture> work) {
  // Listening comes before startWorking(), since the work may end within its own start.
  work->addEventListener(Event::COMPLETE, this, &TextureLoader::loadTextureComplete);
  work->addEventListener(Event::ERROR, this, &TextureLoader::loadTextureComplete);
  paiallelQueue_.push_back(std::move(work));
  startWorking();
}

// A work may end within its own start, which changes the queues and comes back here.
void TextureLoader::startWorking(bool complete) {
  while (!waitingQueue_.empty() && serialQueue_.size() < SERIAL_MAX_THREAD) {
    const auto work = waitingQueue_.back();
    waitingQueue_.pop_back();
    serialQueue_.push_back(work);
    if (!work->isStart()) work->start();
  }
  // Walks a copy, because a work that ends at once is erased from paiallelQueue_ during the loop.
  for (const auto& work : Queue(paiallelQueue_)) {
    if (!work->isStart()) work->start();
  }

  if (std::ranges::any_of(allWorks(), [](const auto& work) { return work->showLoading(); })) {
    setLoading(true);
  } else if (complete) {
    // The indicator goes off only after a work has ended, not when a silent work is merely added.
    setLoading(false);
  }
}

void TextureLoader::setLoading(bool loading) {
  // exchange() returns the old state, so the hook runs only on a real change and already sees the
  // new one.
  if (std::exchange(loading_, loading) != loading) onLoadingChanged();
}

void TextureLoader::loadTextureComplete(Event& e) {
  // This reference keeps the work alive once the queues have let go of it.
  const auto work = e.target().as<WorkLoadTexture>();
  work->removeEventListeners(this);
  const bool succeeded = e.type == Event::COMPLETE;
  if (succeeded) {
    for (const auto& texture : std::vector(work->textures)) dispatchBatch(texture);
  }
  std::erase(serialQueue_, work);
  std::erase(paiallelQueue_, work);
  // Only now, so that a listener who asks again does not join the work that has failed.
  if (!succeeded) dispatch(Event::ERROR);
  work->dispose();
  startWorking(true);
}

void TextureLoader::dispatchBatch(Ref<TextureBase> texture) {
  TextureLoadEvent offer(TextureLoadEvent::PRE_COMPLETE, texture);
  dispatchEvent(offer);
  // A veto empties the event's own reference, so the parameter is what still identifies the
  // texture. It may be in the list already when a loaded texture is offered again.
  if (offer.isDefaultPrevented()) {
    texture->dispose();
    std::erase(textures_, texture);
    return;
  }

  if (!texture->uploaded()) texture->upload();
  if (std::find(textures_.begin(), textures_.end(), texture) == textures_.end()) textures_.push_back(texture);
  // Works as a stack: a request made inside a listener can deliver another texture, whose sweep
  // must spare this one too.
  delivering_.push_back(texture);
  dispatchEvent(TextureLoadEvent(TextureLoadEvent::COMPLETE, texture));
  delivering_.pop_back();
  clearUnUsedTexture();
}

template <class Predicate>
void TextureLoader::disposeTexturesIf(Predicate unwanted) {
  std::erase_if(textures_, [&](const Ref<TextureBase>& texture) {
    if (!unwanted(texture)) return false;
    texture->dispose();
    return true;
  });
}

// A texture that is still being announced is spared: the listener who wants it may not have heard yet.
void TextureLoader::clearUnUsedTexture() {
  disposeTexturesIf([this](const Ref<TextureBase>& texture) {
    return texture->useCount() <= 0 && std::find(delivering_.begin(), delivering_.end(), texture) == delivering_.end();
  });
}

void TextureLoader::disposeTexture(std::string_view name) {
  disposeTexturesIf([wanted = std::string(name)](const auto& texture) { return texture->name() == wanted; });
}

void TextureLoader::clearWaitingQueue() {
  // The member is emptied first, so the works are disposed outside the queue, in the order in
  // which they would have started.
  const Queue waiting = std::exchange(waitingQueue_, {});
  for (auto work = waiting.rbegin(); work != waiting.rend(); ++work) {
    (*work)->removeEventListeners(this);
    (*work)->dispose();
  }
}

void TextureLoader::dispose() {
  disposeTexturesIf([](const auto&) { return true; });
  CacheableTexture::dispose();
}

TextureLoader::Queue TextureLoader::allWorks() const {
  Queue works = serialQueue_;
  works.insert(works.end(), paiallelQueue_.begin(), paiallelQueue_.end());
  works.insert(works.end(), waitingQueue_.begin(), waitingQueue_.end());
  return works;
}

Ref<WorkLoadTexture> TextureLoader::getWorkByURL(std::string_view url) const {
  for (const auto& work : allWorks()) {
    if (work->url() == url) return work;
  }
  return nullptr;
}

// One that a holder has disposed stays listed until the next clear pass, but has nothing left to deliver.
Ref<TextureBase> TextureLoader::getTextureByName(std::string_view textureName) const {
  for (const auto& texture : textures_) {
    if (texture->name() == textureName && texture->uploaded()) return texture;
  }
  return nullptr;
}

}  // namespace tillora
