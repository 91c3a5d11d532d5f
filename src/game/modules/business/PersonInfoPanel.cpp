/*
 * Lines three bars up from left to right, each centred on the height of the experience bar. The
 * gap between them is scaled to the screen, while the bars' own widths are used as measured.
 */
#include "game/modules/business/PersonInfoPanel.h"

#include "game/app/Consts.h"
#include "runtime/core/Numbers.h"

namespace tillora {

PersonInfoPanel::PersonInfoPanel() {
  constexpr double kGap = 60;
  setName("PersonInfoPanel");
  double left = 0;
  for (const Ref<ValueBar>& bar : std::initializer_list<Ref<ValueBar>>{expBar_, moneyBar_, cashBar_}) {
    addChild(bar)->setPosition(left, (expBar_->height() - bar->height()) / 2);
    left += bar->width() + kGap * Consts::GLINT_SCREEN_SCALE;
  }
}

void PersonInfoPanel::setMoney(double money) { moneyBar_->setMoney(toText(money)); }

void PersonInfoPanel::setCash(double cash) { cashBar_->setCash(toText(cash)); }

}  // namespace tillora
