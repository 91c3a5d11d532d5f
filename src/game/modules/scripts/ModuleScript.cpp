/*
 * Loads and runs the main script, then waits for it to initialise; a failed load,
 * ALL_INIT_COMPLETE and the time limit all end in finishInit(). Scripts subscribe through
 * addScriptListener(), which records each wrapper in listers_ because the same wrapper is needed
 * to stop listening.
 */
#include "game/modules/scripts/ModuleScript.h"

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/modules/scripts/ScriptLoader.h"
#include "game/parser/Script.h"
#include "runtime/core/Timer.h"
#include "runtime/reflect/Attachments.h"

namespace tillora {
namespace {

// In milliseconds, counted from the end of the load, not from its start.
constexpr double kLongestInit = 15000;

}  // namespace

void ModuleScript::initController() {
  scptLoader_ = make<ScptLoader>(*this, "apt");
  app()->addEventListener(ALL_INIT_COMPLETE, this, &ModuleScript::finishInit);
  scptInited_ = false;
  scptLoader_->loadScript("ScptMain", weak(this, &ModuleScript::onMainScriptLoaded));
}

void ModuleScript::onMainScriptLoaded(bool succeeded) {
  if (!succeeded) return finishInit();
  // The script may have finished initialising while it was being run, and then no timer is set.
  // The timer comes before the dispatch, so that a script that finishes within the dispatch clears
  // it.
  if (!scptInited_) initTimeout_ = setTimeout(this, kLongestInit, &ModuleScript::onInitOverdue);
  app()->dispatch(SCRIPT_INITIALIZE, nullptr);
}

void ModuleScript::onInitOverdue() {
  Debugger::log("[ModuleScript]", "ScptMain has not finished initialising; going on without it.", LogType::ERROR);
  finishInit();
}

void ModuleScript::finishInit() {
  scptInited_ = true;
  clearTimer(initTimeout_);
  app()->dispatch(INITIALIZE_COMPLETE);
}

void ModuleScript::destroy() {
  clearTimer(initTimeout_);
  if (const auto loader = std::exchange(scptLoader_, nullptr)) loader->destroy();
  if (const auto application = app()) {
    application->removeEventListeners(this);
    // Sent while the scripts' listeners and objects are still held, so that scripts can clean up.
    application->dispatch(SCRIPT_DESTROY);
  }
  listers_.clear();
  Script::releaseObjects();
  FarmModule::destroy();
}

// The wrapper keeps this subscription apart from one that the script has made with the same handler by itself.
void ModuleScript::addScriptListener(EventDispatcher& obj, const std::string& type, const Value& listenHandler) {
  // Tested first, so that a bad handler leaves the earlier listener in place.
  if (!listenHandler.isCallable()) throw std::invalid_argument("TypeError: a listener must be a function");
  removeScriptListener(obj, type);
  const Value wrapper =
      Value::callable([listenHandler](const Value::List& event) { return listenHandler.call(event); });
  reflect::listen(obj, type, wrapper);
  listers_[{&obj, type}] = wrapper;
}

void ModuleScript::removeScriptListener(EventDispatcher& obj, const std::string& type) {
  if (const auto entry = listers_.extract({&obj, type})) reflect::stopListening(obj, type, entry.mapped());
}

void ModuleScript::dispatchEventer(EventDispatcher& obj, const std::string& type, const Value& data, bool bubbles) {
  obj.dispatch(type, data, bubbles);
}

}  // namespace tillora
