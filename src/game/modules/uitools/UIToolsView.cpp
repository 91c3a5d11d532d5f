#include "game/modules/uitools/UIToolsView.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/app/api/IModuleMainScene.h"
#include "game/configs/Addon.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/uitools/HudButtons.h"
#include "game/modules/uitools/UIToolsModel.h"

namespace tillora {
namespace {

constexpr double kFoldOutMargin = 100;
constexpr double kFoldOutLeftmost = 880;
constexpr double kVisitRowMargin = 6;
constexpr double kVisitRowDrop = 2;
constexpr double kGap = 10;
// The right column is laid out for a screen this tall in design pixels, as a 16:9 one is. On a wider screen it is
// lifted by what is missing, so that the open friend bar still leaves its lowest label clear. On a taller one it hangs
// lower by what is left over, up to a limit, so that the tutorial's hand at the warehouse, whose height is fixed,
// lands on the warehouse rather than beside it.
constexpr double kRightColumnRoom = 576;
constexpr double kRightColumnDrop = 30;
// Where the tip of the tutorial's hand rests when it shows the warehouse (it stands at a fixed place), and how far
// down the warehouse's icon it should and may rest. Where the column as laid out above misses it, the warehouse
// moves down and the icons shrink, the one under the warehouse keeping its bottom, so that the open friend bar still
// leaves it clear. Where that would take them below kLeastIconScale, the column stays as it was.
constexpr double kWarehouseHandTip = 298;
constexpr double kHandTipShare = 0.85;
constexpr double kHandTipFurthest = 0.9;
constexpr double kTightGap = 6;
constexpr double kLeastIconScale = 0.75;
constexpr double kLeftColumnShare = 0.005;  // Of the screen's width.
constexpr double kLeftColumnTop = 130;
constexpr Point kActivityIconPlace(30, 150);
constexpr double kActivityMenuTop = 140;

std::vector<std::string_view> rightColumnNames() {
  using namespace hud_button;
  if (GuestModeManager::gi().guestMode()) return {kShop, kWarehouse};
  if (Addon::xml().child("family").value("isopen").toInt() != 1) return {kShop, kWarehouse, kCouponShop};
  return {kShop, kWarehouse, kCouponShop, kFamily};
}

}  // namespace

void UIToolsView::init() {
  gpu::Sprite::init();
  addBottomButtons();
  addRightColumn();
  addLeftMenus();
  model_->addEventListener(Event::CHANGE, this, &UIToolsView::updateRightIcons);
  model_->addEventListener(UIToolsModel::LEFT_MENU_UPDATED, leftMenu_.get(), &UIToolsLeftMenuView::update);
  addEventListener(TouchEvent::TOUCH, this, &UIToolsView::onTouch);
  updateRightIcons();
}

void UIToolsView::addBottomButtons() {
  const double scale = Consts::GLINT_SCREEN_SCALE;
  foldOut_ = addChild(make<UIToolsHostIconsView>(*model_));
  foldOut_->setPosition(std::max(StageInstance::width - foldOut_->width() - kFoldOutMargin * scale,
                                 kFoldOutLeftmost * scale + foldOut_->width() / 2),
                        StageInstance::height - foldOut_->height());

  visitRow_ = addChild(make<UIToolsNonHostIconsView>());
  visitRow_->setPosition(StageInstance::width - visitRow_->width() - kVisitRowMargin * scale,
                         StageInstance::height - visitRow_->height() + kVisitRowDrop * scale);
}

void UIToolsView::addRightColumn() {
  const double scale = Consts::GLINT_SCREEN_SCALE;
  const double gap = kGap * scale;
  rightColumn_ = addChild(make<gpu::Sprite>());
  std::vector<Ref<DisplayObject>> icons;
  for (const std::string_view name : rightColumnNames()) icons.push_back(rightColumn_->addChild(widgets::icon(name)));
  if (icons.empty()) return;
  // The icons' pictures may start below their own origin; the layout is of what shows.
  const double height = icons.front()->height();
  const double width = icons.front()->width();
  const double inset = icons.front()->bounds().y;
  const double top = inset + gap + std::min(StageInstance::height / scale - kRightColumnRoom, kRightColumnDrop) * scale;
  double size = 1;
  double step = height + gap;
  double first = top;
  const double tip = kWarehouseHandTip * scale;
  const double warehouse = top + step;
  if (icons.size() > 1 && (tip < warehouse || tip > warehouse + kHandTipFurthest * height)) {
    const double tight = kTightGap * scale;
    // The icon whose bottom stays: the one under the warehouse, or the warehouse when it is the last.
    const double kept = std::min<double>(2, static_cast<double>(icons.size() - 1));
    const double keptBottom = top + kept * step + height;
    const double room = (keptBottom - (kept - 1) * tight - tip) / (kept - kHandTipShare);
    if (const double shrunk = std::min(room / height, 1.0); shrunk >= kLeastIconScale) {
      size = shrunk;
      step = size * height + tight;
      first = std::max(top, keptBottom - size * height - (kept - 1) * step - step);
    }
  }
  for (std::size_t i = 0; i < icons.size(); ++i) {
    icons[i]->setScale(icons[i]->scaleX() * size, icons[i]->scaleY() * size);
    icons[i]->setPosition(foldOut_->x() + (1 - size) * width / 2, first + static_cast<double>(i) * step - size * inset);
  }
}

void UIToolsView::addLeftMenus() {
  const double scale = Consts::GLINT_SCREEN_SCALE;
  leftMenu_ = addChild(make<UIToolsLeftMenuView>(model_));
  leftMenu_->setPosition(StageInstance::width * kLeftColumnShare * scale, kLeftColumnTop * scale);

  activityIcon_ = addChild(make<ActivityIcon>());
  activityIcon_->setPosition(kActivityIconPlace * scale);
  activityMenu_ = addChild(make<ActivityIconsMenu>(app_));
  activityMenu_->setPosition(activityIcon_->bounds().right() + kGap * scale, kActivityMenuTop * scale);
}

void UIToolsView::updateRightIcons() {
  const bool atHome = model_->isHost();
  foldOut_->setVisible(atHome);
  rightColumn_->setVisible(atHome);
  visitRow_->setVisible(!atHome);
  auto* mainScene = app_.moduleAs<IModuleMainScene>(Consts::MODULE_MAIN_SCENE);
  visitRow_->setDoBadButtonVisible(mainScene ? mainScene->canDoBad() : model_->canDoBad);
  setActivityMenuEnabled(atHome);
}

double UIToolsView::leftColumnRight() const {
  double right = 0;
  if (!visible()) return right;
  for (const Ref<DisplayObject>& piece : {Ref<DisplayObject>(leftMenu_), Ref<DisplayObject>(activityIcon_)}) {
    if (piece && piece->visible() && piece->isOnStage() && !piece->getBounds(nullptr).isEmpty())
      right = std::max(right, piece->getBounds(nullptr).right());
  }
  return right;
}

void UIToolsView::setActivityMenuEnabled(bool enabled) {
  activityMenu_->setVisible(enabled);
  activityIcon_->setVisible(enabled && activityMenu_->activityLen() > 0);
}

void UIToolsView::addIconToActivityMenu(const ActivityEntry& entry) {
  activityIcon_->setVisible(true);
  const auto item = activityMenu_->addActIcons(entry);
  if (entry.vaildtime < 0 || activityMenu_->wasTapped(entry.key)) return;
  activityIcon_->showNewIcon();
  item->showNewIcon();
}

void UIToolsView::updateActivityMenuNewStatus() {
  activityMenu_->getNewActLen() > 0 ? activityIcon_->showNewIcon() : activityIcon_->hideNewIcon();
}

void UIToolsView::onTouch(TouchEvent& touch) {
  if (!touch.ended() || !touch.targetObject().as<gpu::Image>()) return;
  app_.closeBag();
  const std::string name = touch.targetName();
  if (name != hud_button::kMenu && name != hud_button::kActivityMenu) return dispatch(BUTTON_CLICKED, name);
  FarmAssetsManager::playSound(Consts::SOUND_CLICK);
  name == hud_button::kMenu ? foldOut_->switchFoldStatus() : switchActivityMenu();
}

void UIToolsView::switchActivityMenu() {
  if (activityMenu_->isOpened()) return activityMenu_->hideIcons();
  app_.dispatch("RefreshActivityIcon");
  activityMenu_->appendIcons();
}

void UIToolsView::destroy() {
  model_->removeAllEventListeners();
  removeChildren(true);
  dispose();
}

}  // namespace tillora
