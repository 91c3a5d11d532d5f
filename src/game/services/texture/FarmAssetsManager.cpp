/*
 * Loads, searches and frees the asset sets of the game's scenes, and fetches item pictures from
 * the network. Each load method creates its set with newSet() and passes it to load() or
 * timedLoad(), which report progress and completion; the matching dispose method empties the
 * pointer so that the set can be loaded again. Look-ups go through the sets in a fixed order and
 * take the first match. initialize() has to run before anything that uses app(), and a small
 * shared store of values lives beside the sets.
 */
#include "game/services/texture/FarmAssetsManager.h"

#include <fmt/core.h>

#include <set>

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/DataZH.h"
#include "game/debug/Debugger.h"
#include "game/gpu/SingleTexture.h"
#include "game/mobile/Cookies.h"
#include "game/services/resource/Resource.h"
#include "game/services/texture/BitmapDataUtil.h"
#include "game/services/texture/SceneBackground.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/gpu/AssetSet.h"

namespace tillora {

Ref<gpu::AssetSet> FarmAssetsManager::loginAssetManager;
Ref<gpu::AssetSet> FarmAssetsManager::commonAssetManager;
Ref<gpu::AssetSet> FarmAssetsManager::commonSoundManager;
Ref<gpu::AssetSet> FarmAssetsManager::mainAssetManager;
Ref<gpu::AssetSet> FarmAssetsManager::subAssetManager;
Ref<gpu::AssetSet> FarmAssetsManager::seaPoolAssetManager;
Ref<gpu::AssetSet> FarmAssetsManager::mineAssetManager;
bool FarmAssetsManager::resLoadComplete = false;
bool FarmAssetsManager::systemLoaderComplete = false;
double FarmAssetsManager::loadTime = 0;

namespace {

using Assets = FarmAssetsManager;
using Set = Ref<gpu::AssetSet>;
using Sets = std::initializer_list<Set>;

const ResetEachRun kReset(Assets::loginAssetManager, Assets::commonAssetManager, Assets::commonSoundManager,
                          Assets::mainAssetManager, Assets::subAssetManager, Assets::seaPoolAssetManager,
                          Assets::mineAssetManager, Assets::resLoadComplete, Assets::systemLoaderComplete,
                          Assets::loadTime);

struct State {
  IFarmApplication* app = nullptr;
  // What setAsset() stores and getAsset() reads.
  Value shared = Value::map();
  // Sets that were created and have not finished their queue. play() uses this to tell a sound
  // that has not arrived yet from one that is missing.
  std::set<Set> loading;
};

State& state() { return perRun<State>(); }

// ---- Loading.

// The folder of this run's texture level within `folder`.
File atLevel(std::string_view folder) { return File::application(folder).resolve(Consts::TEXTURE_LEVEL); }

void enqueue(const Set& set, std::initializer_list<File> sources) {
  for (const File& source : sources) set->enqueue(source);
}

Set newSet(std::initializer_list<File> sources) {
  auto set = make<gpu::AssetSet>();
  enqueue(set, sources);
  // Entered at creation, not when the queue starts, so a set that still waits for its background
  // counts as loading too.
  state().loading.insert(set);
  return set;
}

void load(const Set& set, std::string logLine, Callback<> onComplete, Assets::ProgressCallback onProgress = {}) {
  // The callback holds its own reference to the set, which keeps the object alive even if the
  // static pointer is emptied meanwhile.
  set->loadQueue([=](double fraction) {
    // Progress is reported below 1 only; the end is told through onComplete alone.
    if (fraction < 1) return notify(onProgress, fraction);
    state().loading.erase(set);
    Debugger::log(logLine, fmt::format("cost time {:.0f} ms", loop().now() - Assets::loadTime), LogType::SYSTEM);
    // Not for a set that was disposed on the way.
    if (set == Assets::mainAssetManager || set == Assets::subAssetManager) Assets::resLoadComplete = true;
    notify(onComplete);
  });
}

void timedLoad(const Set& set, std::string logLine, Callback<> onComplete, Assets::ProgressCallback onProgress = {}) {
  // One clock serves all sets. A load that starts while another runs resets it for both, and a
  // plain load() logs the time since whatever start was set before.
  Assets::loadTime = loop().now();
  load(set, std::move(logLine), std::move(onComplete), std::move(onProgress));
}

void disposeSet(Set& set) {
  // The pointer is emptied before the set is disposed, so look-ups no longer reach it while it is
  // being torn down.
  if (set) std::exchange(set, nullptr)->dispose();
}

// ---- Look-ups.

Ref<gpu::Texture> firstTexture(Sets sets, std::string_view name) {
  for (const Set& set : sets) {
    // The order of the list is the precedence: a name in two sets comes from the earlier one. Sets
    // that are not loaded are skipped.
    if (auto texture = set ? set->getTexture(name) : nullptr) return texture;
  }
  return nullptr;
}

std::vector<Ref<gpu::Texture>> firstTextures(Sets sets, std::string_view prefix) {
  for (const Set& set : sets) {
    if (!set) continue;
    // All frames come from one set; matches in later sets are not added to them.
    if (auto textures = set->getTextures(prefix); !textures.empty()) return textures;
  }
  return {};
}

Ref<gpu::Texture> sceneTexture(std::string_view name) {
  // The login set is not among these; findTexture() and getTextures() ask it first.
  return firstTexture({Assets::commonAssetManager, Assets::mainAssetManager, Assets::subAssetManager,
                       Assets::seaPoolAssetManager, Assets::mineAssetManager},
                      name);
}

std::vector<Ref<gpu::Texture>> sceneTextures(std::string_view prefix) {
  return firstTextures(
      {Assets::commonAssetManager, Assets::mainAssetManager, Assets::subAssetManager, Assets::seaPoolAssetManager},
      prefix);
}

double displayScale(TextureScale scale) {
  if (scale == TextureScale::One) return 1;
  return scale == TextureScale::Screen ? Consts::GLINT_SCREEN_SCALE : Consts::GLINT_SCREEN_SCALE_V;
}

// Holds no texture when no set has the name.
Ref<SingleTexture> wrapSceneTexture(std::string_view name, TextureScale scale) {
  const auto texture = sceneTexture(name);
  const gpu::FrameData frame = texture && texture->frame ? *texture->frame : gpu::FrameData();
  // Undoes the scale at which the frame was stored: with a frameScaleX of 0.5 and
  // TextureScale::One the texture is shown at 1 / 0.5 = 2. The same factor serves both axes.
  const double shown = displayScale(scale) / frame.frameScaleX;
  return SingleTexture::fromTexture(texture, std::string(name), frame.frameX, frame.frameY, shown, shown,
                                    frame.frameScale9Grid);
}

void reportMissing(std::string_view kind, std::string_view name) {
  reportProblem(Problem::MissingArt, fmt::format("{} {}", kind, name));
}

// ---- Item pictures and sounds.

// Empty for what is no picture.
Ref<BitmapData> drawItem(const Ref<DisplayObject>& picture, double size) {
  // Empty bounds are turned away here, which also keeps the division below from meeting a side of
  // 0.
  if (!picture || picture->bounds().isEmpty()) return nullptr;
  // The longer side becomes `size`: a picture of 200 by 100 with a size of 50 gets the factor 0.25
  // and ends as 50 by 25. A size of 0 keeps it as it is.
  const double factor = size > 0 ? size / std::max(picture->width(), picture->height()) : 1;
  // Makes width() and height() below answer the scaled sides. The matrix then needs the factor
  // again, and the picture itself stays scaled.
  if (size > 0) picture->setScale(factor);
  auto pixels = BitmapDataUtil::create(picture->width(), picture->height());
  picture->drawInto(*pixels, Matrix::scaling(factor, factor));
  return pixels;
}

Ref<SoundChannel> play(const Set& set, std::string_view name, int times) {
  // Sound plays only while the "soundOn" cookie holds a truthy value.
  if (!set || !Cookies::getObject("soundOn").truthy()) return nullptr;
  auto channel = set->playSound(name, 0, times);
  // During loading a missing name is expected, so it is reported only once the set is complete.
  if (!channel && !state().loading.contains(set)) reportMissing("sound", name);
  return channel;
}

}  // namespace

void FarmAssetsManager::initialize(IFarmApplication* app) {
  // Set first, since the loaders that choose a background and the network look-ups go through
  // app().
  state().app = app;
  delAsset();
  loadCommonSound();
}

IFarmApplication* FarmAssetsManager::app() { return state().app; }

void FarmAssetsManager::loadCommonSound(Callback<> onComplete) {
  if (commonSoundManager) return;
  commonSoundManager = newSet({File::application("res/common/sounds")});
  timedLoad(commonSoundManager, "[ loadCommonSound complete]", onComplete);
}

void FarmAssetsManager::loadLoginTexture(Callback<> onComplete, ProgressCallback onProgress) {
  // The pointer itself is the guard. It is filled before loading begins, so a second call starts
  // no second load and is answered at once.
  if (loginAssetManager) return notify(onComplete);
  loginAssetManager = newSet({atLevel("res/login/textures")});
  timedLoad(loginAssetManager, "[ loadLoginTexture complete]", onComplete, onProgress);
}

void FarmAssetsManager::loadCommonTexture(Callback<> onComplete) {
  if (commonAssetManager) return notify(onComplete);
  commonAssetManager = newSet({atLevel("res/common/textures"), File::application("res/common/fonts")});
  timedLoad(commonAssetManager, "[ loadCommonTexture complete]", onComplete);
}

void FarmAssetsManager::loadSubTexture(Callback<> onComplete, ProgressCallback onProgress) {
  if (subAssetManager) return notify(onComplete);
  subAssetManager = newSet({atLevel("res/subclass/textures")});
  // Uses load() and not timedLoad(), so the clock is not restarted here.
  load(subAssetManager, "[ loadSubAssetManager complete ]", onComplete, onProgress);
}

void FarmAssetsManager::loadMainTexture(Callback<> onComplete, ProgressCallback onProgress) {
  // load() also sets resLoadComplete for the sub set, so once that has finished, this loads
  // nothing and answers at once.
  if (resLoadComplete || mainAssetManager) return notify(onComplete);
  // Day and night have the same file names in two folders, so this one choice decides the mine
  // pictures and the default background.
  const File scenery = atLevel(app()->appData().night ? "res/main/bg/night" : "res/main/bg/day");
  mainAssetManager =
      newSet({atLevel("res/main/textures"), scenery.resolve("mine_broken.png"), scenery.resolve("mine_entrance.png")});

  const SceneBackground background{.section = "act_backgournd",
                                   .pictures = {0, 4, 2},
                                   .savedCopy = "act/mainscene_bg.jpg",
                                   .defaultPicture = scenery.resolve("mainscene_bg.jpg")};
  // The queue starts only inside the callback, because the chosen background has to be in it. The
  // callback holds the set itself: if the main set is disposed before the choice is made, it still
  // works on the old one, and load() then leaves resLoadComplete alone.
  background.choose(*app(), [set = mainAssetManager, onComplete, onProgress](const File& picture) {
    set->enqueue(picture);
    load(set, "[ loadMainTexture complete ]", onComplete, onProgress);
  });
}

void FarmAssetsManager::loadSeaPoolTexture(Callback<> onComplete, ProgressCallback onProgress, int gunId) {
  // While the set exists, another gunId has no effect; the set must be disposed first to load a
  // different gun.
  if (seaPoolAssetManager) return notify(onComplete);
  seaPoolAssetManager = newSet({atLevel("res/seaPool/textures/main"), File::application("res/seaPool/sounds")});

  const SceneBackground background{.section = "seaPool_backgournd",
                                   .pictures = {0, 1, 2},
                                   .savedCopy = "act/seaPool_bg.jpg",
                                   .defaultPicture = File::application("res/images/LQ/seaPool_bg.jpg")};
  background.choose(*app(), [set = seaPoolAssetManager, gunId, onComplete, onProgress](const File& picture) {
    // Just the chosen gun's folder is loaded, such as "gun3" for 3.
    const File gun = atLevel(fmt::format("res/seaPool/textures/gun{}", gunId));
    const File fish = atLevel("res/seaPool/textures/seaFish");
    enqueue(set, {picture, atLevel("res/seaPool/textures/sparks"), gun, fish});
    // The clock starts here, after the background was chosen, so the time for that choice is not
    // in the log.
    timedLoad(set, "[ loadSeaPoolTexture " + fish.url() + " complete]", onComplete, onProgress);
  });
}

void FarmAssetsManager::loadMineTexture(Callback<> onComplete, ProgressCallback onProgress) {
  if (mineAssetManager) return notify(onComplete);
  const File textures = atLevel("res/mine/textures");
  mineAssetManager =
      newSet({textures, File::application("res/mine/sounds"), atLevel("res/mine/bg").resolve("mine_bg.jpg")});
  timedLoad(mineAssetManager, "[ loadMineTexture " + textures.url() + " complete]", onComplete, onProgress);
}

void FarmAssetsManager::disposeLoginTexture() { disposeSet(loginAssetManager); }

void FarmAssetsManager::disposeCommonTexture() { disposeSet(commonAssetManager); }

void FarmAssetsManager::disposeMainTexture() {
  disposeSet(mainAssetManager);
  // Otherwise loadMainTexture() would take the scene for loaded and not load it again.
  resLoadComplete = false;
}

void FarmAssetsManager::disposeSubTexture() { disposeSet(subAssetManager); }

void FarmAssetsManager::disposeSeaPoolTexture() { disposeSet(seaPoolAssetManager); }

void FarmAssetsManager::disposeMineTexture() { disposeSet(mineAssetManager); }

Ref<SingleTexture> FarmAssetsManager::getBatchTexture(std::string_view name, TextureScale scale) {
  auto wrapper = wrapSceneTexture(name, scale);
  // The wrapper itself is there even when the name is unknown, so callers have to test its
  // texture(). findBatchTexture() answers an empty Ref instead and reports nothing.
  if (!wrapper->texture()) reportMissing("texture", name);
  return wrapper;
}

Ref<SingleTexture> FarmAssetsManager::findBatchTexture(std::string_view name, TextureScale scale) {
  return sceneTexture(name) ? wrapSceneTexture(name, scale) : nullptr;
}

std::vector<Ref<SingleTexture>> FarmAssetsManager::getBatchTextures(std::string_view name, TextureScale scale) {
  auto frames = findBatchTextures(name, scale);
  // Frame 0 stands for the whole run: if it has no texture, the numbering does not start at 0.
  if (frames.empty() || !frames.front()->texture()) reportMissing("frames", name);
  return frames;
}

std::vector<Ref<SingleTexture>> FarmAssetsManager::findBatchTextures(std::string_view name, TextureScale scale) {
  std::vector<Ref<SingleTexture>> frames(sceneTextures(name).size());
  // Only the number of matches is used; the names are then built from the index. Three textures
  // that begin with "boom" are looked up as boom_0, boom_1 and boom_2, so frames have to be
  // numbered from 0 without gaps, and no other name may share the prefix.
  for (size_t i = 0; i < frames.size(); ++i) frames[i] = wrapSceneTexture(fmt::format("{}_{}", name, i), scale);
  return frames;
}

Ref<gpu::Texture> FarmAssetsManager::getTexture(std::string_view name) {
  auto texture = findTexture(name);
  if (!texture) reportMissing("texture", name);
  return texture;
}

Ref<gpu::Texture> FarmAssetsManager::findTexture(std::string_view name) {
  // The login set takes precedence over all the scene sets.
  const auto texture = firstTexture({loginAssetManager}, name);
  return texture ? texture : sceneTexture(name);
}

std::vector<Ref<gpu::Texture>> FarmAssetsManager::getTextures(std::string_view prefix) {
  const auto textures = firstTextures({loginAssetManager}, prefix);
  // Either all from the login set or all from a scene set, not a mixture.
  return textures.empty() ? sceneTextures(prefix) : textures;
}

Ref<Bitmap> FarmAssetsManager::getNativeIcon(int type, int id, Callback<const Ref<Bitmap>&> onLoaded, double size) {
  auto icon = make<Bitmap>();
  // The bitmap is returned empty if the picture is still to come, and is filled in place later.
  // `onLoaded` gets the same object, also when there was nothing to draw.
  getNativeDisplayByRemote(type, id, [icon, size, onLoaded](const Ref<DisplayObject>& picture) {
    icon->setBitmapData(drawItem(picture, size));
    notify(onLoaded, icon);
  });
  return icon;
}

void FarmAssetsManager::loadTextureByNetwork(int type, int id, Callback<const Ref<gpu::Texture>&> callback) {
  getNativeDisplayByRemote(type, id, [callback](const Ref<DisplayObject>& picture) {
    // A size of 0 keeps the picture's own size. Without a usable picture the callback gets an
    // empty Ref.
    const auto pixels = drawItem(picture, 0);
    notify(callback, pixels ? gpu::Texture::fromBitmapData(*pixels) : nullptr);
  });
}

void FarmAssetsManager::getNativeDisplayByRemote(int type, int id, Callback<const Ref<DisplayObject>&> callback) {
  // Mind the order: getItemURL() takes the id first, the methods here take the type first.
  const std::string url = DataZH::getItemURL(id, type);
  // An item without an address ends here, and the callback is not called.
  if (url.empty()) return;
  app()->loadResource(url, [callback](const Ref<Resource>& resource) { notify(callback, resource->display()); });
}

std::string FarmAssetsManager::getNatImageUrl(int type, int id) {
  // The type comes before the id in the file name: type 2 and id 15 give virtual_2_15.png.
  return fmt::format("https://{}/glenmire/module/ui/tools/virtual_{}_{}.png", setting("hosts.asset"), type, id);
}

std::string FarmAssetsManager::getNatImageUrl2(std::string_view kind, int id) {
  // The one kind that has such pictures; others get an empty text.
  if (kind != "minerSkill") return {};
  return fmt::format("https://{}/glenmire/mobile/module/remotemine/skill/skill_{}.png", setting("hosts.asset"), id);
}

void FarmAssetsManager::loadBitmapByEmbed(const std::string& cachKey, const std::string& bmdClass,
                                          Callback<Ref<BitmapData>> onComplete) {
  app()->loadLocalBitmap(cachKey, bmdClass, std::move(onComplete));
}

void FarmAssetsManager::playSound(std::string_view name) { play(commonSoundManager, name, 1); }

Ref<SoundChannel> FarmAssetsManager::playSeaSoundEff(std::string_view name, int loop) {
  // `loop` is handed on as the number of times to play.
  return play(seaPoolAssetManager, name, loop);
}

void FarmAssetsManager::setAsset(std::string_view key, Value value) { state().shared.set(key, std::move(value)); }

Value FarmAssetsManager::getAsset(std::string_view key) {
  const Value value = state().shared[key];
  // A stored value that is falsy, such as false, reads the same as a key that was not set.
  return value.truthy() ? value : nullptr;
}

void FarmAssetsManager::delAsset(std::string_view key) {
  // An empty key stands for the whole store, so it cannot be used to remove a single entry.
  if (key.empty()) {
    state().shared = Value::map();
  } else {
    state().shared.remove(key);
  }
}

}  // namespace tillora
