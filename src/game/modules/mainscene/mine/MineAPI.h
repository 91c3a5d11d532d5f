// The one mine facade, made with the application object. It holds the scene weakly: the scene dies with its module.
#pragma once

#include "game/app/api/IMineAPI.h"

namespace tillora {

class IFarmApplication;

class MineAPI final : public IMineAPI {
 public:
  explicit MineAPI(IFarmApplication& app) : app_(app) {}

  void initMineAPI(const Ref<MineView>& scene, const Ref<MineModel>& model) override;
  void openMineSubWindow(const std::string& name, const std::string& text = {}) override;
  void updateHostInfo(int baoshiDelta, int loveDelta) override;
  void updateHostKD(int kdDelta) override;
  int getHostLove() const override;
  int getHostBaoShi() const override;
  int getWarehouseEmptyGrid() const override;
  bool hasWorkerEmptyGrid() const override;
  void updateWarehouse() override;
  Ref<MineModel> getMineModel() const override;
  Ref<MineView> getMineView() const override;

 private:
  IFarmApplication& app_;
  Weak<MineView> scene_;
  Ref<MineModel> model_;
};

}  // namespace tillora
