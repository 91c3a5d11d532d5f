// The platform codes, and the identifiers and keys of the payment, chat, analytics and push services.
#pragma once

#include <string>

#include "runtime/device/Settings.h"

namespace tillora {

struct PlatformRefs {
  static constexpr int ANDROID = 14;
  static constexpr int IOS = 13;

  static constexpr int H5_CPAY_SANDBOX = 0;
  static constexpr char IOS_PFKEY[] = "pfkey";
  static constexpr char ANDROID_PFKEY[] = "pfkey";
  static constexpr char IOS_OPENKEY[] = "openKey";  // Stands for the account token in a guest's purchase.

  static std::string H5_CPAY_APPID() { return setting("payment.web_app_id"); }
  static std::string H5_CPAY_PF() { return setting("payment.web_pf"); }
  static std::string IOS_CPAY_APPID() { return setting("payment.ios_app_id"); }
  static std::string CPAY_PF() { return setting("payment.ios_pf"); }
  static std::string ANDROID_CASHWELL_APPID() { return setting("payment.android_app_id"); }
  static std::string ANDROID_CASHWELL_PF() { return setting("payment.android_pf"); }
  static std::string GUEST_SESSION_ID() { return setting("payment.guest_session_id"); }
  static std::string GUEST_SESSION_TYPE() { return setting("payment.guest_session_type"); }
  static std::string GUEST_PF() { return setting("payment.guest_pf"); }

  static std::string PARLO_APPID() { return setting("chat.app_id"); }
  static std::string OBLIX_APPKEY_IOS() { return setting("analytics.ios_app_key"); }
  static std::string OBLIX_APPKEY_AND() { return setting("analytics.android_app_key"); }
  static std::string HX_ACCESSID_IOS() { return setting("push.ios_access_id"); }
  static std::string HX_ACCESSID_AND() { return setting("push.android_access_id"); }
  static std::string HX_ACCESSKEY_IOS() { return setting("push.ios_access_key"); }
  static std::string HX_ACCESSKEY_AND() { return setting("push.android_access_key"); }
};

}  // namespace tillora
