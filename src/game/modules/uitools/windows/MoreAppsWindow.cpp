/*
 * Fetches a list of apps and lays them out as pages of icon cells, side by side on one layer that
 * slides behind a fixed screen. The answer to the request fills a catalogue that outlives the
 * window, so the next window can reuse the icons already loaded. Pointer moves between press and
 * release are gathered into a track, which becomes a page turn once it is long enough and steady.
 * A click is traced back to its app through the cell's name, which is the app's index in the
 * catalogue. An opener calls finalize() when done, and an answer that arrives after that is
 * dropped.
 */
#include "game/modules/uitools/windows/MoreAppsWindow.h"

#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/mobile/NavigateAppHepler.h"
#include "game/mobile/ScreenAdaptiveUtil.h"
#include "game/model/LoginData.h"
#include "game/services/resource/Resource.h"
#include "game/services/server/RequestRefs.h"
#include "runtime/core/Run.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr int kPerPage = kColumns * kRows;
// Pointer positions gathered before a swipe is judged.
constexpr size_t kSwipePositions = 6;
constexpr double kSlideSeconds = 0.5;

struct OtherApp {
  std::string appName;
  std::string download;
  std::string iconURL;
  std::string launch;  // A link on iOS, a package name on Android.
};

// Shared by all windows of a run.
struct Catalogue {
  std::vector<OtherApp> apps;
  std::map<int, Ref<DisplayObject>> icons;  // By place in the list.
};

Catalogue& catalogue() { return perRun<Catalogue>(); }

double pageWidth() { return ScreenAdaptiveUtil::ACTUAL_SCREEN_RECT().width; }

// The side is measured before the icon is added, because the icon's own size would otherwise count
// in the holder's bounds.
void showIcon(Container& holder, const Ref<DisplayObject>& icon) {
  const double side = holder.localBounds().width;
  holder.addChild(icon)->setSize(side, side);
}

// 1 for a steady move to the right, -1 for one to the left, else 0.
int swipeDirection(const std::vector<double>& track) {
  // The last two positions set the direction, so the track needs at least two. The track 10, 12,
  // 15, 19, 24, 30 gives 1; with 12 repeated in the middle, one step is 0 and the result is 0.
  const int direction = track.back() > track[track.size() - 2] ? 1 : -1;
  // Each step must gain at least one unit in the chosen direction; a pause or a step back spoils
  // the whole track.
  const auto falters = [direction](double from, double to) { return (to - from) * direction < 1; };
  return std::ranges::adjacent_find(track, falters) == track.end() ? direction : 0;
}

// It carries the login cookie, so it must never be logged or shown.
std::string launchLink(const OtherApp& other, const Ref<LoginData>& login) {
  // An empty link tells onCellClicked() that the app cannot be launched directly.
  if (other.launch.empty()) return {};
  return MoreAppsWindow::appendGetParams(other.launch, Value::map({{"source", "tillora"},
                                                                   {"version", Consts::VERSION},
                                                                   {"os", MobileSystemUtil::os()},
                                                                   {"cookies", login ? login->cookies : ""},
                                                                   {"nickName", login ? login->nickName : ""}}));
}

}  // namespace

std::string MoreAppsWindow::appendGetParams(std::string_view url, const Value& getParams) {
  return getParams.size() == 0 ? std::string(url) : RequestRefs::appendGetParams(url, getParams);
}

void MoreAppsWindow::init() {
  Sprite::init();
  buildView();
  // A press starts an empty track. Without one, onPointerMoved() ignores the pointer.
  addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { track_.emplace(); });
  addEventListener(MouseEvent::MOUSE_MOVE, this, &MoreAppsWindow::onPointerMoved);
  addEventListener(MouseEvent::MOUSE_UP, this, [this] { track_.reset(); });

  const Rect screen = ScreenAdaptiveUtil::ACTUAL_SCREEN_RECT();
  const std::string resolution = fmt::format("{},{}", screen.width, screen.height);
  app_.request(RequestRefs::CMD_GAME_SCRIPT,
               {{"action", "moreapp"}, {"appid", Consts::APP_ID}, {"resolution", resolution}}, {},
               strong(this, &MoreAppsWindow::onList));
}

void MoreAppsWindow::buildView() {
  const ScaleList ratios = ScreenAdaptiveUtil::SCALE_COMPARED_TO_IP4();
  skin_ = addChild(art::clip("MoreAppsUI"));
  skin_->setScale(ratios.hScale, ratios.vScale);
  // The art's marker stands for the first cell: its place is the grid's origin, and its size is
  // the distance between cells. It has to be measured before it is removed.
  firstCell_ = skin_->child("marker").bounds().scaled(ratios.hScale, ratios.vScale);
  skin_->child("marker").removeFromParent();
  skin_->child("exitBtn").addEventListener(MouseEvent::CLICK, this, [this] { dispatch(CLOSE); });

  // The cells have a layer of their own, so that sliding the pages leaves the skin and its exit
  // button in place.
  iconLayer_ = addChild(make<Sprite>());
  iconLayer_->addEventListener(MouseEvent::CLICK, this, &MoreAppsWindow::onCellClicked);
}

void MoreAppsWindow::finalize() {
  removeEventListeners(this);
  // The icons go on to the next window, so nothing is disposed.
  removeChildren();
  // onList() takes an empty skin as the sign that the window is finished.
  skin_ = nullptr;
}

void MoreAppsWindow::onList(const RequestResultEvent& answer) {
  if (!skin_ || !answer["ecode"].looseEquals(0)) return;
  std::vector<OtherApp>& apps = catalogue().apps;
  // The catalogue may still hold the list of an earlier window, to which these entries would
  // otherwise be added.
  apps.clear();
  for (const Value& entry : answer["apps"].values()) {
    apps.push_back({entry["title"].textOr(), entry["down"].textOr(), entry["icon"].textOr(), entry["open"].textOr()});
  }
  const int count = static_cast<int>(apps.size());
  for (int i = 0; i < count; ++i) addCell(i);
  // Rounded up, so a part-filled page counts: 30 apps take 2 pages, 31 take 3, and none take 0.
  pageCount_ = (count + kPerPage - 1) / kPerPage;
  currentPage_ = 1;
  drawPageDots();
}

void MoreAppsWindow::addCell(int index) {
  const auto cell = iconLayer_->addChild(art::clip("OtherAppUI"));
  cell->setName(toText(index));
  // With its children out of play, the cell itself is the click's target, and its name is the
  // index that onCellClicked() reads.
  cell->setMouseChildren(false);
  cell->setScale(ScreenAdaptiveUtil::SCALE_COMPARED_TO_IP4().minScale);
  // Cells fill a row, then a page, then the next page to the right. Index 17 has column 17 % 5 =
  // 2, page 17 / 15 = 1 and row 17 / 5 % 3 = 0, so it is the third cell in the top row of the
  // second page.
  cell->setPosition(firstCell_.x + index % kColumns * firstCell_.width + index / kPerPage * pageWidth(),
                    firstCell_.y + index / kColumns % kRows * firstCell_.height);
  cell->text("nameTxt").setText(catalogue().apps[index].appName);
  loadIcon(index, &cell->child<Container>("iconContainer"));
}

void MoreAppsWindow::loadIcon(int index, const Ref<Container>& holder) {
  const std::string& url = catalogue().apps[index].iconURL;
  if (url.empty()) return;
  if (const auto held = catalogue().icons.find(index); held != catalogue().icons.end()) {
    return showIcon(*holder, held->second);
  }
  // The callback holds the holder and the index but not the window, so an icon that arrives late
  // is still kept for the next one.
  app_.loadResource(url, [index, holder](const Ref<Resource>& resource) {
    if (const auto icon = resource->bitmap()) showIcon(*holder, catalogue().icons[index] = icon);
  });
}

void MoreAppsWindow::drawPageDots() {
  auto& row = skin_->child<Container>("pageDots");
  row.removeChildren(true);
  if (pageCount_ <= 1) return;
  for (int page = 1; page <= pageCount_; ++page) {
    const auto dot = row.addChild(art::clip("PageDotUI"));
    dot->gotoAndStop(page == currentPage_ ? 2 : 1);
    // The row lies inside the scaled skin, so it is centred in the unscaled design width. If that
    // were 960, three dots 20 wide would stand at 450, 470 and 490.
    dot->setX((ScreenAdaptiveUtil::IPHONE4_RECT.width - pageCount_ * dot->width()) / 2 + (page - 1) * dot->width());
  }
}

void MoreAppsWindow::onPointerMoved(MouseEvent& move) {
  if (!track_) return;
  track_->push_back(move.position.x);
  if (track_->size() < kSwipePositions) return;
  const int direction = swipeDirection(*track_);
  // Dropping the track ends the gesture, so one press turns at most one page, however far the
  // pointer goes on.
  track_.reset();
  // A move to the right brings back the page on the left, hence the minus.
  if (direction != 0) goToPage(currentPage_ - direction);
}

void MoreAppsWindow::goToPage(int page) {
  if (page < 1 || page > pageCount_) return;
  currentPage_ = page;
  // The layer moves by whole screen widths, the same step that addCell() puts between pages: page
  // 3 rests at minus two widths.
  tween(iconLayer_, kSlideSeconds).x(-(page - 1) * pageWidth());
  drawPageDots();
}

void MoreAppsWindow::onCellClicked(MouseEvent& click) {
  const size_t index = toUint(parseNumber(click.targetName()));
  if (index >= catalogue().apps.size()) return;
  const OtherApp other = catalogue().apps[index];
  const std::string link = launchLink(other, app_.loginInfo());
  // On iOS the helper gets both addresses. Elsewhere the choice is made here: the download page if
  // there is no link, otherwise an event with the package name and the link.
  if (MobileSystemUtil::isIOS()) return make<NavigateAppHepler>()->call(link, other.download);
  if (link.empty()) return app_.openURL(other.download);
  app_.dispatch(Consts::EVENT_CALLUP_ANDROID_APPLICATION,
                Value::map({{"packageName", other.launch}, {"customURI", link}}));
}

}  // namespace tillora
