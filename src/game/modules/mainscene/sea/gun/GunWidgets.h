// The pieces of the gun window: the gun picture, the gun's level bar, the price bar, the list of guns with their locks,
// the list of a gun's upgradable properties, and the frame that marks a selected row or cell.
#pragma once

#include <string>

#include "game/widgets/MobileScroller.h"
#include "runtime/ui/ItemRenderer.h"

namespace tillora {

class GlintImageTextField;
class GlintProgressBar;
class GunVO;
class IFarmApplication;
class ItemIconElement;
class ProertyProgressBar;
class SeaModel;
class SingleTexture;
class StarEffect;
class TweenSequence;
namespace gpu {
class Image;
class Scale9Image;
}  // namespace gpu

// The picture of a gun, its longer side `size` long.
class GunItem final : public gpu::Sprite {
 public:
  explicit GunItem(int id, double size = 64);
  // Another picture, scaled to `size`; the measured size stays that of the first.
  void setIcon(const Ref<SingleTexture>& texture, double size = 64);
  void dispose() override;

  static Ref<SingleTexture> gunTexture(int id);

  Ref<gpu::Image> icon;
  double itemWidth = 0;
  double itemHeight = 0;

 protected:
  void init() override;

 private:
  int id_;
  double size_;
};

// The gun's level and its count over a bar.
class GunLevelBar final : public gpu::Sprite {
 public:
  explicit GunLevelBar(double barWidth = 256);
  void setProgress(uint32_t curLevel, uint32_t curExp, uint32_t nextExp, bool showEff = false);
  void dispose() override;

  Ref<GlintProgressBar> bar;
  Ref<GlintImageTextField> levelLabel;
  Ref<GlintImageTextField> countLabel;

 protected:
  void init() override;

 private:
  void centreLabels();

  double barWidth_;
};

// A price with its currency's icon at its left end.
class GunShellBar final : public gpu::Sprite {
 public:
  explicit GunShellBar(double size = 64, double w = 200, double h = 30, double scale = 1);
  // `data` has "ex" (shells) and "star" (star diamonds); shells win, and a price of neither changes nothing.
  void setValue(const Value& data);
  void dispose() override;

  int type = 0;  // 0 shells, 1 star diamonds.
  Ref<GlintImageTextField> label;
  Ref<gpu::Image> icon;

 protected:
  void init() override;

 private:
  double size_;
  double w_;
  double h_;
  double scale_;
  std::string iconName_;
};

// A frame of four corners around a box, with the mark of the item in use at its top left.
class SeaItemSelectedIcon final : public gpu::Sprite {
 public:
  explicit SeaItemSelectedIcon(std::string textureName, double pw = 100, double ph = 100, bool showFlag = false);
  void setFlag(bool visible);
  void dispose() override;

 protected:
  void init() override;

 private:
  std::string textureName_;
  double pw_;
  double ph_;
  bool showFlag_;
  Ref<gpu::Image> flag_;
};

class GunItemListScroller final : public MobileScroller {
 public:
  GunItemListScroller(Ref<SeaModel> model, Value data, double listWidth, double listHeight);

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
  Ref<DisplayObject> setBtnSkin() override;

 private:
  Ref<SeaModel> model_;
};

// A row of the gun list: the gun's name, picture and level, and its lock while it cannot be had.
class GunItemListRenderer final : public ui::ItemRenderer {
 public:
  static constexpr double ITEM_WIDTH = 94;
  static constexpr double ITEM_HEIGHT = 116;

  GunItemListRenderer(IFarmApplication* app, Ref<SeaModel> model, double scale = 1);
  void setData(const Value& item) override;
  void dispose() override;

  // Whether the unlock is playing, for tests.
  bool unlocking() const { return unlocking_; }
  Ref<gpu::Image> lockIcon;
  Ref<gpu::Sprite> lockLayer;
  Ref<DisplayObject> mask;
  Ref<GlintImageTextField> nameLabel;
  Ref<GlintImageTextField> levelLabel;
  Ref<GunItem> gunItem;
  Ref<SeaItemSelectedIcon> selectedIcon;

 protected:
  void init() override;
  // A tap on the selected row does not count: the list keeps one row selected.
  void onTouch(TouchEvent& touch) override;

 private:
  void playUnlock();
  void stopUnlock();

  Ref<SeaModel> model_;
  double scale_;
  bool unlocking_ = false;
  Ref<TweenSequence> rock_;
  Ref<StarEffect> star_;
};

class GunProertyListScroller final : public MobileScroller {
 public:
  GunProertyListScroller(Ref<SeaModel> model, double listWidth, double listHeight);

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
  Ref<DisplayObject> setBtnSkin() override;

 private:
  Ref<SeaModel> model_;
};

// A row of the property list: the property's icon, its bar, its bonus and its level.
class GunProertyListRenderer final : public ui::ItemRenderer {
 public:
  static constexpr double ITEM_WIDTH = 327;
  static constexpr double ITEM_HEIGHT = 60;

  explicit GunProertyListRenderer(Ref<SeaModel> model, double scale = 1);
  void setData(const Value& item) override;
  void dispose() override;

  Ref<ItemIconElement> icon;
  Ref<ProertyProgressBar> bar;
  Ref<GlintImageTextField> bonusLabel;
  Ref<GlintImageTextField> levelLabel;

 protected:
  void init() override;
  void onTouch(TouchEvent& touch) override;

 private:
  Ref<SeaModel> model_;
  double scale_;
};

}  // namespace tillora
