// Wrapped text, plain or marked up, that scrolls vertically. Right padding keeps it clear of the scroll bar.
#pragma once

#include <string_view>

#include "runtime/text/TextFormat.h"
#include "runtime/ui/Scroller.h"

namespace tillora {

class TextField;

namespace ui {

class ScrollText final : public Scroller {
 public:
  explicit ScrollText(const TextFormat& format = {});

  // Both go back to the top.
  void setText(std::string_view text);
  void setHtmlText(std::string_view markup);

 private:
  void init() override;
  double layOutContent(Point pageSize) override;

  Ref<TextField> field_;
};

}  // namespace ui
}  // namespace tillora
