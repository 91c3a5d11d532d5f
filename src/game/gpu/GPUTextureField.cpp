/*
 * Builds a line as one child image per character, then sets the images side by side from a start
 * that depends on the alignment.
 */
#include "game/gpu/GPUTextureField.h"

#include "game/gpu/BatchTexture.h"
#include "runtime/core/Text.h"
#include "runtime/gpu/Image.h"

namespace tillora {

GPUTextureField::GPUTextureField(Ref<BatchTexture> atlas, std::string prefix, std::string charSet)
    : atlas_(std::move(atlas)), prefix_(std::move(prefix)), charSet_(std::move(charSet)) {}

void GPUTextureField::setText(std::string_view text) {
  // Setting the same text again does no layout, so a changed spacing or scale needs a call to
  // `reAlign()`.
  if (text == text_) return;
  text_ = text;
  setCaption(text_);
  removeChildren(true);
  textWidth_ = 0;
  for (const std::string& character : split(text_, "")) {
    const auto glyph = atlas_ ? atlas_->getTexture(prefix_ + "_" + character) : nullptr;
    if (!glyph || !glyph->texture()) continue;
    textWidth_ += addChild(make<gpu::Image>(glyph->texture()))->width();
  }
  reAlign();
}

void GPUTextureField::setAlign(TextAlign align) {
  align_ = align;
  reAlign();
}

void GPUTextureField::reAlign() {
  double pen = 0;
  // Two centred glyphs, each 10 wide, start at -10; with the default spacing the second lands at
  // 1.5.
  if (align_ == TextAlign::Center) pen = -textWidth_ / 2;
  if (align_ == TextAlign::Right) pen = -textWidth_;
  for (const auto& glyph : childList()) {
    glyph->setPosition(pen, 0);
    pen += glyph->width() * alignScale + letterSpacing;
  }
}

}  // namespace tillora
