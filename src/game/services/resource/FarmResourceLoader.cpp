/*
 * Adds three things to the base loader: the cache file inside the package, answers from memory
 * that take the same parsing path as other bytes, and a log entry for parse errors.
 */
#include "game/services/resource/FarmResourceLoader.h"

#include <fmt/core.h>

#include <stdexcept>

#include "game/debug/Debugger.h"
#include "game/mobile/EmberFastCache.h"

namespace tillora {
namespace {

// Follows neither the texture level nor the loader's version.
constexpr int kPackagedStoreVersion = 3;

}  // namespace

Ref<EmberFastCache> FarmResourceLoader::createPackagedStore() {
  return make<EmberFastCache>(
      File::application(fmt::format("HQ_orignalTexture_v_{}.vfs", kPackagedStoreVersion)).url());
}

void FarmResourceLoader::answerFromMemory(const std::string& url, Bytes bytes, ResourceCallback onComplete) {
  parse(std::move(bytes), url, std::move(onComplete));
}

// Catches only what is thrown before the base parser returns. The cause goes to the log with the
// URL, while the caller gets one fixed message.
void FarmResourceLoader::parse(Bytes bytes, const std::string& url, ResourceCallback onComplete) {
  try {
    ResourceLoader::parse(std::move(bytes), url, std::move(onComplete));
  } catch (const std::exception& cause) {
    Debugger::log(url, cause.what(), LogType::ERROR);
    throw std::runtime_error("resourceParser.bytesToResource is Error");
  }
}

}  // namespace tillora
