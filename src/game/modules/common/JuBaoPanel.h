// Reports a player, or a family or co-operative team, with reasons and a description. Call show() first, then say whom.
#pragma once

#include <string>
#include <vector>

#include "game/modules/common/DreamyArenaViewBase.h"

namespace tillora {

class GroupSelectBoxCtrl;

class JuBaoPanel final : public DreamyArenaViewBase {
 public:
  enum class Type { Player, Team };

  explicit JuBaoPanel(Type type);

  void show() override;
  // A player's map of "uin" and "userName", or a team's of "patriarch", the number of its head, and "name".
  void setData(const Value& record);
  void getPlayerDataByUin(const std::string& uin);
  void updateView();
  // The codes of the ticked reasons, as "901_999".
  std::string getReasonId(const std::vector<bool>& ticked) const;
  void destory() {}

 private:
  void onClick(MouseEvent& click) override;
  const Value& reported() const { return type_ == Type::Player ? playerData_ : teamData_; }
  void sendReport();

  Type type_;
  Value playerData_;
  Value teamData_;
  Ref<GroupSelectBoxCtrl> gSelBox_;
};

}  // namespace tillora
