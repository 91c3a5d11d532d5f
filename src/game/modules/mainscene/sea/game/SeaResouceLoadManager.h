// The sea game's art service. It makes the sea's background picture, and it turns art packages (movie files of named
// clips, local or downloaded) into frame textures, registered under key + "_" + clip name in the shared asset table,
// and reads back the packed-texture files that doing so saves. Every load ends in a counted outcome; none throws.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/storage/File.h"

namespace tillora {

class DisplayObject;
class Resource;

class SeaResouceLoadManager {
 public:
  // The picture "seaPool_bg", opaque, covering the screen from its top-left corner. Without that texture it hands
  // over a plain sea-blue picture of the screen's size, so that the game still gets its layers.
  static void loadBackground(Callback<const Ref<DisplayObject>&> initCallback);

  static void init();
  static void addRes(const std::string& url, const std::string& resKey, std::vector<std::string> subArr,
                     bool isLocal = false);
  static void starLoad(Callback<bool> loadCallback, Callback<int> loadProgressCallback = {});

  static void addVfsFile(const File& vfsFile);
  static void startLoadVfsFile(Callback<int> loadProgress, Callback<> loadError, Callback<> loadComplete);

  // Empties the packed-file queue; the registry and the registered textures stay.
  static void disposeTexture(Callback<> onComplete = {});

  // The raster settings of the current texture level: its scale and the most key frames taken from a clip.
  static double drawScale();
  static int drawFrames();
};

}  // namespace tillora
