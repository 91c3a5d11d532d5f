// The mineral handbook: rows of three rare ores that light up once sold, each row's reward claimed once, and how many
// rows have been claimed, on the GPU tree.
#pragma once

#include <string>

#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollHosts.h"
#include "runtime/core/Value.h"

namespace tillora {

class GlintImageTextField;
class HandbookPanelScroll;
class IFarmApplication;
class MineModel;
class MineView;

class HandbookPanel final : public GlintMainViewBase, public IHandbookPanel {
 public:
  HandbookPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel);

  // floor(claimed / rows × 100) and "%"; nothing without rows.
  static std::string percentText(int claimed, int rows);
  // The number of rows that the configuration has.
  static int rowCount();

  void completebook() override;
  void onHandbook(const Value& answer);
  const Ref<HandbookPanelScroll>& list() const { return list_; }
  int claimed() const { return claimed_; }
  // 660 by 440 times the screen scale.
  Rect boundsUnder(const Matrix& matrix) const override;

 private:
  void init() override;

  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<HandbookPanelScroll> list_;
  Ref<GlintImageTextField> percent_;
  int claimed_ = 0;
};

}  // namespace tillora
