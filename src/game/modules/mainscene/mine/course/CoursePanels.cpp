/*
 * Builds three windows of the mine around one miner id and the shared MineModel. The grid reads
 * the course configuration in rows of four and hands them to a scroll, and its jump button opens
 * the guide, which sets the same courses beside the player's cards. The training window is given
 * the server's answer when it is made, runs a timed progress bar and only then writes the gains
 * into the model. The two GPU windows multiply each coordinate by _scale themselves, while the
 * native one scales its whole tree once.
 */
#include "game/modules/mainscene/mine/course/CoursePanels.h"

#include <array>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StyleUtil.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"

namespace tillora {
namespace {

// Course ids run from 1 to this number without a gap in the loops, and an id that has no
// configuration is skipped.
constexpr int kCourses = 25;
constexpr double kGridWidth = 720;
constexpr double kGridHeight = 550;
constexpr double kPlateMiddle = 20;
// The grid's rows are drawn around the middle of its list, which is as wide as two panels: it is centred on the panel.
constexpr double kGridListWidth = 1240;
constexpr double kGuideWidth = 588;
constexpr double kGuideHeight = 410;
// Multiplied into the scale that the base class has set, so it must be applied after
// MineViewBase::init().
constexpr double kStudyEnlarge = 1.1;
constexpr uint32_t kInk = 0x591806;

}  // namespace

// ---- The grid.

CoursePanel::CoursePanel(Weak<MineView> mineView, int minerID, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), minerID_(minerID), app_(app), mineModel_(std::move(mineModel)) {}

// The panel is made here and owned by the popup from then on; callers get no reference back and
// learn of its end through the callback.
void CoursePanel::open(IFarmApplication& app, Weak<MineView> mineView, int minerID, const Ref<MineModel>& mineModel,
                       Callback<> onClosed) {
  showMinePopup(app, make<CoursePanel>(std::move(mineView), minerID, app, mineModel), std::move(onClosed),
                Utils::createGltModal);
}

// The base init comes first because _scale is read from it for everything placed below.
void CoursePanel::init() {
  GlintMainViewBase::init();
  setName("CoursePanel");
  const double s = _scale;
  initBackground(kGridWidth, kGridHeight);
  // The title plate sits on the top edge, low enough to stay on a short screen.
  initImg(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.panelBgEx")), kGridWidth / 2 * s,
          kPlateMiddle * s, true);
  const GlowFilter outline{.color = 0x8a4a08, .blurX = 3, .blurY = 3, .strength = 6};
  auto title = addChild(EmbedFont::createGlintImageTF(0, 0, Consts::GLINT_SCREEN_SCALE, 26, 0xFFFFFF, {outline}));
  title->setTouchable(false);
  title->setBold(true);
  title->setAlign(TextAlign::Center);
  // The field spans 210 to 510 across and 0 to 40 down before scaling, so the centred text has its
  // middle at 360, 20, the same point as the plate.
  title->setParentBounds(Rect{(kGridWidth / 2 - 150) * s, (kPlateMiddle - 20) * s, 300 * s, 40 * s});
  // An unknown miner id leaves the title empty, and the panel still opens.
  if (const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(minerID_)) title->setText(type->name);
  initCloseButton(kGridWidth);
  if (auto jump = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.courseJumpBtn"))) {
    jump->setTouchable(true);
    initImg(jump, (kGridWidth - 110) * s, 56 * s, true);
    initBtn(jump, "jumpBtn");
  }
  Value rows = Value::list();
  // Rows start at 1, 5, 9 and so on up to 25, which gives seven rows, the last with the single
  // course 25. The second bound of the inner loop stops that row from asking for 26 to 28.
  for (int first = 1; first <= kCourses; first += 4) {
    Value row = Value::list();
    for (int id = first; id < first + 4 && id <= kCourses; ++id) {
      if (const Xml course = MineCfg::getCourseCfg(id)) row.push(course.attributes());
    }
    // A row whose four courses are all missing from the configuration is dropped instead of
    // leaving a blank line.
    if (row.size() > 0) rows.push(row);
  }
  // The left edge comes out at (720 - 1240) / 2 = -260, so the list reaches from -260 to 980 and
  // its middle is 360, the middle of the panel. It starts with no data; the rows go into its
  // provider after createList().
  list_ = addChild(make<CoursePanelScroll>(mineView_.lock(), minerID_, app_, mineModel_, Value::list(),
                                           kGridListWidth * s, 420 * s, (kGridWidth - kGridListWidth) / 2 * s, 86 * s));
  list_->scale = s;
  list_->createList();
  for (const Value& row : rows.values()) list_->list()->dataProvider()->addItem(row);
}

// The nominal panel size is given and not the union of the children, since the list is far wider
// than the panel and would falsify any centring done with these bounds.
Rect CoursePanel::boundsUnder(const Matrix& matrix) const {
  return matrix.apply(Rect{0, 0, kGridWidth * _scale, kGridHeight * _scale});
}

// The guide opens on top of the grid, which stays open beneath it, and nothing runs when the guide
// closes.
void CoursePanel::onTouchEnd(const Ref<DisplayObject>& button) {
  if (button->name() != "jumpBtn") return;
  showMinePopup(app_, make<CourseGuidePanel>(app_, mineModel_), {}, Utils::createGltModal);
}

// ---- The guide.

CourseGuidePanel::CourseGuidePanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

// Needs mineModel_ filled beforehand: the cards are read once here, so a card won while the guide
// is open does not show until it is opened again.
void CourseGuidePanel::init() {
  GlintMainViewBase::init();
  setName("CourseGuidePanel");
  const double s = _scale;
  initBackground(kGuideWidth, kGuideHeight);
  if (auto paper = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("mine.mineView.leaderboardBg"))) {
    paper->setSize(490 * s, 288 * s);
    initImg(paper, 49 * s, 100 * s);
  }
  initCloseButton(kGuideWidth);
  addChild(mineLabel(44, 50, 19, kInk))->setText("得到课程卡即可自动解锁课程,来看看获得途径吧。");
  addChild(mineLabel(68, 80, 17, 0x8a4a08))->setText("课程名称");
  addChild(mineLabel(240, 80, 17, 0x8a4a08))->setText("课程卡获得途径");
  addChild(mineLabel(468, 80, 17, 0x8a4a08))->setText("已获得");
  Value rows = Value::list();
  for (int id = 1; id <= kCourses; ++id) {
    const Xml course = MineCfg::getCourseCfg(id);
    if (!course) continue;
    bool got = false;
    // A course without a card record counts as not obtained, and so does one whose record has an s
    // other than 1. Should an id occur twice, the later record decides.
    for (const Value& card : mineModel_->_homeData.card().values()) {
      if (card["id"].toInt() == id) got = card["s"].toInt() == 1;
    }
    rows.push(Value::map({{"cfg", course.attributes()}, {"got", got}}));
  }
  list_ = addChild(make<CourseGuideScroll>(app_, rows, 500 * s, 240 * s, 44 * s, 118 * s));
  list_->createList();
}

Rect CourseGuidePanel::boundsUnder(const Matrix& matrix) const {
  return matrix.apply(Rect{0, 0, kGuideWidth * _scale, kGuideHeight * _scale});
}

// ---- A training.

StudyPanel::StudyPanel(IFarmApplication& app, Ref<MineModel> mineModel, int courseId, int minerID, Value answer)
    : app_(app), mineModel_(std::move(mineModel)), courseId_(courseId), minerID_(minerID), answer_(std::move(answer)) {}

// Puts the window into its running state: bar at the first frame, all ten result texts hidden,
// close button off. The result texts are shown again one by one in showResult().
void StudyPanel::init() {
  MineViewBase::init();
  setName("StudyPanel");
  _scale *= kStudyEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("studyPanel"));
  const Xml course = MineCfg::getCourseCfg(courseId_);
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(minerID_);
  skin_->text("title").setText(course.attribute("name"));
  skin_->text("title2").setText((type ? type->name : "") + "正在培训中……");
  skin_->text("loadingText").setText("0/100");
  // The picture clip holds one frame per course, picked directly by the course id.
  static_cast<MovieClip&>(skin_->child("pic")).gotoAndStop(courseId_);
  static_cast<MovieClip&>(skin_->child("loadingBar")).gotoAndStop(1);
  for (int n = 1; n <= 10; ++n) skin_->child("txt" + toText(n)).setVisible(false);
  initBtn(&skin_->child("closeBtn"));
  // The window closes only once the training has ended.
  StyleUtil::disable(&skin_->child("closeBtn"));
  ticker_ = setInterval(this, TICK_MS, &StudyPanel::onTick);
}

// Stops the ticker if the window goes before the bar is full; in that case showResult() has not
// run and no gain reaches the model.
void StudyPanel::destory() { clearTimer(ticker_); }

void StudyPanel::onTick() {
  if (progress_ < 100) {
    ++progress_;
    skin_->text("loadingText").setText(toText(double(progress_)) + "/100");
    static_cast<MovieClip&>(skin_->child("loadingBar")).gotoAndStop(progress_);
    return;
  }
  clearTimer(ticker_);
  ended_ = true;
  StyleUtil::enabled(&skin_->child("closeBtn"));
  showResult();
}

void StudyPanel::showResult() {
  const Xml course = MineCfg::getCourseCfg(courseId_);
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(minerID_);
  const std::string name = type ? type->name : "";
  skin_->child("loadingBar").setVisible(false);
  skin_->child("loadingText").setVisible(false);
  // A failure changes nothing in the model. Courses 1 to 5 and 6 to 15 have a reason of their own;
  // for higher ids txt10 appears with the text already in the art.
  if (!answer_["succ"].truthy()) {
    skin_->text("title2").setText(name + "培训失败！");
    skin_->child("txt10").setVisible(true);
    if (courseId_ >= 1 && courseId_ <= 5) skin_->text("txt10").setText("该员工培训时睡着了，培训失败");
    if (courseId_ >= 6 && courseId_ <= 15) skin_->text("txt10").setText("该员工培训时开小差，培训失败");
    FarmAssetsManager::playSound("study_failed");
    return;
  }
  skin_->text("title2").setText(name + "培训成功！");
  for (const char* shown : {"txt7", "txt8", "txt9"}) skin_->child(shown).setVisible(true);
  static constexpr std::array<std::pair<const char*, const char*>, 5> kGains{
      {{"pk", "职级:"}, {"rate", "寻宝:"}, {"power", "体力:"}, {"v", "效率:"}, {"max_load", "负重:"}}};
  // Counts the gains above zero, not the entries of the table, so the shown pairs close up. With
  // rate 2 and v 3 alone, txt1 and txt2 read 寻宝: and +2, and txt3 and txt4 read 效率: and +3.
  int pair = 0;
  for (const auto& [key, caption] : kGains) {
    const int gain = answer_[key].toInt();
    if (gain <= 0) continue;
    const MinerRecord miner = mineModel_->getMinerInfo(minerID_);
    // Each positive gain is stored, even a fourth or fifth one that has no texts left to show it.
    if (miner) mineModel_->setMinerInfo(minerID_, key, miner.num(key) + gain);
    // Three pairs of texts hold the first three gains, and a filled pair shows.
    if (pair < 3) {
      for (int half = 1; half <= 2; ++half) skin_->child("txt" + toText(pair * 2 + half)).setVisible(true);
      skin_->text("txt" + toText(pair * 2 + 1)).setText(caption);
      skin_->text("txt" + toText(pair * 2 + 2)).setText("+" + toText(double(gain)));
    }
    ++pair;
  }
  skin_->text("txt7").setText(name + "需要休息,距下次可培训时间还剩:");
  skin_->text("txt8").setText(course.attribute("resetTime"));
  FarmAssetsManager::playSound("study_succed");
}

}  // namespace tillora
