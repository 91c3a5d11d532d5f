/*
 * Puts each help sheet's art on the stage and wires its close button, through initBtn() for the
 * common sheets and through a plain click listener for the miner attribute panel.
 */
#include "game/modules/mainscene/mine/kit/MineHelpSheets.h"

#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"

namespace tillora {

MineHelpSheet::MineHelpSheet(std::string symbol, int frame, double enlarge)
    : symbol_(std::move(symbol)), frame_(frame), enlarge_(enlarge) {}

void MineHelpSheet::init() {
  MineViewBase::init();
  if (enlarge_ != 1) {
    // _scale is changed along with the display scale, so later reads of it see the enlarged value.
    _scale *= enlarge_;
    setScale(_scale);
  }
  auto skin = addChild(art::clip(symbol_));
  if (frame_ > 0) skin->gotoAndStop(frame_);
  initBtn(&skin->child("closeBtn"));
}

void MinerAttributeInfoPanel::init() {
  MineViewBase::init();
  skin_ = addChild(art::clip("MinerAttributeInfoView"));
  skin_->child("closeBt").addEventListener(MouseEvent::CLICK, this, &MinerAttributeInfoPanel::onClick);
}

void MinerAttributeInfoPanel::onClick(MouseEvent& /*click*/) { closePanel(); }

// Undoes the listener that init() added, and needs the skin_ set there.
void MinerAttributeInfoPanel::destory() {
  skin_->child("closeBt").removeEventListener(MouseEvent::CLICK, this, &MinerAttributeInfoPanel::onClick);
}

}  // namespace tillora
