/*
 * Puts up each help sheet's art and wires its close button. Two sheets use the shared button
 * handling of the base class, while the third listens for the click itself.
 */
#include "game/modules/mainscene/mine/views/kit/MineHelpSheets.h"

#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"

namespace tillora {

void WorkerAttriIntroduction::init() {
  MineViewBase::init();
  auto skin = addChild(art::clip("workerAttriIntroduction"));
  initBtn(&skin->child("closeBtn"));
}

void SkillIntroduction::init() {
  MineViewBase::init();
  auto skin = addChild(art::clip("SkillIntroduction"));
  initBtn(&skin->child("closeBtn"));
}

void MinerAttributeInfoPanel::init() {
  MineViewBase::init();
  skin_ = addChild(art::clip("MinerAttributeInfoView"));
  skin_->child("closeBt").addEventListener(MouseEvent::CLICK, this, &MinerAttributeInfoPanel::onClick);
}

void MinerAttributeInfoPanel::onClick(MouseEvent& /*click*/) { closePanel(); }

// Undoes the listener added in init(), which is why this sheet keeps its skin as a member.
void MinerAttributeInfoPanel::destory() {
  skin_->child("closeBt").removeEventListener(MouseEvent::CLICK, this, &MinerAttributeInfoPanel::onClick);
}

}  // namespace tillora
