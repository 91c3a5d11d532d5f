// The gem window: the six gem slots around the gun in use, the paged gem warehouse and the gem selected there. It keeps
// no gem state of its own: it shows and edits the model's warehouse list and slot list, sends the equip and unequip
// commands through the model and redraws itself from the model's events.
#pragma once

#include <optional>

#include "game/gateway/Farm_DataIFC/Records.h"
#include "game/modules/mainscene/sea/SeaDialog.h"
#include "game/widgets/MobileScroller.h"
#include "runtime/ui/ItemRenderer.h"

namespace tillora {

class GemVO;
class GlintImageTextField;
class GunItem;
class SeaItemSelectedIcon;
class SimpleSystemButton;
class TweenSequence;
namespace ui {
class PageIndicator;
}  // namespace ui

// A gem in its frame. It raises "gemComplete" whenever its art is set or cleared.
class GemItem final : public gpu::Sprite {
 public:
  static constexpr EventType GEM_COMPLETE = "gemComplete";
  static constexpr double kFrame = 60;
  static constexpr double kArt = 48;

  explicit GemItem(bool isSected = false);
  const Ref<GemVO>& data() const { return data_; }
  void setData(const Ref<GemVO>& gem);
  void removeIcon();
  void dispose() override;

  // The gem's picture: its atlas region, or else the level's clip of its remote art. Calls back with none without.
  static void gemArt(int id, int level, Callback<const Ref<gpu::Image>&> done);

  Ref<gpu::Image> icon;

 protected:
  void init() override;

 private:
  void showArt(const Ref<gpu::Image>& art);

  bool lit_;
  Ref<GemVO> data_;
  int asked_ = 0;  // Counts the pictures asked for, so that a late one is dropped.
};

// One of the six gem slots.
class SlotGemItem final : public gpu::Sprite {
 public:
  SlotGemItem(int id, Ref<SeaModel> model);

  const std::optional<Farm_DataIFC::Slot>& data() const { return data_; }
  // With `opening`, a slot that was not open shakes its lock off first.
  void setData(const Farm_DataIFC::Slot& slot, bool opening = true);
  const Ref<GemVO>& gem() const { return gem_; }
  void forgetGem() { gem_ = nullptr; }
  void removeIcon();

  bool canUnlock() const;
  bool canUnEqui() const;
  bool canClick() const;
  bool shaking() const { return opening_; }

  int id;
  Value cfg;
  int minLevel = 0;
  Ref<gpu::Image> icon;
  Ref<GlintImageTextField> label;

 protected:
  void init() override;
  void dispose() override;

 private:
  void setLit(bool lit);
  void showLock();
  void showEmpty();
  void showGem();

  Ref<SeaModel> model_;
  std::optional<Farm_DataIFC::Slot> data_;
  Ref<GemVO> gem_;
  Ref<gpu::Image> frame_;
  Ref<gpu::Image> bonus_;
  bool locked_ = false;  // The lock art shows.
  int asked_ = 0;
  Ref<TweenSequence> shake_;
  bool opening_ = false;  // From the record that opens the slot to the end of its sparkle.
};

class GemItemListScroller final : public MobileScroller {
 public:
  using MobileScroller::MobileScroller;

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
};

class GemItemListRenderer final : public ui::ItemRenderer {
 public:
  static constexpr double kCell = GemItem::kFrame + 8;

  void setData(const Value& item) override;
  void dispose() override;

  Ref<GemItem> gemItem;
  Ref<GlintImageTextField> numLabel;
  Ref<SeaItemSelectedIcon> selectedIcon;

 protected:
  void init() override;
};

class GemView final : public SeaDialog {
 public:
  static constexpr int kPage = 12;

  GemView(IFarmApplication& app, double w = 200, double h = 200, double scale = 1);

  void updateGemView(bool isEq);
  void fillGemToSlot();
  void updateCurGemInfo();
  void addGemToSlotFromWarehouse(bool isEq);
  void removeGemFromSlotToWarehouse(bool isEq);
  void addItemToWarehouse(const Ref<GemVO>& gem, bool isEq);
  void showMixEff(int index);
  void dispose() override;

  // The bonus of a gem at its level: value / 10 with "%", or undivided for gem 6.
  static std::string bonusValue(const GemVO& gem);

  Ref<SimpleSystemButton> compoundBtn;
  Ref<SimpleSystemButton> equipBtn;
  Ref<GemItem> curGemItem;
  Ref<GemItemListScroller> gemList;
  Ref<ui::PageIndicator> pageIndicator;
  Ref<gpu::Image> leftArrow;
  Ref<gpu::Image> rightArrow;
  std::vector<Ref<SlotGemItem>> slots;
  Ref<GunItem> gunIcon;

 protected:
  void init() override;

 private:
  void onTouch(TouchEvent& touch);
  void onSlotTouch(TouchEvent& touch);
  void onSelect();
  void onMixGem(Event& event);
  void refreshPages();
  void clearSelection();
  int currentPage() const;
  void jumpToPage(int page);
  int lastPage() const;

  IFarmApplication& app_;
  Ref<gpu::Image> description_;
  // What the equip or unequip under way was sent for.
  Ref<GemVO> sentGem_;
  Ref<SlotGemItem> sentSlot_;
};

}  // namespace tillora
