// An item's icon in the GPU tree: from the atlases if they have it, else drawn from a symbol or downloaded.
#pragma once

#include <optional>
#include <string>

#include "runtime/gpu/Image.h"

namespace tillora {

class DynamicIcon final : public gpu::Image {
 public:
  struct ItemKey {
    int id = 0;
    int type = 0;  // One of Consts::ITEM_TYPE_*.

    bool operator==(const ItemKey&) const = default;
  };

  // Without a texture it starts as a clear square of that size.
  explicit DynamicIcon(Ref<gpu::Texture> texture = nullptr, double size = 64);

  // The atlas region that would picture the item.
  static std::string textureName(ItemKey item);

  // With `isTool`, an item that the atlases lack is drawn from its symbol instead of being downloaded. `updated` runs
  // once the picture is in place at its own size, and never when there is none or another item has been asked for.
  void update(ItemKey item, bool isTool = false, Callback<> updated = {});
  void dispose() override;

 private:
  void show(const Ref<gpu::Texture>& picture, const Callback<>& updated);

  std::optional<ItemKey> item_;
};

}  // namespace tillora
