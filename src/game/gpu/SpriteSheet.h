// A picture and the description of its regions: a "TextureAtlas" element with one "SubTexture" for each.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/Xml.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {

struct SpriteSheet {
  static Xml emptyDescription() { return Xml::element("TextureAtlas"); }
  static std::vector<Xml> regionsOf(const Xml& description) { return description.children("SubTexture"); }
  // Answers the new "SubTexture".
  static Xml addRegion(Xml description, std::string_view name, const Rect& area);
  static Rect areaOf(const Xml& region);

  Ref<BitmapData> bmd;
  Xml xml;
};

}  // namespace tillora
