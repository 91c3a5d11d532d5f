// Fetches the scripts of the add-on file's list, singly or in batches, and runs those that can be trusted: that came
// over the secure scheme from one of the hosts in the settings, and have the digest that the list gives, if it gives
// one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace tillora {

class IFarmApplication;
class ModuleScript;
class Timer;

class ScriptLoader : public Object {
 public:
  // `type` is that of the list's entries, such as "apt".
  ScriptLoader(ModuleScript& scriptModule, std::string type);

  // Both answer whether the script is running. Why it is not is logged, unless the list lacks it.
  void loadScript(const std::string& scriptName, Callback<bool> onComplete);
  void loadRemoteScript(const std::string& url, Callback<bool> onComplete);
  // Throws when the script is faulty.
  virtual void parseScript(std::string_view /*bytes*/) {}

  // A name that is added while a batch runs is dropped when that ends.
  void addScript(std::string scriptName) { scriptList_.push_back(std::move(scriptName)); }
  // Answers a list with a map of "name" and "isSucceed" for each name. Ignored while a batch runs.
  void startLoadScript(Callback<const Value&> onComplete);
  bool isWorking() const { return isWorking_; }

  // What is still on its way is then neither run nor answered.
  void destroy();

 protected:
  IFarmApplication& app_;

 private:
  bool run(const std::string& url, std::string_view bytes);
  void loadNext();
  void onBatchAnswer(bool succeeded);
  void endBatch();

  std::string type_;
  std::vector<std::string> scriptList_;
  // The size of the batch under way, and how many of its scripts have been answered.
  size_t scriptTotal_ = 0;
  size_t scriptCount_ = 0;
  Value scripts_ = Value::list();
  Callback<const Value&> onBatchComplete_;
  Ref<Timer> pause_;
  bool isWorking_ = false;
  bool destroyed_ = false;
};

// The loader of activity scripts. Making one installs the interpreter, with the game's names.
class ScptLoader final : public ScriptLoader {
 public:
  ScptLoader(ModuleScript& scriptModule, std::string type);

  void parseScript(std::string_view bytes) override;
};

}  // namespace tillora
