/*
 * Runs a purchase from choice to payment. An event from the shop carries the offer's id,
 * showBuyDialog() stores that offer in chosen_, and the dialog's confirmation leads to buy(),
 * which checks the cash and sends the request. After a successful answer the shop closes and
 * onBought() runs.
 */
#include "game/modules/mainscene/farmland/hive/HiveShopController.h"

#include "game/modules/common/HiveDialogInfo.h"
#include "runtime/core/Numbers.h"

namespace tillora {

HiveShopController::HiveShopController(int goods, std::string choiceEvent, std::string confirmEvent)
    : goods_(goods), choiceEvent_(std::move(choiceEvent)), confirmEvent_(std::move(confirmEvent)) {}

void HiveShopController::showBuyDialog(int id) {
  const HiveModel::Offers all = offers();
  // exists() is still true while a dialog zooms out, so a choice made then is ignored.
  if (buyDialog_.exists() || !all.contains(id)) return;
  chosen_ = all.at(id);
  showDialog(buyDialog_, createBuyDialog(chosen_));
}

void HiveShopController::dialogHandler(const std::string& type, const Ref<EventDispatcher>& window) {
  if (type == HiveDialogInfo::CLOSE_DIALOG) {
    (shop_.holds(window) ? shop_ : buyDialog_).close();
  } else if (type == confirmEvent_) {
    buy();
  } else if (type.starts_with(choiceEvent_)) {
    // The rest of the type is the id: a choiceEvent of "pick" and a type of "pick2" give offer 2.
    showBuyDialog(toInt(parseInt(type.substr(choiceEvent_.size()))));
  }
}

void HiveShopController::buy() {
  buyDialog_.close();
  if (chosen_.newPrice > app().hostPlayerCash()) {
    return app().showCashBuyPanel(chosen_.newPrice, false, weak(this, [this] { shop_.close(); }));
  }
  auto done = [this](bool success) {
    // A shop that was closed while the request ran skips onBought() as well.
    if (!success || !shop_.isOpen()) return;
    shop_.close();
    onBought();
  };
  model().requestBuy(weak(this, done), goods_, chosen_.num, chosen_.newPrice);
}

void HiveShopController::destory() {
  buyDialog_.closeAtOnce();
  shop_.closeAtOnce();
}

}  // namespace tillora
