#include "game/modules/common/SystemTitle.h"

#include "game/gpu/GlintFactory.h"
#include "game/modules/common/Widgets.h"

namespace tillora {
namespace {

constexpr double kSeam = 2;    // By which the plate's halves overlap.
constexpr double kTails = 38;  // What hangs below the part of the plate that bears the text.

Ref<gpu::Scale9Image> halfPlate(double width) {
  auto half = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("title.bg", TextureScale::One));
  half->setWidth(width);
  return half;
}

}  // namespace

SystemTitle::SystemTitle(std::string_view text, double plateWidth) {
  background = addChild(make<gpu::Sprite>());
  background->addChild(halfPlate(plateWidth / 2));
  const auto left = background->addChild(halfPlate(plateWidth / 2 + kSeam));
  left->setScaleX(-1);
  left->setX(kSeam);

  label = addChild(widgets::whiteLabel(text, 52, background->bounds()));
  label->setPivotY(label->height() / 2);
  label->setY((background->height() - kTails) / 2);
}

}  // namespace tillora
