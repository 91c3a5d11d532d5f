/*
 * Tries the packer at falling percentages, one atlas size after another, and keeps one scale per
 * size in the order given.
 */
#include "game/gpu/ComputeTextureLevelScalesWorker.h"

#include "game/gpu/MaxRectsBinPack.h"
#include "game/gpu/TextureBase.h"
#include "runtime/core/Numbers.h"

namespace tillora {

ComputeTextureLevelScalesWorker::ComputeTextureLevelScalesWorker(std::vector<Point> rects,
                                                                 std::vector<Point> texture_level)
    : rects_(std::move(rects)), levels_(std::move(texture_level)) {}

void ComputeTextureLevelScalesWorker::start() {
  SimpleWork::start();
  scales_.clear();
  int percent = 100;
  // `percent` is not reset between sizes, so a later size never gets a larger scale than an
  // earlier one. If the second size first fits at 50, it stores 0.5 and the third starts at 50.
  for (Point level : levels_) {
    while (percent >= 0 && !MaxRectsBinPack::batchInsert(toInt(level.x), toInt(level.y), rects_, 1, percent / 100.0)) {
      if (scales_.empty()) {
        throw TextureError("当前材质内容在没有缩放的时候无法使用一张" + toText(level.x) + "×" + toText(level.y) +
                           "的Texture装下。");
      }
      --percent;
    }
    scales_.push_back(percent / 100.0);
  }
  workComplete();
}

}  // namespace tillora
