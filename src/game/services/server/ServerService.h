// The game's request service. It signs every request and adds the login cookie and the common fields; afterwards it
// reports the outcome to telemetry and tells the player when the login has expired.
#pragma once

#include "game/control/http/BaseServerServices.h"

namespace tillora {

class IFarmApplication;

class ServerService final : public BaseServerServices {
 public:
  explicit ServerService(IFarmApplication& app) : app_(app) {}

  std::optional<std::string> getRequestURL(int requestId) const override;

  // The signature of a request made at `farmTime`.
  static std::string farmKey(std::string_view farmTime);

 private:
  void showLoading() override;
  void hideLoading() override;
  Ref<IParser> getParser(int requestId) override;
  void encodeURLRequest(FormRequest& request) override;
  void requestCompleteHook(const RequestEvent& event) override;
  void addCommonFields(const Value& form) const;

  IFarmApplication& app_;
};

}  // namespace tillora
