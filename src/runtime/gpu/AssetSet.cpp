/*
 * Reads queued files in the background and turns each into a sound, a single texture or the
 * regions of an atlas, kept by name for lookup. enqueue() fills queue_, and loadQueue() takes it
 * over and gives each file a Loaded, which the background step fills and add() then uses up. Files
 * queued after loadQueue() wait for its next call. dispose() is final: results that arrive later
 * are dropped.
 */
#include "runtime/gpu/AssetSet.h"

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Text.h"
#include "runtime/core/Xml.h"
#include "runtime/graphics/Surface.h"

namespace tillora::gpu {
namespace {

std::string stemOf(const File& file) { return file.name().substr(0, file.name().rfind('.')); }

bool isSound(const File& file) { return toLower(file.extension()) == "mp3"; }

bool isPicture(const File& file) {
  const std::string extension = toLower(file.extension());
  return extension == "png" || extension == "jpg" || extension == "jpeg" || extension == "gif";
}

// The XML file of the same name beside a picture makes it an atlas, or at least gives its scale.
File descriptionOf(const File& picture) { return picture.parent().resolve(stemOf(picture) + ".xml"); }

}  // namespace

struct AssetSet::Loaded {
  Bytes bytes;  // The sound, or the picture's description.
  std::shared_ptr<Surface> surface;
};

void AssetSet::enqueue(const File& source) {
  if (source.isDirectory()) {
    for (const File& inner : source.list()) enqueue(inner);
  } else if (!source.exists()) {
    trace("no such asset: " + source.url());
  } else if (isSound(source) || isPicture(source)) {
    queue_.push_back(source);
  }
}

void AssetSet::loadQueue(Callback<double> onProgress) {
  // Empties the queue at once, so a second loadQueue() during this load does not read the same
  // files again.
  const std::vector<File> files = std::exchange(queue_, {});
  if (files.empty()) return loop().post([onProgress] { notify(onProgress, 1.0); });

  // Shared by the callbacks of this one load. With four files they report 0.25, 0.5, 0.75 and 1,
  // in whatever order the files finish.
  const auto done = std::make_shared<size_t>(0);
  for (const File& file : files) {
    const auto loaded = std::make_shared<Loaded>();
    const auto read = [file, loaded] {
      loaded->bytes = (isSound(file) ? file : descriptionOf(file)).read().value_or("");
      if (isPicture(file)) loaded->surface = Surface::decodeLater(file.read().value_or(""));
    };
    loop().runInBackground(read, strong(this, [=, this, total = files.size()] {
                             // A disposed set takes nothing in, but the file still counts, or the
                             // progress would never reach 1.
                             if (!disposed_) add(file, *loaded);
                             notify(onProgress, static_cast<double>(++*done) / total);
                           }));
  }
}

void AssetSet::add(const File& file, Loaded& loaded) {
  if (auto sound = isSound(file) ? Sound::fromBytes(std::move(loaded.bytes), stemOf(file)) : nullptr) {
    sounds_[stemOf(file)] = sound;
    return;
  }
  // Sounds that could not be made end up here as well, since they have no surface.
  if (!loaded.surface) return trace("unreadable asset: " + file.url());

  loaded.surface->screenOnly = true;
  const Xml description = Xml::parse(loaded.bytes);
  const double scale = description.value("scale").toNumber();
  // A scale that is absent, zero, negative or not a number fails the test and becomes 1. pictures_
  // keeps each picture, atlas or not, so that dispose() can free it.
  const auto picture = pictures_.emplace_back(make<Texture>(std::move(loaded.surface), scale > 0 ? scale : 1));
  if (!description.child("SubTexture")) {
    textures_[stemOf(file)] = picture;
    return;
  }
  const auto atlas = make<TextureAtlas>(picture, description);
  // Regions share one map with single pictures, so a later texture replaces an earlier one of the
  // same name.
  for (const std::string& name : atlas->getNames()) textures_[name] = atlas->getTexture(name);
}

Ref<Texture> AssetSet::getTexture(std::string_view name) const {
  const auto found = textures_.find(name);
  return found == textures_.end() ? nullptr : found->second;
}

std::vector<Ref<Texture>> AssetSet::getTextures(std::string_view prefix) const {
  return texturesByPrefix(textures_, prefix);
}

std::vector<std::string> AssetSet::getTextureNames(std::string_view prefix) const {
  return namesByPrefix(textures_, prefix);
}

Ref<Sound> AssetSet::getSound(std::string_view name) const {
  const auto found = sounds_.find(name);
  return found == sounds_.end() ? nullptr : found->second;
}

Ref<SoundChannel> AssetSet::playSound(std::string_view name, double position, int times) const {
  const auto sound = getSound(name);
  return sound ? sound->play(position, times) : nullptr;
}

void AssetSet::dispose() {
  disposed_ = true;
  for (const auto& picture : std::exchange(pictures_, {})) picture->dispose();
  textures_.clear();
  sounds_.clear();
}

}  // namespace tillora::gpu
