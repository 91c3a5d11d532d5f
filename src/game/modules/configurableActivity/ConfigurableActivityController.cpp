/*
 * Connects activity configs, runtimes and the screen: application events trigger activities, and
 * the events the runtimes send back become views, icons, movies, dialogs, requests and signals. A
 * trigger leads from the model's matching configs, through a one-time preload of their art, to a
 * new runtime that is then started. Loads that end late look at running_, since finalize may have
 * come in between. The model and the runtime manager outlive finalize, while the movie manager,
 * settings and renderer are made anew by the next initialze.
 */
#include "game/modules/configurableActivity/ConfigurableActivityController.h"

#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/gpu/GlintPopUpManager.h"
#include "game/model/StartupData.h"
#include "game/modules/configurableActivity/ConfigurableActivityModel.h"
#include "game/modules/configurableActivity/ConfigurableActivityRenderer.h"
#include "game/modules/configurableActivity/ConfigurableActivitySettings.h"
#include "game/modules/configurableActivity/ConfigurableActivitySignalData.h"
#include "game/modules/configurableActivity/consts/ConfigurableActivityTypes.h"
#include "game/modules/configurableActivity/entities/ConfigurableActivityRuntime.h"
#include "game/modules/configurableActivity/entities/ConfigurableActivityView.h"
#include "game/modules/configurableActivity/managers/ConfigurableActivityMoviePlayManager.h"
#include "game/modules/configurableActivity/managers/ConfigurableActivityRuntimeManager.h"
#include "game/modules/configurableActivity/managers/DynamicServerServiceManager.h"
#include "game/services/resource/Resource.h"
#include "game/services/texture/DisplayUtil.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/reflect/Reflection.h"

namespace tillora {
namespace {

using Controller = ConfigurableActivityController;

constexpr int kRequestTimeout = 15000;

}  // namespace

void Controller::initialze() {
  if (!model_) model_ = make<ConfigurableActivityModel>();
  // The error is tested first, so a model that could not be read leaves running_ false and
  // finalize without effect. The exchange makes a second call while running do nothing, which
  // keeps the listeners from being added twice.
  if (model_->error() || std::exchange(running_, true)) return;
  if (!runtimes_) runtimes_ = make<ConfigurableActivityRuntimeManager>(app_);
  movies_ = make<ConfigurableActivityMoviePlayManager>();
  settings_ = make<ConfigurableActivitySettings>(app_, weak(this, &Controller::executeFun));
  renderer_ = make<ConfigurableActivityRenderer>(app_, container_, settings_);
  listenToApplication();
  listenToRuntimes();
}

void Controller::listenToApplication() {
  app_.addEventListener(Consts::EVENT_GET_STARTUPDATA, this, &Controller::onTrigger);
  app_.addEventListener(Consts::EVENT_UPDATE_ACT, this, &Controller::onTrigger);
  app_.addEventListener(Consts::EVENT_CONFIGURABLE_ACTIVITY_CUSTOM_SIGNAL, this, &Controller::onSignal);
  // Ahead of the listener that unloads this module and forgets the player, whom the finish functions still need.
  app_.EventDispatcher::addEventListener(Consts::EVENT_LOGOUT, this, &Controller::onLogout, /*priority=*/1);
  stage().gpuStage().addEventListener(GlintPopUpManager::VIEW_STATUS_CHANGE, this,
                                      [this](Event& popUp) { popUp.data == "open" ? hideEnter() : showEnter(); });
}

template <class Data, class Handler>
void Controller::serve(EventType type, Handler handler) {
  // If the event's data does not hold a Data, the event is dropped without a word. The handler may
  // be a lambda or a member function.
  runtimes_->addEventListener(type, this, [this, handler](Event& event) {
    if (const Data* data = event.data.unbox<Data>()) invokeHandler(this, handler, *data);
  });
}

void Controller::listenToRuntimes() {
  using Display = Events::Display;
  using Load = Events::Load;
  using Message = Events::Message;
  serve<Load>(Events::LOAD_RESOURCE, [this](const Load& load) { loadClip(load.url, load.viewLoadCompleteHandler); });
  serve<Display>(Events::SHOW_VIEW, [this](const Display& it) { renderer_->showView(*it.view); });
  serve<Display>(Events::HIDE_VIEW, [this](const Display& it) { renderer_->hideView(*it.view, it.tweenType); });
  serve<Display>(Events::SHOW_ICON, [this](const Display& it) { renderer_->showIcon(*it.view); });
  serve<Display>(Events::HIDE_ICON, [this](const Display& it) { renderer_->hideIcon(it.view->viewName); });
  serve<Message>(Events::SHOW_ALERT, [this](const Message& message) { app_.showDialog(message.text); });
  serve<Message>(Events::SHOW_FLOAT_TIP, [this](const Message& message) { app_.showAlert(message.text); });
  serve<Events::Movie>(Events::PLAY_MOVIE, &Controller::playMovie);
  serve<Events::Request>(Events::SEND_REQUEST, &Controller::sendRequest);
  serve<Events::Request>(Events::SUBMIT, &Controller::submitForm);
  serve<Events::Signal>(Events::SEND_SIGNAL, &Controller::sendSignal);
  serve<Events::Activity>(Events::CLEAR_ACTIVITY, &Controller::clearActivity);
  serve<Events::Property>(Events::PUSH_PROPERTY, &Controller::copyProperty);
  runtimes_->addEventListener(Events::SHOW_LOADING, this, [this] { app_.showLoading(); });
  runtimes_->addEventListener(Events::HIDE_LOADING, this, [this] { app_.hideLoading(); });
}

void Controller::onLogout() {
  // Goes before finalize, as the listeners on the runtimes are still in place then and can carry
  // out what the runtimes ask for while they stop.
  runtimes_->stopAll();
  finalize();
  EventRecorder::recordSueecssEvent(EventRecorder::USER_LOGOUT);
}

void Controller::finalize() {
  // Covers a second call, and a call before initialze has run through, when the managers used
  // below are still null.
  if (!std::exchange(running_, false)) return;
  app_.removeEventListeners(this);
  stage().gpuStage().removeEventListeners(this);
  runtimes_->removeEventListeners(this);
  movies_->stopAll();
  renderer_->clear();
  latestRuntimes_.clear();
  // nextSeq_ is not set back, so after a restart a late reply to an old signal cannot match a new
  // handler.
  replyHandlers_.clear();
}

void Controller::executeFun(const std::string& funtionID, const std::string& actId) {
  const auto latest = latestRuntimes_.find(actId);
  if (latest == latestRuntimes_.end()) return;
  try {
    latest->second->execute(funtionID);
  } catch (const std::exception& error) {
    Debugger::log("[ Activity] " + actId, funtionID, error.what(), LogType::ERROR);
  }
}

void Controller::showEnter() { showLayer(true); }

void Controller::hideEnter() { showLayer(false); }

void Controller::showLayer(bool visible) {
  if (container_->visible() == visible) return;
  container_->setVisible(visible);
  if (renderer_) renderer_->setLayerVisible(visible);
}

// ---- Starting activities.

void Controller::onTrigger(Event& event) {
  if (event.data.isNone() || !container_->visible()) return;
  // The model hands out a copy of its list, so activities may be removed from the model while this
  // loop runs.
  for (const Config& config : model_->getActivitiesByType(ConfigurableActivityTriggerType::ENTER_FARM_STAGE)) {
    guarded("activity " + config->id, [&] { trigger(config); });
  }
}

// Starts the activity, loads its art first, or does nothing, as its type says. With one runtime
// already going, PREEMTIVE stops it and starts another, NONPREEMTIVE returns, and CONCURRENT
// starts a second beside it. A type that is none of the three starts nothing.
void Controller::trigger(const Config& config) {
  using Type = ConfigurableActivityType;
  if (!running_) return;
  if (config->type == Type::PREEMTIVE) {
    runtimes_->stopActivityOfID(config->id);
  } else if (config->type == Type::NONPREEMTIVE ? runtimes_->hasActivityOfID(config->id)
                                                : config->type != Type::CONCURRENT) {
    return;
  }
  if (!config->resourceLoaded) return preload(config);

  const auto runtime = runtimes_->createActivityRuntime(config);
  // Entered before start, so that executeFun finds this runtime, and not an older one, if it is
  // called during start. Of several concurrent runtimes only the newest is kept here.
  latestRuntimes_[config->id] = runtime;
  runtime->start();
}

// Shared by the load callbacks of one preload call. `missing` goes down only when a file arrives
// well, so a failed one keeps it above zero and the activity never starts from this preload.
struct Controller::Preload {
  Config config;
  size_t missing;
  bool failed = false;
};

void Controller::preload(const Config& config) {
  std::vector<std::string> urls;
  for (const auto& resource : config->getResourceConfigs()) {
    if (resource.preload) urls.push_back(resource.url);
  }
  if (urls.empty()) return completePreload(config);

  app_.showLoading();
  // The count is complete before the first load begins, so a file delivered at once cannot end the
  // preload early. With three files it goes 3, 2, 1, 0.
  const auto state = std::make_shared<Preload>(Preload{config, urls.size()});
  for (const std::string& url : urls) {
    app_.loadResource(url,
                      strong(this, [this, state, url](const Ref<Resource>& art) { onPreloaded(*state, url, art); }));
  }
}

void Controller::onPreloaded(Preload& preload, const std::string& url, const Ref<Resource>& resource) {
  if (!resource || !resource->hasData()) {
    Debugger::log("ConfigurableActivityController load Assets fail : " + url, LogType::NETWORK);
    app_.hideLoading();
    if (std::exchange(preload.failed, true)) return;
    EventRecorder::recordActivityEvent(EventRecorder::FAILURE);
    return model_->removeActivity(preload.config->id);
  }
  Debugger::log("ConfigurableActivityController load Assets succed : " + url, LogType::NETWORK);
  DisplayUtil::stopAll(resource->display());
  if (--preload.missing > 0) return;
  app_.hideLoading();
  completePreload(preload.config);
}

// The run type has its say again, as a second trigger may have come during the preload.
void Controller::completePreload(const Config& config) {
  EventRecorder::recordActivityEvent(EventRecorder::SUCCESS);
  // Has to be set before trigger, which would otherwise call preload again, and without end for an
  // activity that has nothing to preload.
  config->resourceLoaded = true;
  // If a NONPREEMTIVE activity was triggered twice before its art came, two preloads end here: the
  // first starts it, and the second finds it running and returns.
  trigger(config);
}

void Controller::clearActivity(const Events::Activity& activity) {
  runtimes_->stopActivityOfID(activity.id);
  model_->removeActivity(activity.id);
}

// ---- Art.

void Controller::loadClip(const std::string& url, Callback<const Ref<MovieClip>&> onLoaded) {
  app_.loadResource(url, strong(this, [this, onLoaded](const Ref<Resource>& resource) {
                      const auto clip = resource->data.as<MovieClip>();
                      if (clip && running_) notify(onLoaded, clip);
                    }));
}

void Controller::playMovie(const Events::Movie& movie) {
  loadClip(movie.url, [this, movie](const Ref<MovieClip>& clip) {
    movies_->play(clip, *container_, movie.x, movie.y, movie.completeHandler);
  });
}

void Controller::copyProperty(const Events::Property& wanted) {
  const Ref<MovieClip>& view = renderer_->lastShown();
  const Value child = view ? view->getChildByName(wanted.instanceName) : nullptr;
  if (reflect::has(child, wanted.property)) wanted.setFun(wanted.pushKey, reflect::get(child, wanted.property));
}

// ---- Requests.

void Controller::sendRequest(const Events::Request& request) {
  // Cloned, because sendSigned writes farmTime and appkey into the form it gets, and the caller's
  // parameters must stay as they were.
  sendSigned(request, request.params.clone(),
             {.timeout = kRequestTimeout, .isShowLoading = request.params["showLoading"].toText() == "true"});
}

void Controller::submitForm(const Events::Request& request) {
  const auto fields = settings_->formFields(request.key);
  if (fields.empty()) return;
  const Value form = Value::map();
  for (const auto& field : fields) {
    // An empty field ends the attempt but keeps the form registered, so the player can submit
    // again.
    if (field->text().empty()) return app_.showAlert("错误，请检查您的填写是否有误");
    form.set(field->name(), field->text());
  }
  // From here on the same key sends nothing until the view's settings are applied again and
  // register its fields.
  settings_->dropForm(request.key);
  sendSigned(request, form, {});
}

// The key covers the time of the home data, although the request service puts its own `farmTime` into a posted form.
void Controller::sendSigned(const Events::Request& request, const Value& form, RequestOptions options) {
  const std::string farmTime = toText(app_.startupData()->serverTime);
  // The three parts are joined in this order without separators: a time of 100, a pk of "ab" and a
  // uin of 7 give the MD5 of "100ab7".
  form.set("farmTime", farmTime).set("appkey", md5Hex(farmTime + model_->pk() + app_.hostPlayer()->uin));
  // Compared exactly, so "GET" in capitals is posted like any other method.
  const bool asQuery = request.method == "get";
  app_.request(DynamicServerServiceManager::getDynamicRequestCommandIDByURL(request.url), asQuery ? form : Value(),
               asQuery ? Value() : form, request.successHandler, request.failHandler, std::move(options));
}

// ---- Signals.

void Controller::sendSignal(const Events::Signal& signal) {
  Debugger::log(
      fmt::format("[ Activity] 发送信号，目标[{}]，种类[{}]，信息[{}]", signal.target, signal.type, signal.data),
      LogType::SYSTEM);
  // The number ties a reply to its callback: whoever answers has to send back a record with the
  // same seq and with ACTIVITY_CONTROLLER as its target.
  const auto record = make<ConfigurableActivitySignalData>();
  record->target = signal.target;
  record->type = signal.type;
  record->data = signal.data;
  record->seq = nextSeq_;
  app_.dispatch(Consts::EVENT_CONFIGURABLE_ACTIVITY_CUSTOM_SIGNAL, record);
  replyHandlers_[nextSeq_++] = signal.callback;
}

// Only the first reply to a signal counts.
void Controller::onSignal(Event& event) {
  const auto reply = event.data.as<ConfigurableActivitySignalData>();
  // Signals and replies share one event, so the controller hears its own signals here too and
  // sorts them out by target.
  if (!reply || reply->target != ConfigurableActivitySlotType::ACTIVITY_CONTROLLER) return;
  if (const auto handler = replyHandlers_.extract(reply->seq)) handler.mapped()(*reply);
}

}  // namespace tillora
