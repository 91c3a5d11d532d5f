/*
 * Shows toasts, dialogs, floating lines, spinners and a web page over a small application, then
 * advances the loop past their animations and looks at what is left. The fixture sets the
 * StageInstance values, starts the application so that its three named layers exist, and then
 * makes the two helpers that fill them. Taps go through the stage at a named object's centre, so
 * what lies on top matters. Callbacks write to calls_, whose order and length the tests compare.
 */
#include "game/app/Consts.h"
#include "game/control/Application.h"
#include "game/gpu/TextureLoader.h"
#include "game/mobile/CustomWebView.h"
#include "game/mobile/LoadingHelper.h"
#include "game/mobile/MessageBoxHelper.h"
#include "game/mobile/StageInstance.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Long enough for a dialog to finish opening or closing before the next step.
constexpr double kZoomTime = 400;

class LayeredApplication final : public Application {
 public:
  void startup(const Ref<Sprite>& root) override {
    appStage_ = root;
    textureLoader_ = make<TextureLoader>(this, TextureLevelTypeInfo{.textureName = "main"});
    for (const char* name : {"dialogLayer", "loadingLayer", "tipLayer"}) root->addChild(make<Sprite>())->setName(name);
  }
};

class OverlayTest : public RuntimeTest {
 protected:
  // root_ and app_ are already built by their member initialisers when this body runs; the helpers
  // stay empty until the application has started.
  OverlayTest() {
    StageInstance::stage = &stage();
    StageInstance::width = 1280;
    StageInstance::height = 720;
    StageInstance::glintRoot = stage().gpuStage().addChild(make<gpu::Sprite>());
    Consts::GLINT_SCREEN_SCALE = 1.25;
    app_->startup(root_);
    boxes_ = make<MessageBoxHelper>(app_.get(), "font", 1280, 720, "TipUI", "DialogUI", 1.25, 1);
    loading_ = make<LoadingHelper>(app_.get(), "font", "LoadingUI", "LoginLoadingUI", "LoadingBarUI");
  }

  Container& layer(std::string_view name) { return root_->child<Container>(name); }
  // Searches depth first, so the first match in child order wins. Null means there is no such
  // name, and tap() must not be called with one.
  static DisplayObject* findIn(Container& container, std::string_view name) {
    for (const auto& child : container.children()) {
      if (child->name() == name) return child.get();
      if (auto inner = child.as<Container>()) {
        if (DisplayObject* found = findIn(*inner, name)) return found;
      }
    }
    return nullptr;
  }
  static void tap(std::string_view name) { stage().tap(Ref(findIn(stage(), name))->getBounds(nullptr).center()); }
  static bool gpuTouchable() { return stage().gpuStage().touchable(); }
  Callback<> note(const std::string& what) {
    return [this, what] { calls_.push_back(what); };
  }
  // The filled square gives the button an area; without it there would be nothing to tap.
  Ref<Sprite> showCustom(const char* button) {
    auto dialog = make<Sprite>();
    dialog->addChild(make<Sprite>())->setName(button);
    dialog->child<Sprite>(button).graphics().beginFill(0).drawRect(0, 0, 100, 100);
    boxes_->showCustomDialog(dialog, [this](const std::string& name) { calls_.push_back(name); });
    loop().advance(kZoomTime);
    return dialog;
  }

  Ref<Sprite> root_ = stage().addChild(make<Sprite>());
  Ref<LayeredApplication> app_ = make<LayeredApplication>();
  Ref<MessageBoxHelper> boxes_;
  Ref<LoadingHelper> loading_;
  std::vector<std::string> calls_;
};

TEST_F(OverlayTest, AToastRisesFromTheCentreFadesAndTakesNoTouches) {
  boxes_->showAlert("");
  boxes_->showAlert("金币不足", 3000);
  ASSERT_EQ(layer("tipLayer").numChildren(), 1);
  const Ref<DisplayObject> toast = layer("tipLayer").getChildAt(0);
  EXPECT_EQ(toast->bounds().center(), Point(640, 360));
  // The toast covers this point but must let touches through to whatever is below.
  EXPECT_NE(stage().objectAt({640, 360}), toast.get());
  // By now the toast has risen 100 pixels and is about half faded; at 1150 + 350 = 1500 ms it is
  // gone.
  loop().advance(1150);
  EXPECT_NEAR(toast->bounds().center().y, 260, 0.01);
  EXPECT_NEAR(toast->alpha(), 0.5, 0.15);
  loop().advance(350);
  EXPECT_EQ(layer("tipLayer").numChildren(), 0);
}

TEST_F(OverlayTest, ALongToastShrinksToTheScreen) {
  boxes_->showAlert(std::string(200, 'W'));
  const Rect toast = layer("tipLayer").getChildAt(0)->bounds();
  EXPECT_NEAR(toast.x, 0, 0.01);
  EXPECT_NEAR(toast.right(), 1280, 0.01);
}

TEST_F(OverlayTest, TheConfirmDialogAnswersOnceAndDropsOtherRequestsMeanwhile) {
  boxes_->showDialog("买吗？", [&] {
    calls_.push_back("spent");
    // Asked for while the first dialog is still there, so this request is dropped like the one
    // below.
    boxes_->showDialog("from the callback", note("wrong"));
  });
  boxes_->showDialog("second", note("wrong"));
  loop().advance(kZoomTime);
  EXPECT_FALSE(StageInstance::glintRoot->touchable());
  tap("okBtn");
  // After 60 ms the dialog is still on its way out, and a second press must not spend again.
  loop().advance(60);
  tap("okBtn");
  loop().advance(kZoomTime);
  EXPECT_EQ(layer("dialogLayer").numChildren(), 0);
  EXPECT_TRUE(StageInstance::glintRoot->touchable());

  boxes_->showDialog("知道了", note("wrong"), true);
  EXPECT_FALSE(findIn(stage(), "cancelBtn")->visible());
  // Closes the dialog without an answer: "wrong" is not recorded.
  boxes_->removeSystemDialog();
  loop().advance(kZoomTime);
  boxes_->showDialog("再问", note("wrong"), false, note("cancelled"));
  loop().advance(kZoomTime);
  tap("cancelBtn");
  EXPECT_THAT(calls_, ElementsAre("spent", "cancelled"));
}

TEST_F(OverlayTest, CustomDialogsCloseByButtonOrEventEachWithItsOwnMask) {
  const Ref<Sprite> lower = showCustom("other");
  tap("other");
  const Ref<Sprite> upper = showCustom("btnCancel");
  boxes_->showCustomDialog(upper);
  boxes_->showCustomDialog(make<gpu::Sprite>());
  boxes_->removeDialog();
  // Two dialogs with a mask each. Showing upper a second time, showing the gpu sprite and calling
  // removeDialog() leave the count in this layer at four.
  EXPECT_EQ(layer("dialogLayer").numChildren(), 4);
  EXPECT_FALSE(stage().gpuRunning() || gpuTouchable());

  for (int i = 0; i < 2; ++i) stage().tap({5, 5});
  for (int i = 0; i < 2; ++i) tap("btnCancel");
  loop().advance(kZoomTime);
  EXPECT_EQ(layer("dialogLayer").numChildren(), 2);
  EXPECT_TRUE(stage().gpuRunning() && gpuTouchable());
  lower->dispatch(Event::CLOSE);
  loop().advance(kZoomTime);
  EXPECT_EQ(layer("dialogLayer").numChildren(), 0);
  // The presses came in pairs but left one entry of each kind, and closing lower by its event
  // added none.
  EXPECT_THAT(calls_, ElementsAre("", "btnCancel"));
}

TEST_F(OverlayTest, AFloatingLineTravelsAndTakesItsIconsAlong) {
  const auto icon = make<gpu::Image>(gpu::Texture::empty(20, 20));
  boxes_->showFloatTxtTip("NUMBER", 30, {100, 100}, {100, 50}, {{"+5", icon}});
  EXPECT_NEAR(icon->getBounds(nullptr).center().y, 100, 1);
  loop().advance(950);
  EXPECT_NEAR(icon->getBounds(nullptr).center().y, 50, 1);
  loop().advance(200);
  // The tip takes over the icon and disposes its texture at the end, so a caller cannot use that
  // texture again.
  EXPECT_TRUE(!icon->isOnStage() && icon->texture()->disposed());
}

TEST_F(OverlayTest, TheSpinnerFadesInAndOutAndSurvivesBeingShownAgain) {
  loading_->showLoading(0, 0, true);
  const Ref<DisplayObject> spinner = layer("loadingLayer").getChildByName("globalLoaing");
  EXPECT_FALSE(gpuTouchable());
  loop().advance(500);
  EXPECT_NEAR(spinner->rotationDegrees(), -125.66, 0.01);
  EXPECT_GT(spinner->alpha(), 0.4);

  // Touches return at once, while the spinner is still fading out.
  loading_->hideLoading();
  EXPECT_TRUE(gpuTouchable());
  loop().advance(980);
  // The fade-out is nearly over here, and its end must not remove the spinner that has just been
  // shown again.
  loading_->showLoading(0, 0, true);
  loop().advance(2000);
  EXPECT_TRUE(spinner->parent() && !gpuTouchable());
  loading_->hideLoading();
  loop().advance(1100);
  EXPECT_FALSE(spinner->parent());
}

TEST_F(OverlayTest, BarAndTextAreHiddenSinglyOrWithEverythingElse) {
  loading_->showLoadingBar(50);
  loading_->showLoadingText("加载中");
  EXPECT_EQ(layer("loadingLayer").clip("loadingBar").currentFrame(), 25);
  const Ref<DisplayObject> text = layer("loadingLayer").getChildAt(1);
  EXPECT_NEAR(text->bounds().center().x, 640, 1);
  EXPECT_FALSE(gpuTouchable());

  loading_->hideLoading("loadingBar");
  EXPECT_THAT(layer("loadingLayer").children(), ElementsAre(text));
  loading_->showLoading();
  loading_->hideLoading("all");
  EXPECT_THAT(layer("loadingLayer").children(), IsEmpty());
  // The same text object comes back and is centred anew for its longer text.
  loading_->showLoadingText("还在加载这一长串东西");
  EXPECT_TRUE(text->parent());
  EXPECT_NEAR(text->bounds().center().x, 640, 1);
}

TEST_F(OverlayTest, AContainerHasOneSpinnerWhichDoesNotKeepItAlive) {
  auto box = make<Sprite>(), other = make<Sprite>();
  for (int i = 0; i < 2; ++i) loading_->showContainerLoading(box, 5, 5, Rect(0, 0, 10, 10));
  loading_->showContainerLoading(other);
  EXPECT_EQ(box->numChildren(), 2);
  for (int i = 0; i < 2; ++i) loading_->hideContainerLoading(box);
  EXPECT_EQ(box->numChildren(), 0);

  const Weak<DisplayObject> spinner = other->getChildAt(0);
  loop().advance(100);
  EXPECT_LT(spinner->rotationDegrees(), 0);
  // Lets go of the container while its spinner is still turning. The helper's animation must not
  // keep the spinner alive.
  other = nullptr;
  loading_->showContainerLoading(box);
  loop().advance(1500);
  EXPECT_FALSE(spinner);
}

TEST_F(OverlayTest, AWebPageClosesByItsButtonOrWhenItCannotLoad) {
  // The extra show() on the returned view does no harm: one press closes it and "closed" is
  // recorded once.
  CustomWebView::show("https://example.test/help", &stage(), art::create("DefaultCloseButton"), note("closed"))->show();
  loop().advance(100);
  EXPECT_TRUE(stage().getChildByName("webView"));
  tap("DefaultCloseButton");
  // This address is not loaded; the view goes away by itself and reports through the same callback
  // as the button.
  CustomWebView::show("file:///etc/passwd", &stage(), art::create("DefaultCloseButton"), note("failed"));
  loop().advance(100);
  EXPECT_THAT(stage().children(), ElementsAre(root_));
  EXPECT_THAT(calls_, ElementsAre("closed", "failed"));
  EXPECT_THROW(CustomWebView::show("", &stage(), make<Sprite>()), std::invalid_argument);
}

}  // namespace
}  // namespace tillora
