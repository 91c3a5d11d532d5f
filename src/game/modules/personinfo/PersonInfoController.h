// Keeps the player panels up to date with the application's two players, and celebrates a new level.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class Container;
class IFarmApplication;
class PersonInfoModel;
class PersonInfoNewView;

class PersonInfoController final : public Object {
 public:
  PersonInfoController(IFarmApplication& app, Ref<PersonInfoModel> model, const Ref<Container>& container);

  void setPlayerInfo(bool isHost);
  void setPersonViewVisible(bool value);
  void destory();

 private:
  void init() override;
  void onStartupData(Event& event);
  void onHostChanged();
  void onCurrentPlayerChanged();
  void showLevelUp(int level);

  IFarmApplication& app_;
  Ref<PersonInfoModel> model_;
  Ref<PersonInfoNewView> view_;
};

}  // namespace tillora
