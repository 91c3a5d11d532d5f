// The text area that the mailbox and the game notice share: marked-up text beside a scroll bar that is always shown.
#pragma once

#include "runtime/ui/ScrollText.h"

namespace tillora {

Ref<ui::ScrollText> createScrollingText(const Rect& area);

}  // namespace tillora
