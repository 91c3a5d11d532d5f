// A search box that shows a hint while it is empty and has no focus. Every change of its text raises EVENT_SEARCH with
// the text, less all white space, as data, unless nothing is left. The hint's return is such a change too: listeners
// take data equal to searchTips() for an empty search.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/gpu/Sprite.h"

namespace tillora {

namespace ui {
class TextInput;
}

class SearchBar final : public gpu::Sprite {
 public:
  static constexpr EventType EVENT_SEARCH = "SearchBar.Changed";

  // Shows nothing until createSearch().
  explicit SearchBar(double scale);

  const std::string& searchTips() const { return searchTips_; }
  // A new hint replaces whatever has been typed.
  void setSearchTips(std::string_view tips);
  // Builds the box anew. Its text input is named "searchInput".
  void createSearch(double width = 200, double height = 40, double fontSize = 18, uint32_t bgColor = 0x683206,
                    uint32_t fontColor = 0x601f00, uint32_t topColor = 0x512604);

  void dispose() override;

 private:
  void createInput(const Rect& area, double fontSize, uint32_t fontColor);
  void removeInput();
  void onFocusIn();
  void onFocusOut();
  void onTextChanged();

  double scale_;
  std::string searchTips_;
  Ref<ui::TextInput> input_;
};

}  // namespace tillora
