// Two small confirms of the sea hub, without title or cancel button: the compose of five gems into one of the next
// level, and a price to pay in one currency for opening a gem slot ("openGem") or for 60 stamina ("buyHP"). They
// only show; the controller makes the checks on their OK and calls the model.
#pragma once

#include "game/modules/mainscene/sea/SeaDialog.h"

namespace tillora {

class GemItem;
class GlintImageTextField;
class SimpleSystemButton;

// The cost line: "花费 : ", the currency's icon and the price, on a light band.
class SeaCostLine final : public gpu::Sprite {
 public:
  SeaCostLine(bool shells, int64_t price);
  Ref<gpu::Quad> tipBg;
  Ref<gpu::Sprite> costLayer;
  Ref<GlintImageTextField> tipText;
  Ref<gpu::Image> starIcon;
  Ref<GlintImageTextField> costLabel;

 protected:
  void init() override;

 private:
  bool shells_;
  int64_t price_;
};

class CompositionDialog final : public SeaDialog {
 public:
  // The gem window's selected-gem cell, which shows a gem below level 5.
  explicit CompositionDialog(Ref<GemItem> curGemItem);

  Ref<GemItem> bigGemItem;
  Ref<gpu::Image> curGemIcon;
  Ref<GlintImageTextField> leftText;
  Ref<GlintImageTextField> numLabel;
  Ref<SeaCostLine> cost;
  Ref<SimpleSystemButton> okBtn;

 protected:
  void init() override;

 private:
  Ref<GemItem> source_;
};

class SeaCommonCostDialog final : public SeaDialog {
 public:
  static constexpr char OPEN_GEM[] = "openGem";
  static constexpr char BUY_HP[] = "buyHP";

  // With a slot item as `p_params`, the configuration of the next slot to open sets the price and its currency.
  SeaCommonCostDialog(std::string p_dialogID, std::string tips, int p_costValue, Ref<Object> p_params = nullptr);

  std::string dialogID;
  Ref<GlintImageTextField> tipLabel;
  int costType = 0;  // 0 shells, 1 star diamonds.
  int costValue = 0;
  Ref<Object> params;
  Ref<SeaCostLine> cost;
  Ref<SimpleSystemButton> okBtn;

 protected:
  void init() override;

 private:
  void choosePrice();

  std::string tips_;
  bool shells_ = false;
};

}  // namespace tillora
