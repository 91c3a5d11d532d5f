/*
 * Shows one item's icon over a background that the subclass builds, and keeps the use count of the
 * shared icon texture in balance. setContentData() and loadIcon() look in the pool first;
 * loadIcon() may then ask the loader, whose answer comes back through onTextureLoaded(). Both ways
 * end in showIcon(), which clearIcon() undoes. The builders below place children from the batch
 * for use in createView().
 */
#include "game/services/texture/AbstractItemRender.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "game/gpu/BatchTexture.h"
#include "game/gpu/Button.h"
#include "game/gpu/GPUTextureField.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/TextureLoader.h"
#include "game/model/Item.h"
#include "game/services/texture/ItemIconTexturePool.h"
#include "runtime/core/Run.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {

Ref<TextureLoader> AbstractItemRender::tl;
double AbstractItemRender::scale = 1;

namespace {

const ResetEachRun kReset(AbstractItemRender::tl, AbstractItemRender::scale);

constexpr int kUsesPerIcon = 2;  // The renderer's and its image's.

}  // namespace

// The loader must be set by now, since it is used without a check.
void AbstractItemRender::init() {
  Sprite::init();
  tl->addEventListener(TextureLoadEvent::COMPLETE, this, &AbstractItemRender::onTextureLoaded);
  createView();
}

void AbstractItemRender::createView() { throw std::logic_error("pls implements this by subClass!!!"); }

void AbstractItemRender::dispose() {
  _batch = nullptr;
  // Must come before removeChildren(true), so that the icon's image is no longer a child when the
  // children are disposed. It also still uses _waiteMc, hence the order of the lines below.
  clearIcon();
  if (tl) tl->removeEventListeners(this);
  _waiteMc = nullptr;
  removeChildren(true);
  item_ = nullptr;
  Sprite::dispose();
}

// ---- The icon.

bool AbstractItemRender::checkItemData(const Ref<Item>& item) const {
  if (!item || !item_) return !item && !item_;
  // Id and type decide, not the object: setContentData() with another object for the same item
  // changes nothing and keeps the old one.
  return item->id == item_->id && item->type == item_->type;
}

void AbstractItemRender::setContentData(const Ref<Item>& item) {
  if (checkItemData(item)) return;
  clearIcon();
  item_ = item;
  if (item_) showPooledIcon();
}

void AbstractItemRender::loadIcon() {
  // Nothing to do while the right icon is up. A texture that is no longer uploaded does not count
  // as the right one, so the icon is then fetched again.
  if (!item_ || isItemIcon(iconTexture_)) return;
  clearIcon();
  if (!showPooledIcon()) tl->requestTexture(item_->assetURL(), /*loading=*/false);
}

std::string AbstractItemRender::poolKey() const { return fmt::format("{}_{}", item_->id, item_->type); }

bool AbstractItemRender::isItemIcon(const Ref<TextureBase>& texture) const {
  return item_ && texture && texture->uploaded() && texture->name() == TextureLoader::getCacheURL(item_->assetURL());
}

void AbstractItemRender::onTextureLoaded(TextureLoadEvent& event) {
  // The loader is shared by the renderers and reports textures that others asked for too, so this
  // one picks out its own by name.
  if (!isItemIcon(event.texture)) return;
  // An icon may be up already; showIcon() would overwrite the reference to it and leave its image
  // among the children.
  clearIcon();
  ItemIconTexturePool::push(poolKey(), event.texture);
  showIcon(event.texture);
}

bool AbstractItemRender::showPooledIcon() {
  const auto texture = ItemIconTexturePool::getTexture(poolKey());
  if (texture) showIcon(texture);
  return static_cast<bool>(texture);
}

void AbstractItemRender::showIcon(const Ref<TextureBase>& texture) {
  icon_ = GlintFactory::newImage(texture.as<SingleTexture>());
  // Leaves both icon fields empty. They are set and cleared together, and clearIcon() relies on
  // that when it tests just the texture.
  if (!icon_) return;
  iconTexture_ = texture;
  // This is the renderer's own use; together with the image's it makes the kUsesPerIcon that
  // clearIcon() gives back.
  texture->setUseCount(texture->useCount() + 1);

  // For an area of 100 by 50 and an icon of 50 by 50 the ratios are 2 and 1: ShowAll takes 1 and
  // fits inside, NoBorder takes 2 and covers the area.
  const auto [least, most] = std::minmax({_iconArea.width / icon_->width(), _iconArea.height / icon_->height()});
  const double factor = _iconScale == IconFit::ShowAll ? least : _iconScale == IconFit::NoBorder ? most : 1;
  icon_->setScale(icon_->scaleX() * factor, icon_->scaleY() * factor);
  // Moves by the distance between the centres, so it does not matter where the image has its
  // origin. The bounds must be read after scaling.
  icon_->setPosition(icon_->position() + _iconArea.center() - icon_->bounds().center());
  // Directly above the background, which createView() has to add as child 0.
  addChildAt(icon_, 1);
  if (_waiteMc) _waiteMc->setVisible(false);
}

void AbstractItemRender::clearIcon() {
  if (!iconTexture_) return;
  // Disposing the image would free the texture under the pool and the other renderers that show it.
  if (iconTexture_->uploaded()) iconTexture_->setUseCount(iconTexture_->useCount() - kUsesPerIcon);
  iconTexture_ = nullptr;
  // Detached without being disposed.
  std::exchange(icon_, nullptr)->removeFromParent();
  if (_waiteMc) _waiteMc->setVisible(true);
}

// ---- Builders.

void AbstractItemRender::addChildAtPos(const Ref<DisplayObject>& object, double px, double py, Container* parent) {
  object->setPosition(px * scale, py * scale);
  (parent ? parent : this)->addChild(object);
}

Ref<GlintImage> AbstractItemRender::addChildImage(std::string_view textureName, double px, double py,
                                                  Container* parent) {
  // Just the position is scaled here; the image keeps the size that its texture gives it.
  auto image = GlintFactory::newImage(_batch->getTexture(textureName));
  image->setName(textureName);
  addChildAtPos(image, px, py, parent);
  return image;
}

Ref<gpu::Scale9Image> AbstractItemRender::addChildScale9Image(std::string_view textureName, double px, double py,
                                                              double w, double h, Container* parent) {
  auto image = GlintFactory::newScale9Image(_batch->getTexture(textureName));
  image->setName(textureName);
  if (w > 0) image->setWidth(w * scale);
  if (h > 0) image->setHeight(h * scale);
  addChildAtPos(image, px, py, parent);
  return image;
}

Ref<Button> AbstractItemRender::addChildButton(std::string_view textureName, Callback<> handler, double px, double py,
                                               Container* parent) {
  auto button = make<Button>(_batch->getTexture(textureName));
  button->addEventListener(Button::TRIGGERED, this, [handler = std::move(handler)] { notify(handler); });
  addChildAtPos(button, px, py, parent);
  return button;
}

Ref<GPUTextureField> AbstractItemRender::addChildTextureField(const std::string& textureName,
                                                              const std::string& charset, double px, double py,
                                                              Container* parent, std::string_view childName) {
  auto field = make<GPUTextureField>(_batch, textureName, charset);
  field->setAlign(TextAlign::Left);
  field->setName(childName.empty() ? textureName : childName);
  addChildAtPos(field, px, py, parent);
  // No size is given for this field, so the field is scaled as a whole.
  field->setScale(scale);
  return field;
}

Ref<gpu::TextBox> AbstractItemRender::addTextField(std::string_view text, double w, double h, double px, double py,
                                                   double size, uint32_t color, Container* parent) {
  auto field = make<gpu::TextBox>(w * scale, h * scale, text, size * scale, color);
  field->setAlign(TextAlign::Left);
  field->setVerticalAlign(VerticalAlign::Top);
  addChildAtPos(field, px, py, parent);
  return field;
}

void AbstractItemRender::setTextValue(std::string_view name, std::string_view text) {
  // A name that is unknown, or belongs to another kind of child, is passed over silently.
  if (const auto field = getChildByName(name).as<GPUTextureField>()) field->setText(text);
}

std::vector<Ref<gpu::Image>> AbstractItemRender::getGPUTextfieldImages(GPUTextureField& field) {
  field.reAlign();
  std::vector<Ref<gpu::Image>> images;
  for (const auto& glyph : field.children()) {
    // Moves the glyphs themselves, not copies; they remain children of the field.
    glyph->setPosition(glyph->position() + field.position());
    images.push_back(glyph.as<gpu::Image>());
  }
  return images;
}

}  // namespace tillora
