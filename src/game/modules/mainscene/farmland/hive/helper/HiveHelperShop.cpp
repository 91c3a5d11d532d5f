/*
 * Hands the base dialog its offers, the event name "rent", the notice text and a function that
 * makes the helper's head at 0.8 scale for a card.
 */
#include "game/modules/mainscene/farmland/hive/helper/HiveHelperShop.h"

#include "game/modules/mainscene/farmland/hive/viewParts/HiveGirl.h"

namespace tillora {
namespace {

constexpr double kHeadScale = 0.8;

Ref<DisplayObject> portrait(int) {
  auto head = make<HiveGirlHead>();
  head->setScale(kHeadScale);
  return head;
}

}  // namespace

void HiveHelperShop::initialize() {
  HiveCardsDialog::initialize();
  showOffers(offers_, kEvent, portrait,
             "蜂巢助手可以为蜂蜜提供自动放蜂、自动喂养、自动收取功能。\n"
             "租用时间结束后，蜂巢助手将停止工作。");
}

}  // namespace tillora
