/*
 * Draws the course grid's cards and the guide's lines, and carries a course from tap to booking. A
 * card's course id travels in the display name of its background and picture; the touch handler
 * reads it back, checks the miner's cooldown and passes the id on. Then come the gem check, a
 * confirmation popup, the model's study request and, with its answer, the result panel, the gem
 * deduction and the new cooldown. The model's home data serves both ends: drawing reads the owned
 * cards from it, and the purchase reads and lowers its gem count.
 */
#include "game/modules/mainscene/mine/scrolls/CourseRows.h"

#include <algorithm>
#include <array>

#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/course/CoursePanels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Xml.h"
#include "runtime/display/InputEvents.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr uint32_t kInk = EmbedFont::normalColor;
constexpr uint32_t kFaint = 0x9a7a5a;
constexpr uint32_t kPriceColour = 0x2a6ab8;

// A course card, from its top left corner; the four of a row are centred on the list.
constexpr double kCardStep = 152;
// Half of the row's full width, left of zero: three steps of 152 and one card of 150 make 606, so
// the cards run from -303 to 303 with gaps of 2.
constexpr double kFirstCard = -(3 * kCardStep + 150) / 2;
constexpr Point kCardSize{150, 204};
constexpr double kCardTop = 3;
constexpr double kPictureZoom = 0.8;
constexpr Point kPicturePlace{8, 48};
constexpr Point kGemPlace{104, 70};
constexpr Point kPricePlace{118, 88};
constexpr double kPointsTop = 144;
constexpr double kPointStep = 25;
constexpr double kBarLeft = 44;
constexpr double kBarZoom = 0.8;
constexpr double kDotZoom = 0.48;
constexpr std::array<const char*, 5> kPointNames{"寻宝", "体力", "效率", "职级", "负重"};

// The guide's line.
constexpr Point kGuideNamePlace{-236, 5};
constexpr Point kGuideWayPlace{-60, 7};
constexpr Point kGuideBoxPlace{214, 16};

// A course configuration as the grid gives it: an element, or its attributes.
Value courseOf(const Value& entry) {
  // Either form ends up as a value read by attribute name, so the drawing code needs no case of
  // its own for elements.
  if (const Xml* element = entry.unbox<Xml>()) return element->attributes();
  return entry;
}

}  // namespace

// ---- The course grid.

CoursePanelScrollItemRenderer::CoursePanelScrollItemRenderer(Weak<MineView> mineView, int minerID,
                                                             IFarmApplication& app, Ref<MineModel> mineModel)
    : MineScrollItemRenderer(ROW_HEIGHT),
      mineView_(std::move(mineView)),
      minerID_(minerID),
      app_(app),
      mineModel_(std::move(mineModel)) {}

// An entry that is not a list draws nothing. Items past the fourth are ignored, and a shorter list
// leaves the right end of the row empty.
void CoursePanelScrollItemRenderer::draw(const Value& item) {
  if (!item.isList()) return;
  setName("courseRow" + toText(double(index() + 1)));
  for (int i = 0; i < 4 && i < static_cast<int>(item.size()); ++i) drawCourse(i, courseOf(item[i]));
}

void CoursePanelScrollItemRenderer::drawCourse(int i, const Value& course) {
  const int id = course["id"].toInt();
  const std::string name = "course" + toText(double(id));
  // Card 2, the third, starts at -303 + 2 * 152 = 1 and has its middle at 76.
  const double left = kFirstCard + i * kCardStep;
  const double middle = left + kCardSize.x / 2;
  auto background = addPanel("mine.mineView.courseBg", {middle, kCardTop + kCardSize.y / 2}, kCardSize);
  if (background) background->setName(name);
  // Course ids count from one, the card list from zero: course 3 looks at card()[2].
  const MineRecord card(mineModel_->_homeData.card()[id - 1]);
  // An `s` of 1 marks the card as owned. Any other value draws the number and a notice, then
  // returns before a listener is added, so such a card cannot start a course.
  if (card.num("s") != 1) {
    addText(toText(double(id)), {middle, kCardTop + 60}, 30, kFaint, true, kCardSize.x);
    addText("暂无该课程", {middle, kCardTop + 110}, 18, kFaint, true, kCardSize.x);
    return;
  }
  // Background and picture share one listener, which takes the course id from the touched part's
  // name; a part made tappable here therefore needs that name. A part that could not be made is
  // passed over.
  const auto tappable = [this](const Ref<DisplayObject>& part) {
    if (!part) return;
    part->setTouchable(true);
    part->addEventListener(TouchEvent::TOUCH, this, &CoursePanelScrollItemRenderer::onCourseTouch);
  };
  tappable(background);
  addText(toText(double(id)) + course["title"].textOr(), {middle, kCardTop + 6}, 17, kInk, true, kCardSize.x);
  addText(course["name"].textOr(), {middle, kCardTop + 27}, 15, kInk, false, kCardSize.x);
  if (auto picture = addImage("mine.mineView.course" + toText(double(id)),
                              {left + kPicturePlace.x, kCardTop + kPicturePlace.y}, kPictureZoom)) {
    picture->setName(name);
    tappable(picture);
  }
  addImage("mine.mineView.diamondIcon", {left + kGemPlace.x, kCardTop + kGemPlace.y}, 0.7, true);
  addText("x" + course["price"].textOr("0"), {left + kPricePlace.x, kCardTop + kPricePlace.y}, 17, kPriceColour, true,
          60);
  // Moves down just for skills with points, so the shown ones close up: with none in the first
  // skill and 3 in the second, 体力 stands at 147 and the next shown skill at 172.
  double line = kCardTop + kPointsTop;
  for (int point = 0; point < 5; ++point) {
    const int count = course["s" + toText(double(point + 1)) + "Point"].toInt();
    if (count <= 0) continue;
    addText(kPointNames[point], {left + 6, line}, 14, kInk, true);
    auto bar = addImage("mine.mineView.skillPointBg", {left + kBarLeft, line + 1}, kBarZoom);
    const double barWidth = bar ? bar->width() / scale_ : 100;
    // Dots stand 10 apart until they would outrun the bar: at a width of 100, 5 dots keep a step
    // of 10, while 15 get (100 - 10) / 15 = 6. The count is at least one here, so the division is
    // defined.
    const double step = std::min(10.0, (barWidth - 10) / count);
    for (int dot = 0; dot < count; ++dot) {
      addImage("mine.mineView.skillPoint_0", {left + kBarLeft + 3 + dot * step, line + 3}, kDotZoom);
    }
    line += kPointStep;
  }
}

void CoursePanelScrollItemRenderer::onCourseTouch(TouchEvent& touch) {
  const Ref<DisplayObject> part = touch.currentTarget().as<DisplayObject>();
  // The touch must end while still on the part, so sliding off before lifting cancels the tap.
  if (!touch.ended() || !touch.isOn(part)) return;
  const MinerRecord miner = mineModel_->getMinerInfo(minerID_);
  // `study_t` is the moment the cooldown ends, in server seconds, as onStudied writes it; once the
  // server time equals it, training is open again.
  if (miner && double(miner.study_t()) > app_.serverTime()) return app_.showAlert("培训冷却中");
  const std::string& name = part->name();
  // The id is what follows the prefix: "course12" gives 12. The names set in drawCourse must keep
  // this form.
  startCourse(toInt(parseInt(std::string_view(name).substr(std::string_view("course").size()))));
}

// Nothing is charged here: the check uses the gem count held by the model, and the deduction waits
// for onStudied. An id without a configuration ends the attempt silently.
void CoursePanelScrollItemRenderer::startCourse(int courseId) {
  courseId_ = courseId;
  const Xml course = MineCfg::getCourseCfg(courseId);
  if (!course) return;
  const int price = course.value("price").toInt();
  // Exactly the price is enough: 20 gems pay for a course of 20.
  if (mineModel_->_homeData.baoshi() < price) return app_.showAlert("您的宝石不足");
  const int minerId = minerID_;
  const Ref<MineModel> model = mineModel_;
  auto confirm = PopupPanel::create(
      PopupPanel::POPUP_STUDY_CONFIRM_PANEL,
      weak(this, [this, minerId, courseId, model](const Ref<DisplayObject>& button) {
        // Anything but the confirm button leaves here before a request is sent.
        if (button->name() != "confirmBtn") return;
        model->study(minerId, courseId,
                     strong(this, [this, courseId](const Value& answer) { onStudied(courseId, answer); }));
        // The confirmation closes at once, without waiting for the answer.
        for (Container* above = button->parent(); above; above = above->parent()) {
          // The callback is handed just the button, so the popup is found by climbing its parents.
          if (auto* popup = dynamic_cast<PopupPanel*>(above)) return popup->closePanel();
        }
      }));
  confirm->initBtnEx("closeBtn");
  // This name is the one the callback compares with; changing it in one place alone would leave
  // the button without effect.
  confirm->initBtnEx("confirmBtn");
  confirm->initText("txt", "确定花费" + toText(double(price)) + "宝石进行本课程学习吗？");
  showMinePopup(app_, confirm);
}

// Price and cooldown are due whether the training succeeded or not.
void CoursePanelScrollItemRenderer::onStudied(int courseId, const Value& answer) {
  const Xml course = MineCfg::getCourseCfg(courseId);
  showMinePopup(app_, make<StudyPanel>(app_, mineModel_, courseId, minerID_, answer));
  // Lowers the count as it stands now, not as it was when the popup opened. It must come before
  // refreshDiamond, which would otherwise run on the old count.
  mineModel_->_homeData.set("baoshi", mineModel_->_homeData.baoshi() - course.value("price").toInt());
  // If the scene has gone, just the redraw is skipped; the deduction above has already been made.
  if (const Ref<MineView> scene = mineView_.lock()) scene->refreshDiamond();
  // The configuration gives hours: 24 become 86400 seconds on top of the server time. The widening
  // to 64 bits comes before the multiplication, so that a large number of hours cannot overflow an
  // int.
  mineModel_->setMinerInfo(minerID_, "study_t",
                           static_cast<int64_t>(app_.serverTime()) + int64_t{course.value("resetTime").toInt()} * 3600);
}

// ---- The guide.

CourseGuideScrollItemRenderer::CourseGuideScrollItemRenderer(IFarmApplication& app)
    : MineScrollItemRenderer(ROW_HEIGHT), app_(app) {}

// The entry wraps the course: its configuration is under `cfg`, and `got` decides on the tick.
void CourseGuideScrollItemRenderer::draw(const Value& item) {
  const Value course = courseOf(item["cfg"]);
  setName("guideRow" + course["id"].textOr());
  addText(course["id"].textOr() + ". " + course["name"].textOr(), kGuideNamePlace, 18, kInk, true);
  addText(course["way"].textOr(), kGuideWayPlace, 16, kFaint);
  // The box is drawn for owned and missing cards alike; the tick goes over it at the same place,
  // so it has to be added second.
  addImage("mine.mineView.checkBox", kGuideBoxPlace, 0.7, true);
  if (item["got"].truthy()) addImage("mine.mineView.check", kGuideBoxPlace, 0.7, true)->setName("check");
}

}  // namespace tillora
