#include "game/modules/mainscene/intro/NewPlayerIntroView.h"

#include <array>

#include "game/app/Consts.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/intro/NewIntroDialog.h"
#include "game/modules/mainscene/intro/PointCatroon.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr double kSheetAlpha = 0.1;
// On a screen wider than this, the HUD's right column moves along with the right edge.
constexpr double kRightColumnFixedUpTo = 1100;
// The first pointer is placed for the design screen, where it stands at this point of the farmland (whose layout is
// multiplied by the screen scale). The overlay grows with the screen's larger scale and the farm with its height, so
// on any other screen the pointer keeps to that point of the farmland.
constexpr int kPlotsStep = 0;
constexpr Point kPlotsOnFarmland(715.67, 182.67);  // Up and to the right of the third plot's bubble.

// Where the guide stands.
enum class Spot { Low, BesidePointer, Middle, RightOfMiddle };

struct Step {
  std::string_view text;
  Spot spot;
  std::optional<Point> pointer = std::nullopt;
  std::string_view pointerDirection = "LB";
  std::string_view tail = "LB";
  double fontSize = 32;
};

// The pointers rely on where the home view shows the plots and the pond, and on the HUD's layout.
std::array<Step, NewPlayerIntroView::LAST_STEP + 1> steps(Point screen) {
  const Point pond = Consts::WIDE_SCREEN ? Point(220, 300) : Point(120, 400);
  const double shift = std::max(0.0, screen.x - kRightColumnFixedUpTo);
  return {{
      {"点击气泡\"收菜，浇水，除虫，除\n草\"，妈妈再不用担心我的农场啦！", Spot::Low, Point(530, 140), "LB", "LT", 26},
      {"拜访好友的农场，\n会有意外的收获喔！", Spot::BesidePointer, Point(127, screen.y - 104), "LB", "RB"},
      {"仓库出售果实，\n小买卖大乐趣！", Spot::Low, Point(900 + shift, 298), "RU"},
      {"“摇一摇”手机，\n一键收菜喔！", Spot::Middle},
      {"鱼塘还可以养鱼，\n多线经营成长快！", Spot::RightOfMiddle, pond, "RB", "RB"},
      {"商店更多种子，\n变着花样种", Spot::Middle, Point(916 + shift, 180), "RU"},
      // The ranch is the farm's, so this one stays where the farm is, whatever the HUD's column does.
      {"有空去山那边的牧场，\n那里有更多萌宠喔！", Spot::Middle, Point(900, 90), "RU"},
      {"让我们开始，\n农场之旅吧！", Spot::Middle},
  }};
}

Point guidePosition(const Step& step, const DisplayObject& guide, Point screen) {
  const Point middle((screen.x - guide.width()) / 2, (screen.y - guide.height()) / 2);
  switch (step.spot) {
    case Spot::Low: return {middle.x, 0.9 * screen.y - guide.height()};
    case Spot::BesidePointer: return {step.pointer->x + 100, guide.y()};
    case Spot::RightOfMiddle: return middle + Point(70, 0);
    case Spot::Middle: break;
  }
  return middle;
}

}  // namespace

void NewPlayerIntroView::init() {
  gpu::Sprite::init();
  setName("newPlayerIntro");
  screen_ = Point(StageInstance::width, StageInstance::height) * (1 / Consts::GLINT_SCREEN_SCALE);
  addChild(make<gpu::Quad>(screen_.x, screen_.y, 0x000000))->setAlpha(kSheetAlpha);
  dialog_ = addChild(make<NewIntroDialog>());
  pointer_ = make<PointCatroon>();
  pointer_->setTouchable(false);
}

void NewPlayerIntroView::initialze() { dispatch(Event::COMPLETE); }

void NewPlayerIntroView::gotoStep(int index) {
  if (!pointer_->parent()) addChild(pointer_)->play();

  const Step step = steps(screen_).at(index);
  pointer_->setVisible(step.pointer.has_value());
  pointer_->setDirtion(step.pointerDirection);
  if (step.pointer) pointer_->setPosition(index == kPlotsStep ? atPlots(*step.pointer) : *step.pointer);
  dialog_->setText(step.text, step.tail, step.fontSize);
  dialog_->setPosition(guidePosition(step, *dialog_, screen_));
}

// Never higher than on the design screen, where the HUD's bars end above the hand.
Point NewPlayerIntroView::atPlots(Point onDesignScreen) const {
  if (!StageInstance::farmlandLayer) return onDesignScreen;
  const Point onFarm =
      globalToLocal(StageInstance::farmlandLayer->localToGlobal(kPlotsOnFarmland * Consts::GLINT_SCREEN_SCALE));
  return {onFarm.x, std::max(onFarm.y, onDesignScreen.y)};
}

void NewPlayerIntroView::dispose() {
  pointer_->removeFromParent(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
