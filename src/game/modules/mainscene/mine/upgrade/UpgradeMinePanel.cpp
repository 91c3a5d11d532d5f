/*
 * Shows what one more mine level brings and costs, and carries out the upgrade. Opening the window
 * draws it from the model's home data and two configuration rows; a press on the upgrade button
 * runs the local checks, and only then is the model asked to upgrade. The success callback repeats
 * the level and cost changes on the local data, then redraws through the same method. A level's
 * cost stands in the row of the level being reached, not the one being left. The ore chart at the
 * end only adds tooltips to its art.
 */
#include "game/modules/mainscene/mine/upgrade/UpgradeMinePanel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "game/modules/mainscene/mine/woodenbox/WoodenBoxPanels.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/CommonUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kEnlarge = 1.1;
constexpr char kEnough[] = "#FDCC65";
constexpr char kShort[] = "#FF0000";
constexpr std::array<const char*, 5> kOreTips = {"石", "铁", "铜", "银", "金"};

std::string coloured(const std::string& text, const char* colour) {
  return std::string("<font color='") + colour + "'>" + text + "</font>";
}

// Having exactly the needed amount counts as enough. The icon is made visible each time because an
// earlier draw may have hidden it.
void showCost(MovieClip& icon, TextField& amount, int frame, int need, double held) {
  icon.setVisible(true);
  icon.gotoAndStop(frame);
  amount.setHtmlText(coloured(toText(need), held >= need ? kEnough : kShort));
}

}  // namespace

UpgradeMinePanel::UpgradeMinePanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)) {}

// Subtracting 1 before the division keeps each tenth level in the lower group: level 10 gives
// floor(0.9) + 1 = 1, level 11 gives 1 + 1 = 2. Level 51 would give 6, so the result is capped at
// 5, the number of ore icons and tips.
int UpgradeMinePanel::oreKinds(int level) {
  if (level <= 0) return 0;
  return std::min(5, toInt(std::floor((level - 1) / 10.0)) + 1);
}

// The base init comes first, since the enlargement multiplies the scale held in _scale. maxLevel_
// has to be read before showInfo(), which limits the next level with it.
void UpgradeMinePanel::init() {
  MineViewBase::init();
  _scale *= kEnlarge;
  setScale(_scale);
  maxLevel_ = MineCfg::getMineMaxLv();
  // The window is drawn inside "ui", whose buttons keep a scale of 1 for the press.
  skin_ = Ref<MovieClip>(&addChild(art::clip("upgradeMine"))->clip("ui"));
  for (const char* name : {"closeBtn", "upgradeBtn", "settingBtn", "detail"}) initBtn(&skin_->child(name));
  // The tips are indexed from 0 but the icons are named from 1, so "icon1" takes the first tip.
  for (size_t i = 0; i < kOreTips.size(); ++i) {
    app_.registerToolTips(&skin_->child("icon" + toText(i + 1)), kOreTips[i], TIP_GROUP);
  }
  app_.registerToolTips(&skin_->child("ljsIcon"), "炼金石", TIP_GROUP);
  addEventListener(CLOSE_PANEL, this, &UpgradeMinePanel::onClosing);
  showInfo();
}

// Tooltips are registered under one group name, so one call drops those of the ore icons and the
// stone icon together.
void UpgradeMinePanel::destory() { app_.clearGroupToolTips(TIP_GROUP); }

void UpgradeMinePanel::onClosing() { app_.dispatch(MineView::UPDATE_TIPS); }

// Runs at opening and again after each upgrade, so whatever a branch may have hidden or filled has
// to be set again here.
void UpgradeMinePanel::showInfo() {
  const MineHomeData& home = mineModel_->_homeData;
  const int level = home.lv();
  // At the top level both rows are the same one, so the two columns show equal values and no row
  // past the table is asked for.
  const int next = std::min(level + 1, maxLevel_);
  const Xml now = MineCfg::getMineUpgradeCfg(level);
  const Xml then = MineCfg::getMineUpgradeCfg(next);
  skin_->text("title1").setText(now.attribute("name"));
  skin_->text("title2").setText(then.attribute("name"));
  skin_->text("level1").setText(now.attribute("displayLevel"));
  skin_->text("level2").setText(then.attribute("displayLevel"));
  skin_->text("rate1").setText(now.attribute("pencent"));
  skin_->text("rate2").setText(then.attribute("pencent"));
  // The arrow and the second rate appear only when the whole-number rate changes; at the top level
  // the rows are equal and both stay hidden.
  const bool rises = now.value("pencent").toInt() != then.value("pencent").toInt();
  skin_->child("arrow1").setVisible(rises);
  skin_->child("rate2").setVisible(rises);

  for (int k = 1; k <= 5; ++k) skin_->text("ks" + toText(k)).setText("");
  // A positive "ks5" in the current row decides for all five odds; otherwise they stay blank from
  // the loop above.
  if (now.value("ks5").toInt() > 0) {
    for (int k = 1; k <= 5; ++k) skin_->text("ks" + toText(k)).setText(now.attribute("ks" + toText(k)) + "%");
    skin_->text("rLabelT").setText("矿石概率:");
  }

  auto& firstIcon = skin_->clip("upIcon2");
  auto& secondIcon = skin_->clip("upIcon3");
  auto& firstAmount = skin_->text("coin");
  auto& secondAmount = skin_->text("cash");
  const int need2 = then.value("need2").toInt();
  const int need3 = then.value("need3").toInt();
  const int need4 = then.value("need4").toInt();
  // The cost is shown in the currencies that the upgrade checks and charges: by the next level.
  if (next >= TREASURE_LEVEL) {
    showCost(firstIcon, firstAmount, 3, need4, home.baoshi());
    showCost(secondIcon, secondAmount, 4, need2, home.cb_coin());
  } else if (need4 > 0) {
    showCost(firstIcon, firstAmount, 3, need4, home.baoshi());
    secondIcon.setVisible(false);
    secondAmount.setText("");
  } else {
    showCost(firstIcon, firstAmount, 1, need2, app_.hostPlayerMoney());
    showCost(secondIcon, secondAmount, 2, need3, app_.hostCoupon());
  }

  const bool top = level >= maxLevel_;
  skin_->child("maxLvMc").setVisible(top);
  skin_->child("upgradeBtn").setVisible(!top);

  const int need = then.value("need").toInt();
  const std::string held = toText(home.ljs());
  // When stones are short only the held number turns red; the slash and the needed number keep the
  // usual colour.
  skin_->text("ljsText").setHtmlText(home.ljs() >= need
                                         ? coloured(held + "/" + toText(need), kEnough)
                                         : coloured(held, kShort) + coloured("/" + toText(need), kEnough));
  const int kinds = oreKinds(level);
  for (int k = 1; k <= 5; ++k) skin_->child("icon" + toText(k)).setVisible(k <= kinds);
}

void UpgradeMinePanel::onTouchEnd(const Ref<DisplayObject>& button) {
  const std::string name = button->name();
  if (name == "upgradeBtn") return upgrade();
  if (name == "settingBtn") {
    return showMinePopup(app_, make<MyMineSettingPanel>(mineView_, app_, mineModel_));
  }
  if (name == "detail") {
    FarmPopUpManager::showNativePopup(make<MineLevelDetialPanel>(app_), MineLevelDetialPanel::KEY);
  }
}

// Checks in a fixed order and reports only the first obstacle: top level, app version, then
// resources. Nothing is deducted here; that waits for onUpgraded(). The top-level test is needed
// although the button is hidden there, as this method is public.
void UpgradeMinePanel::upgrade() {
  const MineHomeData& home = mineModel_->_homeData;
  const int level = home.lv();
  if (level >= maxLevel_) {
    app_.showAlert("矿山已经是最高等级");
    return;
  }
  // Both conditions must hold: below the configured level limit the app version plays no part.
  if (level >= MineCfg::getUpgradeMaxLimit() &&
      CommonUtil::compareVersionLabel(MineCfg::getUpgradeMaxVersion(), Consts::VERSION) == 1) {
    auto alert = make<MineAlert>();
    alert->setMsg("需要下载新包才可以继续升级矿山！");
    FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
    return;
  }
  const Xml row = MineCfg::getMineUpgradeCfg(level + 1);
  const int need = row.value("need").toInt();
  const int need2 = row.value("need2").toInt();
  const int need3 = row.value("need3").toInt();
  const int need4 = row.value("need4").toInt();
  const char* shortage = nullptr;
  // This is the same threshold as in showInfo() and onUpgraded(), tested on the level to be
  // reached. From 111 on, need2 means treasure coins and need3 is not looked at; below it, need2
  // is gold and need3 coupons. Keep the three places in step when a currency changes.
  if (level + 1 >= TREASURE_LEVEL) {
    if (home.ljs() < need) {
      shortage = "您的炼金石不足。";
    } else if (home.baoshi() < need4) {
      shortage = "您的宝石不足。";
    } else if (home.cb_coin() < need2) {
      shortage = "您的财宝币不足。";
    }
  } else if (home.ljs() < need) {
    shortage = "您的炼金石不足。";
  } else if (app_.hostPlayerMoney() < need2) {
    shortage = "您的金币不足。";
  } else if (app_.hostCoupon() < need3) {
    shortage = "您的点券不足。";
  } else if (home.baoshi() < need4) {
    shortage = "您的宝石不足。";
  }
  if (shortage) {
    app_.showAlert(shortage);
    return;
  }
  mineModel_->upgradeMine(strong(this, &UpgradeMinePanel::onUpgraded));
}

// Raises the level first, then reads the row of the new level, which is the row upgrade() checked.
// Going from 110 to 111 therefore takes need2 from the treasure coins and leaves gold and coupons
// alone.
void UpgradeMinePanel::onUpgraded() {
  app_.showAlert("升级成功");
  const MineHomeData& home = mineModel_->_homeData;
  const int level = home.lv() + 1;
  home.set("lv", level);
  const Xml row = MineCfg::getMineUpgradeCfg(level);
  const int need = row.value("need").toInt();
  const int need2 = row.value("need2").toInt();
  const int need3 = row.value("need3").toInt();
  const int need4 = row.value("need4").toInt();
  // The local balance stops at 0 if the cost exceeds what the model now holds.
  home.set("ljs", std::max(0, home.ljs() - need));
  if (level >= TREASURE_LEVEL) {
    home.set("cb_coin", std::max(0, home.cb_coin() - need2));
  } else {
    app_.updateHostAccount(-need2, 0, 0, -need3);
  }
  if (need4 > 0) {
    if (const Ref<MineAPI>& api = app_.getMineAPI()) api->updateHostInfo(-need4, 0);
  }
  // The mine scene is held weakly and may be gone by the time the upgrade is confirmed.
  if (const Ref<MineView> view = mineView_.lock()) view->refreshLevel();
  showInfo();
  FarmAssetsManager::playSound("upgrade");
  // Every threshold reached so far is passed on again, not just a newly crossed one: reaching
  // level 25 calls unlockCourse for 6 and 15.
  for (const auto& [from, course] : {std::pair{11, 6}, {21, 15}, {31, 17}, {41, 24}}) {
    if (level >= from) mineModel_->unlockCourse(course);
  }
}

// ---- The ore chart.

namespace {

constexpr char kChartGroup[] = "MineLevelDetialPanel";

}  // namespace

MineLevelDetialPanel::MineLevelDetialPanel(IFarmApplication& app)
    : NativeFarmPopUp(art::clip("upgradeMineDetailPanel")), app_(app) {}

// Cell names are a prefix plus a number from 1, so the first kind covers "shi1" to "shi10". A cell
// that the art lacks is skipped.
void MineLevelDetialPanel::onInit() {
  NativeFarmPopUp::onInit();
  static constexpr struct {
    const char* cell;
    int count;
    const char* tip;
  } kCells[] = {{"shi", 10, "石矿"}, {"tie", 9, "铁矿"}, {"tong", 8, "铜矿"},
                {"yin", 7, "银矿"},  {"jin", 6, "金矿"}, {"xiyou", 5, "稀有矿石"}};
  for (const auto& kind : kCells) {
    for (int n = 1; n <= kind.count; ++n) {
      if (const Ref<DisplayObject> cell = view()->getChildByName(kind.cell + toText(n))) {
        app_.registerToolTips(cell, kind.tip, kChartGroup);
      }
    }
  }
}

// The chart has its own tooltip group, so closing it leaves the tips of the upgrade window in
// place.
void MineLevelDetialPanel::destory() {
  app_.clearGroupToolTips(kChartGroup);
  NativeFarmPopUp::destory();
}

}  // namespace tillora
