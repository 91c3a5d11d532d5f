// The application's two dialogs about star diamonds: the question before they are spent, and the notice that they are
// short.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/NoCashDialog.h"
#include "game/modules/common/ZuanUseConfirmDialog.h"
#include "game/utils/Utils.h"
#include "runtime/core/Date.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

// What the local cache holds while the player does not want to be asked.
constexpr int kNoReminder = 102;
constexpr char kCashPage[] = "-1";

// The last second of the given day, today being day 1; 0, for never, when there is no such day.
double endOfDay(int day) {
  if (day <= 0) return 0;
  const Date today = Date::now();
  constexpr int kLongest = 100 * 366;
  return Date{today.year, today.month, today.day + std::min(day, kLongest) - 1, 23, 59, 59}.time() / 1000;
}

}  // namespace

void IFarmApplication::showZuanUseConfirmDialog(const std::string& msg, Callback<> okFun) {
  const Xml config = Addon::xml().child("zuan_mv");
  const std::string key = hostPlayer()->uin + "_" + config.attribute("key");
  const bool wavedAway = toInt(parseNumber(getValueInLocalCache(key).value_or(""))) == kNoReminder;
  if (config.value("vaild").toInt() == 0 || wavedAway) return notify(okFun);

  auto dialog = make<ZuanUseConfirmDialog>();
  dialog->setText(msg);
  dialog->setNoTips(config.attribute("timstips"));
  const int days = config.value("timets").toInt();
  showCustomDialog(dialog, [this, dialog = Weak(dialog.get()), key, days, okFun](const std::string& button) {
    if (button != "btnOK" || !okFun) return;
    if (dialog->noRemind()) saveToLocalCache(key, toText(kNoReminder), endOfDay(days));
    okFun();
  });
}

void IFarmApplication::showCashBuyPanel(uint32_t needValue, bool showActEnter, Callback<> openCallback) {
  showNoCashDialog(needValue == 0 ? "" : toText(needValue - hostPlayerCash()), showActEnter, std::move(openCallback));
}

void IFarmApplication::showNoCashDialog(const std::string& num, bool showActEnter, Callback<> openCallback) {
  auto dialog = make<NoCashDialog>();
  dialog->setScale(Consts::GLINT_SCREEN_SCALE);
  dialog->setNum(num);

  // Only the first choice counts.
  auto close = [this, view = dialog.get()](Callback<> onClosed) {
    if (!view->touchable()) return;
    view->setTouchable(false);
    removePopUpWin(view, [this, onClosed] {
      dispatch(NoCashDialog::CLOSED);
      notify(onClosed);
    });
  };
  auto openShop = [this, showActEnter, openCallback] {
    showShop(kCashPage, showActEnter);
    notify(openCallback);
  };
  dialog->addEventListener(NoCashDialog::GOTO_SHOP, this, [close, openShop] { close(openShop); });
  popUpWin(dialog, Utils::createNatModal, {}, weak(dialog.get(), [close] { close({}); }));
}

}  // namespace tillora
