/*
 * Shows the weekly ranking on the left page and the pool's level, the feature buttons and the
 * start button on the right. Init builds everything except the list, which createSortList makes
 * from the model's sorted players. Each row fills its cells from one player and turns taps on them
 * into events that carry that player. Model events then refresh one row or rebuild the list, and
 * dispose takes the window off the model again.
 */
#include "game/modules/mainscene/sea/main/SeaMainView.h"

#include "game/app/IFarmApplication.h"
#include "game/configs/SeaConfig.h"
#include "game/gpu/Button.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/SingleTexture.h"
#include "game/gpu/TabButton.h"
#include "game/mobile/StageInstance.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/GlintProgressBar.h"
#include "game/modules/common/HeadPic.h"
#include "game/modules/common/SystemTitle.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaEnterView.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/SeaText.h"
#include "game/modules/mainscene/sea/gun/GunWidgets.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Numbers.h"
#include "runtime/gpu/Image.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"

namespace tillora {
namespace {

using Row = SeaMainListItemRenderer;

constexpr uint32_t kWhite = 0xffffff;
constexpr uint32_t kDark = 0x3a2208;
constexpr double kCell = 58;

// In design units of the 924 by 527 window.
constexpr Rect kLeftPage(22, 22, 486, 483);
constexpr Rect kRightPage(516, 22, 386, 483);
// The rows, and right of them the room where the scroll thumb runs in its track.
constexpr double kBarRoom = 24;
constexpr Rect kList(22, 62, Row::ITEM_WIDTH + kBarRoom, 352);
constexpr double kLeftMiddle = kLeftPage.x + kLeftPage.width / 2;
constexpr double kRightMiddle = kRightPage.x + kRightPage.width / 2;

// May return null when there is no picture, so callers check before placing it.
Ref<gpu::Image> atlasImage(std::string_view name) {
  auto image = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(name, TextureScale::One));
  if (image) image->setTouchable(false);
  return image;
}

// Wraps the players in the model's order, which becomes the row order; onPlayerChanged counts on
// that order when it turns a rank into an index.
Value rankingList(const SeaModel& model) {
  Value list = Value::list();
  for (const Ref<SeaPlayer>& player : model.sortList) list.push(player);
  return list;
}

}  // namespace

// ---- The cells.

SeaHeadElement::SeaHeadElement(double w, double h, double scale) : ItemElement(w, h, scale, false) {}

void SeaHeadElement::init() {
  ItemElement::init();
  // The portrait takes one size, the cell's scaled height cut to a whole number.
  headPic = addChild(make<HeadPic>(*StageInstance::app, toInt(maxHeight * scale_)));
}

void SeaHeadElement::loadHeadPic(const std::string& uin, Callback<> loadCallback) {
  headPic->load(uin, std::move(loadCallback));
}

// Ranks 1 to 3 have badges of their own and any other rank shares the fourth: rank 7 shows
// sea.List_sort_4 with the text 7.
void SeaHeadElement::setIdx(int idx) {
  const std::string name = "sea.List_sort_" + std::to_string(idx >= 1 && idx <= 3 ? idx : 4);
  const Ref<SingleTexture> texture = FarmAssetsManager::getBatchTexture(name, TextureScale::One);
  if (!sortIcon) {
    // Badge and number are made together on the first call that gets an image. If there is none,
    // both stay empty and the next call tries again, so sortLabel exists whenever the code below
    // is reached.
    if (!(sortIcon = addChild(GlintFactory::newImage(texture)))) return;
    sortIcon->setTouchable(false);
    sortLabel = addChild(sea::label(20, kDark, 0xfff6d0));
  } else if (texture->texture()) {
    // In a reused row the badge is swapped only when the new texture holds something; the number
    // below changes in either case.
    GlintFactory::setTexture(sortIcon, texture);
  }
  const double w = maxWidth * scale_, h = maxHeight * scale_;
  // The badge hangs half its width over the right edge and a fifth of its height below the cell.
  // In a cell of 58, a badge of 30 by 30 sits at 43, 34.
  sortIcon->setPosition(w - sortIcon->width() / 2, h - sortIcon->height() * 0.8);
  sortLabel->setText(std::to_string(idx));
  sea::centerAt(*sortLabel, {sortIcon->x() + sortIcon->width() / 2, sortIcon->y() + sortIcon->height() / 2});
}

SeaGunElement::SeaGunElement(double w, double h, double scale) : w_(w), h_(h), scale_(scale) {}

void SeaGunElement::init() {
  gpu::Sprite::init();
  setTouchable(false);
  // The picture is a placeholder until the row's fill puts the player's gun in.
  gunIcon = addChild(
      make<ItemIconElement>(FarmAssetsManager::getBatchTexture("ExpIcon", TextureScale::One), w_, h_, scale_, false));
  gunIcon->setTouchable(false);
  levelTF = addChild(sea::label(16, EmbedFont::normalColor, std::nullopt, sea::levelText(0)));
  // The level stands right of the icon, so the element's width grows with the text; the row reads
  // that width when it places the name.
  levelTF->setPosition(w_ * scale_ + 2, (h_ * scale_ - levelTF->height()) / 2);
}

void SeaGunElement::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

SeaGetSendElement::SeaGetSendElement(bool isGet, double w, double h, double scale)
    : ItemElement(w, h, scale, false), isGet_(isGet) {}

void SeaGetSendElement::init() {
  ItemElement::init();
  tabBtn = addChild(TabButton::createTab(isGet_ ? "sea.getHP.tab" : "sea.sendHP.tab"));
  // Starts unlit; the row lights the tab when it fills in the player's state.
  tabBtn->setSelected(false);
  sea::fitTo(*tabBtn, maxHeight * scale_);
  tabBtn->setPosition(0, 0);
}

void IgnoreSortElement::init() {
  ItemElement::init();
  icon = addChild(atlasImage("sea.ignore.icon"));
  if (icon) sea::centerAt(*icon, {maxWidth * scale_ / 2, maxHeight * scale_ / 2});
}

SeaStartGameBtn::SeaStartGameBtn(std::string style, double w, double h, std::string butText, double fontSize)
    : SystemButton(std::move(style), w, h, std::move(butText), fontSize) {}

void SeaStartGameBtn::addtoStage(Event& event) {
  // The base handles the event first, because the icon's place is read from the label that the
  // base class holds.
  SystemButton::addtoStage(event);
  icon = addChild(atlasImage("sea.HPIcon"));
  if (!icon) return;
  // In the start button, 80 high, the icon is fitted to 49.6.
  sea::fitTo(*icon, btnHeight_ * 0.62);
  // The label begins with blanks that leave room for the icon.
  const double left = tf_ ? tf_->x() : -btnWidth_ / 2 + 20;
  // The button's origin is its centre, so half the icon's height is taken off to centre it, and 2
  // more lift it slightly.
  icon->setPosition(left - 4, -icon->height() / 2 - 2);
}

SeaLevelBar::SeaLevelBar(double barWidth) : barWidth_(barWidth) {}

void SeaLevelBar::init() {
  gpu::Sprite::init();
  setTouchable(false);
  levelTF = addChild(sea::label(22, EmbedFont::normalColor, kWhite, sea::levelText(0)));
  bar = addChild(make<GlintProgressBar>("sea.level.progressBg", "sea.level.bar", barWidth_, 30, 4));
  progressTF = addChild(sea::label(18, kWhite, EmbedFont::normalColor, "0/0"));
  place();
}

// The bar starts where the level text ends, so this must run again after each change of that text.
// The 15 is the middle of the bar's height of 30.
void SeaLevelBar::place() {
  levelTF->setPosition(0, (30 - levelTF->height()) / 2);
  bar->setPosition(levelTF->width() + 8, 0);
  sea::centerAt(*progressTF, {bar->x() + barWidth_ / 2, 15});
}

void SeaLevelBar::setProgress(uint32_t curLevel, uint32_t curExp, uint32_t nextExp) {
  levelTF->setText(sea::levelText(curLevel));
  progressTF->setText(std::to_string(curExp) + "/" + std::to_string(nextExp));
  // A percentage with its fraction cut: 250 of 400 is 62.5 and shows 62. The cast keeps the
  // division from being done in integers, and a next level of 0 experience gives an empty bar
  // instead of a division by zero.
  bar->setProgress(nextExp == 0 ? 0 : std::trunc(static_cast<double>(curExp) / nextExp * 100));
  place();
}

void SeaLevelBar::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

// ---- The ranking.

SeaMainItemScroller::SeaMainItemScroller(Value data, double listWidth, double listHeight)
    : MobileScroller(std::move(data), listWidth, listHeight, 0, 0, false) {}

Ref<ui::ItemRenderer> SeaMainItemScroller::listItemRendererFactory() { return make<SeaMainListItemRenderer>(); }

Ref<DisplayObject> SeaMainItemScroller::setBtnSkin() {
  return GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("vScroller.bar", TextureScale::One));
}

void SeaMainListItemRenderer::init() {
  ui::ItemRenderer::init();
  setSize(ITEM_WIDTH, ITEM_HEIGHT);
  if (auto backdrop = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("white.BG", TextureScale::One))) {
    backdrop->setSize(ITEM_WIDTH - 4, ITEM_HEIGHT - 6);
    backdrop->setPosition(2, 3);
    backdrop->setTouchable(false);
    addChild(backdrop);
  }
  const double middle = (ITEM_HEIGHT - kCell) / 2;
  // The cells are built once per row with placeholder content; setData and fill then only change
  // them, since a row can be given another player.
  ignoreSortElement = addChild(make<IgnoreSortElement>(kCell, kCell));
  ignoreSortElement->setPosition(0, middle);
  headElement = addChild(make<SeaHeadElement>(kCell, kCell));
  headElement->setPosition(60, middle);
  nameTF = addChild(sea::label(20, EmbedFont::normalColor, std::nullopt, "匿名玩家"));
  // Clear of the rank badge, which sits on the head cell's right edge.
  nameTF->setPosition(140, 14);
  gunElement = addChild(make<SeaGunElement>(36, 36));
  scoreTF = addChild(sea::label(22, 0xc0392b, std::nullopt, "0"));
  scoreTF->setPosition(140, 50);
  ignoreSortElement->setName("ignoreCell");
  getElement = addChild(make<SeaGetSendElement>(true, kCell, kCell));
  getElement->setName("getCell");
  // The get and send cells are measured from the right edge, 10 apart, with the send cell
  // outermost.
  getElement->setPosition(ITEM_WIDTH - 2 * kCell - 16, middle);
  sendElement = addChild(make<SeaGetSendElement>(false, kCell, kCell));
  sendElement->setName("sendCell");
  sendElement->setPosition(ITEM_WIDTH - kCell - 6, middle);
  // Placed behind the placeholder name for now; fill repeats this with the real name.
  gunElement->setPosition(nameTF->x() + nameTF->width() + 8, 8);
}

// Without an application or a host player no row counts as the player's own.
bool SeaMainListItemRenderer::isHost(const SeaPlayer& player) const {
  const auto* app = StageInstance::app;
  return app && app->hostPlayer() && player.uin == app->hostPlayer()->uin;
}

void SeaMainListItemRenderer::setData(const Value& item) {
  const Ref<SeaPlayer> player = item.as<SeaPlayer>();
  if (!player) return;
  // The base stores the item before the portrait is requested, because the callback compares
  // data() with the player it was started for.
  ui::ItemRenderer::setData(item);
  setName("player" + player->uin);
  // The player's own row offers no ignore cell.
  ignoreSortElement->setVisible(!isHost(*player));
  // The other cells are filled only once the portrait reports back. By then the row may show
  // someone else, so an outdated answer is dropped, and the weak binding covers a row that is
  // already gone.
  headElement->loadHeadPic(player->uin, weak(this, [this, player] {
                             if (data().as<SeaPlayer>() == player) fill(player);
                           }));
}

void SeaMainListItemRenderer::fill(const Ref<SeaPlayer>& player) {
  const bool host = isHost(*player);
  headElement->setIdx(player->sortID);
  scoreTF->setText(std::to_string(player->score));
  gunElement->levelTF->setText(sea::levelText(player->gunLevel));
  // A lit tab marks something left to do: a gift not yet sent, or one waiting to be collected. On
  // the player's own row both stay unlit.
  sendElement->tabBtn->setSelected(!host && player->present != 1);
  getElement->tabBtn->setSelected(!host && player->harvest != 0);
  gunElement->gunIcon->setTexture(GunItem::gunTexture(toInt(player->gunId)));
  // The gun cell follows the name, clear of the get cell: a name too long for both is cut.
  constexpr double kGap = 4;
  // The furthest x at which the gun cell may start without reaching the get cell. With the get
  // cell at 300 and a gun cell 70 wide this is 230; a name from 140 with a gap of 4 may then be 86
  // wide. The level text must be set before this, as it changes the gun cell's width.
  const double room = getElement->x() - gunElement->width();
  // The player's own name comes from the host player, not from the ranking; another player without
  // a name is shown by uin.
  const std::string name = host                   ? StageInstance::app->hostPlayer()->userName
                           : player->name.empty() ? player->uin
                                                  : player->name;
  sea::setTextWithin(*nameTF, name, room - kGap - nameTF->x());
  gunElement->setPosition(nameTF->x() + nameTF->width() + kGap, 8);
}

void SeaMainListItemRenderer::onTouch(TouchEvent& touch) {
  // Only a finished touch that did not scroll the list counts as a tap.
  if (!touch.ended() || touchIsDrag()) return;
  const Ref<SeaPlayer> player = data().as<SeaPlayer>();
  if (!player) return;
  // Each cell checks the player's state before it sends its event: a gift goes out only while
  // present is 0 and is collected only while harvest is 1. A tap elsewhere on the row does
  // nothing.
  if (touch.isOn(sendElement)) {
    if (player->present == 0) dispatch(SENT_HP, player, true);
  } else if (touch.isOn(getElement)) {
    if (player->harvest == 1) dispatch(HARVEST_HP, player, true);
  } else if (touch.isOn(ignoreSortElement)) {
    dispatch(IGNORE, player, true);
  }
}

void SeaMainListItemRenderer::dispose() {
  removeAllEventListeners();
  ui::ItemRenderer::dispose();
}

// ---- The window.

SeaMainView::SeaMainView(double w, double h, double scale) : SeaDialog("周排行榜", w, h, scale) {}

Ref<DisplayObject> SeaMainView::setBgFrontLayer() {
  auto pages = make<gpu::Sprite>();
  // A page whose picture is missing is skipped and its field stays empty. The two are told apart
  // by their left edge, 22 or 516.
  for (const Rect& page : {kLeftPage, kRightPage}) {
    auto sheet = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("sea.page.bg", TextureScale::One));
    if (!sheet) continue;
    sheet->setSize(page.width, page.height);
    sheet->setPosition(page.x, page.y);
    (page.x == kLeftPage.x ? bgLeft : bgRight) = pages->addChild(sheet);
  }
  return pages;
}

void SeaMainView::init() {
  SeaDialog::init();
  setName("SeaMainView");
  // Moves the title from where the base put it to the middle of the left page, x 265. It shifts by
  // the difference between the two middles, so a banner centred at 462 moves 197 to the left,
  // whatever its pivot.
  if (titleLabel) {
    const Rect banner = titleLabel->bounds();
    titleLabel->setX(titleLabel->x() + kLeftMiddle - (banner.x + banner.width / 2));
  }
  // Both listeners refer to this window, so dispose has to remove them from the model.
  _model->addEventListener(SeaModel::UPDATE_SEA_PLAYER, this, &SeaMainView::onPlayerChanged);
  _model->addEventListener(SeaModel::UPDATE_ALL_SORT_LIST, this, &SeaMainView::onAllSortListChanged);

  scrollerBg =
      addChild(GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("vscrollerBar.bg", TextureScale::One)));
  if (scrollerBg) {
    scrollerBg->setSize(14, kList.height);
    // The track lies in the room right of the rows, starting 12 past their edge. It is added
    // before the list, so the list is drawn over it.
    scrollerBg->setPosition(kList.right() - 12, kList.y);
    scrollerBg->setTouchable(false);
  }
  levelHouse = addChild(make<SeaHouseLevel>(_model->seaLevel));
  levelHouse->setTouchable(false);
  levelHouse->setPosition(kRightMiddle - levelHouse->width() / 2, 40);

  oneKeyGetBtn = addChild(make<SystemButton>("GreenBtnBG", 170, 58, "一键收取", 28));
  oneKeyGetBtn->setName("oneKeyGetBtn");
  oneKeyGetBtn->setPosition(kLeftMiddle - 100, 462);
  oneKeySendBtn = addChild(make<SystemButton>("OrangeBtnBG", 170, 58, "一键赠送", 28));
  oneKeySendBtn->setName("oneKeySendBtn");
  oneKeySendBtn->setPosition(kLeftMiddle + 100, 462);

  startBtn = addChild(make<SeaStartGameBtn>("OrangeBtnBG", 285, 80, "   x20 开始游戏", 36));
  startBtn->setName("startBtn");
  startBtn->setPosition(kRightMiddle, 452);
  // Pairs each button's field with its caption, so that one loop can build all three and store
  // them. Their centres are 122 apart around the right page's middle: 587, 709 and 831.
  const std::array<std::pair<Ref<SimpleSystemButton>*, const char*>, 3> features{
      {{&gunBtn, "捕鱼枪"}, {&gemBtn, "宝 石"}, {&exBtn, "兑 换"}}};
  for (int i = 0; i < 3; ++i) {
    auto button = addChild(make<SimpleSystemButton>("GreenBtnBG", 112, 54, features[i].second, 26));
    button->setName(std::array{"gunBtn", "gemBtn", "exBtn"}[i]);
    button->setPosition(kRightMiddle + (i - 1) * 122, 362);
    *features[i].first = button;
  }
  levelBar = addChild(make<SeaLevelBar>(236));
  const Value levelRecord = SeaConfig::getSeaPoolCfg(toInt(_model->seaLevel));
  // A level without a record passes 0 as the next experience, which the bar shows as empty.
  levelBar->setProgress(_model->seaLevel, _model->seaExp, levelRecord.isNone() ? 0 : levelRecord["exp"].toUint());
  viewBtn = addChild(make<SimpleSystemButton>("OrangeBtnBG", 40, 40, "!", 28));
  viewBtn->setName("viewBtn");
  // The bar, a gap of 8 and the button of 40 are centred as one group. The width is read after
  // setProgress, since the level text changes it.
  const double barWidth = levelBar->width() + 8 + 40;
  levelBar->setPosition(kRightMiddle - barWidth / 2, 284);
  // A button is placed by its centre: half its width is added to x, and 299 is the middle of a bar
  // that starts at 284 and is 30 high.
  viewBtn->setPosition(levelBar->x() + levelBar->width() + 8 + 20, 299);
  addChild(closeBtn);
}

// Throws away the current list and builds a new one from the model's present order. This is also
// the first build, so it must run before row updates have any effect.
void SeaMainView::createSortList() {
  if (scroller) removeChild(std::exchange(scroller, nullptr), true);
  scroller = addChild(make<SeaMainItemScroller>(rankingList(*_model), kList.width, kList.height));
  // The gap is set before createList, and list() is used only after it.
  scroller->listGap = 0;
  scroller->createList();
  scroller->list()->setSnapToPages(false);
  scroller->setPosition(kList.x, kList.y);
  // Added again after the new list, so that the close button stays above it.
  addChild(closeBtn);
}

// A ranking that changes while no list is built changes nothing: the list comes when the controller builds it.
void SeaMainView::onAllSortListChanged() {
  if (scroller) createSortList();
}

// The event may name the player; if it does not, the model's current one is meant. With neither,
// or before the list is built, nothing happens.
void SeaMainView::onPlayerChanged(Event& event) {
  if (!scroller) return;
  Ref<SeaPlayer> player = event.data.as<SeaPlayer>();
  if (!player) player = _model->curSeaPlayer;
  if (!player) return;
  // Ranks count from 1 and items from 0, so the player ranked third is item 2. Only that row is
  // updated, and the list itself stays.
  scroller->list()->dataProvider()->updateItemAt(player->sortID - 1);
}

void SeaMainView::dispose() {
  // The model can be shared with others, so only this window's listeners are taken off.
  if (_model) _model->removeEventListeners(this);
  SeaDialog::dispose();
}

}  // namespace tillora
