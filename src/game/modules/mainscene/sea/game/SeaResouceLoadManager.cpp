/*
 * Supplies the sea game's pictures: it makes the background, draws clips from queued art packages
 * into textures, and reads queued texture files. Packages are registered with addRes and requested
 * by starLoad, and every clip answers as loaded or failed until the sum reaches the expected total
 * and the callback fires. Texture files go through a separate queue, read strictly one after
 * another. Both routes store their frames in FarmAssetsManager and share one State per run.
 */
#include "game/modules/mainscene/sea/game/SeaResouceLoadManager.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/DrawSetting.h"
#include "game/gpu/SingleTexture.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/services/resource/Resource.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Texture.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {
namespace {

constexpr char kBackground[] = "seaPool_bg";
// What shows when the sea's picture is missing: the deep water of the picture, so the game can still be played.
constexpr uint32_t kPlainSea = 0xff1b6f9a;

struct Package {
  std::string url;
  // Names of the child clips to draw; each counts once in the load total.
  std::vector<std::string> subs;
  std::string key;
  bool isLocal = false;
};

struct State {
  // Whether init() has made the registry.
  bool registry = false;
  std::map<std::string, Package> _loadResDic;
  // Names stay here after their file is read or the queue is cleared, so a file name is accepted
  // once in a run.
  std::set<std::string> vfsNames;
  // This and the next two count clips, not packages.
  int _resLoadCount = 0;
  int _resLoadErr = 0;
  int _resLoadTotal = 0;
  Callback<bool> _loadCallback;
  Callback<int> _loadProgressCallback;
  bool doneCalled = false;
  std::deque<File> _vfs;
  int _vfsFileTotal = 0;
  int _vfsFileCount = 0;
};

State& state() { return perRun<State>(); }

DrawSetting rasterSetting() {
  return {.scale = SeaResouceLoadManager::drawScale(), .totalFrames = SeaResouceLoadManager::drawFrames()};
}

// Reports once for each starLoad: with a total of 5, four loaded and one failed give false. A
// total of 0 counts as success.
void completionTest() {
  State& s = state();
  if (s.doneCalled || s._resLoadCount + s._resLoadErr != s._resLoadTotal) return;
  s.doneCalled = true;
  notify(s._loadCallback, s._resLoadErr == 0);
}

void clipAnswered(const std::vector<Ref<SingleTexture>>& frames, const std::string& textureName) {
  State& s = state();
  // Progress is told before this clip is counted: with four clips that all load, the reports are
  // 0, 25, 50 and 75. The cast keeps the division from being a whole-number one.
  if (s._resLoadTotal > 0) notify(s._loadProgressCallback, toInt(double(s._resLoadCount) / s._resLoadTotal * 100));
  if (frames.empty()) {
    ++s._resLoadErr;
  } else {
    ++s._resLoadCount;
    FarmAssetsManager::setAsset(textureName, Value::box(frames));
  }
  completionTest();
}

void clipFailed() {
  ++state()._resLoadErr;
  completionTest();
}

void packageLoaded(const Package& package, const Ref<Resource>& resource) {
  const Ref<DisplayObject> content = resource && resource->hasData() ? resource->display() : nullptr;
  const Ref<Container> holder = content.as<Container>();
  if (!holder) {
    Debugger::log("海洋美术包加载失败", package.url, LogType::WARNING);
    // A lost package fails once for each of its clips; otherwise the total would not be reached
    // and the callback would not come.
    for (size_t i = 0; i < package.subs.size(); ++i) clipFailed();
    return;
  }
  for (const std::string& sub : package.subs) {
    const std::string textureName = package.key + "_" + sub;
    const Ref<MovieClip> clip = holder->getChildByName(sub).as<MovieClip>();
    if (!clip) {
      Debugger::log("海洋美术包缺少元件", package.url, sub, LogType::WARNING);
      clipFailed();
      continue;
    }
    ScriptUtil::getTexturesByDisplayCallback(clip, textureName, rasterSetting(), clipAnswered);
  }
}

// Each read starts the next from its own callback. A failed file calls loadError and ends the
// chain without loadComplete, leaving the remaining files queued.
void readNextVfs(Callback<int> loadProgress, Callback<> loadError, Callback<> loadComplete) {
  State& s = state();
  if (s._vfs.empty()) return notify(loadComplete);
  const File file = s._vfs.front();
  s._vfs.pop_front();
  file.readAsync([file, loadProgress, loadError, loadComplete](std::optional<Bytes> bytes) {
    State& s = state();
    if (s._vfsFileTotal > 0) notify(loadProgress, toInt(double(s._vfsFileCount) / s._vfsFileTotal * 100));
    const std::string fileName = file.name();
    // Cuts at the first dot, so "a.b.c" becomes "a"; a name without a dot is kept whole.
    const std::string textureName = fileName.substr(0, fileName.find('.'));
    Ref<BatchTexture> atlas;
    if (bytes) {
      // A file that cannot be parsed leaves atlas empty and is then handled like one that could
      // not be read.
      try {
        atlas = BatchTexture::fromByteArray(std::string_view(bytes->data(), bytes->size()), textureName);
      } catch (const std::exception& error) {
        Debugger::log("纹理文件无效", file.url(), std::string(error.what()), LogType::WARNING);
      }
    }
    ++s._vfsFileCount;
    if (!atlas) return notify(loadError);
    atlas->upload();
    FarmAssetsManager::setAsset(textureName, Value::box(atlas->getTextures(textureName)));
    readNextVfs(loadProgress, loadError, loadComplete);
  });
}

}  // namespace

void SeaResouceLoadManager::loadBackground(Callback<const Ref<DisplayObject>&> initCallback) {
  const double width = StageInstance::width;
  const double height = StageInstance::height;
  Ref<gpu::Image> image;
  if (const Ref<gpu::Texture> texture = FarmAssetsManager::findTexture(kBackground)) {
    image = make<gpu::Image>(texture);
    // The test avoids dividing by zero. On a 1136 by 640 screen, a 1024 by 768 picture takes the
    // larger ratio, 1136 / 1024 = 1.109, which makes it 852 high and cuts 212 off the bottom.
    if (image->width() > 0 && image->height() > 0) {
      // Covers the screen from its top left corner; what is left over at the right or the bottom is cut by the screen.
      image->setScale(std::max(height / image->height(), width / image->width()));
    }
  } else {
    Debugger::log("海洋背景缺失, 以纯色代替", std::string(kBackground), LogType::WARNING);
    // One pixel is enough, because its scale is then simply the screen's size.
    BitmapData pixel(1, 1, kPlainSea);
    image = make<gpu::Image>(gpu::Texture::fromBitmapData(pixel));
    image->setScale(std::max(1.0, width), std::max(1.0, height));
  }
  image->setName(kBackground);
  image->setBlendMode(BlendMode::None);
  notify(initCallback, image);
}

// addRes and addVfsFile call this on first use, so callers need not.
void SeaResouceLoadManager::init() {
  State& s = state();
  s.registry = true;
  s._resLoadCount = s._resLoadErr = s._resLoadTotal = 0;
}

void SeaResouceLoadManager::addRes(const std::string& url, const std::string& resKey, std::vector<std::string> subArr,
                                   bool isLocal) {
  State& s = state();
  if (!s.registry) init();
  const std::string key = StageInstance::app ? StageInstance::app->replaceCurlowUrl(url) : url;
  // Compared after the address is rewritten, so two spellings that become one address load once,
  // and the second one's clips are not counted.
  if (s._loadResDic.contains(key)) return;
  // The size has to be read before subArr is moved away on the next line.
  s._resLoadTotal += static_cast<int>(subArr.size());
  s._loadResDic[key] = {.url = url, .subs = std::move(subArr), .key = resKey, .isLocal = isLocal};
}

void SeaResouceLoadManager::starLoad(Callback<bool> loadCallback, Callback<int> loadProgressCallback) {
  State& s = state();
  s._loadCallback = std::move(loadCallback);
  s._loadProgressCallback = std::move(loadProgressCallback);
  s.doneCalled = false;
  // The loop walks a copy, so a package added from a callback meanwhile does not join this pass.
  const std::map<std::string, Package> packages = s._loadResDic;
  if (s._resLoadTotal == 0) return completionTest();
  for (const auto& [key, package] : packages) {
    const auto answer = [package](const Ref<Resource>& resource) { packageLoaded(package, resource); };
    IFarmApplication* app = StageInstance::app;
    if (!app) {
      // Without an application the package is answered as failed, so the caller still gets its
      // result.
      packageLoaded(package, nullptr);
    } else if (package.isLocal) {
      app->loadResource(File(package.url).url(), answer);
    } else {
      app->loadResourceWithOutCache(key, answer);
    }
  }
}

void SeaResouceLoadManager::addVfsFile(const File& vfsFile) {
  State& s = state();
  if (!s.registry) init();
  if (!s.vfsNames.insert(vfsFile.name()).second) return;
  s._vfs.push_back(vfsFile);
  // The total is what now waits in the queue, and progress starts again from 0.
  s._vfsFileTotal = static_cast<int>(s._vfs.size());
  s._vfsFileCount = 0;
}

void SeaResouceLoadManager::startLoadVfsFile(Callback<int> loadProgress, Callback<> loadError,
                                             Callback<> loadComplete) {
  readNextVfs(std::move(loadProgress), std::move(loadError), std::move(loadComplete));
}

// Only drops files still waiting; textures already stored stay in FarmAssetsManager.
void SeaResouceLoadManager::disposeTexture(Callback<> onComplete) {
  state()._vfs.clear();
  notify(onComplete);
}

// Any level other than "MQ" or "LQ" draws at full scale, and drawFrames likewise falls back to 30.
double SeaResouceLoadManager::drawScale() {
  if (Consts::TEXTURE_LEVEL == "MQ") return 0.7;
  if (Consts::TEXTURE_LEVEL == "LQ") return 0.5;
  return 1;
}

int SeaResouceLoadManager::drawFrames() {
  if (Consts::TEXTURE_LEVEL == "MQ") return 15;
  if (Consts::TEXTURE_LEVEL == "LQ") return 10;
  return 30;
}

}  // namespace tillora
