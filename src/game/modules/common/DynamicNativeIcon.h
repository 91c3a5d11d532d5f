// An item's picture in the native tree, centred on its origin. It loads when it first reaches the stage, and stays
// empty once it has left.
#pragma once

#include "runtime/display/Sprite.h"

namespace tillora {

class Bitmap;

class DynamicNativeIcon final : public Sprite {
 public:
  // `size` is the picture's longer side; 0 or less keeps its own.
  DynamicNativeIcon(int type, int id, double size) : type_(type), id_(id), size_(size) {}

 private:
  void init() override;
  void load();
  void show(const Ref<Bitmap>& picture);
  void release();

  int type_;
  int id_;
  double size_;
  Ref<Bitmap> bitmap_;
};

}  // namespace tillora
