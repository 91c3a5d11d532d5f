// Starts the add-on file's activities when a farm comes on screen, preloads their art, and carries out what their
// runtimes ask for.
#pragma once

#include <map>
#include <string>

#include "game/modules/configurableActivity/events/ConfigurableActivityEvent.h"

namespace tillora {

class ConfigurableActivityConfig;
class ConfigurableActivityModel;
class ConfigurableActivityMoviePlayManager;
class ConfigurableActivityRenderer;
class ConfigurableActivityRuntime;
class ConfigurableActivityRuntimeManager;
class ConfigurableActivitySettings;
class Container;
class IFarmApplication;
class Resource;

class ConfigurableActivityController final : public Object {
 public:
  ConfigurableActivityController(IFarmApplication& app, Ref<Container> container)
      : app_(app), container_(std::move(container)) {}

  // Stays idle when the add-on file's section cannot be read.
  void initialze();
  // Clears the screen and stops listening. It ends no runtime, and may be called twice.
  void finalize();

  // In the runtime that was started last for the activity. An error is only logged.
  void executeFun(const std::string& funtionID, const std::string& actId);
  // While the layer is hidden, triggers are lost.
  void showEnter();
  void hideEnter();

 private:
  using Events = ConfigurableActivityEvent;
  using Config = Ref<ConfigurableActivityConfig>;
  struct Preload;

  void listenToApplication();
  void listenToRuntimes();
  template <class Data, class Handler>
  void serve(EventType type, Handler handler);
  void onLogout();
  void showLayer(bool visible);

  void onTrigger(Event& event);
  void trigger(const Config& config);
  void preload(const Config& config);
  void onPreloaded(Preload& preload, const std::string& url, const Ref<Resource>& resource);
  void completePreload(const Config& config);

  void loadClip(const std::string& url, Callback<const Ref<MovieClip>&> onLoaded);
  void playMovie(const Events::Movie& movie);
  void clearActivity(const Events::Activity& activity);
  void copyProperty(const Events::Property& wanted);

  void sendRequest(const Events::Request& request);
  void submitForm(const Events::Request& request);
  void sendSigned(const Events::Request& request, const Value& form, RequestOptions options);

  void sendSignal(const Events::Signal& signal);
  void onSignal(Event& event);

  IFarmApplication& app_;
  Ref<Container> container_;
  Ref<ConfigurableActivityModel> model_;
  Ref<ConfigurableActivityRuntimeManager> runtimes_;
  Ref<ConfigurableActivityMoviePlayManager> movies_;
  Ref<ConfigurableActivitySettings> settings_;
  Ref<ConfigurableActivityRenderer> renderer_;
  std::map<std::string, Ref<ConfigurableActivityRuntime>> latestRuntimes_;
  std::map<uint32_t, Callback<const ConfigurableActivitySignalData&>> replyHandlers_;
  uint32_t nextSeq_ = 0;
  bool running_ = false;
};

}  // namespace tillora
