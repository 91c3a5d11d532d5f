/*
 * Replaces the entrance picture by level and enlarges it by as much as the texture level shrinks
 * it, at "LQ" by 1 / 0.5 = 2, so that its size on the farm stays the same.
 */
#include "game/modules/mainscene/mine/MineEntranceView.h"

#include "game/app/Consts.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/Image.h"

namespace tillora {

double MineEntranceView::textureFactor(std::string_view level) {
  if (level == "MQ") return 0.8;
  if (level == "LQ") return 0.5;
  return 1;
}

void MineEntranceView::initByLevel(int level) {
  if (picture_) removeChild(std::exchange(picture_, nullptr), true);
  const std::string_view name = level == 0 ? "mine_broken" : "mine_entrance";
  picture_ = addChildAt(make<gpu::Image>(FarmAssetsManager::getTexture(name)), 0);
  picture_->setName(name);
  picture_->setScale(Consts::GLINT_SCREEN_SCALE / textureFactor(Consts::TEXTURE_LEVEL));
  // The pivot is the middle of the lower edge, so the view's position is where the picture stands.
  picture_->setPivot(picture_->localBounds().width / 2, picture_->localBounds().height);
}

}  // namespace tillora
