/*
 * Interprets an activity's functions. execute() finds a function and run() steps through its
 * actions, each of which perform() looks up in a table and carries out. Actions change the
 * variables, the stack and the view records here, and raise events on the manager for everything
 * else. Answers, clicks, timers and replies come back through execute(), which may therefore be
 * entered again while a function is still running; the nesting and action counters bound that.
 * Once destroyed_ is set, execute() does nothing, so late callbacks have no effect.
 */
#include "game/modules/configurableActivity/entities/ConfigurableActivityRuntime.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/control/IModule.h"
#include "game/debug/Debugger.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/mobile/ScreenAdaptiveUtil.h"
#include "game/modules/configurableActivity/ConfigurableActivitySignalData.h"
#include "game/modules/configurableActivity/consts/ConfigurableActivityActionType.h"
#include "game/modules/configurableActivity/consts/ConfigurableActivityTypes.h"
#include "game/modules/configurableActivity/entities/ConfigurableActivityView.h"
#include "game/modules/configurableActivity/managers/ConfigurableActivityRuntimeManager.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/reflect/Reflection.h"

namespace tillora {
namespace {

using Runtime = ConfigurableActivityRuntime;
using Events = ConfigurableActivityEvent;

// Between 0 and 1 a share of the screen, otherwise design units.
double screenCoordinate(double value, double screenLength) {
  // NaN would pass through the multiplication below and end up as a position.
  if (!std::isfinite(value)) return 0;
  // On a screen 960 wide, 0.5 gives 480. Exactly 1 is already a design unit, and so are 0 and
  // negative values.
  return value * (value > 0 && value < 1 ? screenLength : Consts::NATIVE_SCREEN_SCALE);
}

std::array<double, 3> versionNumbers(std::string_view version) {
  std::array<double, 3> numbers{};
  const auto pieces = split(version, ".");
  for (size_t i = 0; i < std::min(pieces.size(), numbers.size()); ++i) {
    const double number = parseInt(pieces[i], 10);
    // A piece that is not a number fails this test as well and stays 0.
    if (number > 0) numbers[i] = number;
  }
  return numbers;
}

}  // namespace

// One action while it is carried out: its operands, and where the function goes on. An absent operand is "undefined".
class Runtime::Action {
 public:
  // Keeps references only, so it must not outlive the step of run() that made it. Callbacks that
  // run later copy what they need from it.
  Action(const Value& attributes, const ConfigurableActivityRuntimeData& variables, int number)
      : attributes_(attributes), variables_(variables), next_(number + 1) {}

  const Value& attributes() const { return attributes_; }
  // The operand as it stands in the file, without variables put in.
  std::string written(std::string_view operand) const { return attributes_[operand].toText(); }
  bool flag(std::string_view operand) const { return written(operand) == "true"; }
  // These three put in the variables.
  std::string text(std::string_view operand) const { return variables_.convert(written(operand)); }
  double number(std::string_view operand) const { return parseNumber(text(operand)); }
  Point place() const {
    const Rect screen = ScreenAdaptiveUtil::ACTUAL_SCREEN_RECT();
    return {screenCoordinate(number("x"), screen.width), screenCoordinate(number("y"), screen.height)};
  }

  // Actions count from 1. A number that none has ends the function.
  int next() const { return next_; }
  // The target is taken as written; a variable cannot name it.
  void jump(std::string_view operand = "targetAction") { next_ = attributes_[operand].toInt(); }
  void jumpIf(bool condition) {
    if (condition) jump();
  }
  void endFunction() { next_ = 0; }

 private:
  const Value& attributes_;
  const ConfigurableActivityRuntimeData& variables_;
  int next_;
};

Runtime::ConfigurableActivityRuntime(IFarmApplication& app, ConfigurableActivityRuntimeManager& manager,
                                     Ref<ConfigurableActivityConfig> config)
    : app_(app), manager_(&manager), config_(std::move(config)), variables_(app) {}

void Runtime::destroy() {
  // Set before the finish function runs, so that a finish function that leads back here does not
  // start the teardown again.
  if (std::exchange(ending_, true)) return;
  // Must come before destroyed_ is set, or execute() would refuse. If an action of a running
  // function led here, the finish function draws on what is left of that run's actions.
  if (!config_->finFunction.empty()) guarded("activity " + config_->id, [&] { execute(config_->finFunction); });

  // Also stops a function that is still running, after its current action.
  destroyed_ = true;
  stopTimers(this);
  variables_.destroy();
  stack_.clear();
  icons_.clear();
  // The member is emptied first, so handlers of the hide events cannot change the map that this
  // loop walks.
  for (const auto& [name, record] : std::exchange(views_, {})) {
    if (record->isShowing()) {
      record->stopShowing();
      raise(Events::HIDE_VIEW, Events::Display{record});
    }
    record->removeEventListeners(this);
    record->destroy();
  }
}

// ---- Executing.

void Runtime::execute(const std::string& functionID) {
  const auto* function = config_->getFunctionById(functionID);
  // An unknown or empty id is no error; operands that name no function rely on this.
  if (destroyed_ || !function) return;
  // Only the outermost call renews the allowance; the functions that it sets off share it.
  if (nesting_ == 0) actionsLeft_ = kMaxActionsPerRun;
  // Levels 1 to 32 run normally. The next one finds no actions left and is cut off at its first,
  // and since the count then stays below 0, the levels above it are cut off at their next action
  // too. The minimum keeps a count that is already negative.
  if (nesting_ == kMaxNesting) actionsLeft_ = std::min(actionsLeft_, 0);

  struct Level {
    int& nesting;
    // A destructor, so the level is also given back when an error is thrown. Otherwise nesting_
    // would never return to 0 and the allowance would not be renewed.
    ~Level() { --nesting; }
  } const level{++nesting_};
  run(*function);
}

void Runtime::run(const ConfigurableActivityFunctionConfig& function) {
  // destroyed_ is tested before each action, since the previous one may have ended the activity.
  for (int number = 1; !destroyed_ && number >= 1 && number <= function.actionsCount();) {
    // With 10,000 allowed, the last permitted action brings the count to 0 and still runs; the
    // next brings it to -1.
    if (--actionsLeft_ < 0) {
      return Debugger::log("[ Activity] " + config_->id, function.id + " does not end and was cut off", LogType::ERROR);
    }
    Action action(function.getActionByIndex(number - 1), variables_, number);
    perform(action);
    number = action.next();
  }
}

template <class Data>
void Runtime::raise(EventType type, Data data) {
  // Without a manager the event is dropped.
  if (manager_) manager_->dispatch(type, Value::box(std::move(data)));
}

// Replaces the top two values, of which the topmost is the right operand.
template <class Operation>
void Runtime::calculate(Operation operation) {
  // The topmost value is popped first, so pushing 7 and then 2 makes stackSub give 7 - 2 = 5.
  const double right = pop().toNumber();
  const double left = pop().toNumber();
  stack_.push_back(operation(left, right));
}

void Runtime::perform(Action& action) {
  using Type = ConfigurableActivityActionType;
  using R = Runtime&;
  using A = Action&;
  // Built once and shared by all activities, so the entries capture nothing and get the runtime as
  // an argument.
  static const std::map<std::string_view, Callback<R, A>> kActions = {
      {Type::SHOW_VIEW, &Runtime::showView},
      {Type::HIDE_VIEW, [](R r, A a) { r.hide(r.views_, a, Events::HIDE_VIEW); }},
      {Type::SHOW_ICON, &Runtime::showIcon},
      {Type::HIDE_ICON, [](R r, A a) { r.hide(r.icons_, a, Events::HIDE_ICON); }},
      {Type::SHOW_LOADING, [](R r, A) { r.raise(Events::SHOW_LOADING, nullptr); }},
      {Type::HIDE_LOADING, [](R r, A) { r.raise(Events::HIDE_LOADING, nullptr); }},
      {Type::SHOW_ALERT,
       [](R r, A a) {
         r.raise(Events::SHOW_ALERT, Events::Message{a.text("text"), a.text("title")});
       }},
      {Type::SHOW_FLOAT_TIP, [](R r, A a) { r.raise(Events::SHOW_FLOAT_TIP, Events::Message{a.text("text")}); }},
      {Type::LOAD_MOVIE, &Runtime::loadMovie},
      {Type::PLAY_MOVIE, &Runtime::playMovie},

      {Type::END_FUNCTION, [](R, A a) { a.endFunction(); }},
      {Type::JUMP, [](R, A a) { a.jump(); }},
      {Type::JUMP_IF_EQUAL, [](R, A a) { a.jumpIf(a.text("valueA") == a.text("valueB")); }},
      {Type::JUMP_IF_NOT_EQUAL, [](R, A a) { a.jumpIf(a.text("valueA") != a.text("valueB")); }},
      {Type::JUMP_IF_LESS, [](R, A a) { a.jumpIf(a.number("valueA") < a.number("valueB")); }},
      {Type::JUMP_IF_GREATER, [](R, A a) { a.jumpIf(a.number("valueA") > a.number("valueB")); }},
      {Type::VALIDATE_PLATFORM,
       [](R, A a) { a.jump(MobileSystemUtil::isIOS() ? "targetActionIfIOS" : "targetActionIfAndroid"); }},
      {Type::COMPARE_VERSION, &Runtime::compareVersion},
      {Type::FINISH_RUNNING, &Runtime::finishRunning},
      {Type::CLEAR_ACTIVITY, &Runtime::clearActivity},
      {Type::DELAYED_CALL, &Runtime::delayedCall},
      // The function is that of activity "1", whichever activity asks.
      {Type::LISTEN_EVENT, [](R r, A a) { r.app_.actionByEvent(a.written("value"), a.written("successCallBack")); }},

      {Type::PUSH_VALUE, [](R r, A a) { r.stack_.push_back(a.text("value")); }},
      {Type::SET_LOCAL, [](R r, A a) { r.setLocal(a.text("key"), r.pop()); }},
      {Type::STACK_ADD, [](R r, A) { r.calculate(std::plus()); }},
      {Type::STACK_SUB, [](R r, A) { r.calculate(std::minus()); }},
      {Type::STACK_MUL, [](R r, A) { r.calculate(std::multiplies()); }},
      {Type::STACK_DIV, &Runtime::stackDiv},
      {Type::PUSH_PROPERTY, &Runtime::pushProperty},
      {Type::SET_CACHE_VALUE, [](R, A a) { Cookies::setObject(a.written("key"), a.written("value")); }},
      {Type::CLEAR_CACHE_VALUE, [](R, A a) { Cookies::setObject(a.written("key"), nullptr); }},

      {Type::NETWORK_REQUEST, &Runtime::networkRequest},
      {Type::SUBMIT_FORM, &Runtime::submitForm},

      {Type::CALL_FUNCTION, &Runtime::callFunction},
      {Type::ADD_ITEM, [](R r, A) { r.app_.updataWarehouse(); }},
      {Type::UPDATE_WAREHOUSE, [](R r, A) { r.app_.updataWarehouse(); }},
      {Type::PLAY_SOUND_EFFECT, [](R r, A a) { r.raise(Events::PLAY_SOUND_EFFECT, Events::Sound{a.text("url")}); }},
      {Type::SEND_SIGNAL, &Runtime::sendSignal},
  };
  const auto known = kActions.find(action.written("type"));
  if (known != kActions.end()) known->second(*this, action);
}

// ---- Views, icons and movies.

void Runtime::showView(Action& action) {
  // Must be asked before updateRecord(), which adds the missing record.
  const bool isNew = !views_.contains(action.written("viewName"));
  const auto record = updateRecord(views_, action);
  record->vScale = action.flag("vScale");
  isNew ? loadAndShow(record, action, Events::SHOW_VIEW) : show(record, Events::SHOW_VIEW);
}

void Runtime::showIcon(Action& action) {
  const bool isNew = !icons_.contains(action.written("viewName"));
  const auto record = updateRecord(icons_, action);
  // A missing or unusable fps leaves the record's value as it was.
  if (const double fps = parseNumber(action.written("fps")); fps > 0) record->fps = toUint(fps);
  isNew ? loadAndShow(record, action, Events::SHOW_ICON) : show(record, Events::SHOW_ICON);
}

// A record keeps the click bindings, like the art, of its first showing.
Ref<ConfigurableActivityView> Runtime::updateRecord(Records& records, const Action& action) {
  const std::string name = action.written("viewName");
  // A reference into the map: filling it below stores the new record.
  Ref<ConfigurableActivityView>& record = records[name];
  if (!record) {
    record = make<ConfigurableActivityView>(name);
    record->setAcceptedClickTargetFromObj(action.attributes());
    record->addEventListener(ConfigurableActivityView::LAUNCH_FUNCTION, this,
                             [this](Event& launch) { execute(launch.data.toText()); });
  }
  // From here on everything is set anew at each showing, so an operand left out does not keep its
  // earlier value.
  const Point place = action.place();
  record->x = place.x;
  record->y = place.y;
  record->needMask = action.flag("bgmask");
  record->play = action.flag("play");
  record->initFrame = toInt(action.number("initFrame"));
  record->tweenType = action.written("tweenType");
  record->paramsSet = action.text("paramsSet");
  return record;
}

void Runtime::loadAndShow(const Ref<ConfigurableActivityView>& record, const Action& action, EventType showEvent) {
  const auto url = resourceUrl(action);
  if (!url) return;
  const auto onLoaded = [this, record, showEvent](const Ref<MovieClip>& clip) {
    // The art may arrive after destroy() has dropped the records; shown then, the view would have
    // nothing left to hide it.
    if (destroyed_) return;
    // Has to be set before showing, and hide() takes a record without it as not yet loaded.
    record->view = clip;
    show(record, showEvent);
  };
  raise(Events::LOAD_RESOURCE, Events::Load{*url, strong(this, onLoaded)});
}

void Runtime::show(const Ref<ConfigurableActivityView>& record, EventType showEvent) {
  raise(showEvent, Events::Display{record});
  record->startShowing();
}

void Runtime::hide(const Records& records, const Action& action, EventType hideEvent) {
  const auto found = records.find(action.written("viewName"));
  // The record stays in the map after hiding, so the next showing needs no new load.
  if (found == records.end() || !found->second->view) return;
  found->second->stopShowing();
  raise(hideEvent, Events::Display{found->second, action.written("tweenType")});
}

void Runtime::loadMovie(Action& action) {
  const auto url = resourceUrl(action);
  // An absent completeFunction reads "undefined", an id that execute() ignores unless a function
  // bears it.
  if (url) raise(Events::LOAD_RESOURCE, Events::Load{*url, later(action.written("completeFunction"))});
}

void Runtime::playMovie(Action& action) {
  const auto url = resourceUrl(action);
  if (!url) return;
  const Point place = action.place();
  const std::string completeFunction = action.written("completeFunction");
  Events::Movie movie{*url, place.x, place.y};
  if (!completeFunction.empty()) movie.completeHandler = later(completeFunction);
  raise(Events::PLAY_MOVIE, std::move(movie));
}

std::optional<std::string> Runtime::resourceUrl(const Action& action) const {
  // Variables are put in twice: into the id that picks the resource, then into its address. This
  // happens at each call, so the address follows the current values.
  const auto* resource = config_->getResourceConfigById(action.text("resourceID"));
  return resource ? std::optional(variables_.convert(resource->url)) : std::nullopt;
}

// ---- Flow.

void Runtime::compareVersion(Action& action) {
  // Numbers are compared from left to right, so an application at 1.10.0 is greater than a
  // compared 1.9.5, which a comparison of texts would reverse. "Less" means that the application
  // is the older one.
  const auto own = versionNumbers(Consts::VERSION);
  const auto other = versionNumbers(action.written("comparedVersion"));
  if (own == other) return action.jump("targetActionIfEqual");
  action.jump(own < other ? "targetActionIfLess" : "targetActionIfGreater");
}

void Runtime::finishRunning(Action& action) {
  action.endFunction();
  // Hands over this one run, whereas clearActivity() names the activity by its id.
  if (manager_) manager_->finish(this);
}

void Runtime::clearActivity(Action& action) {
  action.endFunction();
  raise(Events::CLEAR_ACTIVITY, Events::Activity{config_->id});
}

void Runtime::delayedCall(Action& action) {
  const double seconds = action.number("delayedSeconds");
  // 1.5 seconds become 1500 milliseconds; a negative or unreadable delay becomes 0. The function's
  // id is worked out now, so later changes of variables do not affect it. destroy() stops the
  // timer.
  setTimeout(this, seconds > 0 ? seconds * 1000 : 0, [this, id = action.text("delayedFunction")] { execute(id); });
}

// ---- Data.

Value Runtime::pop() {
  // An empty stack gives a value that is none, which setLocal() stores as null.
  if (stack_.empty()) return {};
  Value top = std::move(stack_.back());
  stack_.pop_back();
  return top;
}

void Runtime::stackDiv(Action&) {
  const double divisor = pop().toNumber();
  const double dividend = pop().toNumber();
  // Dividing by 0 uses up both operands and pushes nothing, so the next pop() gets whatever lay
  // beneath them.
  if (divisor != 0) stack_.push_back(dividend / divisor);
}

void Runtime::setLocal(const std::string& key, const Value& value) {
  // Variables hold texts: a calculated 5 is stored as "5".
  variables_.setLocalData(key, value.isNone() ? Value(nullptr) : Value(reflect::textOf(value)));
}

void Runtime::pushProperty(Action& action) {
  // The receiver hands the value back through setLocal().
  raise(Events::PUSH_PROPERTY, Events::Property{action.written("pushKey"), action.written("instanceName"),
                                                action.written("property"), weak(this, &Runtime::setLocal)});
}

// ---- Requests.

void Runtime::networkRequest(Action& action) {
  Events::Request request = prepareRequest(action);
  request.params = Value::map({{"showLoading", action.flag("showLoading")}, {"requestMethod", request.method}});
  // The text is split before variables are put in, so a value that contains "&" or "=" cannot
  // break up the pairs. A pair without "=" is left out.
  for (const std::string& pair : split(action.written("params"), "&")) {
    const auto pieces = split(pair, "=");
    if (pieces.size() > 1) request.params.set(pieces[0], variables_.convert(pieces[1]));
  }
  raise(Events::SEND_REQUEST, std::move(request));
}

void Runtime::submitForm(Action& action) {
  Events::Request request = prepareRequest(action);
  request.key = action.text("key");
  raise(Events::SUBMIT, std::move(request));
}

Events::Request Runtime::prepareRequest(const Action& action) {
  // Stored before the caller raises the request, so even an answer that comes at once finds them.
  successFunction_ = action.written("successCallBack");
  failFunction_ = action.written("failCallBack");
  const auto onError = [this](const RequestErrorEvent& error) { onFailure(error.errorType, error.errorContext); };
  return {action.text("url"), action.written("method"), strong(this, &Runtime::onAnswer), strong(this, onError)};
}

// A refusal is a success too: functions test {ecode} themselves.
void Runtime::onAnswer(const RequestResultEvent& answer) {
  // An answer without data counts as a failure with empty details; onFailure() makes its own check
  // for destroyed_.
  if (answer.data.isNone()) return onFailure("", "");
  if (destroyed_) return;
  // The variables come first, because the function reads the answer from them.
  variables_.setResponseVariables(answer.data);
  execute(successFunction_);
}

void Runtime::onFailure(const Value& errorType, const Value& errorContext) {
  if (destroyed_) return;
  variables_.setResponseVariables(Value::map({{"errorType", errorType}, {"errorContext", errorContext}}));
  execute(failFunction_);
}

// ---- The rest of the game.

void Runtime::callFunction(Action& action) {
  // Read without written(), whose "undefined" for an absent operand would be taken as a module's
  // name.
  const std::string module = action.attributes()["module"].textOr();
  const Value target = module.empty() || module == "api" ? Value(Ref(&app_)) : Value(app_.getModule(module));
  const Value function = target.isNone() ? Value() : reflect::get(target, action.written("funName"));
  // A missing module or function is passed over, and the activity goes on.
  if (!function.isCallable()) return;

  Value::List arguments;
  // Empty text means no arguments, not one empty argument.
  if (const std::string params = action.attributes()["funParams"].textOr(); !params.empty()) {
    // Splitting comes first here too: "1,{x}" gives two arguments even if the variable's value
    // contains a comma.
    for (const std::string& param : split(params, ",")) arguments.push_back(variables_.convert(param));
  }
  function.call(arguments);
}

void Runtime::sendSignal(Action& action) {
  // A reply given while the signal is being raised runs its function inside the current one, on
  // the same allowance.
  raise(Events::SEND_SIGNAL, Events::Signal{action.text("target"), action.text("stype"), action.text("detail"),
                                            weak(this, &Runtime::onReply)});
}

void Runtime::onReply(const ConfigurableActivitySignalData& reply) {
  // Replies of any other type are ignored.
  if (reply.type == ConfigurableActivitySignalCallbackType::CALLBACK_FUNCTION) execute(reply.data);
}

}  // namespace tillora
