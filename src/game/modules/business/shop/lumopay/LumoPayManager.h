// Buys star diamonds through the platform's payment service, and keeps the host's balance in line with the server's.
// It serves one operation at a time: a new call takes over the callbacks, and whatever completes drops them all.
#pragma once

#include <string>

#include "game/control/http/RequestEvent.h"

namespace tillora {

class IFarmApplication;
class ORBExtensionEvent;
class Stage;
struct PayAccount;

class LumoPayManager final : public EventDispatcher {
 public:
  // The codes of the payment failure report.
  static constexpr int IPA_ERROR_SETAPPID = 13001;
  static constexpr int IPA_ERROR_SETENV = 13002;
  static constexpr int IPA_ERROR_SETPAYINFO = 13003;
  static constexpr int IPA_ERROR_GOPAY = 13004;
  static constexpr int IPA_ERROR_LOGIN = 13005;
  static constexpr int IPA_ERROR_IO = 13006;
  static constexpr int IPA_ERROR_ORDER = 13007;
  static constexpr int IPA_ERROR_SEND_PROD = 13009;
  static constexpr int IPA_ERROR_NOT_SUPPORT = 13010;
  static constexpr int IPA_ERROR_PARAM = 13011;

  static LumoPayManager& getInstance();

  // Registers the player's payment session. It needs the application that an earlier balance query was given.
  void regPay();
  // A count of 0 buys 320. Success carries "addcash", by which the balance changed. Only iOS reports a failure, and on
  // neither platform is a callback certain to run.
  void openRechargeLumoCash(int count, const Stage* stage, IFarmApplication& app, ResultCallback onSuccess = {},
                            ErrorCallback onFailure = {});
  // Stores the server's balance, trying three times. Success carries "addcash", which may be negative.
  void requestLumoCashBalance(IFarmApplication& app, ResultCallback onSuccess = {}, ErrorCallback onFailure = {});

 private:
  struct Callbacks {
    ResultCallback success;
    ErrorCallback failure;
  };

  void init() override;
  PayAccount account() const;
  void payOnIos(int count);
  void payOnAndroid(int count);
  void onIosOutcome(const ORBExtensionEvent& outcome);
  void onAndroidOutcome(const ORBExtensionEvent& outcome);
  void creditAndroidPurchase(int added);

  void queryBalance();
  void onBalance(const RequestResultEvent& answer);
  void onGuestBalance(const std::optional<std::string>& text);
  void onQueryFailed();

  void recallGetBalanceSuccess(int added);
  void recallGetBalanceError();
  void recallRechargeCashError(const std::string& alert);

  IFarmApplication* app_ = nullptr;
  Callbacks purchase_;
  Callbacks balance_;
  int failuresInARow_ = 0;
};

}  // namespace tillora
