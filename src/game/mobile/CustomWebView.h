// A web page over the whole screen, under a close button. While it is open the stage has a child named "webView".
#pragma once

#include <string>

#include "runtime/core/Callback.h"

namespace tillora {

class DisplayObject;
class Sprite;
class Stage;
class WebView;

class CustomWebView final : public Object {
 public:
  // Makes a new view and shows it. It keeps itself until it is closed.
  static Ref<CustomWebView> show(std::string url, Ref<Stage> stage, Ref<DisplayObject> sb,
                                 Callback<> closeCallbackFun = {});

  // `sb` is the close button. Throws std::invalid_argument without an address or a stage.
  CustomWebView(std::string url, Ref<Stage> stage, Ref<DisplayObject> sb, Callback<> closeCallbackFun = {});

  // Does nothing while the page is shown.
  void show();

 private:
  void close();

  std::string url_;
  Weak<Stage> stage_;
  Ref<DisplayObject> closeButton_;
  Callback<> onClose_;
  Weak<Sprite> backdrop_;
  Ref<WebView> page_;
};

}  // namespace tillora
