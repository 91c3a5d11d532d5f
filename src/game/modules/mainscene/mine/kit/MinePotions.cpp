/*
 * Shows, uses and buys the three kinds of life potion. Using and buying follow one path: check the
 * kind, check the stock or the diamonds, send the request through the model, and change the local
 * counts once the answer is in. Those counts live in the model, so a screen has to redraw them
 * itself, for example with drawPotionCounts() from its callback.
 */
#include "game/modules/mainscene/mine/kit/MinePotions.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "runtime/core/Text.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

struct Potion {
  int item;
  int hp;
  int price;
};

// Callers pass 1 to 3; there is no range check here, and 0 would wrap to a huge index. Kind 2
// gives item 111, 200 life and a price of 80.
Potion potionOf(int kind) {
  const size_t at = static_cast<size_t>(kind - 1);
  return {kPotionItems[at], kPotionLife[at], kPotionPrices[at]};
}

}  // namespace

void drawPotionCounts(MovieClip& skin, const MineModel& model) {
  for (int kind = 1; kind <= 3; ++kind) {
    skin.text("BloodList/item" + toText(kind) + "/Num").setText("x" + toText(model.getItemNum(potionOf(kind).item)));
  }
}

void showPotionList(MovieClip& skin, const MineModel& model, const Callback<const Ref<DisplayObject>&>& initButton) {
  // Found by name directly in the skin; it needs children item1 to item3, bloodBuy1 to bloodBuy3
  // and BloodClose.
  auto& list = skin.child<Container>("BloodList");
  list.setVisible(true);
  for (int kind = 1; kind <= 3; ++kind) {
    initButton(&list.child("item" + toText(kind)));
    initButton(&list.child("bloodBuy" + toText(kind)));
  }
  initButton(&list.child("BloodClose"));
  drawPotionCounts(skin, model);
}

void usePotion(IFarmApplication& app, const Ref<MineModel>& model, int kind, int minerId, Callback<bool> healed) {
  if (kind < 1 || kind > 3) return;
  const Potion potion = potionOf(kind);
  if (model->getItemNum(potion.item) <= 0) {
    app.showAlert("没有这种药水了。");
    return;
  }
  // The closure holds its own Ref to the model and a copy of the potion, so both are still there
  // when the answer comes.
  model->getAddBloodview(kind, minerId, [model, potion, minerId, healed = std::move(healed)](int, int, const Value&) {
    // Looked up at the time of the answer, because the miner may have left the mine since the
    // request.
    const MinerRecord miner = model->getMinerInfo(minerId);
    if (miner) model->setMinerInfo(minerId, "blood", miner.blood() + potion.hp);
    // The potion is counted as used even when the miner is gone; `healed` then hears false.
    model->setItemNum(potion.item, model->getItemNum(potion.item) - 1);
    notify(healed, miner && miner.blood() >= DreamyArenaModel::getInstance().GetMinerMaxBlood(minerId));
  });
}

void buyPotions(IFarmApplication& app, const Ref<MineModel>& model, int kind, Callback<bool> busy, Callback<> bought) {
  if (kind < 1 || kind > 3) return;
  const Potion potion = potionOf(kind);
  if (app.hostPlayerCash() < potion.price) {
    app.showAlert("星钻不足！");
    return;
  }
  IFarmApplication* host = &app;
  // Nothing is sent or charged until the player confirms, and `busy` stays silent if the dialog is
  // declined.
  app.showZuanUseConfirmDialog("您确定要花费" + toText(potion.price) + "星钻购买吗？",
                               [host, model, kind, potion, busy = std::move(busy), bought = std::move(bought)] {
                                 notify(busy, true);
                                 model->requestBuyBlood(
                                     kind,
                                     [host, model, potion, busy, bought](int, const Value&) {
                                       notify(busy, false);
                                       host->showAlert("购买成功！");
                                       // For kind 2 the stock of item 111 grows by 5 and the
                                       // account changes by -80. Both come before `bought`, so
                                       // that its handler reads the new numbers.
                                       model->setItemNum(potion.item, model->getItemNum(potion.item) + kPotionsPerPack);
                                       host->updateHostAccount(0, 0, -potion.price);
                                       notify(bought);
                                     },
                                     [host, busy](const Value& failure) {
                                       notify(busy, false);
                                       // A failure shows the message that came with it, if there
                                       // is one; stock and account stay as they were, and `bought`
                                       // does not run.
                                       const std::string direction = failure["direction"].textOr();
                                       if (!direction.empty()) host->showAlert(direction);
                                     });
                               });
}

}  // namespace tillora
