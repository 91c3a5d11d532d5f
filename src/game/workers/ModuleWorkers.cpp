/*
 * Runs start-up steps that load a module and finish when it sends its ready event. The base class
 * does the waiting, and a step decides in onReady() whether to complete at once or by a short
 * timer. The script step first downloads its preloads, counting the answers, and only then loads
 * its module.
 */
#include "game/workers/ModuleWorkers.h"

#include "game/app/FarmVars.h"
#include "game/configs/ActivityInfo.h"
#include "game/configs/Addon.h"
#include "game/configs/ScriptConfig.h"
#include "game/debug/Debugger.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Timer.h"

namespace tillora {

// Listens before it loads, so that a ready event sent during the load is not missed. The event and
// the load's own callback end in the same place.
void ModuleWorker::loadAndAwait(std::string_view module, EventType ready) {
  app().addEventListener(ready, this, &ModuleWorker::stopWaiting);
  app().loadModule(module, {}, weak(this, &ModuleWorker::stopWaiting));
}

void ModuleWorker::stopWaiting() {
  // Without this, a second ready event would call onReady() again.
  app().removeEventListeners(this);
  onReady();
}

// Completes from a timer, so the flow does not move on inside the caller.
void ModuleWorker::completeSoon() {
  constexpr double kDelay = 10;
  setTimeout(this, kDelay, [this] { workComplete(); });
}

void InitScriptsWorker::start() {
  FarmWorker::start();
  announce("加载动态脚本...");
  const Xml section = Addon::xml().child("scripts");
  if (!section) {
    Debugger::log("The add-on file has no scripts section", LogType::ERROR);
    // Nothing to load counts as done, so the start goes on without scripts.
    return workComplete();
  }
  ScriptConfig::parse(section.text(), ActivityInfo::xml(), weak(this, &InitScriptsWorker::preload));
}

void InitScriptsWorker::preload() {
  const std::vector<Ref<ScriptVO>> entries = ScriptConfig::preloads;
  awaited_ = entries.size();
  // With no entries no answer would ever bring the count to zero.
  if (entries.empty()) return startScripts();
  for (const auto& entry : entries) {
    // The entry listed under this name and type goes first; the preload entry itself is the
    // fallback.
    const auto listed = ScriptConfig::getScriptVO(entry->name(), entry->type());
    ScriptUtil::getResourceByURL((listed ? listed : entry)->url(), weak(this, &InitScriptsWorker::onPreloaded));
  }
}

void InitScriptsWorker::onPreloaded() {
  // The callback takes no result, so whatever the answer brings, it counts.
  if (--awaited_ == 0) startScripts();
}

void InitScriptsWorker::startScripts() {
  EventRecorder::setReportFlag(EventRecorder::LOAD_MD_SCRIPT);
  loadAndAwait(Consts::MODULE_ACTIVITY, "scriptInitializeComplete");
}

// The names of this milestone and the next are each other's.
void SkyWheelControlWorker::start() {
  FarmWorker::start();
  announce("加载摩天轮...");
  EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_GMAE_WORK_INIT_MAINSCENES);
  // The module is not loaded at all for a new user.
  if (app().appData().isNewReigsterUser) return completeSoon();
  loadAndAwait(Consts::MODULE_SKYWHEEL, Consts::CLOSE_SKY_WHEEL);
}

void InitModulesWorker::start() {
  FarmWorker::start();
  announce("初始化游戏...");
  EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_GMAE_WORK_INIT_SKYWHEEL);
  loadAndAwait(Consts::MODULE_MAIN_SCENE, Consts::EVENT_BACKGROUND_COMPLETE);
}

}  // namespace tillora
