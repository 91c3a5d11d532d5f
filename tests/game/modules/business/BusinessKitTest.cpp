/*
 * Tests the quantity panel through real pointer and key input, and the hot ribbon on a running
 * farm. The panel raises CHANGE_NUM with the wanted step, and the fixture's listener answers with
 * stepWithin, which applies it between 1 and maximum_. Counting those events shows when the held
 * button repeats and when it stops.
 */
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/modules/business/shop/HotItemRenderer.h"
#include "game/modules/business/shop/ShopInputPanel.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class QuantityDialog : public ApplicationTest {
 protected:
  void SetUp() override {
    app();
    panel_ = stage().addChild(make<ShopInputPanel>());
    panel_->addEventListener(InputPanel::CHANGE_NUM, owner(), [this](Event& change) {
      ++changes_;
      panel_->stepWithin(change.data, 1, maximum_);
    });
  }

  static Point middleOf(std::string_view name) { return named(name)->getBounds(nullptr).center(); }
  static void playFrames(int count) {
    while (count-- > 0) loop().dispatch(Event::ENTER_FRAME, 0.02);
  }

  Ref<ShopInputPanel> panel_;
  int maximum_ = 99;
  int changes_ = 0;
};

TEST_F(QuantityDialog, StepsAtOnceAndThenEveryTenFrames) {
  stage().pointerMove(middleOf("addBtn"));
  playFrames(5);
  EXPECT_EQ(changes_, 0);

  stage().pointerDown(middleOf("addBtn"));
  playFrames(25);
  stage().pointerUp(middleOf("addBtn"));
  playFrames(25);
  // From 1, the press itself adds one and 25 held frames add two more, one per ten frames, giving
  // 4. The 25 frames after release add nothing.
  EXPECT_EQ(panel_->num(), 4);

  stage().tap(middleOf("reduBtn"));
  EXPECT_EQ(panel_->num(), 3);
}

TEST_F(QuantityDialog, StopsRepeatingAtABoundAndWhenItCloses) {
  maximum_ = 2;
  stage().pointerDown(middleOf("addBtn"));
  playFrames(50);
  stage().pointerUp(middleOf("addBtn"));
  stage().tap(middleOf("addBtn"));
  // The press reaches the bound of 2; neither holding on nor a further tap raises another change.
  EXPECT_EQ(changes_, 1);

  maximum_ = 99;
  panel_->stepWithin(50, 1, maximum_);
  stage().pointerDown(middleOf("addBtn"));
  playFrames(1);
  // Removing the panel while the button is down must end the repeat, and it also sets the number
  // back to 0.
  panel_->removeFromParent();
  playFrames(50);
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(panel_->num(), 0);
}

TEST_F(QuantityDialog, KeepsWhatIsTypedWithinBounds) {
  const Ref<TextField> field = named("numTF").as<TextField>();
  stage().setFocus(field);
  // Letters are dropped, 0 rises to the minimum 1, and a too large number falls to the maximum 99.
  for (const auto& [typed, expected] : {std::pair("4x2", 42), {"0", 1}, {"999999999", 99}}) {
    field->setText("");
    stage().typeText(typed);
    EXPECT_EQ(panel_->num(), expected) << typed;
  }
  // The product, 9998990001, does not fit in 32 bits, so the price must be held in a wider type.
  panel_->setPrice(9999LL * 999'999);
  EXPECT_EQ(panel_->price(), 9999LL * 999'999);
}

TEST_F(QuantityDialog, AnEmptiedFieldWaitsForTheNextDigit) {
  const Ref<TextField> field = named("numTF").as<TextField>();
  stage().setFocus(field);
  stage().pressKey(KeyboardEvent::BACKSPACE);
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(panel_->num(), 1);
  stage().typeText("3");
  EXPECT_EQ(field->text(), "3");

  stage().pressKey(KeyboardEvent::BACKSPACE);
  stage().tap(middleOf("addBtn"));
  // An empty field still counts as 1, so one step up shows 2.
  EXPECT_EQ(field->text(), "2");
}

using ItemIcons = GameTest;

TEST_F(ItemIcons, AHotRibbonIsOfItsWidthAndCarriesItsText) {
  play("include common/farm.journey");
  const auto ribbon = stage().gpuStage().addChild(make<HotItemRenderer>());
  ribbon->setPosition(300, 200);
  ribbon->setText("限时热卖");
  play("until =限时热卖");
  EXPECT_DOUBLE_EQ(ribbon->width(), 107 * Consts::GLINT_SCREEN_SCALE_V);
}

}  // namespace
}  // namespace tillora
