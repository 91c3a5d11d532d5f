// The running game on the farmer's farm, with ways to compare what it shows with what the service holds.
#pragma once

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "tests/support/GameTest.h"

namespace tillora {

class StockTest : public GameTest {
 protected:
  using Shelf = server::Shelf;

  // Before signing in, or followed by updataWarehouse().
  void give(Shelf shelf, int id, int amount) {
    withPlayer([&](const server::Player& player) { player.add(shelf, id, amount); });
  }

  int inService(Shelf shelf, int id) {
    int amount = 0;
    withPlayer([&](const server::Player& player) { amount = player.count(shelf, id); });
    return amount;
  }

  // The first words shown in the target; "absent" when there is no such target.
  std::string textIn(const std::string& target) {
    const auto object = find(target);
    return object ? firstText(object) : "absent";
  }

  // Taps without waiting for anything, as the second half of a double tap does.
  static void tapAtOnce(const Ref<DisplayObject>& object) { stage().tap(object->getBounds(nullptr).center()); }

  void expectBalancesAgree() {
    withPlayer([&](const server::Player& player) {
      EXPECT_EQ(app().hostPlayerMoney(), player.balance(server::Currency::Gold));
      EXPECT_EQ(app().hostCoupon(), player.balance(server::Currency::Coupons));
    });
  }

 private:
  static std::string firstText(const Ref<DisplayObject>& object) {
    std::string text = object->caption();
    if (const auto container = object.as<Container>()) {
      for (const auto& child : container->children()) {
        if (text.empty()) text = firstText(child);
      }
    }
    return text;
  }
};

}  // namespace tillora
