/*
 * Builds the common look of a sea window from back to front: frame, flat backdrop, page, ornament,
 * optional title and close button. The constructor only stores sizes and title; init() creates the
 * children. A window that adds content later covers the ornament, title and button until it calls
 * bringFrameToFront(). One weak static reference leads to the model, and each window holds it
 * strongly from init() to dispose().
 */
#include "game/modules/mainscene/sea/SeaDialog.h"

#include "game/gpu/Button.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/common/SystemTitle.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "runtime/core/Run.h"

namespace tillora {
namespace {

constexpr double kInset = 18;  // From the frame's edge to the backdrop.
constexpr double kPageColor = 0xf3e2bc;
constexpr double kTitleWidth = 386;

Weak<SeaModel> shared;
const ResetEachRun kReset(shared);

}  // namespace

void SeaDialog::setModel(const Ref<SeaModel>& model) { shared = model; }

Ref<SeaModel> SeaDialog::sharedModel() { return shared.lock(); }

SeaDialog::SeaDialog(std::string titleStr, double w, double h, double scale)
    : maxWidth(w), maxHeight(h), _scale(scale), titleStr_(std::move(titleStr)) {}

void SeaDialog::init() {
  _model = shared.lock();
  dialogBg = addChild(widgets::nineSlice("DialogBg", maxWidth, maxHeight, TextureScale::One));
  dialogBg->setTouchable(false);
  bgColor = addChild(make<gpu::Quad>(maxWidth - 2 * kInset, maxHeight - 2 * kInset, static_cast<uint32_t>(kPageColor)));
  bgColor->setPosition(kInset, kInset);
  bgColor->setTouchable(false);
  // The backdrop must exist by now, since the default page copies its size and place. An override
  // may return null for a window without a page.
  if ((bgFrontLayer = setBgFrontLayer())) {
    addChild(bgFrontLayer);
    bgFrontLayer->setTouchable(false);
  }
  ding = addChild(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("sea.ding", TextureScale::One)));
  ding->setTouchable(false);
  ding->setPosition(widgets::wholeHalf(maxWidth - ding->width()), -ding->height() / 2);
  if (!titleStr_.empty()) {
    titleLabel = addChild(make<SystemTitle>(titleStr_, kTitleWidth));
    titleLabel->setTouchable(false);
    // The banner's picture does not begin at its origin: centre what it shows.
    const Rect banner = titleLabel->bounds();
    titleLabel->setPosition(widgets::wholeHalf(maxWidth - banner.width) - banner.x, -banner.height / 2 - banner.y);
  }
  closeBtn = addChild(make<Button>(FarmAssetsManager::getBatchTexture("CloseBtn", TextureScale::One)));
  closeBtn->setName("closeBtn");
  // A quarter of the button hangs over the right and top edges: 60 wide in a window of 400, it
  // spans 355 to 415.
  closeBtn->setPosition(maxWidth - closeBtn->width() * 0.75, -closeBtn->height() * 0.25);
}

Ref<DisplayObject> SeaDialog::setBgFrontLayer() {
  auto page = widgets::nineSlice("sea.page.bg", bgColor->width(), bgColor->height());
  if (page) page->setPosition(bgColor->x(), bgColor->y());
  return page;
}

void SeaDialog::bringFrameToFront() {
  for (const Ref<DisplayObject>& piece :
       {Ref<DisplayObject>(ding), Ref<DisplayObject>(titleLabel), Ref<DisplayObject>(closeBtn)}) {
    if (piece) addChild(piece);
  }
}

void SeaDialog::dispose() {
  removeAllEventListeners();
  removeChildren(true);
  // The static reference is weak, so a window that kept this one would keep the model alive after
  // the hub has closed.
  _model = nullptr;
  gpu::Sprite::dispose();
}

}  // namespace tillora
