// The dialogs that buy mine goods by number: the mine shop's quantity dialog for fragments and tools, the recruit
// coupons within the day's cap (by quantity, or one at a time for the recruitment panel), and speed-up cards.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/modules/common/DreamyArenaViewBase.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Xml.h"

namespace tillora {

class MineModel;
class MovieClip;
class ProgressPanel;
class RecruitmentPanel;

namespace purchase {

// Goods of the coupon and card purchases, by type 1 to 3.
struct Good {
  const char* name;
  int price;          // Star diamonds a piece.
  const char* held;   // The home data's count of it.
  const char* today;  // The home data's count bought today, for the capped coupons.
};
const Good& good(int type);
// A day's coupons of a colour: 999 for a VIP, else 10; what is left of it today, never below 0.
int dailyCap(bool vip);
int allowance(bool vip, int boughtToday);

// The quantity of a purchase: never above what the balance pays for or, for coupons, what is left of the day's cap.
class Quantity {
 public:
  Quantity(int price, double balance, std::optional<int> allowance);

  int value() const { return value_; }
  int total() const { return value_ * price_; }
  void minus();
  void plus();
  // A typed number, or the field left empty (1).
  void typed(const std::string& text);

 private:
  int limit() const;

  int price_;
  double balance_;
  std::optional<int> allowance_;
  int value_ = 1;
};

}  // namespace purchase

// What the two quantity dialogs share: the quantity in its field and the price beside it, a minus and a plus, all
// taken by plain clicks.
class QuantityDialog : public MineViewBase {
 public:
  const Ref<MovieClip>& skin() const { return skin_; }
  const purchase::Quantity& quantity() const { return *quantity_; }

 protected:
  // Makes the skin, listens for its clicks and, once quantity_ is set, wires the field.
  void initSkin(std::string_view symbol);
  void wireQuantity();
  void draw();
  // Minus and plus; false for any other name.
  bool step(const std::string& name);
  virtual void onClick(MouseEvent& click) = 0;

  Ref<MovieClip> skin_;
  std::optional<purchase::Quantity> quantity_;
};

// The mine shop's quantity dialog for a fragment (kind 1) or a mine tool (kind 2), the two coupons among the tools.
class ShoppingCountPanel final : public QuantityDialog {
 public:
  using Purchase = Callback<const Xml&, int, int>;

  ShoppingCountPanel(IFarmApplication& app, Ref<MineModel> mineModel, Purchase onBought, Xml itemData, int itemType);

 private:
  void init() override;
  void onClick(MouseEvent& click) override;
  void confirm();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Purchase onBought_;
  Xml itemData_;
  int itemType_;
};

// The red (1) or green (2) recruit coupons by quantity, from the mine shop's counters.
class ZhaoPinQuanPanel final : public QuantityDialog {
 public:
  ZhaoPinQuanPanel(IFarmApplication& app, Ref<MineModel> mineModel, Callback<> onBought, int type);

 private:
  void init() override;
  void onClick(MouseEvent& click) override;
  void buy();
  void onBought(const Value& answer, int count);

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Callback<> onBought_;
  int type_;
  bool isRequest_ = false;
};

// One red or one green coupon a tap, for the recruitment panel, with today's purchases against the cap.
class MineBuyLottoryView final : public DreamyArenaViewBase {
 public:
  explicit MineBuyLottoryView(IFarmApplication& app) : DreamyArenaViewBase(app) {}

  // The recruitment panel, whose coupon counts follow a purchase, or none.
  Weak<RecruitmentPanel> _recruitmentPanel;

 private:
  void init() override;
  void onInitToStage() override;
  void onClick(MouseEvent& click) override;
  void drawCounts();
  void buy(int type);
  void onBought(int type, const Value& answer);
};

// Speed-up cards (type 3) by quantity, 1 to 999, for the work progress; types 1 and 2 are the coupons.
class MineBuyView final : public DreamyArenaViewBase {
 public:
  explicit MineBuyView(IFarmApplication& app) : DreamyArenaViewBase(app) {}

  Weak<ProgressPanel> _progressPanel;
  int _type = 3;
  int _price = 8;
  int _count = 1;

 private:
  void init() override;
  void onInitToStage() override;
  void onClick(MouseEvent& click) override;
  void onFieldIn();
  void onFieldOut();
  int fieldNumber() const;
  void buy();
  void onBought(int total, const Value& answer);
};

}  // namespace tillora
