// How much the running game holds on to, for finding what repeated play leaves behind.
#pragma once

#include <cstdint>

namespace tillora::play {

struct Level {
  int64_t objects;
  int64_t textureBytes;
};

// Lets some seconds pass and answers the lowest level seen, which leaves out passing effects. The cache of recent
// clip pictures is emptied first.
Level restingLevel();

}  // namespace tillora::play
