// Moves one item out of a co-op warehouse: kind 1 sells the team's item for team coins, kind 2 contributes the
// player's own item for contribution points, at the co-operative file's unit price.
#pragma once

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "game/widgets/NumberChooser.h"

namespace tillora {

class CooperativePanel;
class IFarmApplication;
class MineModel;
class MovieClip;

class CooperativeSalePanel final : public MineViewBase {
 public:
  // `index` is the item's place in `item_list`, from 1.
  CooperativeSalePanel(int id, int num, int kind, int index, IFarmApplication& app, Weak<CooperativePanel> hall,
                       Ref<MineModel> mineModel);

  // The price of one unit of `id` for that kind, or 0 when its list has none.
  static int unitPrice(int kind, int id);

  int chosen() const { return chooser_.getValue(); }

 protected:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;

 private:
  void draw();
  void sell();
  void onSold(int sold);

  int id_;
  int num_;
  int kind_;
  int index_;
  IFarmApplication& app_;
  Weak<CooperativePanel> hall_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  NumberChooser chooser_;
  int price_ = 0;
};

}  // namespace tillora
