// Puts a free item on one empty slot of one miner: the player's free items of the slot's type, 21 to a page, the
// attributes of the one tapped, and the put-on request for it.
#pragma once

#include <string>
#include <vector>

#include "game/modules/mainscene/mine/MineHomeData.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Callback.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MovieClip;

class EquipSelectPanel final : public MineViewBase {
 public:
  static constexpr int PAGE_SIZE = 21;
  static constexpr int COLUMNS = 7;

  EquipSelectPanel(IFarmApplication& app, Ref<MineModel> mineModel, const MinerRecord& minerData, int type,
                   Callback<> callBack);

  // Locked first, then higher quality, stars, level and configuration id.
  static bool sortEquipFun(const EquipItem& a, const EquipItem& b);
  static uint32_t qualityColour(int pinzhi);
  // The tip's lines: "体力:40", "命中:1.5%".
  static std::string tipText(const EquipItem& item);

  const std::vector<EquipItem>& list() const { return list_; }
  int page() const { return page_; }
  int pageCount() const { return pageCount_; }
  int selected() const { return selected_; }
  const Ref<MovieClip>& view() const { return view_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void drawPage();
  void select(int cell);
  void putOn();
  void onPutOn(const Value& answer, const EquipItem& item, const MinerRecord& miner);
  EquipItem itemAt(int cell) const;

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  int minerId_;
  int type_;
  Callback<> callBack_;
  Ref<MovieClip> view_;
  std::vector<EquipItem> list_;
  int page_ = 0;
  int pageCount_ = 1;
  int selected_ = 0;
};

}  // namespace tillora
