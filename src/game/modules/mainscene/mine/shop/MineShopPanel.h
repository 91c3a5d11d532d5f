// The mine shop: the three miner offers with their refresh, fragments by star grade and tools, and the player's
// gems, star diamonds and tokens over them. Hires and purchases are booked locally once the server confirms them.
#pragma once

#include <array>

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Xml.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MinerCfgVO;
class MovieClip;
class Timer;

class MineShopPanel final : public MineViewBase {
 public:
  static constexpr char TIP_GROUP[] = "MineShopPanel.Item";
  static constexpr int PAGE_SIZE = 10;
  static constexpr int REFRESH_TOKENS = 10;

  MineShopPanel(IFarmApplication& app, Ref<MineModel> mineModel);

  // ceil(tokens / price × 100) and "%"; nothing for a price of 0.
  static std::string tokenShare(int tokens, int price);

  void updateView();
  void updatePageBt(int tab);
  void chooseStar(int star);
  void page(int step);
  // What the offer slot 0 to 2 and the row slots 0 to 9 of tabs 1 and 2 do.
  void hireOffer(int slot);
  void buyRow(int slot);
  void refreshOffers();
  // The completions of the hire and of a row's purchase, once the server has confirmed them.
  void onHired(int typeId, int tokens);
  void onBought(const Xml& row, int count, int tokens);

  const Ref<MovieClip>& skin() const { return skin_; }
  int tab() const { return tab_; }
  int star() const { return star_; }
  int pageOf(int tab) const { return tab == 1 ? page1_ : page2_; }
  bool freeRefresh() const { return free_; }
  const Xml& mineShop() const { return mineShop_; }

 private:
  void init() override;
  void destory() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void updatePage0();
  void updatePage1();
  void updatePage2();
  void drawRows(int tab, const std::vector<Xml>& rows, int pageNumber);
  void updatePaging(int pageNumber, int pageCount);
  void updateTimeTf();
  void onTick();
  void onRefreshed(const Value& answer);

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  Xml mineShop_;
  int tab_ = 0;
  int star_ = 1;
  int page1_ = 0;
  int pageCount1_ = 0;
  int page2_ = 0;
  int pageCount2_ = 0;
  bool free_ = false;
  Ref<Timer> ticker_;
  std::array<Ref<MinerCfgVO>, 3> offers_{};
  std::array<Xml, PAGE_SIZE> rows_{};
};

}  // namespace tillora
