/*
 * Lets the rest of the game reach the mine through whichever scene and model were last handed to
 * initMineAPI. Changes to the host's numbers are written into the model's home data, after which
 * the scene redraws the matching displays. The model is held strongly and the scene weakly, so
 * once the scene has gone the queries still answer from the model, while opening panels and
 * updating numbers do nothing.
 */
#include "game/modules/mainscene/mine/MineAPI.h"

#include <algorithm>
#include <map>

#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"

namespace tillora {

void MineAPI::initMineAPI(const Ref<MineView>& scene, const Ref<MineModel>& model) {
  scene_ = scene;
  model_ = model;
}

Ref<MineModel> MineAPI::getMineModel() const { return model_; }

// Null before the first visit and once the scene has been destroyed, so callers have to check.
Ref<MineView> MineAPI::getMineView() const { return scene_.lock(); }

void MineAPI::openMineSubWindow(const std::string& name, const std::string& /*text*/) {
  const Ref<MineView> scene = scene_.lock();
  if (!scene) return;
  // Maps each window name to the scene's method that opens it; a name not listed here is ignored.
  static const std::map<std::string, void (MineView::*)(), std::less<>> kOpeners = {
      {"friends", &MineView::showFriendsPanel},         {"worker", &MineView::showWorkerPanel},
      {"warehouse", &MineView::showWarehousePanel},     {"breakEgg", &MineView::showBreakEggPanel},
      {"recruitment", &MineView::showRecruitmentPanel}, {"handbook", &MineView::showHandbookPanel},
      {"progress", &MineView::showProgressPanel},       {"mineInfo", &MineView::showMineInfoPanel},
      {"mineCar", &MineView::showMineCarPanel},         {"selectWorker", &MineView::showSelectWorkerPanel}};
  if (const auto opener = kOpeners.find(name); opener != kOpeners.end()) (scene.get()->*opener->second)();
}

void MineAPI::updateHostInfo(int baoshiDelta, int loveDelta) {
  if (!scene_ || !model_ || !model_->_homeData) return;
  const MineHomeData& home = model_->_homeData;
  // Deltas may be negative, but the balance stops at zero: 5 with a delta of -8 becomes 0.
  home.set("baoshi", std::max(0, home.baoshi() + baoshiDelta));
  home.set("love", std::max(0, home.love() + loveDelta));
  const Ref<MineView> scene = scene_.lock();
  scene->refreshHeart();
  scene->refreshDiamond();
}

void MineAPI::updateHostKD(int kdDelta) {
  // Unlike updateHostInfo, this only adds; a zero or negative delta is dropped.
  if (!scene_ || !model_ || !model_->_homeData || kdDelta <= 0) return;
  const MineHomeData& home = model_->_homeData;
  home.set("kd", std::max(0, home.kd() + kdDelta));
  scene_.lock()->refreshKuangDing();
}

int MineAPI::getHostLove() const { return model_ ? model_->_homeData.love() : 0; }

int MineAPI::getHostBaoShi() const { return model_ ? model_->_homeData.baoshi() : 0; }

int MineAPI::getWarehouseEmptyGrid() const {
  // Without home data the answer is 0, which reads as a full warehouse. With it, 42 items in a
  // store of 50 leave 8.
  if (!model_ || !model_->_homeData) return 0;
  return model_->_homeData.max_rep() - model_->getWarehouseItemNum();
}

bool MineAPI::hasWorkerEmptyGrid() const {
  if (!model_ || !model_->_homeData) return false;
  return static_cast<int>(model_->_homeData.miner().size()) < model_->_homeData.max_miner();
}

void MineAPI::updateWarehouse() {
  // Reloads the whole home page through the model, but only when home data is already there to be
  // renewed.
  if (model_ && model_->_homeData) model_->loadHomePage();
}

}  // namespace tillora
