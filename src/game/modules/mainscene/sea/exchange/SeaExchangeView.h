// The exchange: a grid of the sea server's offers for shells or star diamonds, renewed every day, and at once for a
// rising star-diamond price. An offer taken is greyed out. The controller routes the buy and refresh buttons.
#pragma once

#include "game/modules/mainscene/sea/SeaDialog.h"

namespace tillora {

class BuyButton;
class DynamicIcon;
class GlintImageTextField;
class RefButton;
namespace Farm_DataIFC {
struct ExchangeItem;
}  // namespace Farm_DataIFC

// A shop cell: a picture, a name, a quantity and a buy button under it.
class BuyItemRenderer : public gpu::Sprite {
 public:
  BuyItemRenderer(double itemWidth, double itemHeight, double scale = 1, double subScale = 2);

  // Loads the item's picture, 74 × scale high, centred in the square at the top of the cell.
  void setIcon(int itemId, int itemType, double offsetX = 0, double offsetY = 0);
  // After the texts change.
  void update();
  void dispose() override;

  Ref<gpu::Scale9Image> background;
  Ref<gpu::Image> frontBackground;
  Ref<DynamicIcon> iconImg;
  Ref<GlintImageTextField> titleLabel;
  Ref<GlintImageTextField> numLabel;
  Ref<BuyButton> buyBtn;

 protected:
  void init() override;

  double itemWidth_;
  double itemHeight_;
  double scale_;
  double subScale_;
};

class ExchangeItemRenderer final : public BuyItemRenderer {
 public:
  ExchangeItemRenderer(double itemWidth, double itemHeight, double scale = 1);
  // Shows an offer: its name, quantity, price and picture; greyed out once taken.
  void fill(const Farm_DataIFC::ExchangeItem& item);

  Ref<gpu::Image> newLabel;

 protected:
  void init() override;
};

class SeaExchangeView final : public SeaDialog {
 public:
  SeaExchangeView(double w, double h, double scale = 1);
  void dispose() override;

  // The price of the next refresh, as the refresh button shows it.
  static int refreshPrice(int refTimes) { return (refTimes + 1) * 20; }

  Ref<gpu::Sprite> itemLayer;
  std::vector<Ref<ExchangeItemRenderer>> itemRenders;
  Ref<gpu::Image> refTime;
  Ref<RefButton> refBtn;

 protected:
  void init() override;

 private:
  void onRefreshed();
  void onExchanged();
  void showRefreshPrice();
};

}  // namespace tillora
