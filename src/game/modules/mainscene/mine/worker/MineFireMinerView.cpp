/*
 * Shows the fire dialog and hands the player's choice to the roster. The first button only reveals
 * the question in "sureNode", and its confirm button fires the miner, while the house button acts
 * at once. The roster is held weakly, so once it is gone both choices merely close the view.
 */
#include "game/modules/mainscene/mine/worker/MineFireMinerView.h"

#include "game/modules/mainscene/mine/worker/MyWorkerPanel.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

void MineFireMinerView::init() {
  DreamyArenaViewBase::init();
  initPanel(art::clip("fireMinerView"));
}

void MineFireMinerView::onInitToStage() { view->child("sureNode").setVisible(false); }

void MineFireMinerView::onClick(MouseEvent& click) {
  if (!view) return;
  const std::string name = click.targetName();
  const Ref<MyWorkerPanel> roster = _myWorkerPanel.lock();
  if (name == "btn_sure") {
    view->child("sureNode").setVisible(true);
    view->text("sureNode/text").setText("确定要解雇" + _minerName + "吗?");
  } else if (name == "confirmBtn") {
    // No id is passed: the roster remembered the miner before it opened this view.
    if (roster) roster->onClickFireCallBack();
    closeView();
  } else if (name == "btn_cancle") {
    view->child("sureNode").setVisible(false);
  } else if (name == "btn_house") {
    if (roster) roster->onClickInMinerHouseCallBack();
    closeView();
  } else {
    DreamyArenaViewBase::onClick(click);
  }
}

}  // namespace tillora
