/*
 * Draws the parts of the gun window and keeps them up to date. Values arrive through setters that
 * are called again and again on the same object, so children are made on first use and afterwards
 * only changed. Bars that run to a new value share one helper, whose callbacks hold the bar
 * weakly. The most stateful part is the gun row: its unlock is a chain of rocking lock, star and
 * vanishing shade, which goes on when the row is refilled with the same gun and is stopped when it
 * gets another one.
 */
#include "game/modules/mainscene/sea/gun/GunWidgets.h"

#include <numbers>

#include "game/app/IFarmApplication.h"
#include "game/configs/SeaConfig.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/SingleTexture.h"
#include "game/gpu/TextureLoader.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/GlintProgressBar.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/SeaText.h"
#include "game/modules/mainscene/sea/StarEffect.h"
#include "game/modules/mainscene/sea/effects/ProgressStarEffect.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/modules/mainscene/sea/main/DetailsPanel.h"
#include "game/modules/mainscene/sea/main/ItemElement.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/GameMathUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/gpu/Image.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr uint32_t kWhite = 0xffffff;
constexpr uint32_t kRed = 0xff0000;
constexpr double kBarSeconds = 1;
constexpr double kRockDegrees = 10;
constexpr int kRocks = 4;
// The middle of a gun row's name, low enough that its glow is not cut at the top of the list.
constexpr double kNameMiddle = 15;

// The result can be null, so it is tested before use. Touches pass by these pictures.
Ref<gpu::Image> atlasImage(std::string_view name) {
  auto image = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(name, TextureScale::One));
  if (image) image->setTouchable(false);
  return image;
}

// Runs the bar to a percentage, its spark at the fill's end; then the spark fades out and goes. `gap` is the inset of
// the fill.
void runBar(const Ref<GlintProgressBar>& bar, double percent, double fadeSeconds, double width, double gap) {
  const auto spark = bar->addEff();
  // The callbacks below hold the bar weakly and do nothing once it is gone.
  const Weak<GlintProgressBar> weakBar(bar);
  tween(bar, kBarSeconds)
      .value(bar->progress(), percent,
             [weakBar, width, gap](double value) {
               const Ref<GlintProgressBar> shown = weakBar.lock();
               if (!shown) return;
               shown->setProgress(value);
               // With a width of 240, a gap of 4 and 50 percent the spark stands at 4 + 232 * 0.5
               // = 120, the middle of the bar.
               if (shown->starEff && shown->starEff->particle())
                 shown->starEff->particle()->emitter.x = gap + (width - 2 * gap) * shown->progress() / 100;
             })
      .ease(Ease::Linear)
      .onComplete([weakBar, spark, fadeSeconds] {
        if (!weakBar.lock() || !spark) return;
        tween(spark, fadeSeconds).alpha(0).onComplete([weakBar, spark] {
          // The bar may have been given another spark while this one faded; then that one stays.
          if (const Ref<GlintProgressBar> shown = weakBar.lock(); shown && shown->starEff == spark) shown->removeEff();
        });
      });
}

}  // namespace

// ---- The gun's picture.

GunItem::GunItem(int id, double size) : id_(id), size_(size) {}

// Null when the id has no texture name, which setIcon() takes as a reason to keep the present
// picture.
Ref<SingleTexture> GunItem::gunTexture(int id) {
  const auto name = TextureConsts::byName("SEAGUN_" + std::to_string(id));
  return name ? FarmAssetsManager::findBatchTexture(*name, TextureScale::One) : nullptr;
}

void GunItem::init() {
  gpu::Sprite::init();
  setTouchable(false);
  setIcon(gunTexture(id_), size_);
  // Measured once: later calls of setIcon() leave these at the size of the first picture.
  if (icon) {
    itemWidth = icon->width();
    itemHeight = icon->height();
  }
}

void GunItem::setIcon(const Ref<SingleTexture>& texture, double size) {
  if (!texture) return;
  if (!icon) {
    icon = addChild(GlintFactory::newImage(texture));
  } else {
    GlintFactory::setTexture(icon, texture);
  }
  if (!icon) return;
  sea::fitTo(*icon, size, true);
  // At the origin the bounds tell how far the picture's top left corner is off, whatever its
  // pivot. Moving by the opposite puts that corner on 0, 0: bounds starting at -12, -8 lead to a
  // position of 12, 8.
  icon->setPosition(0, 0);
  const Rect bounds = icon->bounds();
  icon->setPosition(-bounds.x, -bounds.y);
}

void GunItem::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

// ---- The level bar.

GunLevelBar::GunLevelBar(double barWidth) : barWidth_(barWidth) {}

void GunLevelBar::init() {
  gpu::Sprite::init();
  setTouchable(false);
  bar = addChild(make<GlintProgressBar>("sea.level.progressBg", "sea.level.bar", barWidth_, 30, 4, 0, -1));
  levelLabel = addChild(sea::label(18, EmbedFont::normalColor, kWhite, sea::levelText(0)));
  countLabel = addChild(sea::label(18, kWhite, EmbedFont::normalColor, "0/0"));
  centreLabels();
}

// Centres both labels as one group, so it has to run after each change of text. On a bar of 240,
// labels of 50 and 40 take 110 with their gap; the first starts at 65 and the second at 135.
void GunLevelBar::centreLabels() {
  constexpr double kApart = 20;
  const double both = levelLabel->width() + kApart + countLabel->width();
  levelLabel->setPosition((barWidth_ - both) / 2, (30 - levelLabel->height()) / 2);
  countLabel->setPosition(levelLabel->x() + levelLabel->width() + kApart, (30 - countLabel->height()) / 2);
}

void GunLevelBar::setProgress(uint32_t curLevel, uint32_t curExp, uint32_t nextExp, bool showEff) {
  levelLabel->setText(sea::levelText(curLevel));
  // Cut to a whole percent, so the bar is full only at the maximum: 199 of 200 gives 99. A maximum
  // of 0 gives 0 instead of a division by zero.
  const double percent = nextExp == 0 ? 0 : std::trunc(static_cast<double>(curExp) / nextExp * 100);
  if (showEff) {
    // Width and inset are the values the bar was built with in init(), so that the spark keeps to
    // the end of the fill.
    runBar(bar, percent, 2, barWidth_, 4);
  } else {
    bar->setProgress(percent);
  }
  countLabel->setText(std::to_string(curExp) + "/" + std::to_string(nextExp));
  centreLabels();
}

void GunLevelBar::dispose() {
  // A run may still be on its way; it has to end before the bar is disposed with the other
  // children.
  if (bar) killTweensOf(bar);
  removeChildren(true);
  gpu::Sprite::dispose();
}

// ---- The price bar.

GunShellBar::GunShellBar(double size, double w, double h, double scale) : size_(size), w_(w), h_(h), scale_(scale) {}

void GunShellBar::init() {
  gpu::Sprite::init();
  auto plate =
      addChild(GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("sea.brown.bar", TextureScale::One)));
  if (plate) plate->setSize(w_ * scale_, h_ * scale_);
  label = addChild(sea::label(20 * scale_, EmbedFont::normalColor, std::nullopt, "0"));
  sea::centerAt(*label, {w_ * scale_ / 2, h_ * scale_ / 2});
}

void GunShellBar::setValue(const Value& data) {
  // No price leaves the bar as it is.
  if (data.isNone()) return;
  const int64_t ex = data["ex"].toInt64();
  const int64_t star = data["star"].toInt64();
  int64_t shown = 0;
  // One currency is shown at a time, and ex goes first: an ex of 500 with a star of 3 shows 500
  // and the shell. With neither above 0 the bar keeps its former icon and number.
  if (ex > 0) {
    iconName_ = "sea.ShellIcon", shown = ex, type = 0;
  } else if (star > 0) {
    iconName_ = "DiamondIcon", shown = star, type = 1;
  } else {
    return;
  }
  const Ref<SingleTexture> texture = FarmAssetsManager::getBatchTexture(iconName_, TextureScale::One);
  if (!icon) {
    icon = addChild(GlintFactory::newImage(texture));
  } else if (texture->texture()) {
    GlintFactory::setTexture(icon, texture);
  }
  if (icon) {
    sea::fitTo(*icon, size_);
    // The icon's middle lies on the plate's left edge, so half of it stands out.
    sea::centerAt(*icon, {0, h_ * scale_ / 2});
  }
  label->setText(std::to_string(static_cast<uint32_t>(shown)));
  // Centred again, as the width changes with the number of digits.
  sea::centerAt(*label, {w_ * scale_ / 2, h_ * scale_ / 2});
}

void GunShellBar::dispose() {
  // The name stays empty until setValue() has shown a price, and in that case there is no texture
  // to release.
  if (!iconName_.empty() && StageInstance::app && StageInstance::app->textureLoader())
    StageInstance::app->textureLoader()->disposeTexture(iconName_);
  removeChildren(true);
  gpu::Sprite::dispose();
}

// ---- The selection frame.

SeaItemSelectedIcon::SeaItemSelectedIcon(std::string textureName, double pw, double ph, bool showFlag)
    : textureName_(std::move(textureName)), pw_(pw), ph_(ph), showFlag_(showFlag) {}

void SeaItemSelectedIcon::init() {
  gpu::Sprite::init();
  setTouchable(false);
  flag_ = addChild(atlasImage("sea.Equi.icon"));
  if (flag_) {
    flag_->setPosition(-7, -16);
    flag_->setVisible(showFlag_);
  }
  auto corners = addChild(make<gpu::Sprite>());
  corners->setY(4);
  const Ref<SingleTexture> texture = FarmAssetsManager::getBatchTexture(textureName_, TextureScale::One);
  const std::array<Point, 4> places{Point(0, 0), Point(pw_, 0), Point(pw_, ph_), Point(0, ph_)};
  // One corner picture serves all four places. A factor of -1 flips it on that axis, so the top
  // right corner is mirrored in x only and the bottom right one in both.
  const std::array<Point, 4> mirrors{Point(1, 1), Point(-1, 1), Point(-1, -1), Point(1, -1)};
  for (int i = 0; i < 4; ++i) {
    auto corner = corners->addChild(GlintFactory::newImage(texture));
    // All four use the same texture, so when one image cannot be made the rest are not tried.
    if (!corner) break;
    // Multiplied, not replaced, so the image keeps the size it was made with and only its
    // direction changes.
    corner->setScale(corner->scaleX() * mirrors[i].x, corner->scaleY() * mirrors[i].y);
    corner->setPosition(places[i]);
  }
}

// The value is kept even without a flag picture; set before init(), it is applied there.
void SeaItemSelectedIcon::setFlag(bool visible) {
  showFlag_ = visible;
  if (flag_) flag_->setVisible(visible);
}

void SeaItemSelectedIcon::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

// ---- The gun list.

GunItemListScroller::GunItemListScroller(Ref<SeaModel> model, Value data, double listWidth, double listHeight)
    : MobileScroller(std::move(data), listWidth, listHeight, 0, 0, false), model_(std::move(model)) {}

Ref<ui::ItemRenderer> GunItemListScroller::listItemRendererFactory() { return make<GunItemListRenderer>(app, model_); }

Ref<DisplayObject> GunItemListScroller::setBtnSkin() {
  return GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("vScroller.bar", TextureScale::One));
}

GunItemListRenderer::GunItemListRenderer(IFarmApplication*, Ref<SeaModel> model, double scale)
    : model_(std::move(model)), scale_(scale) {}

// Lays the row out as a strip for the name above a square for the gun. Lock and shade share one
// layer, so that setData() can bring both over the gun picture in one step.
void GunItemListRenderer::init() {
  ui::ItemRenderer::init();
  const double w = ITEM_WIDTH * scale_, h = ITEM_HEIGHT * scale_;
  lockIcon = atlasImage("sea.Lock");
  setSize(w, h);
  auto box =
      addChild(GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("sea.Item_List_Bg", TextureScale::One)));
  if (box) {
    box->setSize(w, h);
    box->setTouchable(false);
  }
  // Stands 4 in from the left, right and bottom of the square, whose side is the row's width; the
  // strip of h - w above it is left for the name.
  auto backdrop = addChild(make<gpu::Quad>(w - 8, w - 8, 0xf4fbff));
  backdrop->setPosition(4, h - w + 4);
  backdrop->setTouchable(false);
  levelLabel = addChild(sea::label(16 * scale_, EmbedFont::normalColor, kWhite, sea::levelText(0)));
  lockLayer = addChild(make<gpu::Sprite>());
  lockLayer->setTouchable(false);
  // Darkens the whole square of a locked gun but not the strip with its name.
  auto shade = make<gpu::Quad>(w, w, 0x000000);
  shade->setAlpha(0.5);
  shade->setPosition(0, h - w);
  mask = lockLayer->addChild(shade);
  if (lockIcon) {
    // Turns about its middle, which stands on the row's top right corner, half outside the row.
    lockLayer->addChild(lockIcon);
    // width() includes the scale and the pivot does not, so the scale is divided out: a lock shown
    // 30 wide at a scale of 0.5 gets its pivot at 30.
    lockIcon->setPivot(lockIcon->width() / 2 / lockIcon->scaleX(), lockIcon->height() / 2 / lockIcon->scaleY());
    lockIcon->setPosition(w, 0);
  }
  nameLabel = addChild(sea::label(16 * scale_, EmbedFont::normalColor, kWhite, "捕鱼枪"));
  sea::centerAt(*nameLabel, {w / 2, kNameMiddle * scale_});
  selectedIcon = make<SeaItemSelectedIcon>("sea.SelectShare", w, h, true);
  selectedIcon->setY(-4);
  // The row uses no skins for its states; the frame alone shows the selection.
  setDownSkin(nullptr);
  setDefaultSkin(nullptr);
  addChild(selectedIcon);
  selectedIcon->setVisible(false);
  addEventListener(Event::CHANGE, this, [this] { selectedIcon->setVisible(selected()); });
}

// A selected row passes no touches on, so tapping it again has no effect.
void GunItemListRenderer::onTouch(TouchEvent& touch) {
  if (selected()) return;
  ui::ItemRenderer::onTouch(touch);
}

void GunItemListRenderer::setData(const Value& item) {
  const Ref<GunVO> gun = item.as<GunVO>();
  // Such an item is dropped before the base class takes it, so the row keeps its former gun.
  if (!gun || gun->property("name").isNone()) return;
  // Filled again while its unlock plays, the row lets it play on.
  const bool sameGun = data().as<GunVO>() == gun;
  // From here on data() is the new item, which is why the comparison with the old one comes first.
  ui::ItemRenderer::setData(item);
  setName("gun" + std::to_string(gun->id()));
  // A weak reference, so the gun does not keep a row alive.
  gun->itemRenderer = Weak<Object>(this);
  const double w = ITEM_WIDTH * scale_, h = ITEM_HEIGHT * scale_;
  nameLabel->setText(gun->property("name").toText());
  sea::centerAt(*nameLabel, {w / 2, kNameMiddle * scale_});
  if (!gunItem) {
    gunItem = addChild(make<GunItem>(gun->id(), 0.7 * ITEM_WIDTH * scale_));
  } else {
    gunItem->setIcon(GunItem::gunTexture(gun->id()), 0.7 * ITEM_WIDTH * scale_);
  }
  sea::centerAt(*gunItem, {w / 2, h - w / 2});
  levelLabel->setText(sea::levelText(gun->level()));
  sea::centerAt(*levelLabel, {w / 2, h - 12 * scale_});

  // Lock, shade and star belong to the running unlock and are left alone. Only the drawing order
  // is restored, as the gun picture must not cover them.
  if (sameGun && unlocking_) {
    addChild(lockLayer);
    addChild(nameLabel);
    addChild(selectedIcon);
    return;
  }
  // Another gun, or no unlock under way: the row starts again as locked, and the test below opens
  // it.
  stopUnlock();
  if (lockIcon) lockIcon->setVisible(true);
  mask->setVisible(true);
  const int pre = GameMathUtil::getPreGunIndex(gun->cfg());
  // An index outside the list counts as a previous gun of level 0.
  const uint32_t preLevel = pre < std::ssize(model_->guns) ? model_->guns[pre]->level() : 0;
  if (!gun->isLock(model_->seaLevel, preLevel)) {
    // Only a gun not yet bought and marked by the window plays its unlock, which hides lock and
    // shade at its end; any other open gun loses them at once.
    if (!gun->isBought && gun->justLock) {
      playUnlock();
    } else {
      if (lockIcon) lockIcon->setVisible(false);
      mask->setVisible(false);
    }
  }
  // The name stays readable over the lock in the corner.
  addChild(lockLayer);
  addChild(nameLabel);
  addChild(selectedIcon);
  // The flag is the opposite of the lock. While an unlock plays, the lock is still visible and the
  // flag stays off; without a lock picture it is on.
  selectedIcon->setFlag(!lockIcon || !lockIcon->visible());
}

// Rocks the lock, hides it, plays the star and then takes the shade away. unlocking_ stays set
// through the whole chain, so that a refill in between can tell that it runs.
void GunItemListRenderer::playUnlock() {
  if (!lockIcon || unlocking_) return;
  unlocking_ = true;
  constexpr double kTurn = kRockDegrees * std::numbers::pi / 180;
  rock_ = make<TweenSequence>(kRocks - 1);
  // One pass takes 0.05 + 0.1 + 0.05 = 0.2 seconds, out to 10 degrees, across to -10 and back to
  // 0, so that the next can start where it ended.
  rock_->append(lockIcon, 0.05).rotation(kTurn).ease(Ease::Linear);
  rock_->append(lockIcon, 0.1).rotation(-kTurn).ease(Ease::Linear);
  rock_->append(lockIcon, 0.05).rotation(0).ease(Ease::Linear);
  rock_->onComplete(weak(this, [this] {
    // Cleared first, so that stopUnlock() does not kill a sequence that has already ended.
    rock_ = nullptr;
    lockIcon->setVisible(false);
    // Kept in a member, so that stopUnlock() can remove the star before it has finished.
    star_ = addChild(make<StarEffect>(weak(this, [this] {
      if (star_) std::exchange(star_, nullptr)->removeFromParent(true);
      mask->setVisible(false);
      unlocking_ = false;
    })));
    star_->setPosition(ITEM_WIDTH * scale_ / 2, ITEM_HEIGHT * scale_ / 2);
  }));
}

// Ends the unlock at any stage; at most one of rock_ and star_ is set at a time. A killed sequence
// can leave the lock tilted, hence the rotation. Whether lock and shade show is left to the
// caller.
void GunItemListRenderer::stopUnlock() {
  if (rock_) std::exchange(rock_, nullptr)->kill();
  if (star_) std::exchange(star_, nullptr)->removeFromParent(true);
  if (lockIcon) lockIcon->setRotation(0);
  unlocking_ = false;
}

void GunItemListRenderer::dispose() {
  // Comes before the base class disposes the row, as it still touches the lock and the star.
  stopUnlock();
  // The handler set in init() captures a plain this and must not outlast the row.
  removeAllEventListeners();
  ui::ItemRenderer::dispose();
}

// ---- The property list.

GunProertyListScroller::GunProertyListScroller(Ref<SeaModel> model, double listWidth, double listHeight)
    : MobileScroller(model && model->curGun ? model->curGun->property("canLevelUpAttr") : Value::list(), listWidth,
                     listHeight, 0, 0, false),
      model_(std::move(model)) {}

Ref<ui::ItemRenderer> GunProertyListScroller::listItemRendererFactory() { return make<GunProertyListRenderer>(model_); }

Ref<DisplayObject> GunProertyListScroller::setBtnSkin() {
  return GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("vScroller.bar", TextureScale::One));
}

GunProertyListRenderer::GunProertyListRenderer(Ref<SeaModel> model, double scale)
    : model_(std::move(model)), scale_(scale) {}

void GunProertyListRenderer::init() {
  ui::ItemRenderer::init();
  const double w = ITEM_WIDTH * scale_, h = ITEM_HEIGHT * scale_;
  setSize(w, h);
  auto dashes = addChild(make<gpu::Sprite>());
  dashes->setTouchable(false);
  // Dashes of 10 with gaps of 4; one that would cross the right edge is left out. A width of 50
  // gets three, at 0, 14 and 28, since 42 + 10 is too far.
  for (double x = 0; x + 10 <= w; x += 14) {
    auto dash = dashes->addChild(make<gpu::Quad>(10, 2.5, 0xc8a878));
    dash->setPosition(x, h - 2.5);
  }
  bonusLabel = addChild(sea::label(24 * scale_, EmbedFont::normalColor));
  levelLabel = addChild(sea::label(22 * scale_, kRed));
}

// Does not call the base class: these rows only show values and take no taps.
void GunProertyListRenderer::onTouch(TouchEvent&) {}

void GunProertyListRenderer::setData(const Value& item) {
  ui::ItemRenderer::setData(item);
  // The base class has the empty item by now, but the row's own widgets keep their last look.
  if (item.isNone()) return;
  const double h = ITEM_HEIGHT * scale_;
  const int type = item["type"].toInt();
  const uint32_t level = item["level"].toUint();
  const uint32_t maxLevel = item["maxLevel"].toUint();
  // Types count from 1 and the table from 0; a type outside the table gets an empty key.
  const std::string_view key =
      type >= 1 && type <= std::ssize(SeaConfig::PROPERTY_TYPE_KEYS) ? SeaConfig::PROPERTY_TYPE_KEYS[type - 1] : "";
  // The configuration counts in tenths: a length of 15 is 1.5 per level, so level 3 shows a bonus
  // of 4.5.
  const double perLevel = item["length"].toNumber() / 10;
  const double percent = maxLevel == 0 ? 0 : std::trunc(static_cast<double>(level) / maxLevel * 100);
  if (!bar) {
    bar = addChild(make<ProertyProgressBar>("White.Progress.Bg", "sea.level.bar", 190 * scale_, 18 * scale_, 3));
    bar->setPosition(60 * scale_, 9 * scale_);
    bar->setProgress(percent);
  }
  const std::string shown = levelLabel->text();
  // The label still holds the text of the last fill and serves as its memory: "3/10" gives 3. A
  // higher level runs the bar there, any other change sets it at once, and an unchanged text
  // leaves a bar that is still running undisturbed.
  if (!shown.empty() && toInt(parseNumber(shown.substr(0, shown.find('/')))) < static_cast<int64_t>(level)) {
    runBar(bar, percent, 1, 190 * scale_, 3);
  } else if (shown.empty() || shown != std::to_string(level) + "/" + std::to_string(maxLevel)) {
    bar->setProgress(percent);
  }
  bonusLabel->setText(GameMathUtil::getGunPropteryStrByType(key, GameMathUtil::formatFloatLength(level * perLevel, 2)));
  bonusLabel->setPosition(60 * scale_, 29 * scale_);
  // Only now may the text change, as the comparison above needs the old one.
  levelLabel->setText(std::to_string(level) + "/" + std::to_string(maxLevel));
  // Set against the right edge with a margin of 6, so it has to follow the text's new width.
  levelLabel->setPosition(ITEM_WIDTH * scale_ - levelLabel->width() - 6, (h - levelLabel->height()) / 2);
  const auto name = TextureConsts::byName("SEA_ADD_" + std::to_string(type));
  const Ref<SingleTexture> texture = name ? FarmAssetsManager::findBatchTexture(*name, TextureScale::One) : nullptr;
  if (!icon) {
    icon = addChild(make<ItemIconElement>(texture, 48, 48, scale_, false));
  } else {
    icon->setTexture(texture);
  }
  icon->setPosition(4, (h - 48 * scale_) / 2);
}

void GunProertyListRenderer::dispose() {
  // Stops a run that is still on its way, while the bar still exists.
  if (bar) killTweensOf(bar);
  ui::ItemRenderer::dispose();
}

}  // namespace tillora
