/*
 * Exercises the shared dialogs, buttons, bars, text fields and effects one at a time, without a
 * signed-in game. SetUp starts the application and loads the common textures, and show then puts
 * an object on the root of its own display tree. Time passes when a test advances the loop, so
 * animations and delays can be checked at exact moments. Events are gathered in heard_ by listen,
 * which has to be called before the action whose events matter.
 */
#include "game/app/Consts.h"
#include "game/gpu/Button.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/CustomButton.h"
#include "game/modules/common/DialogViewBase.h"
#include "game/modules/common/FloatFont.h"
#include "game/modules/common/GPUBtachTextField.h"
#include "game/modules/common/GlintProgressBar.h"
#include "game/modules/common/GltBmdClip.h"
#include "game/modules/common/GltDarwUtil.h"
#include "game/modules/common/GltDialogBase.h"
#include "game/modules/common/GuestDialogView.h"
#include "game/modules/common/ResourceBars.h"
#include "game/modules/common/SearchBar.h"
#include "game/modules/common/SimpleProgressBar.h"
#include "game/modules/common/SystemButton.h"
#include "game/modules/common/SystemTitle.h"
#include "game/modules/common/ToolTips.h"
#include "game/modules/common/UIGroup.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/common/ZuanUseConfirmDialog.h"
#include "game/modules/mainscene/sea/effects/ProgressStarEffect.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/device/Device.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/Renderer.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

class WindowKitTest : public ApplicationTest {
 protected:
  void SetUp() override {
    app();
    FarmAssetsManager::loadCommonTexture();
    // Runs the loop until the textures requested above have arrived; the widgets below take their
    // skins from them.
    loop().settle();
    scale_ = Consts::GLINT_SCREEN_SCALE;
  }

  template <class T>
  static Ref<T> show(Ref<T> object, Point position = {300, 200}) {
    object->setPosition(position);
    // GPU objects and display-list objects have separate roots. The tree is asked for before the
    // object is moved away in the return.
    Container& root = object->tree() == Tree::Gpu ? stage().gpuStage() : stage();
    return root.addChild(std::move(object));
  }
  // Collects the data of these events in `heard_`.
  void listen(EventDispatcher& source, EventType type) {
    // An event without a text is noted under its type, so heard_ can also count events that carry
    // nothing.
    source.addEventListener(type, owner(), [this](Event& event) { heard_.push_back(event.data.textOr(event.type)); });
  }

  double scale_ = 1;
  std::vector<std::string> heard_;
};

TEST_F(WindowKitTest, ADialogClosesAfterAButtonsFirstCallbackAndKeepsItsTouches) {
  const auto dialog = make<DialogViewBase>("公告", 500, 400);
  const auto addButton = [&](const char* text, double y) {
    auto button = dialog->addChild(make<SystemButton>("", 150, 60, text));
    button->setPosition(250, y);
    return button;
  };
  const auto idle = addButton("无", 200), ok = addButton("好", 300);
  // Registered without a callback, this button must leave the dialog open when tapped.
  dialog->registerButtonCallback(idle);
  dialog->registerButtonCallback(ok, [this] { heard_.push_back("first"); });
  dialog->registerButtonCallback(ok, [this] { heard_.push_back("second"); });
  listen(stage().gpuStage(), TouchEvent::TOUCH);
  app().popUpWin(dialog);
  loop().advance(1000);
  EXPECT_TRUE(showing("公告"));

  tap(idle);
  EXPECT_TRUE(dialog->isOnStage());
  // Tapped directly so that the dialog is still closing when the second tap follows.
  stage().tap(ok->getBounds(nullptr).center());
  tap(ok);  // While it zooms out.
  // Neither the second callback nor a second tap adds anything, and no touch has passed through
  // the dialog to the stage.
  EXPECT_THAT(heard_, ElementsAre("first"));
  EXPECT_FALSE(dialog->isOnStage());
  EXPECT_TRUE(ok->disposed());
}

TEST_F(WindowKitTest, TheCloseButtonClosesOneKindOfDialogAndTellsTheOwnerOfTheOther) {
  const auto closing = make<DialogViewBase>();
  app().popUpWin(closing);
  loop().advance(1000);
  tap(named("CloseBtn"));
  EXPECT_FALSE(closing->isOnStage());

  const auto reporting = make<GltDialogBase>(550, 360);
  // The content is built when the dialog comes onto the stage, not in the constructor.
  EXPECT_EQ(reporting->numChildren(), 0);
  show(reporting);
  EXPECT_EQ(reporting->localBounds(), Rect(0, 0, 550, 360));
  Ref<HiveDialogInfo> info;
  // Listening on the root shows that the event travels up from the dialog, which names itself in
  // the data.
  stage().gpuStage().addEventListener("dialogEvent", owner(), [&](Event& e) { info = e.data.as<HiveDialogInfo>(); });
  tap(named("CloseBtn"));
  EXPECT_EQ(info->type, "closeDialog");
  EXPECT_EQ(info->data.as<GltDialogBase>(), reporting);
  // This kind just reports the tap; removing it is left to its owner.
  EXPECT_TRUE(reporting->isOnStage());
}

// The hive's owners scale a whole dialog by the screen's scale; its frame must then match every other dialog's.
TEST_F(WindowKitTest, AScaledGpuDialogHasTheFrameOfAnyDialogOfItsSize) {
  // At a scale of 1 both pictures would agree whatever the dialog did, and the comparison would
  // prove nothing.
  ASSERT_NE(scale_, 1);
  constexpr Point kAt(100, 100), kSize(400, 300);
  // Reads 100 pixels from x = 90 to 189 at half the dialog's height, which takes in the left
  // border at x = 100 and some ground on either side.
  const auto leftEdge = [&] {
    const Ref<BitmapData> picture = captureStage();
    std::vector<uint32_t> row;
    for (int x = 90; x < 190; ++x) row.push_back(picture->getPixel32(x, toInt(kAt.y + kSize.y * scale_ / 2)));
    return row;
  };
  const auto dialog = show(make<GltDialogBase>(kSize.x, kSize.y), kAt);
  dialog->setScale(scale_);
  const std::vector<uint32_t> scaled = leftEdge();
  // Taken away so that the second picture shows the reference frame alone.
  dialog->removeFromParent();
  show(widgets::nineSlice("DialogBg", kSize.x * scale_, kSize.y * scale_), kAt);
  EXPECT_EQ(scaled, leftEdge());
}

TEST_F(WindowKitTest, ASystemButtonReturnsToTheScaleItWasShownAt) {
  const auto button = make<SystemButton>("", 200, 60, "购买");
  // Before the button has been shown, a new text has no effect: 购买 from the constructor appears.
  button->setText("too early");
  button->setScaleX(2);
  show(button);
  EXPECT_TRUE(showing("购买"));
  stage().pointerDown({300, 200});
  // A press multiplies both scales by 0.9: 2 becomes 1.8 and 1 becomes 0.9.
  EXPECT_EQ(Point(button->scaleX(), button->scaleY()), Point(1.8, 0.9));
  stage().pointerUp({0, 0});
  // Back at scale 2 the button is 400 wide and centred on (300, 200), so it starts at x = 100.
  EXPECT_EQ(button->bounds(), Rect(100, 170, 400, 60));
  button->setText("收取");
  EXPECT_TRUE(showing("收取"));

  // An unknown skin gives an empty button instead of a failure.
  EXPECT_EQ(show(make<SystemButton>("NoSuchSkin", 80, 48, "无"))->numChildren(), 0);
  const auto buy = show(make<SystemBuyButton>("", 200, 64, "无"));
  EXPECT_LT(buy->child("DiamondIcon").bounds().right(), 0);
  EXPECT_FALSE(showing("无"));
}

TEST_F(WindowKitTest, ACustomButtonKeepsItsSkinsSize) {
  const auto button = show(make<CustomButton>("anything", "一段很长很长的字"));
  listen(*button, ui::Button::TRIGGERED);
  // The width is dictated by the skin, so this must change nothing.
  button->setWidth(500);
  tap(button);
  EXPECT_EQ(button->width(), button->child("OrangeBtnBG").width());
  EXPECT_EQ(heard_.size(), 1u);
  // A press shrinks it from the scale it was made with, whatever it was given since.
  button->setScale(2);
  stage().pointerDown(button->getBounds(nullptr).center());
  EXPECT_EQ(Point(button->scaleX(), button->scaleY()), Point(0.9, 0.9));
  stage().pointerUp({0, 0});
  EXPECT_EQ(button->scaleX(), 1);
  EXPECT_EQ(make<SystemTitle>("海", 300)->background->bounds().x, -150);
}

// Supplies plain shapes for the three parts. The fill is 1 by 1, so its width on the stage comes
// from the bar's own resizing.
class PlainBar final : public SimpleProgressBar {
  Ref<DisplayObject> createBG() override { return make<gpu::Quad>(200, 26); }
  Ref<DisplayObject> createBar() override { return make<gpu::Quad>(1, 1); }
  Ref<GlintImageTextField> createTF() override { return make<GlintImageTextField>(); }
};

TEST_F(WindowKitTest, ASimpleBarGrowsAgainFromNothing) {
  const auto bar = make<PlainBar>();
  EXPECT_EQ(bar->getChildAt(1)->width(), 0);
  // Anything from 1 upwards counts as full, infinity included; the fill ends 0.75 * scale_ short
  // of the right edge.
  for (const double full : {1.0, 5.0, kInfinity}) {
    bar->setProgress(full);
    EXPECT_NEAR(bar->getChildAt(1)->bounds().right(), 200 - 0.75 * scale_, 1e-9) << full;
  }
  // Negative values and NaN give an empty bar. Growing from width 0 is the delicate case, since a
  // width of 0 cannot be scaled up again by a factor.
  for (const double empty : {-3.0, kNaN}) {
    bar->setProgress(empty);
    EXPECT_EQ(bar->getChildAt(1)->width(), 0) << empty;
  }
}

TEST_F(WindowKitTest, APercentageBarUncoversItsFill) {
  const auto bar = show(make<GlintProgressBar>("BarBG", "BarProgress", 200));
  const auto uncovered = [&] { return bar->getChildAt(1)->clipRect()->width; };
  EXPECT_EQ(bar->height(), 32);
  EXPECT_EQ(uncovered(), 0);
  // Fractions are cut off, 50.9 to 50, and values above 100 are capped. A value of -1 comes out as
  // 100. The uncovered part is 1.96 per point, so 50 uncovers 98.
  for (const auto& [given, shown] : {std::pair(50.9, 50u), {150, 100}, {0, 0}, {-1, 100}}) {
    bar->setProgress(given);
    EXPECT_EQ(bar->progress(), shown);
    EXPECT_DOUBLE_EQ(uncovered(), 1.96 * shown);
  }

  FarmAssetsManager::loadMainTexture();
  loop().settle();
  bar->setShowEff(3);
  loop().advance(500);
  // The value matches the fill at 100 points: 100 * 1.96 = 196.
  EXPECT_EQ(bar->showEff(), 196);
  EXPECT_GT(bar->starEff->particle()->numParticles(), 0);
  bar->removeEff();
  // The background and the fill remain once the effect is gone.
  EXPECT_EQ(bar->numChildren(), 2);
}

TEST_F(WindowKitTest, ASearchSendsItsWordsJoinedAndItsHintWhenLeftEmpty) {
  const auto search = show(make<SearchBar>(scale_));
  search->setSearchTips("搜索 种子");
  search->createSearch();
  listen(*search, "SearchBar.Changed");
  tap(named("searchInput"));
  stage().typeText(" ");
  stage().typeText("白\u3000萝卜");
  // The field holds five characters, two of them spaces. Removing them leaves 白萝, then 白 twice,
  // because the wide space alone goes in between. The last two steps leave no words and send
  // nothing; the hint is sent, without its space, when the focus goes.
  for (int i = 0; i < 5; ++i) stage().pressKey(KeyboardEvent::BACKSPACE);
  stage().setFocus(nullptr);
  EXPECT_THAT(heard_, ElementsAre("白萝卜", "白萝", "白", "白", "搜索种子"));

  heard_.clear();
  tap(named("searchInput"));
  // Disposing of the bar while it has the focus must not send the hint as a leaving focus would.
  search->removeFromParent(true);
  EXPECT_THAT(heard_, testing::IsEmpty());
}

TEST_F(WindowKitTest, ARadioGroupShowsOneNodeSelected) {
  const auto box = [](double x) {
    return show(art::clip("Confirm")->getChildByName("checkMc").as<MovieClip>(), {x, 0});
  };
  const auto first = box(0), second = box(100);
  const auto group = make<UIGroup>();
  // The first node is added twice but must be held once, so index 2 below is out of range and
  // changes nothing.
  for (const auto& node : {first, second, first}) group->addNode(node);
  listen(*group, Event::CHANGE);
  const auto frames = [&] { return std::pair(first->currentFrame(), second->currentFrame()); };

  tap(second);
  tap(second);
  group->setSelectedIndex(2);
  EXPECT_EQ(frames(), std::pair(1, 2));
  // Changes the look alone: the frames swap while the selected index stays 1.
  group->justSetSelectedUI(0);
  EXPECT_EQ(frames(), std::pair(2, 1));
  EXPECT_EQ(group->selectedIndex(), 1);
  group->removeNode(first);
  tap(first);
  EXPECT_EQ(group->selectedNode(), first);
  // Two real changes of node were made, so the repeated tap and the invalid index have raised no
  // event.
  EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(WindowKitTest, EachFontHasItsOwnGlyphCodes) {
  const std::tuple<const char*, const char*, std::vector<int>> cases[] = {
      {"blueFont", "12 x+-", {66, 67, 88, 61, 95}}, {"redFont", "x5", {120, 53}},   {"brownFont", "0:-", {107, 58, 45}},
      {"goldFont", "暴走+1", {26292, 85, 76}},      {"greyFont", "-9", {118, 106}}, {"noFont", "12", {}}};
  // Spaces have no glyph: "12 x+-" has six characters and five codes. 暴走 shares a single glyph,
  // and an unknown font yields none at all.
  for (const auto& [font, text, codes] : cases) {
    const auto field = make<GPUBtachTextField>(0, 0, 24, font, "777");
    // Replaces the "777" given at construction, whose glyphs must not remain.
    field->setText(text);
    const auto glyphs = field->getChildAt(0).as<Container>()->children();
    ASSERT_EQ(glyphs.size(), codes.size()) << font;
    double pen = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
      EXPECT_EQ(glyphs[i]->name(), font + ("_" + std::to_string(codes[i])));
      EXPECT_NEAR(glyphs[i]->height(), 24, 1e-9);
      // A glyph must start where the previous one ended; pen keeps that right edge and is 0 for
      // the first.
      EXPECT_NEAR(std::exchange(pen, glyphs[i]->bounds().right()), glyphs[i]->x(), 1e-9);
    }
    EXPECT_NEAR(field->bounds().center().length(), 0, 1);
  }
}

TEST_F(WindowKitTest, FloatsOfOneKindLeaveInTurnAndThenGo) {
  const auto layer = show(make<gpu::Sprite>());
  const auto icon = make<gpu::Quad>(10, 10);
  EventFloatFont::showFloatText("x1", layer, {}, {0, -100}, 1, 24, "redFont", icon, 52, nullptr, 400);
  EventFloatFont::showFloatText("x2", layer, {}, {0, -100}, 1, 24, "redFont");
  // Another kind of float has its own queue, so x3 leaves together with x1, whereas x2 has to wait
  // behind x1.
  CropFloatFont::showFloatText("x3", layer, {}, {0, -100}, 1, 24, "redFont");
  loop().advance(399);
  EXPECT_TRUE(showing("x1") && showing("x3"));
  EXPECT_FALSE(showing("x2"));
  // The icon travels with the text, which is already on its way up to -100.
  EXPECT_LT(icon->parent()->y(), 0);
  // Passes from 399 to 401, across the 400 at which the second float may leave.
  loop().advance(2);
  EXPECT_TRUE(showing("x2"));
  loop().advance(2200);
  EXPECT_EQ(layer->numChildren(), 0);
  EXPECT_TRUE(icon->disposed());
}

TEST_F(WindowKitTest, ATipShowsOnItsTargetOfEitherTreeUntilTheNextTap) {
  const auto gem = show(make<gpu::Quad>(50, 50), {100, 100});
  const auto skill = show(art::create("DefaultCloseButton"), {1210, 650});
  app().registerToolTips(gem, "<b>宝石</b>");
  // The target has a tip already, and the first one must stay.
  app().registerToolTips(gem, "later");
  app().registerToolTips(skill, "1 < 2 的技能", "skills");

  tap(gem);
  EXPECT_TRUE(showing("宝石"));
  // The middle of a 50 by 50 square at (100, 100).
  EXPECT_EQ(named("ToolTipsUI")->position(), Point(125, 125));
  // The tip is not rich text as a whole matter of course: a lone "<" must survive, while the tags
  // in the gem's tip are dropped.
  tap(skill);
  EXPECT_TRUE(showing("1 < 2 的技能"));
  // The target is so near the right edge that the tip is pushed back to keep a margin of 10 *
  // scale_ on the 1280 wide stage.
  EXPECT_NEAR(named("ToolTipsUI")->x(), 1280 - named("tbgMc")->width() - 10 * scale_, 1e-6);
  stage().tap({600, 300});
  EXPECT_FALSE(named("ToolTipsUI"));

  // Removes the tips of this group; the gem was registered without it and keeps its own.
  app().clearGroupToolTips("skills");
  tap(skill);
  EXPECT_FALSE(named("ToolTipsUI"));
  tap(gem);
  EXPECT_TRUE(named("ToolTipsUI"));
  app().unregisterToolTips(gem);
  tap(gem);
  EXPECT_FALSE(named("ToolTipsUI"));
}

TEST_F(WindowKitTest, TheSmallNativeDialogsFillTheirSkins) {
  const auto confirm = show(make<ZuanUseConfirmDialog>());
  confirm->setText("花费<font color='#ff0000'>5</font>星钻");
  EXPECT_TRUE(showing("花费5星钻") && showing("适度娱乐，理性消费"));
  for (bool ticked : {true, false}) {
    tap(named("checkMc"));
    EXPECT_EQ(confirm->noRemind(), ticked);
  }

  const auto rest = show(make<GuestFcmDialogView>("2026年6月16日08时00分"));
  EXPECT_TRUE(showing("08时00分"));
  rest->removeFromParent();
  // The dialog empties itself on leaving the stage.
  EXPECT_EQ(rest->numChildren(), 0);
  EXPECT_TRUE(make<GuestDialogView>()->find("GuestNoticeUI/cancelBtn"));
}

TEST_F(WindowKitTest, AClipOfPicturesPlaysOnItsTimer) {
  // A movie clip gives one picture for each of its frames, an object without frames gives a single
  // one.
  const auto pictures = GltDarwUtil::parseRC(art::clip("LoadingBarUI"), 20);
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_EQ(GltDarwUtil::parseRC(art::create("SystemTitleLabelUI")).size(), 1u);

  const auto clip = make<GltBmdClip>(pictures, 10, true, 1, false);
  listen(*clip, Event::COMPLETE);
  clip->createClip();
  EXPECT_EQ(heard_.size(), 1u);
  const auto run = [&] {
    std::string shown;
    clip->play();
    // Half a step in, so the samples fall between the changes, which come 100 apart.
    loop().advance(50);
    for (int i = 0; i < 5; ++i, loop().advance(100)) {
      // The numbers of all visible pictures are appended, so two shown at once, or none, would
      // alter the length of the result.
      for (int frame = 0; frame < 3; ++frame)
        shown += clip->getChildAt(frame)->visible() ? std::to_string(frame + 1) : "";
    }
    clip->stop();
    return shown;
  };
  EXPECT_EQ(run(), "12312");
  clip->loop = false;
  // Playing starts again at the first picture and, without the loop, stays on the third.
  EXPECT_EQ(run(), "12333");
}

TEST_F(WindowKitTest, ThePrizeBoxReportsTheEndOfEachTurn) {
  const auto box = show(art::clip("翻牌动画_167"));
  for (const char* type : {"BoxOpenOverEvent", "BoxCloseOverEvent"}) listen(*box, type);
  // Opening ends on frame 38 with the item in view, closing ends on frame 1 with it hidden. One
  // event is due for either turn, even though the loop runs well past its end.
  for (const auto& [label, end] : {std::pair("openFr", 38), std::pair("closeFr", 1)}) {
    box->gotoAndPlay(label);
    loop().advance(4000);
    EXPECT_EQ(box->currentFrame(), end);
    EXPECT_EQ(box->child("item").visible(), end == 38);
  }
  EXPECT_THAT(heard_, ElementsAre("BoxOpenOverEvent", "BoxCloseOverEvent"));
}

TEST_F(WindowKitTest, TheExperienceBarFollowsTheLevelCurve) {
  const auto bar = show(make<ExpBar>());
  EXPECT_TRUE(showing("0/0"));
  // Going up from level n takes 200 * (n + 1). For 1500 the first three levels use 200 + 400 + 600
  // = 1200, which leaves 300 of 800 at level 3, and the fill is 180 * 0.375 - 6 = 61.5. With
  // nothing gained it is 0, not -6.
  const std::tuple<double, int, const char*, double> cases[] = {
      {0, 0, "0/200", 0},
      {1500, 3, "300/800", 180 * 0.375 - 6},
      {600, 2, "0/600", 0},
      {199, 0, "199/200", 180 * 0.995 - 6},
      // Past 2^31, which no sound server sends.
      {4200000000, 6480, "312000/1296200", 180 * 312000 / 1296200.0 - 6}};
  for (const auto& [exp, level, text, fill] : cases) {
    bar->setExp(exp);
    EXPECT_EQ(bar->level(), level);
    EXPECT_TRUE(showing(text)) << text;
    EXPECT_NEAR(bar->child("BarProgress").width(), fill * scale_, 1e-9);
  }
  // No exact level is expected of such values, just a fill that stays within the bar.
  for (const double exp : {1e300, -1e300, kInfinity, kNaN, 9e15}) {
    bar->setExp(exp);
    const double fill = bar->child("BarProgress").width();
    EXPECT_TRUE(fill >= 0 && fill <= (180 - 6) * scale_) << exp << ": " << fill;
  }
}

TEST_F(WindowKitTest, ABarDisposesItselfWithItsHolderAndLeavesTheAtlasWhole) {
  const auto holder = show(make<gpu::Sprite>());
  const auto bar = holder->addChild(make<CashBar>());
  bar->setCash("1500");
  bar->setIconVisible("right", false);
  EXPECT_TRUE(showing("1500") && named("DiamondIcon"));
  EXPECT_FALSE(named("AddBtnIcon"));

  // The holder is removed, not the bar itself, and the bar must still notice and dispose itself.
  holder->removeFromParent();
  EXPECT_TRUE(bar->disposed());
  // A second call must do no harm.
  bar->dispose();
  // The icon's texture belongs to the shared atlas and has to outlive the bars that show it.
  EXPECT_FALSE(FarmAssetsManager::getTexture("DiamondIcon")->disposed());
}

}  // namespace
}  // namespace tillora
