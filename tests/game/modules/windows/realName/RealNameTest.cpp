// The real-name form, which nothing in the game opens.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/modules/windows/realName/RealNameSysWindow.h"
#include "game/utils/Utils.h"
#include "runtime/display/TextField.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

// Pops the form up by hand in a running farm and counts the COMPLETE events by which it reports a
// passed check. The tests fill its fields directly or through a journey, and choose its rules
// through the attributes of the realname element in the add-on tables.
class RealNameTest : public GameTest {
 protected:
  void SetUp() override { play("include common/farm.journey"); }

  void open() {
    const auto window = make<RealNameSysWindow>(app());
    window->addEventListener(Event::COMPLETE, &app(), [this] { ++passed_; });
    window->setScale(Consts::GLINT_SCREEN_SCALE);
    app().popUpWin(window, Utils::createNatModal);
    play("wait 500");
  }

  TextField& field(const std::string& name) { return *find(name).as<TextField>(); }

  int passed_ = 0;
};

TEST_F(RealNameTest, TheChecksRunInOrder) {
  open();
  play(R"(tap btnSubmit
          until "请阅读并同意 用户隐秘与保护政策"
          tap checkMc)");

  constexpr char kBadName[] = "请正确输入您的姓名。", kBadNumber[] = "您所输入的证件号有误。";
  // Characters 7 to 14 are the birth date, here 29 February 2000, a day that exists because 2000
  // was a leap year.
  constexpr char kGoodNumber[] = "99999920000229001X";
  // A null fault means that the form must pass. The texts 姓名 and 有效证件号码 are the fields' own hints
  // and count as not filled in. The 15-digit number has month 13, and a small x at the end is
  // refused. With check at 0 the name Tom and the number #1 pass, but a name of one character
  // still fails. A passport takes #1 even with check at 1.
  const struct {
    const char *check, *kind, *name, *number, *fault;
  } cases[] = {
      {"1", "身份证", "姓名", kGoodNumber, kBadName},
      {"1", "身份证", "Tom", kGoodNumber, kBadName},
      {"0", "身份证", "禾", kGoodNumber, kBadName},
      {"1", "身份证", "小 禾", "有效证件号码", "请输入有效的证件号。"},
      {"1", "身份证", "小 禾", "99999920000229001x", kBadNumber},
      {"1", "身份证", "小 禾", "999999001329001", kBadNumber},
      {"1", "身份证", "小 禾", kGoodNumber, nullptr},
      {"1", "护照", "小禾", "#1", nullptr},
      {"1", "护照", "小\u00a0禾\u3000", "#1", nullptr},
      {"0", "身份证", "Tom", "#1", nullptr},
  };
  // One window serves all cases, so each sets every field again; the agreement stays ticked from
  // above.
  for (const auto& [check, kind, name, number, fault] : cases) {
    SCOPED_TRACE(std::string(name) + " " + number);
    Addon::xml().child("realname").setAttribute("check", check);
    field("uNameT").setText(name);
    field("zjIDT").setText(number);
    passed_ = 0;
    // The wait separates the cases: the first three expect the same message, and one left on
    // screen would satisfy the next check.
    play(std::string("wait 4000 \n tap btnZjMore \n tap realNameSys.RNRChooseListRender/=") + kind +
         "\n tap btnSubmit");
    EXPECT_EQ(field("zjNameT").text(), kind);
    if (fault) play(std::string("until \"") + fault + '"');
    // Exactly one event is expected for a pass, so a form that reports twice fails as well.
    EXPECT_EQ(passed_, fault ? 0 : 1);
  }
}

// An untouched field shows its hint, which goes when the field is tapped and returns when it is
// left empty. Of the typed characters the number field drops the space, 禾, + and the full stop.
// The two colours tell typed text from a hint.
TEST_F(RealNameTest, HintsComeAndGoAndTheNumberTakesOnlyItsCharacters) {
  open();
  play(R"(until "您的账号10001还没有"
          shot form
          tap uNameT
          absent =姓名
          tap zjIDT
          until =姓名
          type "1a 禾Z#_*-+."
          tap btnZj
          shot kinds
          tap tipsT
          absent "护照")");
  EXPECT_EQ(field("zjIDT").text(), "1aZ#_*-");
  EXPECT_EQ(field("zjIDT").textColor(), 6697728u);
  EXPECT_EQ(field("uNameT").textColor(), 14586702u);
  play("tap btnLink \n until webView");
}

TEST_F(RealNameTest, AForcedFormCannotBeClosed) {
  Addon::xml().child("realname").setAttribute("force", "1");
  open();
  play("absent btnClose \n absent btnClose2");
  EXPECT_EQ(find("btnSubmit")->x(), 383);
}

}  // namespace
}  // namespace tillora
