// A running activity. It executes functions action by action and keeps the variables, the value stack and the records
// of views and icons. Whatever touches the screen or the network it raises on its manager, for the controller to do. A
// result that comes later runs another function from its start. docs/activities.md lists the actions.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/modules/configurableActivity/config/ConfigurableActivityConfig.h"
#include "game/modules/configurableActivity/entities/ConfigurableActivityRuntimeData.h"
#include "game/modules/configurableActivity/events/ConfigurableActivityEvent.h"

namespace tillora {

class ConfigurableActivityRuntimeManager;

class ConfigurableActivityRuntime final : public Object {
 public:
  // One run, with all the functions that it sets off before it returns, is cut off at these limits.
  static constexpr int kMaxActionsPerRun = 10'000;
  static constexpr int kMaxNesting = 32;

  ConfigurableActivityRuntime(IFarmApplication& app, ConfigurableActivityRuntimeManager& manager,
                              Ref<ConfigurableActivityConfig> config);

  void start() { execute(config_->initFunction); }
  // An error of a function that an action calls ends the run, and is thrown on.
  void execute(const std::string& functionID);
  // Runs the finish function and hides the views. Icons stay in the menu bar, without effect.
  void destroy();

  const ConfigurableActivityConfig& config() const { return *config_; }

 private:
  class Action;
  using Records = std::map<std::string, Ref<ConfigurableActivityView>>;

  void run(const ConfigurableActivityFunctionConfig& function);
  void perform(Action& action);
  template <class Data>
  void raise(EventType type, Data data);
  // A callback that executes the function.
  auto later(std::string functionID) {
    return strong(this, [this, functionID = std::move(functionID)] { execute(functionID); });
  }

  // The actions that are more than a line; the rest stand in perform()'s table.
  void showView(Action& action);
  void showIcon(Action& action);
  void loadMovie(Action& action);
  void playMovie(Action& action);
  void compareVersion(Action& action);
  void finishRunning(Action& action);
  void clearActivity(Action& action);
  void delayedCall(Action& action);
  void stackDiv(Action& action);
  void pushProperty(Action& action);
  void networkRequest(Action& action);
  void submitForm(Action& action);
  void callFunction(Action& action);
  void sendSignal(Action& action);

  Ref<ConfigurableActivityView> updateRecord(Records& records, const Action& action);
  void loadAndShow(const Ref<ConfigurableActivityView>& record, const Action& action, EventType showEvent);
  void show(const Ref<ConfigurableActivityView>& record, EventType showEvent);
  void hide(const Records& records, const Action& action, EventType hideEvent);
  std::optional<std::string> resourceUrl(const Action& action) const;

  Value pop();
  template <class Operation>
  void calculate(Operation operation);
  void setLocal(const std::string& key, const Value& value);

  ConfigurableActivityEvent::Request prepareRequest(const Action& action);
  void onAnswer(const RequestResultEvent& answer);
  void onFailure(const Value& errorType, const Value& errorContext);
  void onReply(const ConfigurableActivitySignalData& reply);

  IFarmApplication& app_;
  Weak<ConfigurableActivityRuntimeManager> manager_;
  Ref<ConfigurableActivityConfig> config_;
  ConfigurableActivityRuntimeData variables_;
  std::vector<Value> stack_;
  Records views_;
  Records icons_;
  // Of the request sent last; they serve every answer.
  std::string successFunction_;
  std::string failFunction_;
  int nesting_ = 0;
  int actionsLeft_ = 0;
  bool ending_ = false;
  bool destroyed_ = false;
};

}  // namespace tillora
