// The in-app web view, a sprite of the native tree. It renders no pages: it shows the address, without its query, and
// a button that hands it to the system's browser.
#pragma once

#include <string>

#include "runtime/display/Sprite.h"

namespace tillora {

class WebView final : public Sprite {
 public:
  // In the turn after loadUrl() it raises LOCATION_CHANGING and then Event::COMPLETE, or else Event::ERROR for an
  // address that is not http or https and while the network is out of reach. Each has the address as data.
  static constexpr EventType LOCATION_CHANGING = "locationChanging";

  // `viewPort` is the part of the stage that it covers once it is added there.
  explicit WebView(const Rect& viewPort);

  const std::string& location() const { return location_; }
  void loadUrl(std::string url);

 private:
  void init() override;
  void addBrowserButton();
  void finishLoading();

  Rect viewPort_;
  std::string location_;
  Ref<TextField> address_;
};

}  // namespace tillora
