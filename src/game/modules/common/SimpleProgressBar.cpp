#include "game/modules/common/SimpleProgressBar.h"

#include "game/app/Consts.h"

namespace tillora {
namespace {

// In design units: the fill's distance from the left and top edges, and what it lacks in width and height.
constexpr double kInset = 1.5;
constexpr double kMargins = 2.25;

}  // namespace

void SimpleProgressBar::init() {
  gpu::Sprite::init();
  const double scale = Consts::GLINT_SCREEN_SCALE;
  background_ = addChild(createBG());
  bar_ = addChild(createBar());
  bar_->setPosition(kInset * scale, kInset * scale);
  bar_->setHeight(background_->height() - kMargins * scale);
  if ((tf_ = createTF())) {
    addChild(tf_)->setText(" ");
    tf_->setY(bar_->y() + (bar_->height() - tf_->height()) / 2 - scale);
  }
  setProgress(0);
}

void SimpleProgressBar::setProgress(double value) {
  const double shown = value > 0 ? std::min(value, 1.0) : 0;
  bar_->setWidth(std::max(0.0, background_->width() * shown - kMargins * Consts::GLINT_SCREEN_SCALE));
}

void SimpleProgressBar::setText(std::string_view text) {
  if (tf_) tf_->setText(text);
}

}  // namespace tillora
