// Turns art sources into plain elements: works out expressions, templates, loops, conditions and frames.
#pragma once

#include <vector>

#include "tools/artpack/Node.h"

namespace tillora::artpack {

// The attributes that place a group, an emoji, a child of a clip or the use of a template.
constexpr std::string_view kPlacingAttributes = "x y scale rotate opacity name visible masks";

// The <art> roots, expanded. Inside, each <clip> and <root> has one <keyframe> per frame as its children, and a
// <region> with frames has become one region per frame. Throws SourceError.
std::vector<Node> expand(const std::vector<Node>& sources);

}  // namespace tillora::artpack
