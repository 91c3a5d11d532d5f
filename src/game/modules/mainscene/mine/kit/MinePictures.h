// Pictures of the asset host in the mine's windows.
#pragma once

#include <string>

namespace tillora {

class DisplayObject;
class IFarmApplication;

// Puts the picture at `url`, fitted to a `box` square, into `holder` (a container) in place of what it held; an empty
// URL leaves the holder empty. A picture that takes no touches lets them through to what lies under it.
void putMinePicture(IFarmApplication& app, DisplayObject& holder, const std::string& url, int box,
                    bool touchable = true);

}  // namespace tillora
