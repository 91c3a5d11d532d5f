// Textures and sounds that are loaded together and freed together. An atlas gives its regions by their names; any
// other picture, and a sound, goes by its file name without the extension.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/Sound.h"
#include "runtime/gpu/Texture.h"
#include "runtime/storage/File.h"

namespace tillora::gpu {

class AssetSet final : public Object {
 public:
  // A file, or a folder with all that it holds. A source that is not there is skipped with a trace line.
  void enqueue(const File& source);
  // Loads in the background. `onProgress` hears the fraction done, and 1 exactly once, in a later turn, also when
  // files were damaged or the set was disposed meanwhile.
  void loadQueue(Callback<double> onProgress);

  // Empty when there is none.
  Ref<Texture> getTexture(std::string_view name) const;
  // In name order.
  std::vector<Ref<Texture>> getTextures(std::string_view prefix = {}) const;
  std::vector<std::string> getTextureNames(std::string_view prefix = {}) const;
  Ref<Sound> getSound(std::string_view name) const;
  // Empty when there is no such sound.
  Ref<SoundChannel> playSound(std::string_view name, double position = 0, int times = 1) const;

  void dispose();

 private:
  struct Loaded;
  void add(const File& file, Loaded& loaded);

  std::vector<File> queue_;
  std::vector<Ref<Texture>> pictures_;
  TextureMap textures_;
  std::map<std::string, Ref<Sound>, std::less<>> sounds_;
  bool disposed_ = false;
};

}  // namespace tillora::gpu
