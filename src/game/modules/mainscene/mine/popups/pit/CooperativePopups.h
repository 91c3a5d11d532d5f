// The co-op team's small pop-ups: a level or strengthening step of one of the team's three equipment pieces, the
// team's level for team coins, and the announcement, the name (for 100 star diamonds) and the chat-group number. Each
// checks what it can, sends one request, patches the team's record on success, has the hall redraw and closes. The
// hall hands in its redraw as a callback.
#pragma once

#include <string>

#include "game/managers/FarmPopUpManager.h"
#include "game/modules/mainscene/mine/MineHomeData.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Xml.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class PopupPanel;

class EquipmentUpgradePanel final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "EquipmentUpgradePanel";
  static constexpr char TIPS_GROUP[] = "family.shop.items";

  // `type` 1 a level step, 2 a strengthening step; `slot` 1 to 3. `onEquipment` is the hall's redraw.
  EquipmentUpgradePanel(Value equipment, int type, int slot, Callback<const Value&> onEquipment, IFarmApplication& app,
                        Ref<MineModel> mineModel);

  // The price row after `id`: the one whose id is id + 1.
  static Xml getHandbookCfg(int id);
  // The value with its strengthening, and the strengthening's share; 10000 and more read in thousands, as "13k".
  static std::string Attr(double equipmentLvAttr, double intensifyLvAttr);
  static std::string intensifyAttr(double equipmentLvAttr, double intensifyLvAttr);
  void upgrade();

 private:
  void onInit() override;
  void destory() override;
  void onUpgraded(int type, const Value& answer);

  Value equipment_;
  int type_;
  int slot_;
  Callback<const Value&> onEquipment_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
};

class CooperativeUpgradePanel final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "CooperativeUpgradePanel";
  static constexpr char TIPS_GROUP[] = "mine.mineView.CooperativePanel";

  CooperativeUpgradePanel(TeamOverview overview, Callback<const TeamOverview&> onSocietyOverview, IFarmApplication& app,
                          Ref<MineModel> mineModel);
  static Xml getHandbookCfg(int id);
  void upgrade();

 private:
  void onInit() override;
  void destory() override;

  TeamOverview overview_;
  Callback<const TeamOverview&> onSocietyOverview_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
};

// The three text edits: 1 the name, 2 the announcement, 3 the chat-group number.
class CooperativeTextPanel : public NativeFarmPopUp {
 public:
  void submit();
  std::string input() const;
  void setInput(const std::string& text);
  const Ref<PopupPanel>& confirmation() const { return confirm_; }

 protected:
  CooperativeTextPanel(int type, TeamOverview overview, Callback<const TeamOverview&> onSocietyOverview,
                       IFarmApplication& app, Ref<MineModel> mineModel);
  void onInit() override;

 private:
  std::string fieldName() const;
  std::string current() const;
  void confirmName();
  void closeConfirmation();
  void onModified(const std::string& text);

  int type_;
  TeamOverview overview_;
  Callback<const TeamOverview&> onSocietyOverview_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<PopupPanel> confirm_;
};

class CooperativeNamePanel final : public CooperativeTextPanel {
 public:
  static constexpr char KEY[] = "CooperativeNamePanel";
  static constexpr int PRICE = 100;
  CooperativeNamePanel(TeamOverview overview, Callback<const TeamOverview&> onSocietyOverview, IFarmApplication& app,
                       Ref<MineModel> mineModel)
      : CooperativeTextPanel(1, std::move(overview), std::move(onSocietyOverview), app, std::move(mineModel)) {}
};

class CooperativeAnnouncePanel final : public CooperativeTextPanel {
 public:
  static constexpr char KEY[] = "CooperativeAnnouncePanel";
  CooperativeAnnouncePanel(TeamOverview overview, Callback<const TeamOverview&> onSocietyOverview,
                           IFarmApplication& app, Ref<MineModel> mineModel)
      : CooperativeTextPanel(2, std::move(overview), std::move(onSocietyOverview), app, std::move(mineModel)) {}
};

class CooperativeLumoPanel final : public CooperativeTextPanel {
 public:
  static constexpr char KEY[] = "CooperativeLumoPanel";
  CooperativeLumoPanel(TeamOverview overview, Callback<const TeamOverview&> onSocietyOverview, IFarmApplication& app,
                       Ref<MineModel> mineModel)
      : CooperativeTextPanel(3, std::move(overview), std::move(onSocietyOverview), app, std::move(mineModel)) {}
};

}  // namespace tillora
