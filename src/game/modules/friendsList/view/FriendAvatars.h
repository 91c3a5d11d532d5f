// The pictures of the friend bar's cards: a queue that downloads one at a time, oldest first, and a cache by user
// number. Both last for the run. Textures are shared, so a card that shows one keeps it when the cache lets it go.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "runtime/core/Callback.h"

namespace tillora {

class BitmapData;
class IFarmApplication;
namespace gpu {
class Texture;
}

class FriendAvatars final : public Object {
 public:
  // From this size on, the cache drops the players that cards move away from.
  static constexpr size_t max_head_cache_count = 18;

  // Gets an empty Ref when no picture could be had.
  using OnLoaded = Callback<const Ref<BitmapData>&>;

  static FriendAvatars& shared();

  // Empty when the cache has none.
  Ref<gpu::Texture> find(const std::string& uin) const;
  // A player keeps their first entry.
  void add(const std::string& uin, Ref<gpu::Texture> texture);
  void dropIfFull(const std::string& uin);

  void startLoadHeadQue(IFarmApplication& app, const std::string& uin, OnLoaded onLoaded);

 private:
  struct Request {
    IFarmApplication* app;
    std::string uin;
    OnLoaded onLoaded;
  };

  void loadSingleHeadPic();

  std::deque<Request> queue_;
  bool busy_ = false;
  std::map<std::string, Ref<gpu::Texture>> cache_;
};

}  // namespace tillora
