/*
 * Lets go of the item's data before the button is disposed.
 */
#include "runtime/ui/ItemRenderer.h"

namespace tillora::ui {

void ItemRenderer::dispose() {
  data_ = Value();
  Button::dispose();
}

}  // namespace tillora::ui
