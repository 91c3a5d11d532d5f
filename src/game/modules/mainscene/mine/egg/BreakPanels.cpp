/*
 * Runs two windows that spend and refill the hammers and eggs counted in MineModel. Breaking an
 * egg goes from a local check to the server, then through the animation, and the counts and the
 * prize are booked when its last frame is reached. The shop switches its first button between a
 * free and a paid state by a countdown, and books each purchase in the callback of buyHammer().
 * Both windows write to the same item counts, so the egg window redraws its numbers when the shop
 * closes.
 */
#include "game/modules/mainscene/mine/egg/BreakPanels.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/mobile/CustomWebView.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kEggEnlarge = 1.1;
constexpr double kShopEnlarge = 1.2;
constexpr int kSoundLead = 19;  // Frames before the last, where the shell cracks.
constexpr int kBundleCourse = 9;
// The confirm dialogs below spell out 20 and 150 in their own texts, so a changed price has to be
// changed there as well.
constexpr int kSinglePrice = 20;
constexpr int kBundlePrice = 150;
constexpr int kBundleHammers = 10;

}  // namespace

// Seconds are cut off, not rounded: 7384 gives 2 hours and 3 minutes. A full hour, 3600, reads as
// 1 hour and 1 minute, and the last 59 seconds as 0 hours and 1 minute.
std::string eggs::countdownText(int64_t secondsLeft) {
  const int64_t hours = secondsLeft / 3600;
  int64_t minutes = secondsLeft % 3600 / 60;
  if (minutes == 0) minutes = 1;
  return "免费购买1个：" + toText(double(hours)) + "时" + toText(double(minutes)) + "分";
}

// ---- The egg.

BreakPanel::BreakPanel(IFarmApplication& app, Ref<MineModel> mineModel) : app_(app), mineModel_(std::move(mineModel)) {}

// Leaves the egg resting on frame 1 with two scripts attached to its timeline; onBroken() starts
// it, and the script of the last frame leads to onBreakPlayed().
void BreakPanel::init() {
  MineViewBase::init();
  setName("BreakPanel");
  _scale *= kEggEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("breakPanel"));
  for (const char* name : {"closeBtn", "breakBtn", "jumpBtn", "BreakEggJump"}) initBtn(&skin_->child(name));
  drawCounts();
  auto& egg = skin_->clip("egg");
  egg.gotoAndStop(1);
  const int last = egg.totalFrames();
  // For a clip of 60 frames the sound falls on frame 41. The lower bound keeps the frame number
  // valid for a clip of 19 frames or fewer.
  egg.addFrameScript(std::max(1, last - kSoundLead), [] { FarmAssetsManager::playSound("break"); });
  egg.addFrameScript(last, weak(this, &BreakPanel::onBreakPlayed));
}

void BreakPanel::drawCounts() {
  skin_->text("num1").setText("x" + toText(mineModel_->getItemNum(eggs::kFossilEgg)));
  skin_->text("num2").setText("x" + toText(mineModel_->getItemNum(eggs::kHammer)));
}

void BreakPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  const std::string name = button->name();
  if (name == "breakBtn") {
    breakEgg();
  } else if (name == "jumpBtn") {
    openShop();
  } else if (name == "BreakEggJump") {
    CustomWebView::show(setting("links.fossil_egg"), StageInstance::stage, art::create("CloseButton_WebView"));
  }
}

// One break costs one egg and one hammer. Both are checked here, but neither is taken off until
// the animation has ended.
void BreakPanel::breakEgg() {
  if (breaking_) return;
  if (mineModel_->getItemNum(eggs::kFossilEgg) <= 0) {
    app_.showAlert("您没有足够的化石蛋");
    return;
  }
  if (mineModel_->getItemNum(eggs::kHammer) <= 0) {
    app_.showAlert("您没有足够的小铁锤");
    return;
  }
  // Refused or lost, the panel stays as it was.
  mineModel_->breakEgg(strong(this, &BreakPanel::onBroken));
}

// The answer is kept until the last frame, where the prize is read from it, so it must not be
// replaced while breaking_ is set.
void BreakPanel::onBroken(const Value& answer) {
  answer_ = answer;
  breaking_ = true;
  skin_->clip("egg").gotoAndPlay(1);
  setButtonsOn(false);
}

// Turns off closing, breaking and the shop while the egg plays. BreakEggJump is not in the list
// and goes on working.
void BreakPanel::setButtonsOn(bool on) {
  for (const char* name : {"closeBtn", "breakBtn", "jumpBtn"}) skin_->child(name).setMouseEnabled(on);
}

void BreakPanel::onBreakPlayed() {
  // The frame script belongs to the clip and not to a single break, so reaching the last frame
  // without a pending answer must book nothing.
  if (!breaking_) return;
  breaking_ = false;
  skin_->clip("egg").gotoAndStop(1);
  const Ref<PopupPanel> tip = PopupPanel::create(PopupPanel::POPUP_BUY_BREAK_EGG_TIP);
  tip->initBtnEx("closeBtn");
  tip->initText("txt", answer_["itemTip"].textOr());
  showMinePopup(app_, tip);
  mineModel_->setItemNum(eggs::kHammer, mineModel_->getItemNum(eggs::kHammer) - 1);
  mineModel_->setItemNum(eggs::kFossilEgg, mineModel_->getItemNum(eggs::kFossilEgg) - 1);
  drawCounts();
  // Only the first entry of pkg is booked.
  const Value prize = answer_["pkg"][0];
  const int num = prize["num"].toInt();
  const MineHomeData& home = mineModel_->_homeData;
  // The type decides where the prize goes. Type 100 raises an item count: id 120 with num 3 turns
  // 5 into 8. Types 101 and 102 raise fields of the home data, 6 and 39 go to the host account in
  // its first and fourth argument, and anything else has the warehouse updated.
  switch (prize["type"].toInt()) {
    case 100: mineModel_->setItemNum(prize["id"].toInt(), mineModel_->getItemNum(prize["id"].toInt()) + num); break;
    case 101:
      home.set("baoshi", home.baoshi() + num);
      app_.dispatch(MineView::REFRESH_DIAMOND);
      break;
    case 102: home.set("ljs", home.ljs() + num); break;
    case 6: app_.updateHostAccount(num, 0, 0, 0); break;
    case 39: app_.updateHostAccount(0, 0, 0, num); break;
    default: app_.updataWarehouse(); break;
  }
  // Clearing the answer and giving the buttons back ends the break; from here a new one may begin.
  answer_ = Value();
  setButtonsOn(true);
}

// The shop changes the hammer count in the shared model, so the counts are drawn again when it
// closes.
void BreakPanel::openShop() {
  auto shop = make<HammerShopPanel>(app_, mineModel_);
  showMinePopup(app_, shop, weak(this, &BreakPanel::drawCounts));
}

// ---- The hammer shop.

HammerShopPanel::HammerShopPanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

void HammerShopPanel::init() {
  MineViewBase::init();
  setName("HammerShopPanel");
  _scale *= kShopEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("hammerShopPanel"));
  for (const char* name : {"closeBtn", "buyBtn1", "buyBtn2"}) initBtn(&skin_->child(name));
  for (const char* name : {"buyBtn1/txt", "buyBtn1/price", "buyBtn1/diamond"}) skin_->child(name).setTouchable(false);
  // Taken before setFree() can widen the caption, as setPaid() later restores exactly this width.
  paidCaptionWidth_ = skin_->text("buyBtn1/txt").width();
  // Time since the last free hammer, in seconds of the server clock. If 10000 have passed, 43200 -
  // 10000 = 33200 are left to wait; from 43200 on the hammer is free at once.
  const int64_t since = toInt64(app_.serverTime()) - mineModel_->_homeData.chui_t();
  if (since >= eggs::kFreeHammerGap) {
    setFree();
  } else {
    setPaid(eggs::kFreeHammerGap - since);
  }
  drawCount();
  // One timer serves the window for its whole life. It keeps running in the free state, so a later
  // setPaid() needs no new one.
  ticker_ = setInterval(this, 1000, &HammerShopPanel::onTick);
  addEventListener(CLOSE_PANEL, this, &HammerShopPanel::onClosing);
}

void HammerShopPanel::destory() { clearTimer(ticker_); }

void HammerShopPanel::onClosing() { clearTimer(ticker_); }

void HammerShopPanel::setFree() {
  free_ = true;
  secondsLeft_ = 0;
  // Without a price beside it, the caption has the whole button.
  TextField& caption = skin_->text("buyBtn1/txt");
  caption.setText("免费购买1个");
  // Keeps the same margin on the right as on the left: a caption at x 10 in a button 200 wide
  // becomes 180 wide.
  caption.setWidth(skin_->child("buyBtn1").localBounds().width - 2 * caption.x());
  skin_->child("buyBtn1/price").setVisible(false);
  skin_->child("buyBtn1/diamond").setVisible(false);
  skin_->child("countdown").setVisible(false);
}

// Undoes everything setFree() changed, since the window can go from free to paid while it is open,
// after the free hammer has been taken.
void HammerShopPanel::setPaid(int64_t secondsLeft) {
  free_ = false;
  secondsLeft_ = secondsLeft;
  TextField& caption = skin_->text("buyBtn1/txt");
  caption.setText("购买1个");
  caption.setWidth(paidCaptionWidth_);
  skin_->child("buyBtn1/price").setVisible(true);
  skin_->child("buyBtn1/diamond").setVisible(true);
  // The first tick writes the time left; until then the line stays empty, whatever an earlier count left in it.
  skin_->text("countdown").setText("");
  skin_->child("countdown").setVisible(true);
}

// Counts down locally without asking for the server time again. The decrement comes first, so a
// count of 1 turns free on this tick and never shows zero.
void HammerShopPanel::onTick() {
  if (free_) return;
  if (--secondsLeft_ <= 0) return setFree();
  skin_->text("countdown").setText(eggs::countdownText(secondsLeft_));
}

void HammerShopPanel::drawCount() { skin_->text("num").setText("x" + toText(mineModel_->getItemNum(eggs::kHammer))); }

void HammerShopPanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Its buttons hold named parts; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  if (button->name() == "buyBtn1") buyOne();
  if (button->name() == "buyBtn2") buyBundle();
}

// The first argument of buyHammer() tells the kind of purchase: 1 is the free hammer, 2 a single
// paid one and 3 the bundle.
void HammerShopPanel::buyOne() {
  const auto gain = [this] {
    mineModel_->setItemNum(eggs::kHammer, mineModel_->getItemNum(eggs::kHammer) + 1);
    drawCount();
  };
  if (free_) {
    mineModel_->buyHammer(1, strong(this, [this, gain](const Value&) {
                            app_.showAlert("购买成功");
                            // A free hammer starts the full wait at once, and chui_t is moved to
                            // now so that a shop opened later computes the same wait.
                            setPaid(eggs::kFreeHammerGap);
                            mineModel_->_homeData.set("chui_t", toInt64(app_.serverTime()));
                            gain();
                          }));
    return;
  }
  // A shortage is reported before the player is asked to confirm. The balance itself goes down
  // only in the callback of the purchase.
  if (app_.hostPlayerCash() < kSinglePrice) {
    app_.showAlert("您的星钻不足");
    return;
  }
  app_.showZuanUseConfirmDialog("您确定要花费20星钻购买么？", strong(this, [this, gain] {
                                  mineModel_->buyHammer(2, strong(this, [this, gain](const Value&) {
                                                          app_.showAlert("购买成功");
                                                          app_.updateHostAccount(0, 0, -kSinglePrice, 0);
                                                          gain();
                                                        }));
                                }));
}

void HammerShopPanel::buyBundle() {
  if (app_.hostPlayerCash() < kBundlePrice) {
    app_.showAlert("您的星钻不足");
    return;
  }
  app_.showZuanUseConfirmDialog(
      "您确定要花费150星钻购买么？", strong(this, [this] {
        mineModel_->buyHammer(
            3, strong(this, [this](const Value& answer) {
              app_.updateHostAccount(0, 0, -kBundlePrice, 0);
              const Value bonus = answer["pkg"][0];
              const int bonusId = bonus["id"].toInt();
              // An id of zero or less means no bonus. The counts are read afresh for each
              // addition, so a bonus of 2 hammers on top of 5 gives 7, and the bundle then makes
              // it 17.
              if (bonusId > 0) {
                mineModel_->setItemNum(bonusId, mineModel_->getItemNum(bonusId) + bonus["num"].toInt());
              }
              mineModel_->setItemNum(eggs::kHammer, mineModel_->getItemNum(eggs::kHammer) + kBundleHammers);
              const Ref<PopupPanel> result = PopupPanel::create(PopupPanel::POPUP_BUY_HAMMER_RET);
              result->initBtnEx("closeBtn");
              if (auto* icon = dynamic_cast<MovieClip*>(&result->getPanelChildByName("icon"))) {
                // Bonus ids map to frames by taking off 100, so id 103 shows frame 3; without a
                // bonus the lower bound gives frame 1.
                icon->gotoAndStop(std::max(1, bonusId - 100));
              }
              showMinePopup(app_, result);
              drawCount();
              mineModel_->unlockCourse(kBundleCourse);
            }));
      }));
}

}  // namespace tillora
