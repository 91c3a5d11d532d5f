/*
 * Lays a title over the ribbon, with the text's middle at 0.38 of the ribbon's height: 38 on one
 * 100 high.
 */
#include "game/modules/common/DialogTitle.h"

#include "game/modules/common/Widgets.h"

namespace tillora {

DialogTitle::DialogTitle(std::string title) : label(std::move(title)) {
  labelBackground = addChild(widgets::titlePlate());
  labelTF = addChild(widgets::whiteLabel(label, 48, labelBackground->bounds()));
  labelTF->setPivotY(labelTF->height() / 2);
  labelTF->setY(0.38 * labelBackground->height());
}

}  // namespace tillora
