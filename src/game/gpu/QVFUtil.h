// Re-packs a movie file so that its library stands on its stage: one frame, on which every exported symbol whose name
// begins with `linkageName` ("*" for all) is a child of that name. Nothing stays exported.
#pragma once

#include <string_view>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Callback.h"

namespace tillora {

class MovieClip;

class QVFUtil {
 public:
  // Both throw MovieError for bytes that are no sound movie file.
  static Bytes repackQvf(std::string_view data, std::string_view linkageName, Callback<const Bytes&> cb = {});
  // Hands over the re-packed movie's root in a later turn.
  static void repackByLinkage(std::string_view data, std::string_view linkageName, Callback<Ref<MovieClip>> callback);
};

}  // namespace tillora
