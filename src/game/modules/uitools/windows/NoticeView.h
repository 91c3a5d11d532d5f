// The dialog with the operators' notice, in design units. It does not remove itself.
#pragma once

#include "game/modules/common/DialogViewBase.h"
#include "runtime/ui/ScrollText.h"

namespace tillora {

class NoticeView final : public DialogViewBase {
 public:
  static constexpr EventType CLOSE = "closeNoticeView";

  NoticeView(double width, double height) : DialogViewBase({}, width, height) {}

  void setText(std::string_view markup) { text_->setHtmlText(markup); }

 private:
  void init() override;
  Ref<DisplayObject> createTitle() override;
  void closeView() override { dispatch(CLOSE); }

  Ref<ui::ScrollText> text_;
};

}  // namespace tillora
