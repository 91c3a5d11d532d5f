// The mailbox window, in design units. It raises Event::CLOSE for its close button, and Event::CHANGE with the tab's
// index at every tap on its one tab.
#pragma once

#include "game/modules/common/IDialogView.h"
#include "runtime/ui/ScrollText.h"

namespace tillora {

class MailboxView final : public gpu::Sprite, public IDialogView {
 public:
  void setText(std::string_view markup) { text_->setHtmlText(markup); }

 private:
  void init() override;
  void addTabBar();
  void addCloseButton(double right);

  Ref<ui::ScrollText> text_;
};

}  // namespace tillora
