// A ribbon that marks goods as hot.
#pragma once

#include "runtime/gpu/Sprite.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {

class HotItemRenderer final : public gpu::Sprite {
 public:
  HotItemRenderer();

  void setText(std::string_view text) { label_->setText(text); }

 private:
  Ref<gpu::TextBox> label_;
};

}  // namespace tillora
