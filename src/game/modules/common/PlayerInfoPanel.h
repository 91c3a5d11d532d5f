// Shows a player's name, level, experience, picture and region, and leads on to reporting them. Call show() first, then
// say who.
#pragma once

#include <string>

#include "game/modules/common/DreamyArenaViewBase.h"

namespace tillora {

class DisplayObject;
class JuBaoPanel;
class PlayerData;

class PlayerInfoPanel final : public DreamyArenaViewBase {
 public:
  using DreamyArenaViewBase::DreamyArenaViewBase;

  void show() override;
  void closeView() override;

  // A map of "uin", "userName" and, if it is known, "exp".
  void setData(const Value& record);
  void setData(const PlayerData& player);
  void getPlayerDataByUin(const std::string& uin);

 private:
  void onClick(MouseEvent& click) override;
  void draw(const Value& record);
  void removeAvatar();
  void loadRegion();
  void showRegion(const Value& answer);

  Value playerData_;
  std::string uin_;
  Ref<DisplayObject> avatar_;
  Ref<JuBaoPanel> report_;
};

}  // namespace tillora
