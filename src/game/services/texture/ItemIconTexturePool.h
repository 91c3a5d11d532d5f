// Keeps item icons loaded between the lists that show them, by holding one use of each. Past MAX_SIZE entries, those
// that nobody else uses are let go.
#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace tillora {

class TextureBase;

class ItemIconTexturePool {
 public:
  static constexpr int MAX_SIZE = 100;

  // A key that has a texture keeps it.
  static void push(const std::string& key, const Ref<TextureBase>& texture);
  // Empty when there is none, or it has been freed.
  static Ref<TextureBase> getTexture(const std::string& key);
  // Lets go of every texture that nobody else uses.
  static void clearAll();
  static int count();
};

}  // namespace tillora
