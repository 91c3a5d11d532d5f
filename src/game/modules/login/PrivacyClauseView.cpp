/*
 * Leads the player through the frames of one clip. A click is looked up by the name of its target,
 * first among the links, which open a page outside the game, then among the choices, which may
 * store an answer and name the next frame. The choice that leads to kClosed raises the closing
 * event instead. Each change of frame also runs fitPage, which measures the new page against the
 * height given to keepAbove.
 */
#include "game/modules/login/PrivacyClauseView.h"

#include "game/app/ORBExtension.h"
#include "game/mobile/Cookies.h"
#include "runtime/core/Text.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

constexpr double kMargin = 4;  // Left above the pages when they must rise to the top of the stage.

// The frames of the clip, and the end.
enum Page { kClosed = 0, kDocuments = 1, kAskAgain, kRefused, kFriends = 6, kRankings, kShaking, kConfirmNoShaking };

// The part may stand anywhere in a child's name, and the setting is the key under which the
// address is kept.
struct Link {
  std::string_view namePart;
  std::string_view setting;
};

constexpr Link kLinks[] = {
    {"userAgreement", "links.user_agreement"},
    {"privacyAgreement", "links.privacy_policy"},
    {"childAgreement", "links.children_privacy"},
    {"btnThirdShare", "links.information_sharing"},
};

struct Choice {
  std::string_view button;
  Page next;
  std::string_view key = {};  // Where the answer is stored, if it is.
  int answer = 0;
};

// For example, "disagreeFriend" stores 0 under "friendLimit" and goes to kRankings, which is frame
// 7. "disagreeAccelerator" stores nothing yet: its 0 is written only when "confirmAccelerator"
// follows.
constexpr Choice kChoices[] = {
    {"agree", kFriends},
    {"disagree", kAskAgain},
    {"agreeLimitBtn", kFriends},
    {"disagreeLimitBtn", kRefused},
    {"thatIsOK", kRefused},
    {"BackBtn", kDocuments},
    {"agreeFriend", kRankings, "friendLimit", 1},
    {"disagreeFriend", kRankings, "friendLimit", 0},
    {"agreeRank", kShaking, "rankLimit", 1},
    {"disagreeRank", kShaking, "rankLimit", 0},
    {"agreeAccelerator", kClosed, "acceleratorLimit", 1},
    {"disagreeAccelerator", kConfirmNoShaking},
    {"confirmAccelerator", kClosed, "acceleratorLimit", 0},
    {"returnAccelerator", kShaking},
};

const Link* linkNamed(std::string_view name) {
  for (const Link& link : kLinks) {
    if (contains(name, link.namePart)) return &link;
  }
  return nullptr;
}

}  // namespace

void PrivacyClauseView::init() {
  Sprite::init();
  info_ = &addChild(art::clip("PrivacyClause"))->clip("info");
  info_->gotoAndStop(kDocuments);
  for (const auto& child : info_->children()) {
    if (linkNamed(child->name())) child->setUseHandCursor(true);
  }
  info_->addEventListener(MouseEvent::CLICK, this, &PrivacyClauseView::onClick);
}

void PrivacyClauseView::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (const Link* link = linkNamed(name)) {
    device().openUrl(setting(link->setting));
    return;
  }

  const auto* choice = std::ranges::find(kChoices, name, &Choice::button);
  if (choice == std::end(kChoices)) return;
  if (!choice->key.empty()) Cookies::setObject(choice->key, choice->answer);
  // kClosed is 0 and no frame of the clip, so it has to be caught before gotoAndStop.
  if (choice->next == kClosed) return closePrivacyClauseView2Lumologin();
  info_->gotoAndStop(choice->next);
  fitPage();
}

void PrivacyClauseView::keepAbove(double stageY) {
  keepAbove_ = stageY;
  fitPage();
}

void PrivacyClauseView::fitPage() {
  if (keepAbove_ <= 0 || !parent()) return;
  // The last fit is undone first, so that each page is measured with the window as it was placed;
  // otherwise the shrinking would add up from page to page.
  if (fitted_) {
    setPosition(openedAt_);
    setScale(openedScale_.x, openedScale_.y);
    fitted_ = false;
  }
  // In the parent's space, where the window is placed.
  const Rect page = info_->getBounds(parent());
  const double floor = parent()->globalToLocal({0, keepAbove_}).y;
  const double ceiling = parent()->globalToLocal({0, kMargin}).y;
  if (page.bottom() <= floor || page.height <= 0) return;
  // With a ceiling of 4 and a floor of 500, a page 620 high gets the factor 496 / 620 = 0.8 and
  // its top at 4. A page 300 high keeps its size and gets its top at 200.
  const double factor = std::min(1.0, (floor - ceiling) / page.height);
  const double top = std::max(ceiling, floor - factor * page.height);
  const double middle = page.x + page.width / 2;
  openedAt_ = position();
  openedScale_ = {scaleX(), scaleY()};
  fitted_ = true;
  setScale(openedScale_.x * factor, openedScale_.y * factor);
  // Scaling works from the window's origin, not from the page's corner, so the offset between them
  // is scaled too. With the origin at y 100, the page at 150, factor 0.8 and top 4, the window
  // goes to 4 - 40 = -36. The middle of the page keeps its x.
  setPosition({middle - factor * (middle - openedAt_.x), top - factor * (page.y - openedAt_.y)});
}

void PrivacyClauseView::closePrivacyClauseView2Lumologin() {
  // The view takes a moment to go, and a second tap must not start a login.
  setMouseChildren(false);
  if (newAppShow) {
    dispatch(NEW_APP_AGREE_CLAUSE);
    newAppShow = false;
  } else if (isGuset) {
    dispatch(AGREE_GUEST_CLAUSE);
  } else {
    dispatch(AGREE_CLAUSE);
    ORBExtension::getInstance().morvantApiLogin();
  }
}

}  // namespace tillora
