/*
 * Builds the gem window and moves gems between the warehouse list and the six slots. A touch sends
 * an equip or unequip through the model and remembers what it was sent for; the move is applied
 * when UPDATE_SLOTS arrives, with equiqGemType telling its direction, and then the slots are
 * filled from gemSlots. MIX_GEM brings a composed gem, which enters the warehouse through
 * addItemToWarehouse. Gem art may arrive late, so the cells number their requests and drop an
 * outdated answer. A slot's state is read back from its label, so those texts are part of the
 * logic.
 */
#include "game/modules/mainscene/sea/gem/GemView.h"

#include <cmath>
#include <numbers>

#include "game/app/IFarmApplication.h"
#include "game/configs/SeaConfig.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/SingleTexture.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/SeaText.h"
#include "game/modules/mainscene/sea/StarEffect.h"
#include "game/modules/mainscene/sea/gem/GemVO.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/modules/mainscene/sea/gun/GunWidgets.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/GameMathUtil.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/Image.h"
#include "runtime/tween/Tween.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"
#include "runtime/ui/PageIndicator.h"

namespace tillora {
namespace {

constexpr char kBrown[] = "#854711";
constexpr char kRed[] = "#FF0000";
constexpr uint32_t kWhite = 0xffffff;
constexpr int kGemItemType = 44;
constexpr int kFlatAttackGem = 6;
constexpr double kTextPixels = 2;

// In design units of the 850 by 530 window.
constexpr Rect kLeftPanel(30, 56, 304, 446);
constexpr Point kLayout(32, 120);  // Where the slot layout's origin lies.
// Six cells of 68 give a width of 408, so the store ends at x 790 and the right arrow, centred 26
// further on, still lies inside the 850 of the window.
constexpr Rect kStore(382, 56, 6 * GemItemListRenderer::kCell, 268);
// Two rows of six cells make one page, which has to agree with GemView::kPage = 12.
constexpr Rect kList(kStore.x, 118, 6 * GemItemListRenderer::kCell, 2 * GemItemListRenderer::kCell + 6);
// Below the compose button, which stands on the store's lower edge.
constexpr Rect kPicked(kStore.x, 350, kStore.width, 152);

// The result can be null. It ignores touches, so an image that is to be tapped must turn them on
// again, as the arrows do.
Ref<gpu::Image> atlasImage(std::string_view name) {
  auto image = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(name, TextureScale::One));
  if (image) image->setTouchable(false);
  return image;
}

std::string font(const char* color, std::string_view text) {
  return fmt::format("<font color='{}'>{}</font>", color, text);
}

// The text is drawn with a pixel factor of 2 and the image is then scaled by 1 / 2, so it keeps
// its size but has finer detail.
Ref<gpu::Image> htmlImage(const std::string& html) {
  auto image = Utils::darwStrToImage(html, 18, 2, kTextPixels);
  image->setScale(1 / kTextPixels);
  image->setTouchable(false);
  return image;
}

Ref<GemVO> gemOf(const Farm_DataIFC::Stone& stone) {
  auto gem = make<GemVO>();
  gem->setId(stone.stoneId);
  gem->level = stone.level;
  gem->num = stone.num;
  return gem;
}

// One pass turns the art 10 degrees one way, 10 the other way and back to 0 in 0.2 seconds, so the
// art ends upright. The caller keeps the sequence in order to kill it.
Ref<TweenSequence> shake(const Ref<DisplayObject>& art, Callback<> done) {
  constexpr double kTurn = 10 * std::numbers::pi / 180;
  auto rock = make<TweenSequence>(3);
  rock->append(art, 0.05).rotation(kTurn).ease(Ease::Linear);
  rock->append(art, 0.1).rotation(-kTurn).ease(Ease::Linear);
  rock->append(art, 0.05).rotation(0).ease(Ease::Linear);
  rock->onComplete(std::move(done));
  return rock;
}

// Plays the sparkle around a point of `parent`; it goes once it has played, and then `done` runs.
void sparkle(gpu::Sprite& parent, Point at, double scale, Callback<> done = {}) {
  // The callback is built before the star exists, so it finds the star through this holder, filled
  // in below. The reference is weak because a strong one would let the star own itself through its
  // callback.
  auto holder = std::make_shared<Weak<StarEffect>>();
  auto star = parent.addChild(make<StarEffect>([holder, done = std::move(done)] {
    if (const auto shown = holder->lock()) shown->removeFromParent(true);
    if (done) done();
  }));
  *holder = star;
  star->setScale(scale);
  star->setPosition(at);
}

}  // namespace

// ---- A gem in its frame.

GemItem::GemItem(bool isSected) : lit_(isSected) {}

void GemItem::init() {
  gpu::Sprite::init();
  auto frames = FarmAssetsManager::getBatchTextures("sea.Gem.Container", TextureScale::One);
  if (frames.size() >= 2) {
    auto frame = addChild(GlintFactory::newImage(frames[lit_ ? 1 : 0]));
    frame->setTouchable(false);
  }
}

// With the art in the atlas, `done` runs before this method returns; otherwise it runs when the
// remote art comes. Callers must therefore have their request number and state ready before the
// call.
void GemItem::gemArt(int id, int level, Callback<const Ref<gpu::Image>&> done) {
  const std::string name = "Gem_" + std::to_string(id) + "_" + std::to_string(level);
  if (const Ref<SingleTexture> texture = FarmAssetsManager::findBatchTexture(name, TextureScale::One)) {
    return done(GlintFactory::newImage(texture));
  }
  FarmAssetsManager::getNativeDisplayByRemote(kGemItemType, id, [done, level, name](const Ref<DisplayObject>& art) {
    const Ref<MovieClip> clip = art.as<MovieClip>();
    const Ref<DisplayObject> child = clip ? clip->getChildByName("level_" + std::to_string(level)) : nullptr;
    done(child ? Ref<gpu::Image>(GlintFactory::newImage(GlintFactory::newTexture(child, name))) : nullptr);
  });
}

void GemItem::setData(const Ref<GemVO>& gem) {
  data_ = gem;
  // The number is raised before the request, so an answer for an earlier gem no longer matches and
  // is dropped. The old icon stays until the new art is there.
  const int asked = ++asked_;
  if (!gem || gem->id() < 1) return removeIcon();
  gemArt(gem->id(), gem->level, weak(this, [this, asked](const Ref<gpu::Image>& art) {
           if (asked == asked_) showArt(art);
         }));
}

void GemItem::showArt(const Ref<gpu::Image>& art) {
  if (icon) removeChild(std::exchange(icon, nullptr), true);
  if (art) {
    icon = addChild(art);
    icon->setTouchable(false);
    sea::fitTo(*icon, kArt, true);
    sea::centerAt(*icon, {kFrame / 2, kFrame / 2});
  }
  dispatch(GEM_COMPLETE);
}

// Clears the picture but keeps data_. GemView relies on this: an exhausted gem shows a bare frame
// yet is still known as the selected one, and gets its picture back when its count rises. Raising
// asked_ stops a picture under way from filling the frame again.
void GemItem::removeIcon() {
  ++asked_;
  if (icon) removeChild(std::exchange(icon, nullptr), true);
  dispatch(GEM_COMPLETE);
}

void GemItem::dispose() {
  ++asked_;
  removeChildren(true);
  gpu::Sprite::dispose();
}

// ---- A slot.

SlotGemItem::SlotGemItem(int id, Ref<SeaModel> model) : id(id), model_(std::move(model)) {
  const Value entries = SeaConfig::seaConfs["slot"];
  // Slot ids start at 1 and the entries at 0, so slot 3 reads entry 2; an id below 1 falls back to
  // the first entry.
  cfg = entries[id >= 1 ? id - 1 : 0];
  minLevel = cfg["openLevel"].toInt();
}

void SlotGemItem::init() {
  gpu::Sprite::init();
  setName("slot" + std::to_string(id));
  label = sea::label(18, EmbedFont::normalColor, kWhite);
  showLock();
  addChild(label);
  // The level is clamped at 0 before the cast, since a negative one would turn into a huge
  // unsigned number and keep the slot shut. The text chosen next decides whether canUnlock()
  // holds.
  const bool opened = model_->seaLevel >= static_cast<uint32_t>(std::max(minLevel, 0));
  label->setText(opened ? "未开启" : sea::levelText(minLevel));
  sea::centerAt(*label, {0, 0});
}

void SlotGemItem::setLit(bool lit) {
  auto frames = FarmAssetsManager::getBatchTextures("sea.Gem.Container", TextureScale::One);
  if (frames.size() < 2) return;
  if (!frame_) {
    // The frame takes the slot's touches.
    frame_ = addChildAt(GlintFactory::newImage(frames[lit ? 1 : 0]), 0);
  } else {
    GlintFactory::setTexture(frame_, frames[lit ? 1 : 0]);
  }
  // The slot's origin is its centre, so the 60 wide frame starts at -30. The lock, the gem and the
  // label are centred on the same point.
  frame_->setPosition(-GemItem::kFrame / 2, -GemItem::kFrame / 2);
}

void SlotGemItem::showLock() {
  removeIcon();
  setLit(false);
  if ((icon = addChildAt(atlasImage("sea.Lock"), frame_ ? 1 : 0))) {
    // The pivot counts in unscaled units, hence the division by the scale: a lock shown 40 wide at
    // scale 0.5 is 80 wide unscaled and gets its pivot at 40. With the pivot in the middle the
    // shake turns the lock on the spot.
    icon->setPivot(icon->width() / 2 / icon->scaleX(), icon->height() / 2 / icon->scaleY());
    icon->setPosition(0, -4);
  }
  // Set last, because removeIcon() above clears it.
  locked_ = true;
}

// Besides the gem's picture this removes the lock or the bonus line, and it voids a picture still
// being loaded. The record, the gem and the label stay, so the caller has to bring those in line.
void SlotGemItem::removeIcon() {
  ++asked_;
  if (icon) removeChild(std::exchange(icon, nullptr), true);
  if (bonus_) removeChild(std::exchange(bonus_, nullptr), true);
  locked_ = false;
}

// These three tests compare the label with the exact texts set in init(), showEmpty() and
// setData(); a changed wording must be changed in both places. While a slot opens, its label is
// empty too, but it has no gem yet, so canUnEqui() stays false.
bool SlotGemItem::canUnlock() const { return !data_ && label->text() == "未开启"; }
bool SlotGemItem::canUnEqui() const { return data_ && gem_ && label->text().empty(); }
bool SlotGemItem::canClick() const { return data_ && label->text() == "未装备"; }

void SlotGemItem::showEmpty() {
  removeIcon();
  label->setText("未装备");
  sea::centerAt(*label, {0, 0});
  setLit(true);
}

void SlotGemItem::setData(const Farm_DataIFC::Slot& slot, bool opening) {
  // Has to be worked out before data_ is assigned, since a slot without a record is what counts as
  // unopened.
  const bool wasUnopened = opening && !data_ && label->text() == "未开启";
  data_ = slot;
  const int stoneId = slot.stone ? slot.stone->stoneId : 0;
  if (stoneId == 0 && wasUnopened && locked_ && icon) {
    // A slot just opened: the lock shakes, a sparkle plays, and the slot is empty.
    label->setText("");
    // Set before the shake starts, so that touches and further empty records are ignored until the
    // sparkle ends.
    opening_ = true;
    shake_ = shake(icon, weak(this, [this] {
                     shake_ = nullptr;
                     sparkle(*this, {0, 0}, 1, weak(this, [this] {
                       // The flag is cleared already if a gem arrived during the sparkle;
                       // showEmpty() would then wipe that gem's picture, so it is skipped.
                       if (std::exchange(opening_, false)) showEmpty();
                     }));
                   }));
    return;
  }
  // Each slot update refills all open slots, so the same empty record can come again in the middle
  // of the animation and must not cut it short.
  if (opening_ && stoneId == 0) return;  // The opening ends as an empty slot by itself.
  // A gem that comes while the slot opens ends the opening: the record holds.
  opening_ = false;
  // The tween is stopped before showGem() removes the lock that it turns.
  if (shake_) std::exchange(shake_, nullptr)->kill();
  if (stoneId == 0) return showEmpty();
  gem_ = gemOf(*slot.stone);
  label->setText("");
  showGem();
}

// Expects gem_ to be set. The bonus line is there at once, while the picture may follow later; if
// no art is found, the lit frame stays with the bonus alone.
void SlotGemItem::showGem() {
  removeIcon();
  setLit(true);
  const std::string html = font(kBrown, GameMathUtil::getGemPropteryStrByType(gem_->property("type").toInt()) + ":") +
                           font(kRed, "+" + GemView::bonusValue(*gem_));
  bonus_ = addChild(htmlImage(html));
  sea::centerAt(*bonus_, {0, GemItem::kFrame / 2 + 14});
  // Taken after removeIcon(), which raises the counter as well; a number taken earlier would
  // already be outdated and the picture would be dropped.
  const int asked = ++asked_;
  GemItem::gemArt(gem_->id(), gem_->level, weak(this, [this, asked](const Ref<gpu::Image>& art) {
                    if (asked != asked_ || !art) return;
                    icon = addChildAt(art, frame_ ? 1 : 0);
                    icon->setTouchable(false);
                    sea::fitTo(*icon, GemItem::kArt, true);
                    sea::centerAt(*icon, {0, 0});
                  }));
}

void SlotGemItem::dispose() {
  ++asked_;
  if (shake_) std::exchange(shake_, nullptr)->kill();
  removeChildren(true);
  gpu::Sprite::dispose();
}

// ---- The warehouse.

Ref<ui::ItemRenderer> GemItemListScroller::listItemRendererFactory() { return make<GemItemListRenderer>(); }

void GemItemListRenderer::init() {
  ui::ItemRenderer::init();
  setSize(kCell, kCell);
  gemItem = addChild(make<GemItem>(true));
  gemItem->setPosition(4, 4);
  gemItem->setTouchable(false);
  numLabel = addChild(sea::label(20, 0xfff6d0, 0x3a2208));
  selectedIcon = addChild(make<SeaItemSelectedIcon>("sea.SelectRod", kCell, kCell, false));
  selectedIcon->setY(-4);
  selectedIcon->setVisible(false);
  addEventListener(Event::CHANGE, this, [this] { selectedIcon->setVisible(selected()); });
}

void GemItemListRenderer::setData(const Value& item) {
  ui::ItemRenderer::setData(item);
  const Ref<GemVO> gem = item.as<GemVO>();
  if (!gem) {
    numLabel->setText("");
    gemItem->setData(nullptr);
    return;
  }
  // The entry points back to the cell that shows it. The links are weak, so an entry in the model
  // does not keep a cell of a closed window alive.
  gem->itemRenderer = Weak<Object>(this);
  gem->background = Weak<DisplayObject>(gemItem);
  setName(gem->id() ? "gem" + std::to_string(gem->id()) + "_" + std::to_string(gem->level) : "gemEmpty");
  // An entry with count 0 stays in the list but looks like an empty cell; its name still carries
  // the gem's id and level.
  if (gem->num > 0) {
    numLabel->setText(std::to_string(gem->num));
    numLabel->setPosition(kCell - numLabel->width() - 6, kCell - numLabel->height() - 4);
    gemItem->setData(gem);
  } else {
    numLabel->setText("");
    gemItem->setData(nullptr);
  }
  addChild(numLabel);
  addChild(selectedIcon);
}

void GemItemListRenderer::dispose() {
  removeAllEventListeners();
  ui::ItemRenderer::dispose();
}

// ---- The window.

GemView::GemView(IFarmApplication& app, double w, double h, double scale)
    : SeaDialog("宝  石", w, h, scale), app_(app) {}

// Levels start at 1, so a level 3 gem reads levelup[2]. A value of 25 gives "2.5%", or "25" for
// gem 6; a value that is not a number counts as 0.
std::string GemView::bonusValue(const GemVO& gem) {
  const double value = gem.cfg()["levelup"][gem.level - 1]["value"].toNumber();
  if (gem.id() == kFlatAttackGem) return toText(std::isnan(value) ? 0 : value);
  return toText(std::isnan(value) ? 0 : value / 10) + "%";
}

void GemView::init() {
  SeaDialog::init();
  setName("GemView");
  // A mark left from an earlier command would make the first slot update move a gem, so the window
  // starts with none.
  _model->equiqGemType = 0;
  _model->addEventListener(SeaModel::UPDATE_SLOTS, this, [this] { updateGemView(true); });
  _model->addEventListener(SeaModel::MIX_GEM, this, &GemView::onMixGem);

  // The left panel: the gun in use among its six slots.
  if (auto panel = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("sea.card.bg", TextureScale::One))) {
    panel->setSize(kLeftPanel.width, kLeftPanel.height);
    panel->setPosition(kLeftPanel.x, kLeftPanel.y);
    panel->setTouchable(false);
    addChild(panel);
  }
  const Ref<MovieClip> layout = art::clip("GemSlotLayout");
  const Point middle = kLayout + Point(layout->width() / 2, layout->height() / 2);
  auto stars = addChild(sea::clipImage("LightBG"));
  stars->setScale(0.42, 1.8);
  sea::centerAt(*stars, middle);
  if (auto big = atlasImage("sea.Big.Gem.BG")) {
    addChild(big);
    sea::centerAt(*big, middle);
  }
  gunIcon = addChild(make<GunItem>(_model->curGun ? _model->curGun->id() : 1, 80));
  sea::centerAt(*gunIcon, middle);
  for (int n = 1; n <= 6; ++n) {
    auto slot = addChild(make<SlotGemItem>(n, _model));
    const Ref<DisplayObject> place = layout->getChildByName("slot" + std::to_string(n));
    // A slot without a place in the layout lands on the layout's origin.
    slot->setPosition(kLayout + (place ? place->position() : Point()));
    slot->addEventListener(TouchEvent::TOUCH, this, &GemView::onSlotTouch);
    slots.push_back(slot);
  }

  // The upper right: the warehouse.
  if (auto store = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("white.BG", TextureScale::One))) {
    store->setSize(kStore.width + 16, kStore.height);
    store->setPosition(kStore.x - 8, kStore.y);
    store->setTouchable(false);
    addChild(store);
  }
  auto heading = addChild(sea::label(26, 0xfff6d0, 0x6b3410, "宝石仓库"));
  sea::centerAt(*heading, {kStore.x + kStore.width / 2, kStore.y + 26});
  auto line = addChild(make<gpu::Quad>(kStore.width - 60, 2, 0xd9b677));
  line->setPosition(kStore.x + 30, kStore.y + 48);
  line->setTouchable(false);
  // Must come before gemList is created: fillGemToSlot() takes a missing list as the sign that the
  // window is still being built, and then shows open slots without the shake.
  fillGemToSlot();
  gemList = addChild(make<GemItemListScroller>(_model->gems, kList.width, kList.height));
  gemList->listGap = 0;
  gemList->createList({}, ui::ScrollBarMode::None);
  gemList->setPosition(kList.x, kList.y);
  gemList->list()->addEventListener(Event::CHANGE, this, &GemView::onSelect);
  gemList->list()->addEventListener(ui::Scroller::SCROLL, this, &GemView::refreshPages);
  // Built after the list, whose scroll event may already call refreshPages(); that method returns
  // early until both exist.
  pageIndicator = addChild(make<ui::PageIndicator>(
      [](bool selected) -> Ref<DisplayObject> { return atlasImage(selected ? "sea.page.sect" : "sea.page.dot"); }, 6));
  pageIndicator->setTouchable(false);
  refreshPages();
  compoundBtn = addChild(make<SimpleSystemButton>("GreenBtnBG", 150, 50, "合  成", 26));
  compoundBtn->setName("compoundBtn");
  compoundBtn->setPosition(kStore.x + kStore.width / 2, kStore.bottom());
  leftArrow = addChild(atlasImage("sea.Arrows"));
  rightArrow = addChild(atlasImage("sea.Arrows"));
  for (const auto& arrow : {leftArrow, rightArrow}) {
    if (!arrow) continue;
    arrow->setTouchable(true);
    arrow->setName(arrow == leftArrow ? "leftArrow" : "rightArrow");
  }
  if (leftArrow) sea::centerAt(*leftArrow, {kStore.x - 26, kList.y + kList.height / 2});
  if (rightArrow) {
    // The same art serves both sides, mirrored by a negative scale. It is centred afterwards,
    // because mirroring moves its bounds.
    rightArrow->setScale(-rightArrow->scaleX(), rightArrow->scaleY());
    sea::centerAt(*rightArrow, {kStore.right() + 26, kList.y + kList.height / 2});
  }

  // The lower right: the gem selected.
  if (auto picked = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("white.BG", TextureScale::One))) {
    picked->setSize(kPicked.width + 16, kPicked.height);
    picked->setPosition(kPicked.x - 8, kPicked.y);
    picked->setTouchable(false);
    addChild(picked);
  }
  curGemItem = addChild(make<GemItem>(true));
  curGemItem->setPosition(kPicked.x + 14, kPicked.y + 12);
  curGemItem->setTouchable(false);
  equipBtn = addChild(make<SimpleSystemButton>("OrangeBtnBG", 190, 60, "装  备", 30));
  equipBtn->setName("equipBtn");
  equipBtn->setPosition(kPicked.right() - 110, kPicked.bottom() - 42);
  bringFrameToFront();
  addEventListener(TouchEvent::TOUCH, this, &GemView::onTouch);
}

int GemView::currentPage() const { return pageIndicator ? pageIndicator->selectedIndex() : 0; }

// Pages count from 0: 12 entries end on page 0 and 13 on page 1. An empty list would give -1 and
// is raised to 0.
int GemView::lastPage() const { return std::max(0, toInt(std::ceil(_model->gems.size() / double(kPage))) - 1); }

void GemView::refreshPages() {
  if (!pageIndicator || !gemList) return;
  pageIndicator->setPageCount(std::max(1, gemList->list()->pageCount()));
  pageIndicator->setSelectedIndex(gemList->list()->pageIndex());
  // Centred anew each time, as the number of dots changes the width.
  sea::centerAt(*pageIndicator, {kList.x + kList.width / 2, kList.bottom() + 18});
}

// The list is validated first, so that entries just added are laid out and their page can be
// reached; the scroll takes no time.
void GemView::jumpToPage(int page) {
  gemList->list()->validate();
  gemList->list()->scrollToPage(page, 0);
  refreshPages();
}

void GemView::onTouch(TouchEvent& touch) {
  if (!touch.ended()) return;
  if (touch.isOn(leftArrow) || touch.isOn(rightArrow)) {
    int page = currentPage();
    if (touch.isOn(leftArrow) && page > 0) --page;
    if (touch.isOn(rightArrow) && page < pageIndicator->pageCount() - 1) ++page;
    pageIndicator->setSelectedIndex(page);
    gemList->list()->scrollToPage(page, ui::Scroller::kPageThrowSeconds);
    return;
  }
  if (!touch.isOn(equipBtn)) return;
  const Ref<GemVO>& shown = curGemItem->data();
  if (!shown || shown->id() == 0 || shown->num == 0) return app_.showAlert("请先选择宝石!");
  // With no slot open at all, the test for a free slot fails as well and the same alert shows. The
  // second test compares ids without levels, so a level 2 gem is refused while a level 4 gem of
  // the same id sits in a slot.
  const auto& open = _model->gemSlots;
  if (std::ranges::none_of(open, [](const auto& slot) { return !slot.stone || slot.stone->stoneId == 0; }))
    return app_.showAlert("已经装满了!");
  if (std::ranges::any_of(open, [&](const auto& slot) { return slot.stone && slot.stone->stoneId == shown->id(); }))
    return app_.showAlert("您已装备了此种属性的宝石!");
  // The reply is applied to the gem sent, whatever is selected by then; a dropped command changes nothing.
  const bool idle = !_model->busy();
  _model->equipGem();
  // A change from idle to busy shows that this command went out. If another was under way,
  // sentGem_ keeps the gem of that one.
  if (idle && _model->busy()) sentGem_ = shown;
}

void GemView::onSlotTouch(TouchEvent& touch) {
  if (!touch.ended()) return;
  const Ref<SlotGemItem> slot = touch.currentTarget().as<SlotGemItem>();
  if (!slot || slot->shaking()) return;
  // A command in flight would drop this one; the slot of the one under way stays the one that its reply empties.
  if (slot->canUnEqui() && _model->busy()) return;
  // The slot is noted before any command or event below, as the unlock and the unequip both refer
  // to the slot chosen last. An empty open slot is just noted.
  _model->curGemSlot = Weak<DisplayObject>(slot);
  _model->curGemSlotId = slot->id;
  if (slot->canClick()) return;
  if (slot->canUnEqui()) {
    _model->unEquipGem();
    if (_model->busy()) sentSlot_ = slot;
    return;
  }
  if (slot->canUnlock()) {
    // With the mark at 0, the slot update that follows an unlock redraws the slots and moves no
    // gem.
    _model->equiqGemType = 0;
    _model->dispatch(SeaModel::UNLOCK_GEM_SLOT, slot);
    return;
  }
  app_.showAlert("鱼塘需要达到" + std::to_string(slot->minLevel) + "级才能开启!");
}

void GemView::onSelect() {
  const Ref<GemVO> gem = gemList->list()->selectedItem().as<GemVO>();
  // May be null when nothing is selected; the cell and the description are then cleared.
  _model->curGem = gem;
  // An exhausted entry stays selected, with a bare frame.
  curGemItem->setData(gem);
  updateCurGemInfo();
  refreshPages();
  FarmAssetsManager::playSound("gemChoose");
}

// The move comes before the slots are refilled, while the slot still shows the gem that is leaving
// it. The mark is cleared afterwards, or the next update would move a gem again.
void GemView::updateGemView(bool isEq) {
  if (_model->equiqGemType == 1) {
    addGemToSlotFromWarehouse(isEq);
    _model->equiqGemType = 0;
  } else if (_model->equiqGemType == 2) {
    removeGemFromSlotToWarehouse(isEq);
    _model->equiqGemType = 0;
  }
  fillGemToSlot();
}

void GemView::addGemToSlotFromWarehouse(bool) {
  // Taking the gem out of sentGem_ keeps it from being used for a later reply; without one, the
  // current selection is used.
  Ref<GemVO> gem = std::exchange(sentGem_, nullptr);
  if (!gem) gem = _model->curGem;
  if (!gem) return;
  // The count stops at 0 and the entry stays in the list, so its cell keeps its place and
  // addItemToWarehouse() can reuse it.
  gem->num = std::max(0, gem->num - 1);
  const int index = std::distance(_model->gems.items().begin(), std::ranges::find(_model->gems.items(), Value(gem)));
  gemList->list()->dataProvider()->updateItemAt(index);
  updateCurGemInfo();
}

void GemView::removeGemFromSlotToWarehouse(bool isEq) {
  FarmAssetsManager::playSound("gemUnEquip");
  Ref<SlotGemItem> slot = std::exchange(sentSlot_, nullptr);
  if (!slot) slot = _model->curGemSlot.lock().as<SlotGemItem>();
  if (!slot || !slot->gem()) return updateCurGemInfo();
  // This reference keeps the gem alive after forgetGem(), since the slot's own object may become
  // the new warehouse entry below.
  const Ref<GemVO> out = slot->gem();
  slot->removeIcon();
  const Value::List& all = _model->gems.items();
  for (int i = 0; i < std::ssize(all); ++i) {
    const Ref<GemVO> entry = all[i].as<GemVO>();
    if (entry && entry->id() == out->id() && entry->level == out->level) {
      entry->num += 1;
      gemList->list()->dataProvider()->updateItemAt(i);
      slot->forgetGem();
      // Setting the same entry again brings back the picture that updateCurGemInfo() removed when
      // the count was 0.
      if (entry == curGemItem->data()) curGemItem->setData(entry);
      return updateCurGemInfo();
    }
  }
  slot->forgetGem();
  addItemToWarehouse(out, isEq);
  updateCurGemInfo();
}

// Tries four places in turn: a stack of the same id and level, the cell of the selected gem if
// that is used up, the first empty cell while there are fewer than 12 stacks, and the end of the
// list. `isEq` is true for an unequipped gem and suppresses the sparkle.
void GemView::addItemToWarehouse(const Ref<GemVO>& gem, bool isEq) {
  const Ref<ui::ListCollection> store = gemList->list()->dataProvider();
  const Value::List all = _model->gems.values();
  for (int i = 0; i < std::ssize(all); ++i) {
    const Ref<GemVO> entry = all[i].as<GemVO>();
    if (entry && entry->id() == gem->id() && entry->level == gem->level) {
      // Index 14 lies on page 1. The page is shown before the sparkle, which needs the cell on
      // screen.
      jumpToPage(i / kPage);
      entry->num += gem->num;
      store->updateItemAt(i);
      if (!isEq) showMixEff(i);
      if (entry == curGemItem->data()) curGemItem->setData(entry);
      return;
    }
  }
  // A gem composed from the last five of the selected stack lands here, in the cell of its source.
  // The source leaves the list, so the selection is cleared; the number of stacks stays the same.
  const Ref<GemVO> picked = _model->curGem;
  if (picked && picked->num == 0) {
    const int at = std::distance(all.begin(), std::ranges::find(all, Value(picked)));
    if (at < std::ssize(all)) {
      store->setItemAt(gem, at);
      if (!isEq) showMixEff(at);
      clearSelection();
      return;
    }
  }
  if (_model->stoneNum < kPage) {
    int at = 0;
    while (at < std::min<int>(kPage, std::ssize(all)) && all[at].as<GemVO>() && all[at].as<GemVO>()->id() != 0) ++at;
    // With 3 stacks and 9 empty cells the gem goes in at index 3, which makes 13 entries; the
    // last, an empty one, is then removed so that the first page keeps its 12 cells.
    store->addItemAt(gem, at);
    ++_model->stoneNum;
    if (!isEq) showMixEff(at);
    if (store->length() > kPage) store->removeItemAt(store->length() - 1);
    return;
  }
  store->addItem(gem);
  // The last page is worked out after the gem was added, so a 13th entry already counts as page 1.
  if (currentPage() != lastPage()) {
    jumpToPage(lastPage());
    gemList->resetSelectedIndex();
    if (!isEq) showMixEff(store->length() - 1);
    clearSelection();
  }
}

void GemView::clearSelection() {
  curGemItem->setData(nullptr);
  _model->curGem = nullptr;
  if (description_) removeChild(std::exchange(description_, nullptr), true);
}

void GemView::showMixEff(int index) {
  FarmAssetsManager::playSound("mixGem");
  // A cell for an entry just added may not exist before this. Without a cell for the index, the
  // sound plays but no sparkle shows.
  gemList->list()->validate();
  const Ref<ui::ItemRenderer> cell = gemList->list()->rendererAt(index);
  if (!cell) return;
  const Ref<GemItemListRenderer> gemCell = cell.as<GemItemListRenderer>();
  // The bounds are taken in the window's coordinates, because the sparkle is added to the window
  // and not to the scrolling list.
  const Rect frame = (gemCell ? gemCell->gemItem.as<DisplayObject>() : cell.as<DisplayObject>())->getBounds(this);
  sparkle(*this, {frame.x + frame.width / 2, frame.y + frame.height / 2}, _scale);
}

void GemView::onMixGem(Event& event) {
  const Ref<GemVO> made = event.data.as<GemVO>();
  if (!made) return updateCurGemInfo();
  // The five came from the stack of the same gem one level lower.
  const Value::List& all = _model->gems.items();
  for (int at = 0; at < std::ssize(all); ++at) {
    const Ref<GemVO> source = all[at].as<GemVO>();
    // For a new level 3 gem this looks for the level 2 entry with the same id. Its count is not
    // changed here; the cell is just drawn again with the count the model holds.
    if (!source || source->id() != made->id() || source->level != made->level - 1) continue;
    gemList->list()->dataProvider()->updateItemAt(at);
    if (curGemItem->data() == source) curGemItem->setData(source);
    break;
  }
  addItemToWarehouse(made, false);
  // Runs after the gem is stored, which may have raised the count of the selected stack or cleared
  // the selection.
  updateCurGemInfo();
}

// Record i belongs to slot i + 1. Slots beyond the end of gemSlots get no record and keep their
// lock.
void GemView::fillGemToSlot() {
  // The slots that are open when the window is built show so at once; one that a reply opens later is unlocked.
  for (size_t i = 0; i < slots.size() && i < _model->gemSlots.size(); ++i)
    slots[i]->setData(_model->gemSlots[i], gemList != nullptr);
}

void GemView::updateCurGemInfo() {
  const Ref<GemVO>& gem = curGemItem->data();
  if (description_) removeChild(std::exchange(description_, nullptr), true);
  // A used-up gem loses its picture and description but remains the cell's data, so the equip
  // check still finds it and refuses it for its count of 0.
  if (!gem || gem->cfg().isNone() || gem->id() == 0 || gem->num == 0) {
    curGemItem->removeIcon();
    return;
  }
  const std::string html =
      font(kBrown, std::to_string(gem->level) + "级" + gem->property("name").textOr()) + "\n" +
      font(kBrown, "数量:  ") + font(kRed, std::to_string(gem->num)) + "\n" + font(kBrown, "属性:  ") +
      font(kRed, GameMathUtil::getGemPropteryStrByType(gem->property("type").toInt()) + "+" + bonusValue(*gem)) + " ";
  description_ = addChild(htmlImage(html));
  description_->setPosition(curGemItem->x() + GemItem::kFrame + 18, curGemItem->y() - 4);
}

void GemView::dispose() {
  // The model and the list hold listeners bound to this window; they go before the base class
  // takes the window apart.
  if (_model) _model->removeEventListeners(this);
  if (gemList && gemList->list()) gemList->list()->removeEventListeners(this);
  SeaDialog::dispose();
}

}  // namespace tillora
