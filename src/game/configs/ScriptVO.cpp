#include "game/configs/ScriptVO.h"

#include "game/mobile/MobileSystemUtil.h"
#include "runtime/core/Text.h"

namespace tillora {

void ScriptVO::setUrl(std::string url) {
  url_ = std::move(url);
  const bool slashed = url_.starts_with("http://") || url_.starts_with("https://") || MobileSystemUtil::isIOS();
  const auto pieces = split(split(url_, slashed ? "/" : "\\").back(), ".");
  name_ = split(pieces[0], "_v_")[0];
  type_ = pieces.size() > 1 ? pieces[1] : "";
}

}  // namespace tillora
