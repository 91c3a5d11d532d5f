// The usual label of the GPU tree: text that is drawn into a texture of its own at every setText(). Everything else
// about its look takes effect only then, so set the text last. It takes no touches.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/text/TextFormat.h"

namespace tillora {

class GlintImageTextField : public gpu::Sprite {
 public:
  // Black, of size 20.
  explicit GlintImageTextField(std::optional<Rect> bounds = std::nullopt);

  // Empty once destroyed.
  std::string text() const;
  void setText(std::string_view text);

  // The scale at which the text is drawn, as against setScale(), which stretches the finished picture.
  void setRenderScale(double scale);
  void setFont(std::string_view font);
  using gpu::Sprite::setSize;
  void setSize(double size);
  void setColor(uint32_t color);
  void setBold(bool bold);
  void setFilter(Filters filters);
  void setMultiline(bool multiline);
  // How the lines lie within the field's width, as against setAlign(), which places the whole field.
  void setLineAlign(TextAlign align);
  // The width at which a multiline text wraps, before the render scale.
  void setWidth(double width) override;
  // There is one typeface, so this changes nothing that can be seen.
  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool embed) { embedFonts_ = embed; }

  // With Center and `parentBounds`, every new text moves the field to the middle of those bounds.
  TextAlign align() const { return align_; }
  void setAlign(TextAlign align) { align_ = align; }
  const std::optional<Rect>& parentBounds() const { return parentBounds_; }
  void setParentBounds(std::optional<Rect> bounds) { parentBounds_ = bounds; }

  Ref<gpu::Texture> imgTexture() const { return image_->texture(); }
  void setImgTexture(Ref<gpu::Texture> texture);

  void destory();
  void dispose() override;

 private:
  class NativeTextField;

  void paintContent(Painter& painter, const PaintState& state) override;

  Ref<NativeTextField> field_;
  Ref<gpu::Image> image_;
  std::optional<Rect> parentBounds_;
  TextAlign align_ = TextAlign::Left;
  bool embedFonts_ = false;
  bool destroyed_ = false;
};

}  // namespace tillora
