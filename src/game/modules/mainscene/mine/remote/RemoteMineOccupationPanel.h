// One remote mine: its holes with their yields, who holds each, which may be attacked and when, and the player's
// own team in it, which can be looked at and withdrawn with what it mined. Its picking mode lists the player's idle
// miners three to a page, heals them, and sends up to four of them to occupy an empty hole or attack a held one.
//
// Opened from a mine row of the hub, which it reports back to after a dispatch or a withdrawal, or from the status
// of a team in the work progress (`progress`), whose row it drops after a withdrawal.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/modules/mainscene/mine/MineHomeData.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "game/modules/mainscene/mine/kit/MineHelpSheets.h"
#include "game/modules/mainscene/mine/remote/RemoteMineRecords.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;
class MovieClip;
class PlayerInfoPanel;

class RemoteMineOccupationPanel final : public MineViewBase {
 public:
  static constexpr char TIP_GROUP[] = "Mine.RemoteMineOccupationPanel";
  static constexpr int POSITIONS = 4;
  static constexpr int ROWS = 3;
  static constexpr int TEAM_SIZE = 4;
  static constexpr int HEARTS = 4;
  static constexpr int DUELS = 2;

  // `entry` is {`uin` the owner, `mineId` the kind}; `visit` the visit answer.
  RemoteMineOccupationPanel(Weak<MineView> mineView, Weak<DisplayObject> reportBack, IFarmApplication& app,
                            Ref<MineModel> mineModel, Value entry, Value visit, bool progress = false);

  // 1 when the mine is the player's own; set by the opener.
  int isMe = 0;

  // Hole number of position 1 to 4 for a mine of `holes` holes, 0 where the position is hidden.
  static int holeAt(int position, int holes);
  // The hole picture's frame for a yield rate.
  static int MinesType(int rate);
  // The end of a team's protection: entered plus 60 % of its stay, rounded up.
  static int64_t protectionEnd(int64_t enterTime, int64_t overTime);
  // "撤回成功" and what a withdrawal brought, merged by id.
  static std::string withdrawalText(const Value& rewards);
  // Idle miners in picking order: not spent first, then higher stars, then higher ids.
  static std::vector<MinerRecord> pickingOrder(const std::vector<MinerRecord>& miners);

  void drawMine();
  void tapHole(int position);
  void enterPicking();
  void leavePicking();
  void drawPage();
  void tapRow(int row);
  void setOut();

  int holes() const { return holes_; }
  int selected() const { return selected_; }
  int myHole() const { return myHole_; }
  int page() const { return page_; }
  bool picking() const { return picking_; }
  const std::vector<int>& squad() const { return squad_; }
  const Value& occupants() const { return occupants_; }
  bool isProtected(int position) const { return protection_.contains(position); }

 private:
  void init() override;
  void destory() override;
  void touchEndHandler(MouseEvent& release) override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;

  int kind() const;
  uint32_t owner() const;
  HoleOccupant occupantOf(int hole) const;
  MovieClip& position(int p) const;
  MovieClip& teamList() const;
  MovieClip& label() const;
  void writeNameAndTime();
  void putAvatar(Container& holder, uint32_t uin, const std::string& name);
  void onHoleAnswer(uint32_t owner, const Value& answer);
  void revisit();
  void openReport(uint32_t uin);
  void openProtection(int position, int hole);
  void wireTeamButtons();
  void withdraw();
  void onWithdrawn(int hole, const Value& answer);
  void dropProgressRow();

  // ---- Picking.
  int maxTeams() const;
  std::vector<MinerRecord> idleMiners() const;
  void beginPicking();
  void drawRow(MovieClip& row, const MinerRecord& miner);
  void drawSkills(MovieClip& row, const MinerRecord& miner);
  void drawAttributes(MovieClip& row, const MinerRecord& miner);
  void emptySlot(int slot);
  void drawSlot(int slot, int minerId);
  void drawSlots();
  void redrawSlotsOf(int minerId);
  void sendDispatch();
  void onDispatched(const Value& answer, bool attack, int hole);
  void openPotions(int target, const DisplayObject& button, int buttonNumber);
  void closePotions();
  void drawPotionCounts();
  void usePotion(int kindNumber);
  void buyPotion(int kindNumber);

  Weak<MineView> mineView_;
  Weak<DisplayObject> reportBack_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  RemoteMineEntry entry_;
  RemoteMineVisit visit_;
  Value occupants_;
  bool progress_;
  Ref<MovieClip> skin_;
  Ref<PlayerInfoPanel> playerInfo_;
  int holes_ = 0;
  int selected_ = 0;
  int myHole_ = 0;
  std::map<int, int64_t> protection_;
  std::vector<int> squad_;
  Value lastHole_;
  int page_ = 1;
  bool skillsTab_ = true;
  bool picking_ = false;
  int potionTarget_ = 0;
  bool buying_ = false;
  std::optional<Point> releasedAt_;  // Where, in the skin's space.
  std::vector<MinerRecord> idle_;
};

}  // namespace tillora
