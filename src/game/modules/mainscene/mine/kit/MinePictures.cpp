/*
 * Swaps the content of a picture holder for a newly loaded picture.
 */
#include "game/modules/mainscene/mine/kit/MinePictures.h"

#include "game/app/IFarmApplication.h"
#include "game/services/resource/NatImage.h"
#include "runtime/display/Container.h"

namespace tillora {

void putMinePicture(IFarmApplication& app, DisplayObject& holder, const std::string& url, int box, bool touchable) {
  // The reference cast throws std::bad_cast when the holder is no container.
  auto& into = dynamic_cast<Container&>(holder);
  // Clearing comes before the URL check, so an empty URL still removes the old picture.
  into.removeChildren(true);
  if (url.empty()) return;
  auto picture = make<NatImage>(&app);
  picture->setLink(url, box, box);
  if (!touchable) picture->setTouchable(false);
  into.addChild(picture);
}

}  // namespace tillora
