/*
 * Downloads avatars in turn and stores finished textures by user number. startLoadHeadQue sets an
 * idle queue going, and each request that ends starts the next. The queue doesn't fill the cache:
 * whoever receives a picture makes the texture and calls add.
 */
#include "game/modules/friendsList/view/FriendAvatars.h"

#include "game/services/resource/NatImage.h"
#include "game/utils/HeadPicLoader.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Run.h"
#include "runtime/display/Bitmap.h"
#include "runtime/gpu/Texture.h"

namespace tillora {

FriendAvatars& FriendAvatars::shared() { return perRun<FriendAvatars>(); }

Ref<gpu::Texture> FriendAvatars::find(const std::string& uin) const {
  const auto entry = cache_.find(uin);
  return entry == cache_.end() ? nullptr : entry->second;
}

void FriendAvatars::add(const std::string& uin, Ref<gpu::Texture> texture) { cache_.emplace(uin, std::move(texture)); }

// The limit is soft, as add doesn't check it. At 18 entries the named player goes and 17 remain;
// at 17 nothing goes.
void FriendAvatars::dropIfFull(const std::string& uin) {
  if (cache_.size() >= max_head_cache_count) cache_.erase(uin);
}

void FriendAvatars::startLoadHeadQue(IFarmApplication& app, const std::string& uin, OnLoaded onLoaded) {
  queue_.push_back({&app, uin, std::move(onLoaded)});
  if (!busy_) loadSingleHeadPic();
}

void FriendAvatars::loadSingleHeadPic() {
  // busy_ stays set until the queue is found empty, so requests made during a download just wait.
  busy_ = !queue_.empty();
  if (!busy_) return;
  const Request request = std::move(queue_.front());
  queue_.pop_front();
  // Success and failure both end here, so a picture that can't be had doesn't stop the queue.
  auto finish = strong(this, [this, onLoaded = request.onLoaded](const Ref<Bitmap>& picture) {
    guarded("friend's avatar", [&] { onLoaded(picture ? picture->bitmapData() : nullptr); });
    loadSingleHeadPic();
  });
  HeadPicLoader::getUserPortraitUrl(*request.app, request.uin, finish, NatImage::HeadImageType,
                                    [finish]() mutable { finish(Ref<Bitmap>()); });
}

}  // namespace tillora
