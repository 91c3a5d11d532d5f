/*
 * Shows one remote expedition and carries its collection through. draw() compares the end time
 * with the server clock once and gives the row either a details button or a collect button. Both
 * lead to onDetails(), which asks the model for the reward and opens a panel with the answer; for
 * a finished expedition that panel also receives a function that calls getRewardMineview(). That
 * method books the loot, then has the host panel drop the row and the scene reload. Head pictures
 * arrive later, through callbacks that hold the frame and the layer weakly.
 */
#include "game/modules/mainscene/mine/scrolls/ProgressNewPanelScrollItemRenderer.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/remote/RemoteWorkingPanels.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollHosts.h"
#include "game/services/resource/Resource.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Bitmap.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr Point kBackgroundCentre{0, 49};
// Centred on 49, the background covers 3 to 95 of the row's height of 98, which leaves a gap of 6
// between neighbouring rows.
constexpr Point kBackgroundSize{470, 92};
constexpr Point kIndexPlace{-212, 26};
constexpr double kIndexWidth = 40;
constexpr double kIndexSize = 36;
// Frames start 62 units apart, at -186, -124 and -62. The third ends at -12, clear of the time
// text, whose box of 130 around 66 begins at 1.
constexpr double kHeadsLeft = -186;
constexpr double kHeadTop = 24;
constexpr double kHeadFrame = 50;
constexpr double kHeadGap = 12;
// A head picture has two of its pixels to each unit of the row, as the mine's finest art has.
constexpr double kHeadDensity = 2;
constexpr Point kTimePlace{66, 24};
constexpr double kTimeWidth = 130;
constexpr double kTimeSize = 18;
constexpr double kButtonX = 180;
constexpr double kButtonY = 49;
constexpr double kButtonZoom = 0.8;
constexpr uint32_t kIndexColour = 0x8a4a08;
constexpr double kMQ = 0.8;

}  // namespace

ProgressNewPanelScrollItemRenderer::ProgressNewPanelScrollItemRenderer(Weak<DisplayObject> parentPanel,
                                                                       Weak<MineView> mineView, IFarmApplication& app,
                                                                       Ref<MineModel> mineModel)
    : MinePanelScrollItemRenderer(ROW_HEIGHT, std::move(parentPanel), std::move(mineView), app, std::move(mineModel)) {}

int64_t ProgressNewPanelScrollItemRenderer::endOf(const Value& expedition) {
  const int64_t stay = expedition["overTime"].toInt64();
  // With a stay until 5000 and a mine that runs dry at 4200 the expedition ends at 4200.
  const int64_t dry = expedition["mineOverTime"].toInt64();
  return dry < stay ? dry : stay;
}

void ProgressNewPanelScrollItemRenderer::draw(const Value& item) {
  const Value expedition = item["miner"];
  setName("expeditionRow" + toText(item["index"].toNumber()));
  addPanel("mine.mineView.workPorgressBg", kBackgroundCentre, kBackgroundSize);
  addText(toText(item["index"].toNumber()), kIndexPlace, kIndexSize, kIndexColour, true, kIndexWidth);
  drawHeads(expedition["minerList"]);
  const int64_t end = endOf(expedition);
  const double now = app_.serverTime();
  // The choice is made only when the row is drawn; the time does not count down and the button
  // does not change until the next draw. An end equal to the present time counts as over.
  if (double(end) > now) {
    // Converting a double beyond the range of uint32_t is undefined, hence the cap before the
    // cast. The cast also drops fractions, so 59.9 seconds are shown as 59.
    const auto left = static_cast<uint32_t>(std::min<double>(end - now, UINT32_MAX));
    addText("剩余时间\n" + MineModel::timeData(left), kTimePlace, kTimeSize, EmbedFont::normalColor, true, kTimeWidth)
        ->setMultiline(true);
    // The row owns the button through its layer, so a callback that held the row strongly would
    // keep both alive in a circle.
    addButton("详情", {kButtonX, kButtonY}, kButtonZoom,
              weak(this, [this](const Ref<MineCommonButton>&) { onDetails(false); }))
        ->setName("detailsBtn");
  } else {
    addButton("收取", {kButtonX, kButtonY}, kButtonZoom,
              weak(this, [this](const Ref<MineCommonButton>&) { onDetails(true); }))
        ->setName("collectBtn");
  }
}

void ProgressNewPanelScrollItemRenderer::drawHeads(const Value& minerList) {
  if (!minerList.isList()) return;
  int slot = 0;
  for (const Value& member : minerList.values()) {
    // The slot advances before the checks below, so a miner without a known type or head keeps its
    // empty frame and the others do not shift.
    const double left = kHeadsLeft + slot++ * (kHeadFrame + kHeadGap);
    auto frame = addImage("mine.mineView.headFrame", {left, kHeadTop});
    const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(member["mineId"].toInt());
    if (!frame || !type || type->headURL.empty()) continue;
    // The picture may load after the row has been redrawn or dropped. Weak handles and copied
    // numbers let the callback run without touching the row.
    const Weak<gpu::Image> holder(frame);
    const Weak<gpu::Sprite> layer(layer_);
    const double scale = scale_;
    const double quality = Consts::TEXTURE_LEVEL == "MQ" ? kMQ : 1;
    app_.loadResource(type->headURL, [holder, layer, scale, quality](const Ref<Resource>& loaded) {
      const Ref<gpu::Image> shownFrame = holder.lock();
      const Ref<gpu::Sprite> shownLayer = layer.lock();
      const Ref<Bitmap> bitmap = loaded ? loaded->bitmap() : nullptr;
      // Redrawing removes the old frame from the layer, so a frame whose parent is no longer this
      // layer belongs to an earlier entry and gets no head.
      if (!shownFrame || !shownLayer || shownFrame->parent() != shownLayer.get() || !bitmap || !bitmap->bitmapData()) {
        return;
      }
      auto picture = GlintFactory::newDisplay(bitmap->bitmapData(), "minerHead", 1 / kHeadDensity);
      if (!picture) return;
      // At the screen scale, whatever the picture's size, in the middle of the miner's frame.
      picture->setScale(scale * quality);
      // The picture becomes a sibling of the frame, so the frame's bounds in their common parent
      // are the right measure. A frame at 100 with width 50 puts a picture of width 40 at 105.
      const Rect box = shownFrame->bounds();
      picture->setPosition(box.x + (box.width - picture->width()) / 2, box.y + (box.height - picture->height()) / 2);
      picture->setTouchable(false);
      // The index is looked up on arrival because heads load in any order and each one inserted
      // shifts the children after it.
      shownLayer->addChildAt(picture, shownLayer->getChildIndex(shownFrame) + 1);
    });
  }
}

void ProgressNewPanelScrollItemRenderer::onDetails(bool finished) {
  // The entry is read at the tap, and the copy goes into the callback, so the answer is shown with
  // the expedition it was asked for.
  const Value expedition = data()["miner"];
  if (!expedition.isMap()) return;
  mineModel_->queryRemoteReward(
      expedition["destUin"].toUint(), expedition["mineId"].toInt(),
      weak(this, [this, finished, expedition](const Value& answer) {
        RemoteWorkingPanel::CollectFunction collect;
        if (finished) {
          // The function holds the row strongly, so the row object exists for as long as the panel
          // can call it.
          collect = [row = Ref<ProgressNewPanelScrollItemRenderer>(this)](Callback<> onSuccess) {
            row->getRewardMineview(std::move(onSuccess));
          };
        }
        showMinePopup(app_, make<RemoteWorkingPanel>(mineView_, parentPanel_, app_, mineModel_, answer, expedition,
                                                     finished, std::move(collect)));
      }));
}

void ProgressNewPanelScrollItemRenderer::getRewardMineview(Callback<> onSuccess) {
  const Value expedition = data()["miner"];
  // A row that has left the stage has no entry; nothing is requested then, and onSuccess does not
  // run.
  if (!expedition.isMap()) return;
  onCollected_ = std::move(onSuccess);
  // The answer is booked even when the row has been reused or dropped meanwhile.
  mineModel_->getRewardMineview(expedition["destUin"].toUint(), expedition["mineId"].toInt(),
                                strong(this, [this, expedition, index = data()["index"].toInt()](const Value& answer) {
                                  auto report = make<RemoteWorkingEndPanel>(Weak<DisplayObject>(this), app_, mineModel_,
                                                                            answer, expedition);
                                  // The callback is taken out of the field before it runs, so it
                                  // runs once at most, and a new one stored during the call is not
                                  // wiped.
                                  notify(std::exchange(onCollected_, {}));
                                  showMinePopup(app_, report);
                                  for (const Value& loot : answer["reward_list"].values()) {
                                    const int id = loot["id"].toInt();
                                    // The count is read again for each piece of loot, so an id
                                    // listed twice adds up: 3 held, then 2 and 1 more, gives 6.
                                    // The counts are booked before the host panel and the scene
                                    // are refreshed below.
                                    mineModel_->setItemNum(id, mineModel_->getItemNum(id) + loot["num"].toInt());
                                  }
                                  const Ref<DisplayObject> panel = parentPanel_.lock();
                                  if (auto* host = panel ? dynamic_cast<IProgressPanel*>(panel.get()) : nullptr) {
                                    host->onProgressRef(index);
                                  }
                                  if (const Ref<MineView> scene = mineView_.lock()) scene->reloadHome();
                                }));
}

}  // namespace tillora
