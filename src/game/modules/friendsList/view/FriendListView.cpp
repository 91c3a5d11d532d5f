/*
 * Slides the friend bar up and down at the foot of the screen and keeps its cards in step with the
 * model. createPanel builds the layer that everything else hangs on; a guest gets none, and then
 * neither callout nor createScroller does anything. Cards are built by createScroller, also when
 * the application raises UPDATE_VIEW, and thrown away by closePanel. isOpen_ alone decides where
 * the layer rests. marked_ holds the selected player, not an index, because deletions shift the
 * indices.
 */
#include "game/modules/friendsList/view/FriendListView.h"

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/SingleTexture.h"
#include "game/gpu/TabButton.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/StageInstance.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/friendsList/FriendListModel.h"
#include "game/modules/friendsList/view/FriendListRender.h"
#include "game/modules/friendsList/view/FriendListScroller.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EffHelper.h"
#include "game/utils/EmbedFont.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

// While the bar is shut, the tutorial's hand points at the icon's upper right.
constexpr Rect kIcon(14, 0, 116, 101);
constexpr double kGap = 8;
constexpr double kBackgroundTop = kIcon.bottom() + kGap;
constexpr double kListTop = kBackgroundTop + 30;
constexpr ui::Insets kListPadding{.right = 38, .left = 34};
// The cards' height: the scroll bar runs across their feet. The wood's rim lies below.
constexpr double kListHeight = FriendListRender::HEIGHT;
constexpr double kBelowList = 8;
// The icon ends at 101, so the boards start at 109 and the cards at 139, and the whole bar is 139
// + 135 + 8 = 282 high.
constexpr double kBarHeight = kListTop + kListHeight + kBelowList;
constexpr ui::Insets kShelfInsets{.top = 18, .right = 22, .bottom = 11, .left = 22};

constexpr double kAddButtonX = 134;
constexpr double kMessageButtonX = 230;
constexpr double kTabOverlap = 2;
constexpr uint32_t kTabFontSize = 18;

constexpr double kSlideSeconds = 0.25;
constexpr double kScrollSeconds = 1;

// The layer is scaled by GLINT_SCREEN_SCALE, so lengths inside it are stage lengths divided by
// that.
double designWidth() { return StageInstance::width / Consts::GLINT_SCREEN_SCALE; }

Ref<TabButton> tab(std::string_view textureName, std::string_view label = {}) {
  const auto frames = FarmAssetsManager::getBatchTextures(textureName, TextureScale::One);
  // Needs two frames under the name. With autoSwitch off a tap doesn't change the button's look;
  // for the icon, slide does that, so a refused opening leaves it as it was.
  auto button = make<TabButton>(frames.at(0)->texture(), frames.at(1)->texture(), /*autoSwitch=*/false, label);
  button->setName(textureName);
  return button;
}

Ref<DisplayObject> board(std::string_view textureName, const ui::Insets& insets) {
  // The insets come off the space below kBackgroundTop: the shelf is 282 - 109 - 18 - 11 = 144
  // high.
  auto image = widgets::nineSlice(textureName, designWidth() - insets.left - insets.right,
                                  kBarHeight - kBackgroundTop - insets.top - insets.bottom, TextureScale::One);
  image->setPosition(insets.left, kBackgroundTop + insets.top);
  return image;
}

}  // namespace

void FriendListView::init() {
  gpu::Sprite::init();
  setName("friendBar");
  app_.addEventListener(UPDATE_VIEW, this, &FriendListView::createScroller);
}

void FriendListView::createPanel() {
  if (GuestModeManager::gi().guestMode()) return;
  layer_ = addChild(make<gpu::Sprite>());
  layer_->setScale(Consts::GLINT_SCREEN_SCALE);
  layer_->setPosition(restingPosition());

  icon_ = layer_->addChild(tab(TextureConsts::FRIENDLISTCALLOUTICON));
  icon_->setPosition(kIcon.topLeft());
  icon_->addEventListener(Event::CHANGE, this, &FriendListView::onIconTapped);
  addButton_ = addTab("添加好友", kAddButtonX, SHOW_ADD_FRIEND);
  messageButton_ = addTab("消息", kMessageButtonX, SHOW_FRIEND_MSG);
  // Added after the tabs, so the wood covers their lower edge.
  layer_->addChild(board(TextureConsts::WOODLISTBG, {}));
  layer_->addChild(board("bag.Shelf", kShelfInsets));
}

Ref<TabButton> FriendListView::addTab(std::string_view label, double x, EventType event) {
  const auto button = layer_->addChild(tab(TextureConsts::BAG_SUBTAB, label));
  button->setFontName(EmbedFont::fontName);
  button->setFontSize(kTabFontSize);
  button->setFontColor(EmbedFont::normalColor);
  // The tab's foot lies at 109 + 2 = 111, two units behind the wood, which leaves no gap between
  // them.
  button->setPosition(x, kBackgroundTop + kTabOverlap - button->height());
  button->setVisible(false);
  button->addEventListener(Event::CHANGE, this, [this, event] { dispatch(event); });
  return button;
}

// ---- The cards.

ui::List* FriendListView::list() const { return scroller_ ? scroller_->list().get() : nullptr; }

void FriendListView::createScroller() {
  if (!layer_) return;
  // The cards are rebuilt from scratch, so the scroll position is lost. scrollToPage below goes to
  // the page kept in the application's data, where closePanel stores it.
  removeScroller();
  const auto& friends = model_->friendsData();
  scroller_ = layer_->addChild(
      make<FriendListScroller>(Value::list({friends.begin(), friends.end()}), designWidth(), kListHeight, 0, kListTop));
  FriendListScroller::app = &app_;
  scroller_->setName("friendCards");
  scroller_->createList();
  list()->setPadding(kListPadding);
  list()->addEventListener(Event::CHANGE, this, [this] { dispatch(Event::CHANGE, list()->selectedItem()); });
  list()->scrollToPage(app_.appData().friendListPageIndex);
  // Until somebody is selected, the host's card counts as the marked one. A rebuild keeps an
  // existing mark.
  if (!marked_) marked_ = app_.hostPlayer();
}

void FriendListView::removeScroller() {
  if (!list()) return;
  // The listener goes first, so taking the list down can't raise a selection.
  list()->removeEventListeners(this);
  std::exchange(scroller_, nullptr)->removeFromParent(true);
}

void FriendListView::updateStatus(int index) {
  if (!list()) return;
  ui::ListCollection& cards = *list()->dataProvider();
  // An index of -1 redraws all the cards.
  if (index != -1) return cards.updateItemAt(index);
  for (int each = 0; each < cards.length(); ++each) cards.updateItemAt(each);
}

void FriendListView::moveView(int index) {
  if (list()) list()->scrollToDisplayIndex(index, kScrollSeconds);
}

void FriendListView::selectItem(int index) {
  const auto& friends = model_->friendsData();
  // Looked up before marked_ changes, and by player, as the card may have moved since it was
  // marked. Both cards are then redrawn so that the glow passes from one to the other.
  const int previous = model_->indexOf(marked_);
  marked_ = index >= 0 && index < std::ssize(friends) ? friends[index] : nullptr;
  if (index >= 0) updateStatus(index);
  if (previous >= 0 && previous != index) updateStatus(previous);
}

void FriendListView::dropDeletedCards() {
  if (!list()) return;
  const auto& friends = model_->friendsData();
  ui::ListCollection& cards = *list()->dataProvider();
  // Walks cards and friends in step and moves on only after a match, since a removal brings the
  // next card to the same index. With cards A, B, C and friends A, C, B goes at index 1 and C then
  // matches there. It only removes: new friends need createScroller.
  for (int index = 0; index < cards.length();) {
    if (index < std::ssize(friends) && cards.getItemAt(index) == Value(friends[index])) {
      ++index;
    } else {
      cards.removeItemAt(index);
    }
  }
}

// ---- Sliding.

void FriendListView::onIconTapped() {
  dispatch(TOUCH_VIEW);
  callout();
  // Set after callout, which may have refused to open, so the buttons follow the bar's real state.
  addButton_->setVisible(isOpen_);
  messageButton_->setVisible(isOpen_);
}

void FriendListView::callout() {
  if (!layer_) return;
  // The permission matters only for opening; an open bar can still be shut without it.
  if (!isOpen_ && Cookies::getObject("friendLimit").toInt() == 0) {
    return app_.showAlert(
        "您没有同意Tillora拉取您的好友权限，所以无法使用好友功能，\n"
        "您可以在设置页面开启好友关系，以便正常使用该功能。！");
  }
  isOpen_ = !isOpen_;
  slide();
}

void FriendListView::closePanel() {
  // The page must be read before removeScroller, which takes the list away.
  if (list()) app_.appData().friendListPageIndex = list()->pageIndex();
  removeScroller();
  // A bar that is already shut doesn't slide, and so raises no CLICK_CALLOUT.
  if (std::exchange(isOpen_, false)) slide();
}

void FriendListView::slide() {
  // Ends a slide still under way, so that quick taps don't leave two tweens pulling the layer to
  // different places.
  killTweensOf(layer_);
  icon_->setSelected(isOpen_);
  // CLICK_CALLOUT comes from the callback, not from the tap, and carries isOpen_ as it is by then.
  EffHelper::moveToPoint(layer_, kSlideSeconds, std::nullopt, restingPosition(), isOpen_,
                         weak(this, [this] { dispatch(CLICK_CALLOUT, isOpen_); }));
}

Point FriendListView::restingPosition() const {
  // Open, the layer stands 282 scaled units above the screen's foot. Shut, it stands 109, which
  // leaves just the icon and the gap below it in sight.
  return {0, StageInstance::height - (isOpen_ ? kBarHeight : kBackgroundTop) * Consts::GLINT_SCREEN_SCALE};
}

void FriendListView::destory() {
  // Stops the slide before the cards and the model go.
  killTweensOf(layer_);
  removeScroller();
  marked_ = nullptr;
  model_->destroy();
  app_.removeEventListeners(this);
}

}  // namespace tillora
