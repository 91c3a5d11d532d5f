// The one queue of texture requests. Art is rasterised once, stored as a blob, and read back from there ever after.
//
// Results come only as events, and every listener hears every one. Listen for TextureLoadEvent::COMPLETE before asking,
// compare the texture's name with getCacheURL(url), and raise its use count (or make an image of it) inside the
// handler: a texture that nobody holds is freed at once. A failure raises a plain Event::ERROR that names nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/gpu/CacheableTexture.h"
#include "game/gpu/DrawSetting.h"
#include "game/gpu/TextureLoadEvent.h"

namespace tillora {

class WorkLoadTexture;

class TextureLoader : public CacheableTexture {
 public:
  using CacheableTexture::CacheableTexture;

  void requestTexture(const std::string& resourceURL, bool loading = true, const DrawSetting& drawSetting = {});
  // Does nothing when no blob is stored under the key.
  void requestCacheTexture(const std::string& cacheURL, bool loading = false);
  // The URL with ".texture" for its extension: the key of its blob and the name of its texture.
  static std::string getCacheURL(std::string_view resourceURL);
  bool hasCache(std::string_view resourceURL) const;

  void clearUnUsedTexture();
  // Frees the texture at once, however many hold it.
  void disposeTexture(std::string_view name);
  void clearWaitingQueue();
  void dispose() override;

 protected:
  static constexpr size_t SERIAL_MAX_THREAD = 1;
  using Queue = std::vector<Ref<WorkLoadTexture>>;

  // False when a loaded texture, now delivered again, or a queued work serves the request.
  bool requestCheck(const std::string& url, const std::string& cacheURL, const std::string& textureName);
  // Listens to the work, puts it in the parallel queue and starts it.
  void enqueue(Ref<WorkLoadTexture> work);
  void startWorking(bool complete = false);
  void loadTextureComplete(Event& e);
  void dispatchBatch(Ref<TextureBase> texture);
  Ref<WorkLoadTexture> getWorkByURL(std::string_view url) const;
  Ref<TextureBase> getTextureByName(std::string_view textureName) const;

  // Whether a queued work asks for the loading indicator. The hook runs when that changes.
  bool loading() const { return loading_; }
  void setLoading(bool loading);
  virtual void onLoadingChanged() {}

  Queue serialQueue_;
  Queue paiallelQueue_;
  Queue waitingQueue_;  // For the serial queue, last in, first out.

 private:
  bool isStored(const std::string& key) const;
  Queue allWorks() const;
  template <class Predicate>
  void disposeTexturesIf(Predicate unwanted);

  std::vector<Ref<TextureBase>> textures_;
  std::vector<Ref<TextureBase>> delivering_;  // Several when a listener makes a request.
  bool loading_ = false;
};

}  // namespace tillora
