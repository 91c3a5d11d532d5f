// Playing without an account. The guest's farm is kept on the device and mirrored to the server under the device's id,
// and what a guest can buy, sell and harvest is answered here instead of by the server.
//
//   if (GuestModeManager::gi().guestMode()) return GuestModeManager::gi().localRequest(id, onAnswer, form);
#pragma once

#include <optional>
#include <string>

#include "game/configs/CropConfig.h"
#include "game/control/http/RequestEvent.h"
#include "game/guest/GuestData.h"

namespace tillora {

class GuestPlayTime;
class IFarmApplication;

class GuestModeManager final : public EventDispatcher {
 public:
  // The two ways in which loadGuestData() ends.
  static constexpr EventType UPDATE_GUEST_DATA = "updateGuestData";
  static constexpr EventType LOAD_FAILED = "guestDataLoadFailed";

  // Gets the answer's text, or nothing after a transport failure.
  using RemoteCallback = Callback<const std::optional<std::string>&>;

  // Set by the login notice file.
  static bool guestRealname;

  // Only the arguments of the run's first call count. Without an application it uses the one on the stage.
  static GuestModeManager& gi(bool isGuestMode = false, IFarmApplication* app = nullptr);
  static std::string GUEST_CGI();

  GuestModeManager(bool isGuestMode, IFarmApplication* app);

  bool guestMode() const { return guestMode_; }
  void setGuestMode(bool on) { guestMode_ = on; }

  const Ref<GuestData>& guestData() const { return guestData_; }
  // Stores and uploads the save, after replacing it with `data` if that is given. Call it after every change.
  void updateGuestData(Ref<GuestData> data = nullptr);
  // From the device, else from the server, else a new farm.
  void loadGuestData();
  // Starts over with a new farm.
  void clear();

  // Calls back before it returns. Speeding up and harvesting need the plot as `land`.
  void localRequest(int requestId, ResultCallback onComplete, const RequestParams& form = {},
                    const PlantedCrop& land = {});
  void remoteRequest(const std::string& url, const RequestParams& form, RemoteCallback callback = {},
                     const std::string& method = "POST");

  // The star diamonds that guests have spent on this device.
  int cacheLumoCash() const;
  void setCacheLumoCash(int spent);

 private:
  void onRemoteSave(const std::optional<std::string>& text);
  void reportStart();

  bool guestMode_;
  IFarmApplication* app_;
  Ref<GuestData> guestData_;
  Ref<GuestPlayTime> playTime_;
};

}  // namespace tillora
