/*
 * Drives two dialogs about spending through real taps: the confirmation that can be silenced for
 * some days, and the panel that offers a purchase when the balance falls short. Each spend signs
 * in, sets the configuration anew and lets a second pass, so its answer tells whether the question
 * is on the screen by then.
 */
#include "game/app/Consts.h"
#include "game/app/api/INewShopAPI.h"
#include "game/configs/Addon.h"
#include "game/control/Module.h"
#include "game/mobile/Cookies.h"
#include "game/model/PlayerData.h"
#include "runtime/display/Stage.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

constexpr double kHour = 3600 * 1000;

class CashDialogsTest : public ApplicationTest {
 protected:
  // Says whether the player is asked.
  bool spend(const std::string& uin = "10001", int vaild = 1) {
    signIn(uin);
    Addon::setXml(Xml::parse(
        fmt::format(R"(<addon><zuan_mv key="k" vaild="{}" timets="3" timstips="三天内不再提示"/></addon>)", vaild)));
    app().showZuanUseConfirmDialog("花费5星钻?", [this] { ++spent_; });
    loop().advance(1000);
    return bool(showing("花费5星钻?"));
  }

  int spent_ = 0;
};

TEST_F(CashDialogsTest, NoReminderHoldsForOnePlayerUntilTheEndOfItsLastDay) {
  // With vaild at 0 the action runs at once and nothing is asked.
  EXPECT_FALSE(spend("10001", 0));
  EXPECT_EQ(spent_, 1);

  ASSERT_TRUE(spend());
  // A tick followed by Cancel must not be remembered: the next spend asks again. Only the tick
  // with OK below counts.
  tap(named("checkMc"));
  tap(named("btnCancel"));
  EXPECT_EQ(spent_, 1);
  ASSERT_TRUE(spend());
  tap(named("checkMc"));
  tap(named("btnOK"));
  EXPECT_EQ(spent_, 2);

  Cookies::flush();
  restart();
  // The three days end between 59.9 and 60 hours from here, which fits a start at noon: 12 hours
  // of the first day and two whole days. The second player is asked in the meantime, since the
  // choice belongs to the first.
  loop().shiftWallTime(59.9 * kHour);
  EXPECT_FALSE(spend());
  EXPECT_EQ(spent_, 3);
  ASSERT_TRUE(spend("10002"));
  tap(named("btnCancel"));
  loop().shiftWallTime(0.1 * kHour);
  EXPECT_TRUE(spend());
}

TEST_F(CashDialogsTest, AShortfallLeadsToThePurchasePageOnceOrCloses) {
  struct Shop final : FarmModule, INewShopAPI {
    using FarmModule::FarmModule;
    void openView(const std::string& type, bool) override { pages.push_back(type); }
    std::vector<std::string> pages;
  };
  auto shop = make<Shop>("");
  app().fakeModules[Consts::MODULE_SHOP] = shop;
  signIn()->lumocash = 30;
  int opened = 0;

  app().showCashBuyPanel(0, true, [&] { ++opened; });
  loop().advance(1000);
  EXPECT_EQ(named("numTF")->caption(), "");
  stage().tap({5, 5});
  loop().advance(1000);
  EXPECT_FALSE(named("numTF"));

  app().showCashBuyPanel(100, true, [&] { ++opened; });
  loop().advance(1000);
  // The panel shows what is missing: 100 wanted less the 30 held.
  EXPECT_EQ(named("numTF")->caption(), "70");
  // Two taps on the same button must open one page and run the callback once.
  stage().tap(named("btnOK")->getBounds(nullptr).center());
  tap(named("btnOK"));
  EXPECT_THAT(shop->pages, testing::ElementsAre("-1"));
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace tillora
