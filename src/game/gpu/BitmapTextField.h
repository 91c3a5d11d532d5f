// Text of the native tree as a bitmap, drawn at every setText() or setHtmlText(). Everything else about its look takes
// effect only then, so set the text last. It measures what its bitmap does.
#pragma once

#include <string>
#include <string_view>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextFormat.h"

namespace tillora {

class BitmapTextField : public Sprite {
 public:
  explicit BitmapTextField(std::string_view font = {}, double scale = 1, double size = 20, uint32_t color = 0,
                           TextAlign align = TextAlign::Left);

  std::string text() const;
  void setText(std::string_view text);
  // From the first markup on, later changes to the format are ignored.
  void setHtmlText(std::string_view markup);

  // The box of the text, before the render scale. A multiline text wraps at the width.
  void setWidth(double width) override;
  void setHeight(double height) override;
  void setMultiline(bool multiline);
  void setTxtMultiline() { setMultiline(true); }
  // There is one typeface, so this changes nothing that can be seen.
  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool embed) { embedFonts_ = embed; }

  // The scale at which the text is drawn, as against setScale(), which stretches the finished picture.
  void setRenderScale(double scale) { renderScale_ = scale; }
  void setColor(uint32_t color) { format_.color = color; }
  using Sprite::setSize;
  void setSize(double size) { format_.size = size; }
  void setFont(std::string_view font) { format_.font = font; }
  void setBold(bool bold) { format_.bold = bold; }
  void setAlign(TextAlign align) { format_.align = align; }
  void setShowTextBackgroundColor(bool show) { showBackground_ = show; }
  // 0xAARRGGBB; while the background is shown it counts as opaque.
  void setTextBackgroundColor(uint32_t color) { backgroundColor_ = color; }
  // The bitmap grows by twice the blur, to the right and below.
  void setGlow(uint32_t color, double blur, int strength, int quality = 1);

  const Ref<Bitmap>& bitmap() const { return bitmap_; }
  // Later texts are ignored.
  void destory();

 private:
  void render();

  Ref<TextField> field_;
  Ref<Bitmap> bitmap_;
  TextFormat format_;
  double renderScale_;
  double glowBlur_ = 0;
  uint32_t backgroundColor_ = 0;
  bool showBackground_ = false;
  bool html_ = false;
  bool embedFonts_;
};

}  // namespace tillora
