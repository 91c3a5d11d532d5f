// The replay of a battle for a hole of a remote mine, which the service has fought already: round by round, the two
// fighters on show attack, fall and are replaced by the next of their team, and the won or lost window follows. Every
// number comes from the report {`myOriginData`, `enemyOriginData`, `myCombatData`, `enemyCombatData`, `isMyWin`,
// `rob_List`}. The screen counts displayed frames: it steps its fighters and marks itself, one frame a displayed
// frame, so that no frame that a check looks at is ever skipped, and runs the stage at 24 frames a second meanwhile.
#pragma once

#include <array>
#include <map>
#include <string>

#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MovieClip;

class RemoteMinesBattlePanel final : public MineViewBase {
 public:
  static constexpr int REPLAY_FRAME_RATE = 24;

  RemoteMinesBattlePanel(Weak<DisplayObject> opener, IFarmApplication& app, Ref<MineModel> mineModel, Value report);

  // The HP bar's frame: 1 full, 101 empty.
  static int bloodFrame(double blood, double maxBlood);

  // One displayed frame: the clips move on by one frame, then the checks run.
  void step();
  int index() const { return index_; }
  int counted(int side) const { return side == 1 ? dataMinerA_ : dataMinerB_; }
  bool running() const { return running_; }
  MovieClip& fighter(int side) const;
  const Ref<MovieClip>& view() const { return view_; }

 private:
  struct Side {
    std::string icon;  // The head slots' name: "iconA" or "iconB", then 1 to 4.
    std::string item;  // The skill rows' name: "itemA" or "itemB", then 1 to 4.
    Value origin;      // The starting records.
    Value rounds;
    // The first starting record of each type: dataA or dataB.
    std::map<int, Value>* byType = nullptr;
    MovieClip* clip = nullptr;
    bool playing = false;
    Ref<MovieClip> damage;
    Ref<MovieClip> heal;
    Ref<MovieClip> shield;
    // shield1Flag or shield2Flag: 0 standing, 1 breaking, 2 gone.
    int* shieldFlag = nullptr;
  };

  void init() override;
  void destory() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void touchBeginHandler(MouseEvent& press) override;

  Value round(const Side& side, int i) const;
  Value starting(const Side& side, int i) const;
  bool at(const Side& side, int frame, std::string_view label) const;
  void advance(Side& side);
  void startRound(int i);
  void drawFighter(Side& side, int i);
  void setBar(Side& side, double blood, int i);
  void hitEffects(Side& own, Side& other);
  void healMarks(Side& side);
  Ref<MovieClip> addMark(std::string_view symbol, Side& over);
  void finish();
  void onFrame();

  Weak<DisplayObject> opener_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Value report_;
  Ref<MovieClip> view_;
  Ref<MovieClip> intro_;
  std::map<int, Value> dataA;
  std::map<int, Value> dataB;
  std::array<Side, 2> sides_;
  int index_ = -1;
  int last_ = 0;
  int dataMinerA_ = 0;
  int dataMinerB_ = 0;
  int DjFlag = -1;
  int shield1Flag = 2;
  int shield2Flag = 2;
  bool running_ = false;
};

class RemoteMinesBattleSuccPanel final : public MineViewBase {
 public:
  RemoteMinesBattleSuccPanel(Weak<DisplayObject> opener, IFarmApplication& app, Ref<MineModel> mineModel, Value report);
  // Entries of one id made one, in the order they first come, their `value` summed.
  static Value mergeLoot(const Value& entries);
  const Ref<MovieClip>& view() const { return view_; }

 private:
  void init() override;
  void destory() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void onFirstFrame();

  Weak<DisplayObject> opener_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Value report_;
  Ref<MovieClip> view_;
};

class RemoteMinesBattleFailPanel final : public MineViewBase {
 public:
  RemoteMinesBattleFailPanel(Weak<DisplayObject> opener, IFarmApplication& app, Ref<MineModel> mineModel);

 private:
  void init() override;
  void destory() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;

  Weak<DisplayObject> opener_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
};

class RemoteMinesBattleRulePanel final : public MineViewBase {
 public:
  RemoteMinesBattleRulePanel(int page, IFarmApplication& app);

 private:
  void init() override;

  int page_;
  IFarmApplication& app_;
};

}  // namespace tillora
