// Claims a VIP's daily gift. The server chooses and credits the items; this only shows them.
#pragma once

#include "game/control/http/RequestEvent.h"

namespace tillora {

class IFarmApplication;
class PlumeGiftView;

class PlumeGiftController final : public Object {
 public:
  explicit PlumeGiftController(IFarmApplication& app) : app_(app) {}

  // Claims the gift unless the home data says that there is none to claim.
  void checkStatus();
  void getGiftPack();

 private:
  void onGift(const RequestResultEvent& answer);
  void onViewClosed();

  IFarmApplication& app_;
  Ref<PlumeGiftView> view_;
};

}  // namespace tillora
