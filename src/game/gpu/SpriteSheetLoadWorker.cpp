/*
 * Requests both files at once; whichever answer completes the pair calls finish, which joins them
 * into the result and reports success or failure.
 */
#include "game/gpu/SpriteSheetLoadWorker.h"

#include "game/control/IApplication.h"
#include "game/services/resource/Resource.h"
#include "runtime/display/Bitmap.h"

namespace tillora {

SpriteSheetLoadWorker::SpriteSheetLoadWorker(IApplication* app, std::string png, std::string xml)
    : SimpleWork(app), pngUrl_(std::move(png)), xmlUrl_(std::move(xml)) {}

void SpriteSheetLoadWorker::start() {
  SimpleWork::start();
  load(pngUrl_, png_);
  load(xmlUrl_, xml_);
}

void SpriteSheetLoadWorker::load(const std::string& url, Ref<Resource>& answer) {
  app_->loadResource(url, strong(this, [this, &answer](const Ref<Resource>& resource) {
                       // `answer` refers to png_ or xml_ of this worker, so the worker has to
                       // outlive the request.
                       answer = resource;
                       if (png_ && xml_) finish();
                     }));
}

void SpriteSheetLoadWorker::finish() {
  const Ref<Bitmap> picture = png_->bitmap();
  // The pixels are cloned because the resource they come from is destroyed just below. If either
  // part is missing, the result stays unset and the work ends in an error.
  if (picture && xml_->xml()) result = Value::box(SpriteSheet{picture->bitmapData()->clone(), xml_->xml()});
  std::exchange(png_, nullptr)->destroy();
  std::exchange(xml_, nullptr)->destroy();
  if (!spriteSheet()) return workError();
  workComplete();
}

}  // namespace tillora
