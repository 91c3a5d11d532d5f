// The hub window: the weekly friend ranking with its one-key stamina buttons on the left page; the fish house of the
// player's sea level, the level bar, the feature buttons and the start button on the right. It shows and decides
// nothing: the controller listens to its controls and to the "sentHP", "harvestHP" and "ignore" of its rows.
#pragma once

#include "game/modules/common/SystemButton.h"
#include "game/modules/mainscene/sea/SeaDialog.h"
#include "game/modules/mainscene/sea/main/ItemElement.h"
#include "game/widgets/MobileScroller.h"
#include "runtime/ui/ItemRenderer.h"

namespace tillora {

class GlintImageTextField;
class GlintProgressBar;
class HeadPic;
class SeaHouseLevel;
class SeaModel;
class SeaPlayer;
class SimpleSystemButton;
class TabButton;

class SeaHeadElement final : public ItemElement {
 public:
  SeaHeadElement(double w, double h, double scale = 1);
  // Calls back when the load ends, with or without a picture.
  void loadHeadPic(const std::string& uin, Callback<> loadCallback = {});
  // The badge of a rank: "sea.List_sort_1" to "_3", then "_4", with the number over it.
  void setIdx(int idx);

  Ref<HeadPic> headPic;
  Ref<gpu::Image> sortIcon;
  Ref<GlintImageTextField> sortLabel;

 protected:
  void init() override;
};

class SeaGunElement final : public gpu::Sprite {
 public:
  SeaGunElement(double w, double h, double scale = 1);
  void dispose() override;

  Ref<ItemIconElement> gunIcon;
  Ref<GlintImageTextField> levelTF;

 protected:
  void init() override;

 private:
  double w_;
  double h_;
  double scale_;
};

// The get or send tab of a row; selected shows that the action is available.
class SeaGetSendElement final : public ItemElement {
 public:
  SeaGetSendElement(bool isGet, double w, double h, double scale = 1);
  Ref<TabButton> tabBtn;

 protected:
  void init() override;

 private:
  bool isGet_;
};

class IgnoreSortElement final : public ItemElement {
 public:
  using ItemElement::ItemElement;
  Ref<gpu::Image> icon;

 protected:
  void init() override;
};

class SeaStartGameBtn final : public SystemButton {
 public:
  explicit SeaStartGameBtn(std::string style = {}, double w = 80, double h = 48, std::string butText = {},
                           double fontSize = 32);
  Ref<gpu::Image> icon;

 protected:
  void addtoStage(Event& event) override;
};

class SeaLevelBar final : public gpu::Sprite {
 public:
  explicit SeaLevelBar(double barWidth = 256);
  void setProgress(uint32_t curLevel, uint32_t curExp, uint32_t nextExp);
  void dispose() override;

  Ref<GlintImageTextField> levelTF;
  Ref<GlintProgressBar> bar;
  Ref<GlintImageTextField> progressTF;

 protected:
  void init() override;

 private:
  void place();

  double barWidth_;
};

class SeaMainItemScroller final : public MobileScroller {
 public:
  SeaMainItemScroller(Value data, double listWidth, double listHeight);

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
  Ref<DisplayObject> setBtnSkin() override;
};

// One row of the ranking. A touch that ends on its send, get or ignore cell raises "sentHP", "harvestHP" or "ignore"
// (bubbling, with the row's SeaPlayer), when the entry allows it.
class SeaMainListItemRenderer final : public ui::ItemRenderer {
 public:
  static constexpr EventType SENT_HP = "sentHP";
  static constexpr EventType HARVEST_HP = "harvestHP";
  static constexpr EventType IGNORE = "ignore";
  static constexpr double ITEM_WIDTH = 460;
  static constexpr double ITEM_HEIGHT = 88;

  void setData(const Value& item) override;
  void dispose() override;

  Ref<IgnoreSortElement> ignoreSortElement;
  Ref<SeaHeadElement> headElement;
  Ref<GlintImageTextField> nameTF;
  Ref<GlintImageTextField> scoreTF;
  Ref<SeaGunElement> gunElement;
  Ref<SeaGetSendElement> getElement;
  Ref<SeaGetSendElement> sendElement;

 protected:
  void init() override;
  void onTouch(TouchEvent& touch) override;

 private:
  void fill(const Ref<SeaPlayer>& player);
  bool isHost(const SeaPlayer& player) const;
};

class SeaMainView final : public SeaDialog {
 public:
  SeaMainView(double w = 200, double h = 200, double scale = 1);

  // Builds the list anew over the model's ranking.
  void createSortList();
  void dispose() override;

  Ref<SystemButton> oneKeyGetBtn;
  Ref<SystemButton> oneKeySendBtn;
  Ref<SimpleSystemButton> gunBtn;
  Ref<SimpleSystemButton> gemBtn;
  Ref<SimpleSystemButton> exBtn;
  Ref<SimpleSystemButton> viewBtn;
  Ref<SeaStartGameBtn> startBtn;
  Ref<SeaLevelBar> levelBar;
  Ref<SeaHouseLevel> levelHouse;
  Ref<SeaMainItemScroller> scroller;
  Ref<gpu::Scale9Image> scrollerBg;
  Ref<DisplayObject> bgLeft;
  Ref<DisplayObject> bgRight;

 protected:
  void init() override;
  Ref<DisplayObject> setBgFrontLayer() override;

 private:
  void onPlayerChanged(Event& event);
  void onAllSortListChanged();
};

}  // namespace tillora
