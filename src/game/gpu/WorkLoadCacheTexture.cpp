/*
 * Decodes the stored bytes into one texture named after the key and completes the work; missing
 * bytes or a logged FormatError end it as an error.
 */
#include "game/gpu/WorkLoadCacheTexture.h"

#include "game/debug/Debugger.h"
#include "game/services/resource/Resource.h"

namespace tillora {

void WorkLoadCacheTexture::onLoadResource(const Ref<Resource>& res) {
  WorkLoadTexture::onLoadResource(res);
  if (!res || !res->bytes()) return workError();
  try {
    textures.push_back(TextureBase::fromByteArray(*res->bytes(), url()));
  } catch (const FormatError& error) {
    Debugger::log(error.what(), LogType::ERROR);
    return workError();
  }
  res->destroy();
  workComplete();
}

}  // namespace tillora
