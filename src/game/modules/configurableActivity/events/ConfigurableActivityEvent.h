// What a runtime asks of the controller. It raises these on its manager, each with the record that stands under it,
// boxed, as data. The controller has done its part when the raising call returns; results come through the callbacks.
#pragma once

#include <string>

#include "game/control/http/RequestEvent.h"

namespace tillora {

class ConfigurableActivityView;
class MovieClip;
struct ConfigurableActivitySignalData;

struct ConfigurableActivityEvent {
  static constexpr EventType LOAD_RESOURCE = "ConfigurableActivityEvent_LoadResource";
  struct Load {
    std::string url;
    Callback<const Ref<MovieClip>&> viewLoadCompleteHandler;
  };

  static constexpr EventType SHOW_VIEW = "ConfigurableActivityEvent_ShowView";
  static constexpr EventType HIDE_VIEW = "ConfigurableActivityEvent_HideView";
  static constexpr EventType SHOW_ICON = "ConfigurableActivityEvent_ShowIcon";
  static constexpr EventType HIDE_ICON = "ConfigurableActivityEvent_HideIcon";
  struct Display {
    Ref<ConfigurableActivityView> view;
    std::string tweenType;  // For hiding; the record says how it is shown.
  };

  static constexpr EventType PLAY_MOVIE = "ConfigurableActivityEvent_PlayMovie";
  struct Movie {
    std::string url;
    double x;
    double y;
    Callback<> completeHandler;
  };

  // These two have no data.
  static constexpr EventType SHOW_LOADING = "ConfigurableActivityEvent_ShowLoading";
  static constexpr EventType HIDE_LOADING = "ConfigurableActivityEvent_HideLoading";

  static constexpr EventType SHOW_ALERT = "ConfigurableActivityEvent_ShowAlert";
  static constexpr EventType SHOW_FLOAT_TIP = "ConfigurableActivityEvent_ShowFloatTip";
  struct Message {
    std::string text;
    std::string title;
  };

  static constexpr EventType SEND_REQUEST = "ConfigurableActivityEvent_SendRequest";
  static constexpr EventType SUBMIT = "ConfigurableActivityEvent_Submit";
  struct Request {
    std::string url;
    std::string method;
    ResultCallback successHandler;
    ErrorCallback failHandler;
    Value params;     // The fields of a request,
    std::string key;  // or the form whose input fields are submitted.
  };

  static constexpr EventType SEND_SIGNAL = "ConfigurableActivityEvent_SendSignal";
  struct Signal {
    std::string target;
    std::string type;
    std::string data;
    Callback<const ConfigurableActivitySignalData&> callback;
  };

  static constexpr EventType CLEAR_ACTIVITY = "ConfigurableActivityEvent_ClearActivity";
  struct Activity {
    std::string id;
  };

  // Nothing is played.
  static constexpr EventType PLAY_SOUND_EFFECT = "ConfigurableActivityEvent_PlaySoundEffect";
  struct Sound {
    std::string url;
  };

  static constexpr EventType PUSH_PROPERTY = "ConfigurableActivityEvent_PushProperty";
  struct Property {
    std::string pushKey;
    std::string instanceName;
    std::string property;
    Callback<const std::string&, const Value&> setFun;  // Sets a local variable.
  };
};

}  // namespace tillora
