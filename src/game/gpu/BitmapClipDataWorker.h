// Rasterises the key frames of a clip, all within the first frame after start(). The clip is taken from its parent.
#pragma once

#include <string>

#include "game/gpu/BitmapClipData.h"
#include "game/gpu/DrawSetting.h"
#include "game/mobile/SimpleWork.h"

namespace tillora {

class MovieClip;
class Sprite;

class BitmapClipDataWorker final : public SimpleWork {
 public:
  // Without a clip it fails when started.
  BitmapClipDataWorker(std::string name, Ref<MovieClip> clip, DrawSetting setting = {});

  void start() override;
  void stop() override;
  // Frees the frames' pictures: take what is needed first.
  void dispose() override;

  const std::string& name() const { return name_; }
  const Value& params() const { return setting_.params; }
  // The `result`, by its type. Empty once disposed.
  Ref<BitmapClipData> clipData() const { return result.as<BitmapClipData>(); }

 private:
  int keyFrameStep() const;
  void drawKeyFrames();

  std::string name_;
  Ref<MovieClip> clip_;
  Ref<Sprite> container_;
  DrawSetting setting_;
};

}  // namespace tillora
