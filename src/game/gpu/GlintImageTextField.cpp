/*
 * Keeps a native text field out of sight and shows a picture of it in a single child image. Most
 * setters only prepare that field or its next format; `setText()` renders it, swaps the texture
 * and, if asked, centres the result. The field owns the texture on show and frees it at the next
 * text or on destruction.
 */
#include "game/gpu/GlintImageTextField.h"

#include "game/utils/Utils.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {

// The live field behind the picture, with the look that its next rendering will have.
class GlintImageTextField::NativeTextField final : public TextField {
 public:
  NativeTextField() { setAutoSize(AutoSize::Left); }

  Ref<gpu::Texture> render(std::string_view text) {
    setFormat(nextFormat);
    setText(text);
    setScale(renderScale);
    const Ref<BitmapData> picture = Utils::getBitmapDataFromDisplay(this);
    auto texture = gpu::Texture::fromBitmapData(*picture);
    // The bitmap is only a step on the way to the texture, so each rendering frees its own.
    picture->dispose();
    return texture;
  }

  TextFormat nextFormat{.font = "", .size = 20};
  double renderScale = 1;
};

GlintImageTextField::GlintImageTextField(std::optional<Rect> bounds)
    : field_(make<NativeTextField>()), parentBounds_(bounds) {
  // Renders a space so that the image has a texture from the start, before any text is set.
  image_ = addChild(make<gpu::Image>(field_->render(" ")));
  image_->setTouchable(false);
}

std::string GlintImageTextField::text() const { return destroyed_ ? std::string() : field_->text(); }

void GlintImageTextField::setText(std::string_view text) {
  if (destroyed_) return;
  // Each rendering makes a new texture, so the previous one is freed here or it would pile up with
  // every change.
  if (imgTexture()) imgTexture()->dispose();
  setImgTexture(field_->render(text));
  if (align_ == TextAlign::Center && parentBounds_) {
    // Needs the new picture's size, so it comes after the swap. Bounds centred on (100, 50) put a
    // 40 × 20 text at (80, 40).
    setPosition(parentBounds_->center() - Point(width(), height()) * 0.5);
  }
}

// Does not free the texture it replaces; a caller other than `setText()` must see to that. The new
// one will be disposed by the next `setText()` or by `destory()`.
void GlintImageTextField::setImgTexture(Ref<gpu::Texture> texture) {
  image_->setTexture(std::move(texture));
  image_->readjustSize();
}

void GlintImageTextField::setRenderScale(double scale) { field_->renderScale = scale; }

void GlintImageTextField::setFont(std::string_view font) {
  field_->nextFormat.font = font;
  embedFonts_ = true;
}

// Drops any fraction: 20.7 becomes 20.
void GlintImageTextField::setSize(double size) { field_->nextFormat.size = std::trunc(size); }

void GlintImageTextField::setColor(uint32_t color) { field_->nextFormat.color = color; }

void GlintImageTextField::setBold(bool bold) { field_->nextFormat.bold = bold; }

void GlintImageTextField::setFilter(Filters filters) { field_->setFilters(std::move(filters)); }

void GlintImageTextField::setMultiline(bool multiline) {
  field_->setWordWrap(multiline);
  field_->setMultiline(multiline);
}

void GlintImageTextField::setLineAlign(TextAlign align) { field_->nextFormat.align = align; }

void GlintImageTextField::setWidth(double width) { field_->setWidth(width); }

// Text that is shown at its own size would blur between two pixels.
void GlintImageTextField::paintContent(Painter& painter, const PaintState& state) {
  PaintState snapped = state;
  // Works on a copy and moves the drawing only, so the field's stored position keeps its fraction.
  // At scale 1 an offset of 10.4 is drawn at 10; scaled text is left where it is.
  if (Matrix& matrix = snapped.matrix; matrix.a == 1 && matrix.d == 1) {
    matrix.tx = std::round(matrix.tx);
    matrix.ty = std::round(matrix.ty);
  }
  gpu::Sprite::paintContent(painter, snapped);
}

void GlintImageTextField::destory() {
  // From here on `setText()` returns early and `text()` is empty, so a late caller cannot render a
  // texture that nobody would free.
  destroyed_ = true;
  if (imgTexture()) imgTexture()->dispose();
  removeChildren(true);
}

void GlintImageTextField::dispose() {
  destory();
  gpu::Sprite::dispose();
}

}  // namespace tillora
