/*
 * Shows what the pit's next level gives and costs, then raises the pit by one level on a click.
 * The figures are read from the mine model when the window opens; the click reads level and ingots
 * afresh, and a refusal shows an alert and sends nothing. The model makes the request and calls
 * back into onLevelled, which redraws the scene and closes the window.
 */
#include "game/modules/mainscene/mine/popups/pit/PitLevelUpPanel.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

PitLevelUpPanel::PitLevelUpPanel(int pitId, Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel)
    : NativeFarmPopUp(art::clip("mine.mineView.PitLevelUpPanel")),
      pitId_(pitId),
      mineView_(std::move(mineView)),
      app_(app),
      mineModel_(std::move(mineModel)) {}

void PitLevelUpPanel::onInit() {
  NativeFarmPopUp::onInit();
  Sprite& skin = *view();
  const int level = mineModel_->getPitInfo(pitId_).p_lv();
  const MineModel::PitLevelUpCost next = mineModel_->getPitLevelUpCost(pitId_, level + 1);
  skin.text("curLvT").setText(toText(level));
  skin.text("nextLvT").setText(toText(level + 1));
  skin.text("lvTipsT").setText("升级效果：在该洞开采，产量加成 " + toText(next.cl) + "%");
  skin.text("kdT").setText("消耗：" + toText(next.need_kd));
  skin.text("mkdT").setText("拥有：" + toText(mineModel_->getHomeKd()));
  addButtonMode(skin.child("btnLevelUp"));
  skin.child("btnLevelUp").addEventListener(MouseEvent::CLICK, this, &PitLevelUpPanel::levelUp);
}

void PitLevelUpPanel::levelUp() {
  const int level = mineModel_->getPitInfo(pitId_).p_lv();
  if (level >= mineModel_->getPitMaxLevel()) return app_.showAlert("该矿洞已达最高等级。");
  // The cost is that of the level being reached: a pit at level 3 is checked against level 4. The
  // cap is tested first, so no level above it is priced here.
  if (mineModel_->getHomeKd() < mineModel_->getPitLevelUpCost(pitId_, level + 1).need_kd) {
    return app_.showAlert("您的矿锭不足。");
  }
  mineModel_->reqLevelUpPit(pitId_, strong(this, &PitLevelUpPanel::onLevelled));
}

void PitLevelUpPanel::onLevelled() {
  FarmAssetsManager::playSound("upgrade");
  // If the scene has gone, lock() gives null, the redraws are skipped and the window still closes.
  if (const Ref<MineView> scene = mineView_.lock()) {
    scene->refreshPitSerial();
    scene->refreshKuangDing();
    scene->refreshDiamond();
  }
  onCloseHandler();
}

}  // namespace tillora
