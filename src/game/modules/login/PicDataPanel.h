// Shows a verification picture and takes the code that the player reads in it.
#pragma once

#include "runtime/core/ByteArray.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class PicDataPanel final : public Sprite {
 public:
  // With the code as it was typed.
  static constexpr EventType COMMIT = "commit_pic_code";

  PicDataPanel();

  // Bytes that are no picture show nothing.
  void setData(Bytes picture);
  TextField& tipTF() const;

 private:
  Ref<MovieClip> skin_;
};

}  // namespace tillora
