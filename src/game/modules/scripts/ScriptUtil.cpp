#include "game/modules/scripts/ScriptUtil.h"

#include <deque>
#include <map>
#include <set>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/BitmapClipDataWorker.h"
#include "game/gpu/TextureClip.h"
#include "game/gpu/TextureLoader.h"
#include "game/modules/configurableActivity/managers/DynamicServerServiceManager.h"
#include "game/services/resource/Resource.h"
#include "game/services/resource/SafePath.h"
#include "game/services/server/Hosts.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Run.h"
#include "runtime/display/MovieClip.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {

IFarmApplication* ScriptUtil::app = nullptr;

namespace {

using Frames = ScriptUtil::Frames;

const ResetEachRun kReset(ScriptUtil::app);

struct QueuedClip {
  std::string url;
  int fps;
  ScriptUtil::ClipCallback callbackFun;
};

struct State {
  Value resURL;
  std::map<std::string, Frames> textureClip;
  std::deque<QueuedClip> converList;
  std::set<std::string> converClipFuns;
  bool converting = false;
  std::vector<Callback<>> whenConverted;
  // The owners of the listeners that wait for the texture loader or a rasteriser.
  std::set<Ref<Object>> waiting;
};

State& state() { return perRun<State>(); }

IFarmApplication& application() {
  if (!ScriptUtil::app) throw std::logic_error("ScriptUtil was used before the application started");
  return *ScriptUtil::app;
}

// Waits for the texture loader to announce one texture.
class FramesRequest final : public Object {
 public:
  FramesRequest(const std::string& url, ScriptUtil::FramesCallback onComplete)
      : name_(TextureLoader::getCacheURL(url)), onComplete_(std::move(onComplete)) {}

  void listenTo(TextureLoader& loader) {
    state().waiting.insert(this);
    loader.addEventListener(TextureLoadEvent::COMPLETE, this, &FramesRequest::onTexture);
    loader.addEventListener(Event::ERROR, this, [this](Event& failure) { answer(failure, {}); });
  }

 private:
  void onTexture(TextureLoadEvent& notice) {
    if (!notice.texture || notice.texture->name() != name_) return;
    const auto batch = notice.texture.as<BatchTexture>();
    if (batch) batch->setUseCount(batch->useCount() + 1);
    answer(notice, batch ? batch->getTextures(name_) : Frames());
  }

  void answer(Event& notice, const Frames& frames) {
    notice.currentTarget()->removeEventListeners(this);
    state().waiting.erase(this);
    notify(std::exchange(onComplete_, nullptr), frames);
  }

  std::string name_;
  ScriptUtil::FramesCallback onComplete_;
};

// Empty when the frames do not fit one atlas. With a valid `file`, the atlas is also written there.
Frames packFrames(const BitmapClipDataWorker& worker, const File& file) {
  try {
    const auto batch = BatchTexture::fromBitmapclipDatas({worker.clipData()}, worker.name());
    if (file.valid() && !file.write(batch->toByteArray())) {
      Debugger::log("[ScriptUtil]", file.name() + " was not written", LogType::WARNING);
    }
    batch->upload();
    return batch->getTextures(worker.name());
  } catch (const TextureError& error) {
    Debugger::log("[ScriptUtil]", worker.name(), error.what(), LogType::ERROR);
    return {};
  }
}

void rasterise(const Ref<MovieClip>& clip, const std::string& name, const DrawSetting& setting, const File& file,
               ScriptUtil::FramesCallback onComplete) {
  const auto worker = make<BitmapClipDataWorker>(name, clip, setting);
  const auto onOutcome = [worker = worker.get(), file, onComplete](Event& outcome) {
    const Frames frames = outcome.type == Event::COMPLETE ? packFrames(*worker, file) : Frames();
    if (!frames.empty()) state().textureClip[worker->name()] = frames;
    worker->dispose();
    state().waiting.erase(worker);
    onComplete(frames);
  };
  state().waiting.insert(worker);
  for (EventType type : {Event::COMPLETE, Event::ERROR}) worker->addEventListener(type, worker.get(), onOutcome);
  worker->start();
}

bool answerFromCache(const std::string& name, const ScriptUtil::NamedFramesCallback& callback) {
  const auto cached = state().textureClip.find(name);
  if (cached == state().textureClip.end()) return false;
  notify(callback, cached->second, name);
  return true;
}

bool enqueueClip(const std::string& url, int fps, ScriptUtil::ClipCallback callback) {
  if (!state().converClipFuns.insert(url).second) return false;
  state().converList.push_back({url, fps, std::move(callback)});
  return true;
}

void convertNextClip() {
  state().converting = !state().converList.empty();
  if (!state().converting) {
    for (const auto& callback : std::exchange(state().whenConverted, {})) notify(callback);
    return;
  }
  const QueuedClip entry = state().converList.front();
  const auto onClip = [entry](const Ref<TextureClip>& clip) {
    guarded(entry.url, [&] { notify(entry.callbackFun, clip); });
    state().converList.pop_front();
    convertNextClip();
  };
  ScriptUtil::getTextureClipByURL(entry.url, onClip, entry.fps);
}

}  // namespace

void ScriptUtil::initialize() { state().resURL = Value::map(); }

void ScriptUtil::destory() { state().resURL = Value(); }

void ScriptUtil::setRes(std::string_view key, Value data) {
  if (state().resURL.isMap()) state().resURL.set(key, std::move(data));
}

Value ScriptUtil::getRes(std::string_view key) {
  const Value data = state().resURL[secured(key)];
  return data.truthy() ? data : nullptr;
}

void ScriptUtil::getResourceByURL(const std::string& url, ResourceCallback callback) {
  application().loadResource(secured(url), [callback](const Ref<Resource>& resource) {
    setRes(resource->url, resource);
    notify(callback, resource);
  });
}

Ref<gpu::Texture> ScriptUtil::getTextureByDisplayObject(const Ref<DisplayObject>& display, bool smoothing) {
  if (!display || display->width() < 1 || display->height() < 1) return nullptr;
  const Rect bounds = display->localBounds();
  const auto picture = make<BitmapData>(toInt(display->width()), toInt(display->height()));
  display->drawInto(*picture, Matrix::translation(-bounds.x, -bounds.y), smoothing);
  const auto texture = gpu::Texture::fromBitmapData(*picture);
  picture->dispose();
  return texture;
}

Ref<gpu::Image> ScriptUtil::getImageByDisplayObject(const Ref<DisplayObject>& display) {
  const auto texture = getTextureByDisplayObject(display);
  return texture ? make<gpu::Image>(texture) : nullptr;
}

void ScriptUtil::getTextureByURL(const std::string& url, Callback<const Ref<gpu::Texture>&> callback) {
  application().loadResource(
      url, [callback](const Ref<Resource>& art) { notify(callback, getTextureByDisplayObject(art->display())); });
}

void ScriptUtil::getImageByURL(const std::string& url, Callback<const Ref<gpu::Image>&> callback) {
  application().loadResource(
      url, [callback](const Ref<Resource>& art) { notify(callback, getImageByDisplayObject(art->display())); });
}

void ScriptUtil::getTexturesByURL(const std::string& url, FramesCallback onComplete) {
  TextureLoader& loader = *application().textureLoader();
  make<FramesRequest>(url, std::move(onComplete))->listenTo(loader);
  loader.requestTexture(url, false);
}

void ScriptUtil::getTextureClipByURL(const std::string& url, ClipCallback onComplete, int fps) {
  getTexturesByURL(url, [onComplete, fps](const Frames& frames) {
    notify(onComplete, frames.empty() ? nullptr : make<TextureClip>(frames, fps));
  });
}

void ScriptUtil::getTexturesByDisplay(const Ref<MovieClip>& display, const std::string& textureName,
                                      const DrawSetting& setting, NamedFramesCallback callback) {
  if (answerFromCache(textureName, callback)) return;
  rasterise(display, textureName, setting, File(), [callback](const Frames& frames) { notify(callback, frames, ""); });
}

void ScriptUtil::getTexturesByDisplayCallback(const Ref<MovieClip>& display, const std::string& textureName,
                                              const DrawSetting& setting, NamedFramesCallback callback) {
  if (answerFromCache(textureName, callback)) return;
  if (!isPlainFileName(textureName)) return notify(callback, Frames(), "");
  rasterise(
      display, textureName, setting, File::storage(textureName + ".vfs"),
      [callback, textureName](const Frames& frames) { notify(callback, frames, frames.empty() ? "" : textureName); });
}

void ScriptUtil::addClip(const std::string& url, int fps, ClipCallback callback) {
  enqueueClip(url, fps, std::move(callback));
}

void ScriptUtil::converClipByURL(const std::string& url, int fps, ClipCallback callback) {
  if (enqueueClip(url, fps, std::move(callback)) && state().converList.size() == 1) convertNextClip();
}

void ScriptUtil::converClip(Callback<> callback) {
  state().whenConverted.push_back(std::move(callback));
  if (!state().converting) convertNextClip();
}

void ScriptUtil::requestByURL(const std::string& url, const RequestParams& getParams, const RequestParams& postParams,
                              ResultCallback onComplete, ErrorCallback onError, bool showLoading, int timeout) {
  application().request(DynamicServerServiceManager::getDynamicRequestCommandIDByURL(url), getParams, postParams,
                        std::move(onComplete), std::move(onError), {.timeout = timeout, .isShowLoading = showLoading});
}

}  // namespace tillora
