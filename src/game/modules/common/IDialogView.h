// Marks a view of either tree as a dialog window.
#pragma once

namespace tillora {

class IDialogView {
 public:
  virtual ~IDialogView() = default;
};

}  // namespace tillora
