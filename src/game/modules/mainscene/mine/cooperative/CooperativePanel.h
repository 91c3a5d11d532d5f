// The co-op team's hall, four tabs over one clip: the team with its members, their roles and the president's edits;
// the contribution shop; the team's warehouse and the player's own items; and the team's three tools. It keeps the
// team's overview and warehouse in the mine model, patches them as the service did after each success and redraws.
#pragma once

#include <string>

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MovieClip;
class TeamOverview;

class CooperativePanel final : public MineViewBase {
 public:
  static constexpr int MEMBER_PAGE = 5;
  static constexpr int SHOP_SLOTS = 8;
  static constexpr int WAREHOUSE_PAGE = 8;
  static constexpr char TOOLTIP_GROUP[] = "family.shop.items";

  CooperativePanel(IFarmApplication& app, Ref<MineModel> mineModel);

  // Keeps the overview, asks the members' names and then redraws the team's tab.
  void onSocietyOverview(const Value& overview);
  void oncloseBtnPanel() { closePanel(); }
  void onSocietyShop(const Value& shop);
  void onSocietyWarehouse(int kind, const Value& warehouse);
  void onEquipment(const Value& equipment);

  int tab() const { return tab_; }
  int page() const { return page_; }
  // What a tool's bonus reads: over four digits, the thousands and "k".
  static std::string bonusText(int64_t bonus);

 protected:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void destory() override;

 private:
  // The hall's small windows redraw it through these when they have changed the team.
  Callback<const TeamOverview&> redrawOverview();
  template <class Panel>
  void showTextPanel();
  void showFrame(int tab);
  void wireFrame();
  void selectTab(int tab);
  void onGetFriendName();
  void drawMembers();
  void hideMenu();
  Value baseInfo() const;
  Value memberByUin(uint32_t uin) const;
  void tapMember(int row);
  void promoteOrDismiss();
  void kick();
  void handOver();
  void onHandedOver(uint32_t uin);
  void upgradeTeam();
  void drawShop();
  void refreshShop();
  void buy(int slot);
  void onBought(int slot, const Value& answer);
  void drawWarehouse();
  void sell(int slot);
  void drawEquipment();
  void raiseTool(int slot, int form);
  void clearPictures();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  int tab_ = 1;
  int ruleTab_ = 1;
  int page_ = 1;
  int kind_ = 2;
  int role_ = 2;
  int viceCount_ = 0;
  uint32_t tappedUin_ = 0;
  Value shop_;
  Value equipment_;
};

}  // namespace tillora
