/*
 * Ties the stock model to the warehouse window and the bag bar, which share that one model. Data
 * comes back as model events: an arrived category goes to both views, while refusals and lost
 * requests become alerts. Each of these handlers hides the loading sign first. Stock changes go
 * the other way, into the model, once the right category has been settled.
 */
#include "game/modules/business/warehouse/WarehouseBagController.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/DataZH.h"
#include "game/guest/GuestModeManager.h"

namespace tillora {
namespace {

constexpr char kNetErrorText[] = "网络异常，请重试";

constexpr std::pair<const char*, const char*> kGoldAndCouponCategories[] = {
    {Consts::WAREHUSE_CROP_SEED, Consts::WAREHUSE_COUPON_CROP_SEED},
    {Consts::WAREHUSE_CROP_PRODUCT, Consts::WAREHUSE_COUPON_CROP_PRODUCT},
};

// A crop with a coupon seed moves a gold category to its coupon twin. A coupon category passed in
// is kept, except for guests.
std::string categoryFor(const std::string& category, int id) {
  for (const auto& [gold, coupon] : kGoldAndCouponCategories) {
    if (category != gold && category != coupon) continue;
    // The guest save has no place for coupon goods.
    if (GuestModeManager::gi().guestMode()) return gold;
    if (const auto crop = DataZH::getCropConfigById(id); crop && crop->isCouponSeed()) return coupon;
  }
  return category;
}

}  // namespace

WarehouseBagController::WarehouseBagController(IFarmApplication& app)
    : app_(app),
      model_(make<WarehouseBagModel>(app.serverService())),
      window_(make<WarehouseController>(app, model_)),
      bag_(make<BagController>(app, model_)) {}

void WarehouseBagController::init() {
  model_->addEventListener(WarehouseBagModel::REFUSED, this, &WarehouseBagController::onRefused);
  model_->addEventListener(WarehouseBagModel::NET_ERROR, this, &WarehouseBagController::onNetError);
  for (const std::string& category : WarehouseBagModel::contents()) model_->requestContent(category, true);
  // Attached after the requests: a guest's lists are read and announced within requestContent(),
  // so that first announcement does not reach the views from here.
  model_->addEventListener(WarehouseBagModel::LOAD_DATA_COMPLETE, this, &WarehouseBagController::onDataArrived);
}

void WarehouseBagController::addWarehouseItem(const std::string& category, int id, int count, int itemType) {
  model_->addItem(id, categoryFor(category, id), count, itemType);
}

void WarehouseBagController::onDataArrived(Event& event) {
  app_.hideLoading("all");
  const std::string category = event.data["content"].toText();
  window_->showCategory(category);
  bag_->showCategory(category);
}

void WarehouseBagController::onRefused(Event& event) {
  app_.hideLoading("all");
  const std::string reason = event.data.textOr();
  app_.showAlert(reason.empty() ? kNetErrorText : reason);
}

void WarehouseBagController::onNetError(Event& event) {
  app_.hideLoading("all");
  const Value& form = event.data;
  // Only a fetch's form has "content" and only a lock's has "item"; a failed sale brings just the
  // alert.
  if (form.has("content")) window_->removeList();
  if (const auto item = form["item"].as<WareHouseItem>()) WarehouseBagModel::resetLock(item);
  app_.showAlert(kNetErrorText);
}

void WarehouseBagController::destroy() {
  model_->removeEventListeners(this);
  window_->destroy();
  bag_->destroy();
}

}  // namespace tillora
