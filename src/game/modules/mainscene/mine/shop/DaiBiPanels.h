// Tokens, the mine's own currency: the part-payment of a hire or of a shop row, where the player chooses how many
// tokens go towards the price, and the exchange of star diamonds for tokens one for one.
#pragma once

#include <string>

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Xml.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MovieClip;
class TextField;

// The part-payment dialog's common ground: the token limit, the price, and the tokens chosen.
class TokenPartPayment : public MineViewBase {
 public:
  int chosen() const { return chosen_; }
  int limit() const { return limit_; }
  const Ref<MovieClip>& skin() const { return skin_; }
  // What its buttons and its field do.
  void less();
  void more();
  void most();
  void typed(const std::string& text);
  virtual void confirm() = 0;

 protected:
  TokenPartPayment(IFarmApplication& app, Ref<MineModel> mineModel);
  // Builds the art for a limit of `limit` tokens against `price` in `currency`.
  void build(int limit, int64_t price, std::string currency);

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;

 private:
  void destory() override;
  void redraw();
  int held() const;

  Ref<MovieClip> skin_;
  int limit_ = 0;
  int64_t price_ = 0;
  std::string currency_;
  int chosen_ = 0;
};

// Tokens towards a miner type's star-diamond price.
class DaiBiShoppingPanel final : public TokenPartPayment {
 public:
  DaiBiShoppingPanel(IFarmApplication& app, Ref<MineModel> mineModel, Callback<> refresh, int typeId,
                     Callback<int, int> onHired);
  void confirm() override;

 private:
  void init() override;

  Callback<> refresh_;  // The opener's redraw, which the hire completion runs instead.
  int typeId_;
  Callback<int, int> onHired_;
};

// Tokens towards a shop row bought `count` times; kind 1 is fragments, 2 tools.
class ItemShoppingPanel final : public TokenPartPayment {
 public:
  ItemShoppingPanel(IFarmApplication& app, Ref<MineModel> mineModel, Callback<const Xml&, int, int> onBought,
                    Xml itemCfg, Xml row, int count, int kind);
  void confirm() override;

 private:
  void init() override;

  Callback<const Xml&, int, int> onBought_;
  Xml itemCfg_;
  Xml row_;
  int count_;
  int kind_;
};

// Star diamonds exchanged for tokens, one for one.
class DaiBiDuiHuanPanel final : public MineViewBase {
 public:
  DaiBiDuiHuanPanel(IFarmApplication& app, Ref<MineModel> mineModel, Callback<> onExchanged);

  int amount() const { return amount_; }
  const Ref<MovieClip>& skin() const { return skin_; }
  void less();
  void more();
  void most();
  void typed(const std::string& text);
  void confirm();
  void onExchanged();

 private:
  void init() override;
  void destory() override;
  void redraw();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Callback<> onExchanged_;
  Ref<MovieClip> skin_;
  int64_t diamonds_ = 0;
  int64_t tokens_ = 0;
  int amount_ = 1;
};

}  // namespace tillora
