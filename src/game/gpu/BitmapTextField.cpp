/*
 * Lays text out in a TextField that is not added as a child, and copies it into a bitmap that is.
 * Both text setters end in render(), which scales the field, makes a picture of its size plus the
 * glow margin, and swaps it in.
 */
#include "game/gpu/BitmapTextField.h"

#include "game/gpu/Rasterize.h"
#include "game/services/texture/BitmapDataUtil.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr uint32_t kOpaque = 0xff000000;

}  // namespace

BitmapTextField::BitmapTextField(std::string_view font, double scale, double size, uint32_t color, TextAlign align)
    : format_{.font = std::string(font), .size = size, .color = color, .align = align},
      renderScale_(scale),
      embedFonts_(!font.empty()) {
  field_ = make<TextField>(format_);
  field_->setAutoSize(AutoSize::Left);
  bitmap_ = addChild(make<Bitmap>());
  setText(" ");
}

std::string BitmapTextField::text() const { return field_ ? field_->text() : std::string(); }

void BitmapTextField::setText(std::string_view text) {
  if (!field_) return;
  if (!html_) field_->setFormat(format_);
  field_->setText(text);
  render();
}

void BitmapTextField::setHtmlText(std::string_view markup) {
  if (!field_) return;
  html_ = true;
  field_->setHtmlText(markup);
  render();
}

void BitmapTextField::setWidth(double width) { field_->setWidth(width); }

void BitmapTextField::setHeight(double height) { field_->setHeight(height); }

void BitmapTextField::setMultiline(bool multiline) {
  field_->setWordWrap(multiline);
  field_->setMultiline(multiline);
}

void BitmapTextField::setGlow(uint32_t color, double blur, int strength, int quality) {
  glowBlur_ = blur;
  // The filter takes the render scale in force at this call, so call setRenderScale() first. The
  // unscaled blur is kept for the margin in render().
  field_->setFilters(
      {GlowFilter{color, 1, blur * renderScale_, blur * renderScale_, strength * renderScale_, quality}});
}

void BitmapTextField::render() {
  field_->setScale(renderScale_);
  // A field width of 80 with a blur of 6 gives a picture 92 wide. A shown background gets full
  // alpha: 0x00336699 becomes 0xff336699.
  auto picture = BitmapDataUtil::create(field_->width() + 2 * glowBlur_, field_->height() + 2 * glowBlur_,
                                        showBackground_ ? backgroundColor_ | kOpaque : backgroundColor_);
  field_->drawInto(*picture, Matrix::scaling(renderScale_, renderScale_));
  replacePicture(*bitmap_, std::move(picture));
}

void BitmapTextField::destory() {
  replacePicture(*bitmap_, nullptr);
  removeChild(bitmap_);
  // The null field is what makes later text setters return early and text() give an empty string.
  field_ = nullptr;
  removeFromParent();
}

}  // namespace tillora
