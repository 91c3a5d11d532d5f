/*
 * Draws one list entry as a set of pictures, panels, texts and buttons under a single layer
 * sprite. init() makes the layer; each setData() stores the entry, empties the layer and calls the
 * subclass's draw(), which builds the row through the add helpers. Those helpers use the layer
 * unchecked, so they belong inside draw(), where setData() has already tested it. Leaving the
 * stage clears the entry, drops the layer and disposes the row, in that order.
 */
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

// Room for one line of text, as a share of its size.
constexpr double kLineHeight = 1.4;

}  // namespace

MineScrollItemRenderer::MineScrollItemRenderer(double rowHeight)
    : scale_(Consts::GLINT_SCREEN_SCALE), rowHeight_(rowHeight) {}

MinePanelScrollItemRenderer::MinePanelScrollItemRenderer(double rowHeight, Weak<DisplayObject> parentPanel,
                                                         Weak<MineView> mineView, IFarmApplication& app,
                                                         Ref<MineModel> mineModel)
    : MineScrollItemRenderer(rowHeight),
      parentPanel_(std::move(parentPanel)),
      mineView_(std::move(mineView)),
      app_(app),
      mineModel_(std::move(mineModel)) {}

void MineScrollItemRenderer::init() {
  ui::ItemRenderer::init();
  // The width stays 0 because rows draw at signed offsets around the list's centre line.
  setSize(0, rowHeight_ * scale_);
  layer_ = addChild(make<gpu::Sprite>());
  addEventListener(Event::REMOVED_FROM_STAGE, this, &MineScrollItemRenderer::onRemovedFromStage);
}

void MineScrollItemRenderer::setData(const Value& item) {
  ui::ItemRenderer::setData(item);
  // The entry is stored before this test, so a null one replaces the old entry but leaves the old
  // drawing in place. The layer is empty once the row has left the stage, and nothing is drawn
  // from then on.
  if (item.isNull() || item.isUndefined() || !layer_) return;
  clearLayer();
  draw(item);
}

void MineScrollItemRenderer::clearLayer() { layer_->removeChildren(true); }

void MineScrollItemRenderer::onRemovedFromStage() {
  // The base version is called directly, which forgets the entry without passing through the
  // drawing code.
  ui::ItemRenderer::setData(Value());
  if (layer_) clearLayer();
  layer_ = nullptr;
  dispose();
}

Ref<DisplayObject> MineScrollItemRenderer::owningPanel() const {
  for (Container* above = parent(); above; above = above->parent()) {
    if (dynamic_cast<GlintMainViewBase*>(above)) return Ref<DisplayObject>(above);
  }
  return nullptr;
}

Ref<gpu::Image> MineScrollItemRenderer::addImage(std::string_view texture, Point place, double zoom, bool centred) {
  Ref<gpu::Image> image = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(texture));
  if (!image) return nullptr;
  if (centred) image->centerPivot();
  // The factory's own scale is multiplied, not replaced, so whatever scale the picture came with
  // still counts.
  image->setScale(image->scaleX() * zoom, image->scaleY() * zoom);
  image->setPosition(place.x * scale_, place.y * scale_);
  image->setTouchable(false);
  return layer_->addChild(image);
}

Ref<gpu::Scale9Image> MineScrollItemRenderer::addPanel(std::string_view texture, Point centre, Point size) {
  Ref<gpu::Scale9Image> panel = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture(texture));
  if (!panel) return nullptr;
  panel->setWidth(size.x * scale_);
  panel->setHeight(size.y * scale_);
  // The origin is half a size up and left of the centre: centre (0, 49) with size 470 by 92 gives
  // (-235, 3) before scaling.
  panel->setPosition((centre.x - size.x / 2) * scale_, (centre.y - size.y / 2) * scale_);
  panel->setTouchable(false);
  return layer_->addChild(panel);
}

Ref<GlintImageTextField> MineScrollItemRenderer::addText(std::string_view text, Point place, double size,
                                                         uint32_t color, bool bold, double centreWidth) {
  std::optional<Rect> bounds;
  if (centreWidth > 0) {
    // The box is already in screen units, while createGlintImageTF gets the nominal place and the
    // scale apart. With place.x -212 and a width of 40 it runs from -232 to -192 nominal units.
    bounds =
        Rect((place.x - centreWidth / 2) * scale_, place.y * scale_, centreWidth * scale_, size * kLineHeight * scale_);
  }
  auto label = EmbedFont::createGlintImageTF(place.x, place.y, scale_, size, color, {}, bounds);
  label->setBold(bold);
  if (bounds) label->setAlign(TextAlign::Center);
  label->setTouchable(false);
  label->setText(text);
  return layer_->addChild(label);
}

Ref<MineCommonButton> MineScrollItemRenderer::addButton(std::string_view label, Point centre, double zoom,
                                                        MineCommonButton::TapCallback callback) {
  auto button = make<MineCommonButton>(label, std::move(callback));
  // The zoom is set as it stands; only the position is multiplied by the screen scale.
  button->setScale(zoom);
  button->setPosition(centre.x * scale_, centre.y * scale_);
  return layer_->addChild(button);
}

}  // namespace tillora
