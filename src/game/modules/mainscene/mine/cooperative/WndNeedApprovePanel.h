// Who comes into a co-op team and how one goes out: the pending applications seven a page with accept and reject,
// leaving for every member but the president, and for the president the dissolution with its countdown or its
// cancelling.
#pragma once

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Timer.h"
#include "runtime/core/Value.h"

namespace tillora {

class CooperativePanel;
class IFarmApplication;
class MineModel;
class MovieClip;

class WndNeedApprovePanel final : public MineViewBase {
 public:
  static constexpr int PAGE_SIZE = 7;

  WndNeedApprovePanel(IFarmApplication& app, Weak<CooperativePanel> hall, Ref<MineModel> mineModel);

  void onApplicationList(const Value& answer);
  // Seconds until a pending dissolution completes.
  int timeLeft() const;
  int page() const { return page_; }

 protected:
  void init() override;
  void onInitToStage() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void destory() override;

 private:
  void drawPage();
  void answer(int row, int type);
  void onAnswered(uint32_t uin, int type, const Value& answer);
  void drawDissolution();
  void onSecond();
  void dissolve(int type);
  void leave();
  uint32_t leaderUin() const;
  void closeAll();

  IFarmApplication& app_;
  Weak<CooperativePanel> hall_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  Value list_ = Value::list();
  int page_ = 1;
  int role_ = 3;
  Ref<Timer> countdown_;
  bool closed_ = false;
};

}  // namespace tillora
