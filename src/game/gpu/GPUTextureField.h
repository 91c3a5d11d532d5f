// A line of text put together from the regions "<prefix>_<character>" of an atlas. Characters without one are skipped.
#pragma once

#include <string>
#include <string_view>

#include "runtime/gpu/Sprite.h"
#include "runtime/text/TextFormat.h"

namespace tillora {

class BatchTexture;

class GPUTextureField : public gpu::Sprite {
 public:
  GPUTextureField(Ref<BatchTexture> atlas, std::string prefix, std::string charSet);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  // Which part of the line lies at the field's position.
  TextAlign align() const { return align_; }
  void setAlign(TextAlign align);
  const std::string& charSet() const { return charSet_; }
  void reAlign();

  // These count from the next layout on.
  double alignScale = 1;
  double letterSpacing = 1.5;

 private:
  Ref<BatchTexture> atlas_;
  std::string prefix_;
  std::string charSet_;
  std::string text_;
  TextAlign align_ = TextAlign::Center;
  double textWidth_ = 0;
};

}  // namespace tillora
