/*
 * Builds two cards, one for gold and one for pollen, each with its cost, a cluster of icons and a
 * button. A tap is only reported, as "feedByMoney" or "feedByPollen"; the window's controller
 * checks the funds and sends the request.
 */
#include "game/modules/mainscene/farmland/hive/main/HiveFeedDialog.h"

#include "game/modules/mainscene/farmland/hive/viewParts/HiveWidgets.h"
#include "game/services/texture/TextureConsts.h"

namespace tillora {
namespace {

constexpr double kCardGap = 60;
constexpr double kGoldScale = 1.8;

}  // namespace

void HiveFeedDialog::initialize() {
  HiveCardsDialog::initialize();
  // The cost is read from the dialog's own record, so later changes to the model don't alter the
  // card.
  const Card gold = makeCard("金币喂食", record_.getFeedsMoneyNeed(),
                             hive::cluster(TextureConsts::MONEYICON, 3, kGoldScale), "feedByMoney");
  const Card pollen =
      makeCard("花粉喂食", record_.getFeedsHfNeed(), hive::cluster(TextureConsts::FLOWERICON, 3), "feedByPollen");
  showCards({gold, pollen}, kCardGap, "说明：喂食可以让休息中的蜜蜂立刻开始工作，选择相应的喂食方式");
}

HiveFeedDialog::Card HiveFeedDialog::makeCard(const std::string& title, double cost, const Ref<DisplayObject>& icon,
                                              const std::string& event) {
  auto card = make<HiveDialogItemRenderer>(kCardWidth, kCardHeight, cost);
  card->setTitle(title);
  card->setItemIcon(icon);
  card->setButton(hive::greenButton(title, kCardWidth, 64));
  // One string serves as the button's name and as the event it reports.
  card->getButton()->setName(event);
  hive::report(*this, *card->getButton(), event);
  return card;
}

}  // namespace tillora
