#include "game/configs/SeaConfig.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaDialog.h"
#include "game/modules/mainscene/sea/gem/GemVO.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Json.h"
#include "runtime/display/InputEvents.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

class SeaKitTest : public ApplicationTest {
 protected:
  void SetUp() override {
    app();
    FarmAssetsManager::loadCommonTexture();
    loop().settle();
    SeaConfig::init(*parseJson(R"({"seaLevel": [], "seaFish": [], "seaConf": [{}], "seaGun": [
        {"id": 1, "seaLevel": 2, "preGunMaxLevel": 5, "canLevelUpAttr": [{"type": 8}, {"type": 3}]},
        {"id": 2, "seaLevel": 2},
        {"id": 3, "seaLevel": 1, "preGunMaxLevel": 0}],
      "seaGem": [{"id": 5, "type": 0, "name": ""}, {"id": 6, "type": 3}]})"));
  }
};

TEST_F(SeaKitTest, GunsShareTheirConfiguredPropertiesAndLockByBothLevels) {
  auto gun = make<GunVO>();
  gun->setId(1);
  gun->setLevel(2);
  ASSERT_EQ(gun->propertys().size(), 2u);
  EXPECT_EQ(gun->propertys()[0]["type"].toInt(), 3) << "sorted in place";
  EXPECT_EQ(gun->propertys()[0]["level"].toInt(), 0);
  gun->propertys()[0].set("level", 4);
  auto same = make<GunVO>();
  same->setId(1);
  same->setLevel(0);
  EXPECT_EQ(SeaConfig::getGunCfg(1)["canLevelUpAttr"][0]["level"].toInt(), 0) << "a new gun of the id zeroes them";
  gun->propertys()[0].set("level", 4);
  EXPECT_EQ(same->propertys()[0]["level"].toInt(), 4);

  EXPECT_TRUE(gun->isLock(1, 9));
  EXPECT_TRUE(gun->isLock(2, 4));
  EXPECT_FALSE(gun->isLock(2, 5));
  auto noPrevious = make<GunVO>();
  noPrevious->setId(2);
  EXPECT_TRUE(noPrevious->isLock(10, 10)) << "a missing key keeps it locked";
  auto unknown = make<GunVO>();
  unknown->setId(9);
  unknown->setLevel(3);
  EXPECT_FALSE(unknown->isLock(0, 0));
  EXPECT_TRUE(unknown->property("name").isUndefined());
  EXPECT_TRUE(unknown->propertys().isUndefined());
  EXPECT_EQ(unknown->level(), 3u);
}

TEST_F(SeaKitTest, GemsReadFalseLikeValuesAsNone) {
  auto gem = make<GemVO>();
  gem->setId(5);
  EXPECT_TRUE(gem->property("type").isUndefined());
  EXPECT_TRUE(gem->property("name").isUndefined());
  auto empty = make<GemVO>();
  empty->setId(0);
  EXPECT_TRUE(empty->cfg().isUndefined());
  auto attack = make<GemVO>();
  attack->setId(6);
  EXPECT_EQ(attack->property("type").toInt(), 3);
}

TEST_F(SeaKitTest, ButtonsSitOnTheirCentresAndComeBackFromAPress) {
  auto button = make<SimpleSystemButton>("GreenBtnBG", 41, 30, "好", 20);
  EXPECT_EQ(button->pivotX(), 20);
  EXPECT_EQ(button->pivotY(), 15);
  button->dispatchEvent(TouchEvent(TouchPhase::Began, {}, {}, {}));
  EXPECT_DOUBLE_EQ(button->scaleX(), 0.9);
  button->setScale(2);
  button->dispatchEvent(TouchEvent(TouchPhase::Ended, {}, {}, {}));
  EXPECT_DOUBLE_EQ(button->scaleX(), 1) << "the scale it had when it was made";

  auto refresh = make<RefButton>("OrangeBtnBG", 200, 60, "刷新", "x20", 32, 0.5);
  EXPECT_GT(refresh->refLabel->height(), 1.5 * refresh->button->label->height()) << "the prefix is not scaled";

  auto buy = make<BuyButton>("GreenBtnBG", 160, 50, "10");
  buy->button->label->setText("10000");
  buy->update();
  EXPECT_EQ(buy->icon->x(), 0);
  const Rect group = buy->button->layer->bounds();
  EXPECT_NEAR(group.x + group.width / 2, buy->button->buttonWidth / 2, 1);
}

TEST_F(SeaKitTest, DialogsHaveATitleOnlyWhenOneIsGiven) {
  auto bare = make<SeaDialog>("", 400, 300);
  EXPECT_FALSE(bare->titleLabel);
  EXPECT_TRUE(bare->closeBtn);
  EXPECT_EQ(bare->maxWidth, 400);
  auto titled = make<SeaDialog>("捕鱼", 400, 300);
  EXPECT_TRUE(titled->titleLabel);
  EXPECT_EQ(titled->getChildIndex(titled->closeBtn), titled->numChildren() - 1) << "the close button is on top";
}

}  // namespace
}  // namespace tillora
