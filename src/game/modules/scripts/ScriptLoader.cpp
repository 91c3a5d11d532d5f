/*
 * Fetches scripts by their listed name or by URL, checks source and digest, and hands the bytes to
 * parseScript(), which the subclass supplies. A refusal is logged and answered with false. A batch
 * takes the names in scriptList_ one after the other along the same path, and collects a result
 * for each in scripts_. After destroy(), answers that are still under way are dropped.
 */
#include "game/modules/scripts/ScriptLoader.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/ScriptConfig.h"
#include "game/debug/Debugger.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/scripts/ModuleScript.h"
#include "game/modules/scripts/ScriptParser.h"
#include "game/parser/Script.h"
#include "game/services/resource/Resource.h"
#include "game/services/server/Hosts.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Sprite.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {
namespace {

bool refuse(const std::string& url, const std::string& reason) {
  Debugger::log("[ModuleScript]", "parseScript error , " + url + " " + reason, LogType::ERROR);
  return false;
}

// The download queue follows no redirect for a script, so the URL tells where the bytes come from.
bool isTrustedSource(const std::string& url) {
  return url.starts_with("https:") && isOnOwnHost(url) && ResourceType::isScript(url);
}

// A word such as "txt" in the URL makes the resource a text.
Bytes contentOf(const Resource& file) {
  if (file.bytes()) return *file.bytes();
  return file.data.isText() ? file.data.toText() : "";
}

bool hasListedDigest(const std::string& url, std::string_view bytes) {
  // Entries for one address have to agree: two with different digests would refuse every file. The
  // listed digest may be in capitals.
  return std::ranges::all_of(ScriptConfig::scpts, [&](const auto& entry) {
    const ScriptVO& script = *entry.second;
    return secured(script.url()) != url || script.sha256.empty() || toLower(script.sha256) == sha256Hex(bytes);
  });
}

}  // namespace

ScriptLoader::ScriptLoader(ModuleScript& scriptModule, std::string type)
    : app_(*scriptModule.app()), type_(std::move(type)) {}

void ScriptLoader::loadScript(const std::string& scriptName, Callback<bool> onComplete) {
  const auto entry = ScriptConfig::getScriptVO(scriptName, type_);
  if (!entry || entry->url().empty()) return notify(onComplete, false);
  loadRemoteScript(entry->url(), std::move(onComplete));
}

void ScriptLoader::loadRemoteScript(const std::string& url, Callback<bool> onComplete) {
  const std::string address = secured(url);
  if (!isTrustedSource(address)) return notify(onComplete, refuse(address, "is not from a trusted host."));
  const ResourceCallback runAndAnswer = strong(this, [this, address, onComplete](const Ref<Resource>& file) {
    if (destroyed_) return;
    const bool running = run(address, contentOf(*file));
    // Running the script may itself have destroyed the loader, so the flag is read again.
    if (!destroyed_) notify(onComplete, running);
  });
  // The cache never replaces a file, so one wrong copy would otherwise shut the script out for good.
  const auto onLoaded = [this, address, runAndAnswer](const Ref<Resource>& file) {
    // A file without data and one with a matching digest both go straight to run(), which refuses
    // empty content. On a mismatch the file is fetched once more, past the cache; run() tests that
    // copy again, so a second mismatch ends in a refusal, not in a loop.
    if (destroyed_ || !file->hasData() || hasListedDigest(address, contentOf(*file))) return runAndAnswer(file);
    app_.loadResourceWithOutCache(address, runAndAnswer);
  };
  app_.loadResource(address, strong(this, onLoaded));
}

bool ScriptLoader::run(const std::string& url, std::string_view bytes) {
  if (bytes.empty()) return refuse(url, "ByteArray is null.");
  if (!hasListedDigest(url, bytes)) return refuse(url, "does not have the digest that the list gives.");
  try {
    parseScript(bytes);
    return true;
  } catch (const std::exception& fault) {
    return refuse(url, fault.what());
  }
}

void ScriptLoader::startLoadScript(Callback<const Value&> onComplete) {
  // A call during a batch is dropped, and its callback is never called.
  if (std::exchange(isWorking_, true)) return;
  scripts_ = Value::list();
  scriptTotal_ = scriptList_.size();
  scriptCount_ = 0;
  onBatchComplete_ = std::move(onComplete);
  scriptTotal_ > 0 ? loadNext() : endBatch();
}

void ScriptLoader::loadNext() {
  loadScript(std::string(scriptList_[scriptCount_]), strong(this, &ScriptLoader::onBatchAnswer));
}

void ScriptLoader::onBatchAnswer(bool succeeded) {
  // scriptCount_ still points at the script that has just answered. A failure is recorded, and the
  // batch goes on.
  scripts_.push(Value::map({{"name", scriptList_[scriptCount_]}, {"isSucceed", succeeded}}));
  if (++scriptCount_ == scriptTotal_) return endBatch();
  // A pause of one frame between scripts, in milliseconds: 40 at 25 frames a second.
  pause_ = setTimeout(this, 1000.0 / Consts::FRAME_RATE, &ScriptLoader::loadNext);
}

void ScriptLoader::endBatch() {
  // The list and the flag are reset before the callback runs, so that it can fill scriptList_ and
  // start the next batch.
  scriptList_.clear();
  isWorking_ = false;
  notify(std::exchange(onBatchComplete_, nullptr), Value(scripts_));
}

void ScriptLoader::destroy() {
  destroyed_ = true;
  clearTimer(pause_);
  onBatchComplete_ = nullptr;
}

ScptLoader::ScptLoader(ModuleScript& scriptModule, std::string type) : ScriptLoader(scriptModule, std::move(type)) {
  Script::init(app_.appStage());
  Script::addAPI("app", Ref(&app_));
  Script::addAPI("ScriptModule", Ref(&scriptModule));
  Script::addAPI("stageRoot", app_.appStage());
  Script::addAPI("glintRoot", StageInstance::glintRoot);
  Script::addAPI("scriptLoader", Ref(this));
}

void ScptLoader::parseScript(std::string_view bytes) { ScriptParser::parseScpt(bytes); }

}  // namespace tillora
