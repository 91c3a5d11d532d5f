// The result of a round: its score against the best, its grade, its rewards, and five luck cards: one free card a
// round, or every card still face down for 40 star diamonds. The controller handles the close button.
#pragma once

#include "game/modules/mainscene/sea/SeaDialog.h"
#include "game/modules/mainscene/sea/main/ItemElement.h"

namespace tillora {

class DynamicIcon;
class GlintImageTextField;
class RefButton;
class TextureClip;
struct SeaAward;

class SeaLuckCard final : public gpu::Sprite {
 public:
  SeaLuckCard() = default;
  // Face up, with the sparkle over it.
  void open();
  // An item {type, id, num}; nothing happens without one.
  void setData(const Value& item);
  void dispose() override;

  int cardID = 0;
  double textureWidth = 0;
  double textureHeight = 0;
  bool hasData = false;
  Ref<TextureClip> textureClip;
  Ref<gpu::Image> tips;
  Ref<TextureClip> starClip;
  Ref<DynamicIcon> itemIcon;
  Ref<GlintImageTextField> nameLabel;
  Ref<GlintImageTextField> numLabel;

 protected:
  void init() override;
};

class AwadItemElement final : public ItemElement {
 public:
  AwadItemElement(double w, double h, SeaAward item);

  Ref<DynamicIcon> icon;
  Ref<GlintImageTextField> numLabel;

 protected:
  void init() override;

 private:
  int type_;
  int id_;
  int num_;
};

class SeaScoreView final : public SeaDialog {
 public:
  static constexpr int kCards = 5;

  SeaScoreView(double w = 200, double h = 200, double scale = 1);

  void setScore(uint32_t value);
  void setHighScore(uint32_t value);
  void setItem(const std::vector<SeaAward>* awads);
  void dispose() override;

  Ref<RefButton> getAllBtn;
  Ref<GlintImageTextField> scoreTF;
  Ref<GlintImageTextField> highScoreTF;
  Ref<gpu::Image> hightScoreIcon;
  Ref<gpu::Image> scoreLevel;
  Ref<gpu::Scale9Image> itemBG;
  std::map<int, Ref<SeaLuckCard>> cards;

 protected:
  void init() override;

  Ref<gpu::Image> lightBG;
  Ref<gpu::Scale9Image> bgRect;
  Ref<gpu::Sprite> awadLayer;

 private:
  void onTouch(TouchEvent& touch);
  void onFanPai();
};

}  // namespace tillora
