// A sign-in form for account number and password, for a host to put on the stage. It reports each step of a login as a
// FerrinEvent. The game signs in through the native extension and does not show it.
#pragma once

#include <string>

#include "runtime/display/Sprite.h"

namespace tillora {

class FerrinContrller;
class Movie;

class Ferrin final : public Sprite {
 public:
  // Raised, with the cause, when the skin cannot be loaded; the widget then stays empty.
  static constexpr EventType IO_ERROR = "ioError";

  // With a `skinUrl` the form is built once that movie has loaded. A `reportId` of 0 sends no timing reports.
  Ferrin(bool autoLogin, std::string appid, std::string sub_appid, int reportId = 0, std::string skinUrl = {});

  void showLoginView();
  // Taking the widget off the stage is up to the host.
  void destroy();
  void recordVexo(bool success, double delay, int errorCode) const;

  const std::string& appid() const { return appid_; }
  const std::string& sub_appid() const { return subAppid_; }
  // The loaded skin, if any.
  const Ref<Movie>& loader() const { return skin_; }

 private:
  void init() override;
  void loadSkin();
  void onSkinLoaded(const std::string& bytes, const std::string& error);
  void createController();

  bool autoLogin_;
  std::string appid_;
  std::string subAppid_;
  int reportId_;
  std::string skinUrl_;
  bool destroyed_ = false;
  Ref<Movie> skin_;
  Ref<FerrinContrller> controller_;
};

}  // namespace tillora
