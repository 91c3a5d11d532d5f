// Opens another application, or its store page when this one is still in front half a second later. Make one for each
// call; it raises one StatusEvent whose code says which of the two happened.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Event.h"

namespace tillora {

class Timer;

class NavigateAppHepler final : public EventDispatcher {
 public:
  static constexpr std::string_view kAppOpened = "1";
  static constexpr std::string_view kStoreOpened = "2";

  void call(const std::string& appURL, const std::string& appStroeURL);

 private:
  void openStore();
  void finish(std::string_view code);

  std::string storeUrl_;
  Ref<Timer> timer_;
};

}  // namespace tillora
