// The panel that names the remembered account, with a button to enter the game and one to change accounts. Its parent
// is the login screen.
#pragma once

#include <string>

#include "runtime/display/Sprite.h"

namespace tillora {

class ReloginView final : public Sprite {
 public:
  ReloginView();

  const std::string& uin() const;
  void setUin(std::string_view uin);
  void destory();

 private:
  void onEnterPressed();
  void onOtherPressed();

  Ref<MovieClip> account_;
  Ref<DisplayObject> enterButton_;
};

}  // namespace tillora
