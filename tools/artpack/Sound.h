// A small synthesiser that plays the text score of a <sound>.
#pragma once

#include <vector>

#include "tools/artpack/Image.h"
#include "tools/artpack/Node.h"

namespace tillora::artpack {

constexpr int kSampleRate = 44100;

// Mono samples, brought to the common loudness of effects or of music and always short of clipping.
std::vector<float> synthesize(const Node& sound);

Bytes encodeMp3(const std::vector<float>& samples);

}  // namespace tillora::artpack
