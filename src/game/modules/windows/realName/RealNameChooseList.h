// The real-name form's drop-down list. It raises Event::CHANGE when a cell has been tapped.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace tillora {

class MovieClip;
class UIGroup;

class RealNameChooseList final : public Sprite {
 public:
  struct Choice {
    std::string label;
    int index = 0;
  };

  // Stretches the background only.
  void setSize(double width, double height);
  // There are as many rows as the labels need.
  void setData(const std::vector<std::string>& labels, int columns);
  const std::optional<Choice>& selectedData() const { return selectedData_; }

 private:
  class Cell;

  void init() override;
  void onCellTapped();

  Ref<MovieClip> skin_;
  Ref<UIGroup> group_;
  std::optional<Choice> selectedData_;
};

}  // namespace tillora
