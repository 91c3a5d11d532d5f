// The wheel's prize pictures: the prize atlas that the add-on file names, downloaded once for all openings, and the
// two pictures of the art library for the gold finger and for gold. Chairs get GPU images, panels native icons.
#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Object.h"
#include "runtime/core/Xml.h"

namespace tillora {

class BitmapData;
class Container;
class DisplayObject;
class IFarmApplication;
namespace gpu {
class Image;
}

class SuperSkywheelAssets final : public Object {
 public:
  explicit SuperSkywheelAssets(IFarmApplication& app);

  // Calls `done` when the atlas is there, at once when it is already. `failed` hears a missing section or a file that
  // cannot be fetched.
  void initAssets(Callback<> done, Callback<> failed = {});
  // Calls back at once, with an empty Ref when the prize has no picture.
  void getGiftImage(int id, int type, const Callback<Ref<gpu::Image>>& callback) const;
  // The bare picture without a count; with one, a container with the picture and "X" and the count at its corner.
  // A prize without a picture gives an empty container.
  Ref<DisplayObject> getItemIcon(int type, int id, int count = 0) const;
  // Frees the atlas and the icons of every instance.
  void dispose();

  // Whether the class-wide atlas is loaded.
  static bool ready();
  // Takes a downloaded atlas: its description and its picture.
  static void takeAtlas(const Xml& description, const Ref<BitmapData>& picture);

 private:
  IFarmApplication& app_;
};

}  // namespace tillora
