/*
 * Swaps between two things over a fish: a picture chosen by the bubble's type and a spinner for a
 * pending request. A new type is only noted at first and the picture is built at the next frame,
 * while playAnim() acts at once. Building starts with clear(), so it also ends a running spinner.
 */
#include "game/modules/mainscene/pool/view/BubbleView.h"

#include <map>

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/farmland/JumpingBubbleManager.h"
#include "game/modules/mainscene/farmland/SLoading_RC.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Run.h"

namespace tillora {
namespace {

constexpr double kLift = 30;
constexpr double kSpinnerScale = 0.5;

const std::map<std::string_view, std::string_view> kPictures = {
    {"dig", TextureConsts::BUBBLEFISH},       {"harvest", TextureConsts::BUBBLEHAND},
    {"pest", TextureConsts::BUBBLEPESTICIDE}, {"water", TextureConsts::BUBBLEWATER},
    {"weed", TextureConsts::BUBBLEHOOK},      {"plant", TextureConsts::BUBBLEPLANT},
};

// All bubbles of the pond bob in step.
struct Bobbing {
  Ref<JumpingBubbleManager> group = make<JumpingBubbleManager>();
};

}  // namespace

void BubbleView::setOprBubbleType(std::string_view type) {
  if (type == bubbleType_) return;
  bubbleType_ = type;
  // rebuild() reads the type when it runs, so of several types set within one frame the last one
  // is shown.
  addEventListener(Event::ENTER_FRAME, this, &BubbleView::rebuild);
}

void BubbleView::rebuild() {
  removeEventListener(Event::ENTER_FRAME, this, &BubbleView::rebuild);
  clear();
  const auto picture = kPictures.find(bubbleType_);
  if (picture == kPictures.end()) return;
  oprImg_ = addChild(GlintFactory::newImage(FarmAssetsManager::getBatchTexture(picture->second)));
  const Rect size = oprImg_->localBounds();
  // The pivot is the middle of the lower edge: a picture of 40 by 30 gets 20, 30.
  oprImg_->setPivot(size.width / 2, size.height);
  oprImg_->setY(-kLift * Consts::GLINT_SCREEN_SCALE);
  if (bobbing_) perRun<Bobbing>().group->registerObject(oprImg_, false);
}

void BubbleView::playAnim(std::string_view type) {
  if (type == animType_) return;
  animType_ = type;
  if (oprImg_) oprImg_->setVisible(type.empty());
  if (type.empty()) {
    // The spinner exists here, because animType_ starts empty and only a call with a type, which
    // makes the spinner, can change it.
    spinner_->stop();
    return removeChild(spinner_);
  }
  if (!spinner_) {
    spinner_ = make<SLoading_RC>(FarmAssetsManager::getBatchTexture(TextureConsts::LOADINGBMD));
    spinner_->setScale(spinner_->scaleX() * kSpinnerScale);
  }
  addChild(spinner_)->play();
}

void BubbleView::clear() {
  playAnim("");
  if (!oprImg_) return;
  // The bobbing group is shared by all bubbles, so the picture has to leave it before it is
  // disposed.
  perRun<Bobbing>().group->remove(oprImg_);
  removeChild(std::exchange(oprImg_, nullptr), true);
}

void BubbleView::dispose() {
  clear();
  FadingBubbles::dispose();
}

}  // namespace tillora
