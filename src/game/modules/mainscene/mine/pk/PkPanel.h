// The duel for an occupied pit of a visited mine: the own miner against the occupier, the chance of winning that the
// courage bottles raise, and the duel counts left. Its button plays a short fight and then asks the server, which
// decides; a won duel reloads the visited mine.
#pragma once

#include "game/modules/mainscene/mine/MineHomeData.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;
class MouseEvent;
class MovieClip;

namespace duel {

inline constexpr int kSmallBottle = 106;
inline constexpr int kBigBottle = 107;

// The chance in per cent of a rank against another, with a bottle's bonus (20 or 50), 0 to 100. A rank against none
// has every chance.
int winChance(double ownPk, double otherPk, int bonus);

}  // namespace duel

class PkPanel final : public MineViewBase {
 public:
  // `opponent` holds the occupier's `pk`, `power`, `v`, `rate`, `max_load`, `id` (its type) and `uin`.
  PkPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel, Value opponent, MinerRecord own,
          int index, int safe);

  void refreshItemNum();
  void refreshPkCount();

  int selectedItem() const { return selected_; }
  int chance() const { return chance_; }
  const Ref<MovieClip>& skin() const { return skin_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void onItemClick(MouseEvent& click);
  void fillCard(std::string_view card, const Value& miner);
  void drawChance();
  void selectItem(int item);
  void startDuel();
  void onDuelPlayed();
  void onDuel(const Value& answer);
  void openPurchase(bool items);

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Value opponent_;
  MinerRecord own_;
  int index_;
  int safe_;
  Ref<MovieClip> skin_;
  int selected_ = 0;  // 0 none, 1 the small bottle, 2 the big one.
  int chance_ = 0;
  bool duelling_ = false;
};

}  // namespace tillora
