// Starts the first-visit tour over the mine's scene and ends it. Made once by each mine controller.
#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class IFarmApplication;
class MineGuide;
class MineModel;
class MineView;
class Resource;

class MineGuideController final : public EventDispatcher {
 public:
  static constexpr EventType SENT_WORKER_ERROR = "mine.sent.worker.error";

  MineGuideController(Ref<MineModel> mineModel, IFarmApplication& app) : app_(app), model_(std::move(mineModel)) {}

  void startGuide(const Ref<MineView>& mineView);
  // Removes a tour that is still shown.
  void dispose();
  const Ref<MineGuide>& guide() const { return guide_; }

 private:
  void onArtLoaded(const Ref<Resource>& art);
  void onGuideComplete();
  void onSentWorkerError();
  void forgetGuide();

  IFarmApplication& app_;
  Ref<MineModel> model_;
  Weak<MineView> view_;
  Ref<MineGuide> guide_;
  Ref<Resource> art_;
  Point sceneAtStart_;
};

}  // namespace tillora
