// A picture and the description of its regions: a "TextureAtlas" element with one "SubTexture" for each.
#pragma once

#include "runtime/core/Xml.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {

struct SpriteSheet {
  Ref<BitmapData> bmd;
  Xml xml;
};

}  // namespace tillora
