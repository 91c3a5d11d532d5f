// The sign-in widget's logic: it takes the form's events to the protocol client, and the client's results to the host.
#pragma once

#include <string>

#include "game/ferrin/vantlock/Vantlock.h"
#include "game/model/LoginProgress.h"

namespace tillora {

class Ferrin;
class FerrinView;

class FerrinContrller final : public Object {
 public:
  FerrinContrller(bool autoLogin, Ferrin& root);

  void initialze();
  void finalize();
  void showLoginView();

 private:
  void listenToView();
  bool isOn(const char* key) const;
  void storeSwitch(const char* key, const Event& event);
  void listAccounts();
  void setUin(const std::string& uin);
  void openPage(const std::string& url);

  void onLoginAsked(Event& event);
  void login(const std::string& uin, const std::string& password);
  void onResult(vantlock::VantlockEvent& result);
  void fail(int code, const std::string& text);
  void raise(int progress, std::string message, Ref<LoginDesc> desc);

  bool autoLogin_;
  Weak<Ferrin> root_;
  Ref<vantlock::Vantlock> client_;
  Ref<FerrinView> view_;
  Ref<LoginDesc> attempt_;
  std::string keptCredential_;  // What stands in the password field in place of a password.
  bool byCredential_ = false;
  double startTime_ = 0;
};

}  // namespace tillora
