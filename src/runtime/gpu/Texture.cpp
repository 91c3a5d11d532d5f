/*
 * Makes textures from pictures and cuts an atlas into named regions. A region has no surface of
 * its own: it asks the whole texture each time, so disposing the whole blanks its regions too.
 * Rectangles are stored in pixels but handed in and measured in units, with the scale between
 * them.
 */
#include "runtime/gpu/Texture.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/core/Xml.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/graphics/Surface.h"

namespace tillora::gpu {
namespace {

double numberOf(const Xml& element, std::string_view attribute, double fallback) {
  const double number = element.value(attribute).toNumber();
  // NaN and infinity are replaced here, before they can reach a region's rectangle.
  return std::isfinite(number) ? number : fallback;
}

FrameData frameDataOf(const Xml& region) {
  FrameData frame{numberOf(region, "mX", 0), numberOf(region, "mY", 0), numberOf(region, "mScaleX", 1),
                  numberOf(region, "mScaleY", 1)};
  // Without exactly four parts the grid stays unset.
  if (const auto grid = split(region.attribute("scale9Grid"), ","); grid.size() == 4) {
    frame.frameScale9Grid =
        Rect(parseNumber(grid[0]), parseNumber(grid[1]), parseNumber(grid[2]), parseNumber(grid[3]));
  }
  return frame;
}

}  // namespace

Ref<Texture> Texture::fromBitmapData(const BitmapData& picture, double scale) {
  if (picture.disposed()) throw std::logic_error("a texture cannot be made of a disposed picture");
  // The flag below is set on this copy, so the picture's own surface is not marked.
  auto surface = std::make_shared<Surface>(*picture.surface());
  surface->screenOnly = true;
  return make<Texture>(std::move(surface), scale);
}

Ref<Texture> Texture::empty(double width, double height) {
  // Fractions round up and the result is held in range: 10.2 becomes 11, and 0 becomes 1.
  const auto side = [](double length) { return std::clamp(toInt(std::ceil(length)), 1, Surface::kMaxSide); };
  return make<Texture>(std::make_shared<Surface>(side(width), side(height)), 1);
}

Texture::Texture(std::shared_ptr<Surface> surface, double scale)
    : surface_(std::move(surface)), pixels_(0, 0, surface_->width(), surface_->height()), scale_(scale) {}

// A region of a region points straight at the outermost texture, so surface() has one step to
// take. Its offset therefore has to include the parent's: at scale 2, x = 10 in a parent that
// starts at pixel 100 gives pixel 120.
Texture::Texture(const Ref<Texture>& whole, const Rect& region)
    : whole_(whole->whole_ ? whole->whole_ : whole),
      pixels_(region.scaled(whole->scale_, whole->scale_)),
      scale_(whole->scale_) {
  pixels_.x += whole->pixels_.x;
  pixels_.y += whole->pixels_.y;
}

TextureAtlas::TextureAtlas(Ref<Texture> texture, const Xml& description) : texture_(std::move(texture)) {
  // The description is in pixels but the region constructor takes units and multiplies by the
  // scale again. At scale 2, an x of 64 is passed as 32 and stored as 64.
  const double toUnits = 1 / texture_->scale();
  for (const Xml& entry : description.children("SubTexture")) {
    const Rect pixels(numberOf(entry, "x", 0), numberOf(entry, "y", 0), numberOf(entry, "width", 0),
                      numberOf(entry, "height", 0));
    auto region = make<Texture>(texture_, pixels.scaled(toUnits, toUnits));
    region->frame = frameDataOf(entry);
    // When a name occurs twice, the later entry wins.
    regions_[entry.attribute("name")] = region;
  }
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
  const auto found = regions_.find(name);
  return found == regions_.end() ? nullptr : found->second;
}

std::vector<Ref<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
  return texturesByPrefix(regions_, prefix);
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
  return namesByPrefix(regions_, prefix);
}

std::vector<std::string> namesByPrefix(const TextureMap& textures, std::string_view prefix) {
  std::vector<std::string> names;
  // In a sorted map the names with one prefix lie together, so the walk can stop at the first
  // mismatch. The order is that of text: "walk10" comes before "walk2".
  for (auto it = textures.lower_bound(prefix); it != textures.end() && it->first.starts_with(prefix); ++it) {
    names.push_back(it->first);
  }
  return names;
}

std::vector<Ref<Texture>> texturesByPrefix(const TextureMap& textures, std::string_view prefix) {
  std::vector<Ref<Texture>> found;
  for (const std::string& name : namesByPrefix(textures, prefix)) found.push_back(textures.at(name));
  return found;
}

}  // namespace tillora::gpu
