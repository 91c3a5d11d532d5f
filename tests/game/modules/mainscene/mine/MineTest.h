// The farmer's own mine in the running game, for the mine's tests: on the phone's screen, on each of two screens (1280
// × 720 and 1024 × 768), and for lists, each in a panel of the test's own on the paper that its real panel draws.
#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/Utils.h"
#include "runtime/gpu/Image.h"
#include "runtime/ui/List.h"
#include "tests/support/GameTest.h"

namespace tillora {

struct MineScreen {
  int width, height;
};

inline void PrintTo(const MineScreen& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

inline std::string mineScreenName(const testing::TestParamInfo<MineScreen>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

#define INSTANTIATE_MINE_SCREENS(Fixture) \
  INSTANTIATE_TEST_SUITE_P(, Fixture, testing::Values(MineScreen{1280, 720}, MineScreen{1024, 768}), mineScreenName)

class MineTest : public GameTest {
 protected:
  using GameTest::GameTest;

  // Into the mine from the farm, which settles for `settle` milliseconds.
  void enterMine(int settle = 0) {
    play(R"(
      include common/farm.journey
      until mine_entrance
      tap mineEntrance
      until mineView 30000
    )");
    if (settle > 0) play("wait " + std::to_string(settle));
    model_ = app().getMineAPI()->getMineModel();
    scene_ = app().getMineAPI()->getMineView();
    ASSERT_TRUE(model_ && scene_);
  }

  Ref<MineModel> model_;
  Ref<MineView> scene_;
};

class MineScreenTest : public MineTest, public testing::WithParamInterface<MineScreen> {
 protected:
  MineScreenTest() : MineTest({.width = GetParam().width, .height = GetParam().height}) {}
};

// `Host` is the test's panel, which records what the rows ask of their panel.
template <class Host>
class MineRowsTest : public MineScreenTest {
 protected:
  void enterMine() { MineScreenTest::enterMine(1000); }

  // The panel that the next list goes into; the one before leaves the screen.
  const Ref<Host>& newHost() {
    if (host_) app().removePopUpWin(host_);
    host_ = make<Host>();
    return host_;
  }

  // Shows the list in the newest panel, on paper under its list box.
  template <class List>
  Ref<List> show(Ref<List> list) {
    if (!host_) newHost();
    host_->addChild(list);
    list->createList();
    const Ref<ui::List>& shown = list->list();
    host_->addChildAt(paperUnder(shown->x(), shown->y(), shown->width(), shown->height()), 0);
    app().popUpWin(host_, Utils::createGltModal);
    play("wait 800");
    return list;
  }

  double s() const { return Consts::GLINT_SCREEN_SCALE; }

  // Paper under a list box, as its panel draws it.
  static Ref<DisplayObject> paperUnder(double x, double y, double width, double height) {
    const double margin = 16 * Consts::GLINT_SCREEN_SCALE;
    auto paper = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("mine.mineView.handbookPanelBg"));
    paper->setWidth(width + 2 * margin);
    paper->setHeight(height + 2 * margin);
    paper->setPosition(x - margin, y - margin);
    return paper;
  }

  Ref<Host> host_;
};

}  // namespace tillora
