/*
 * Keeps a map from key to texture in which each entry accounts for one use. push() adds that use,
 * and clearAll() takes it back once it is the only one left.
 */
#include "game/services/texture/ItemIconTexturePool.h"

#include <map>

#include "game/gpu/TextureBase.h"
#include "runtime/core/Run.h"

namespace tillora {
namespace {

std::map<std::string, Ref<TextureBase>> pool;
const ResetEachRun kReset(pool);

}  // namespace

void ItemIconTexturePool::push(const std::string& key, const Ref<TextureBase>& texture) {
  // The test comes before the insertion, so the pool can hold 101 entries before a sweep. Icons
  // still in use survive it, and the pool may then grow further.
  if (count() > MAX_SIZE) clearAll();
  if (getTexture(key)) return;
  texture->setUseCount(texture->useCount() + 1);
  // This also replaces an entry whose texture is no longer uploaded, since getTexture() reports
  // such a key as empty.
  pool[key] = texture;
}

Ref<TextureBase> ItemIconTexturePool::getTexture(const std::string& key) {
  const auto found = pool.find(key);
  return found != pool.end() && found->second->uploaded() ? found->second : nullptr;
}

void ItemIconTexturePool::clearAll() {
  std::erase_if(pool, [](const auto& entry) {
    TextureBase& texture = *entry.second;
    if (!texture.uploaded()) return true;
    // A count of 1 is the pool's own use.
    if (texture.useCount() != 1) return false;
    texture.setUseCount(0);  // The loader frees it at its next sweep.
    return true;
  });
}

int ItemIconTexturePool::count() { return static_cast<int>(pool.size()); }

}  // namespace tillora
