/*
 * Decides which picture file a scene shows. choose() takes the season's address from the add-on
 * file and answers with the default picture if there is none. Otherwise it waits for the stores to
 * open, and chooseSeasonal() then answers with the saved copy or downloads the picture, saves it
 * as PNG and answers with that.
 */
#include "game/services/texture/SceneBackground.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/services/resource/IOStream.h"
#include "game/services/resource/ResourceLoader.h"
#include "game/utils/TimeUtils.h"
#include "runtime/display/Bitmap.h"

namespace tillora {

std::string SceneBackground::seasonalUrl() const {
  const Xml season = Addon::xml().child(section);
  if (!season || !TimeUtils::checkVaild(season.attribute("vaildTime"))) return {};
  // With pictures {4, 2, 0}, "MQ" takes element 2. Any level other than "HQ" and "MQ" takes the
  // last entry.
  const size_t index = pictures[Consts::TEXTURE_LEVEL == "HQ" ? 0 : Consts::TEXTURE_LEVEL == "MQ" ? 1 : 2];
  const auto textures = season.children("texture");
  return index < textures.size() ? textures[index].attribute("url") : "";
}

void SceneBackground::choose(IFarmApplication& app, Callback<const File&> onChosen) const {
  const std::string url = app.replaceCurlowUrl(seasonalUrl());
  if (url.empty()) return onChosen(defaultPicture);
  // At start-up the scene loads while the stores open, and only they know whether the picture has been fetched before.
  app.rsLoader()->afterOpening([&app, *this, url, onChosen] { chooseSeasonal(app, url, onChosen); });
}

void SceneBackground::chooseSeasonal(IFarmApplication& app, const std::string& url,
                                     Callback<const File&> onChosen) const {
  const File saved = File::storage(ResourceLoader::VERSION_FOLDER).resolve(savedCopy);
  // Both tests are needed. The saved copy has the same name whatever the address, so a PNG left
  // from another address must not pass for this one.
  if (app.hasFile(url) && IOStream::hasFile(saved.url())) return onChosen(saved);

  app.loadResource(url, [&app, *this, saved, onChosen](const Ref<Resource>& resource) {
    const auto picture = resource->bitmap();
    // The pixels are encoded before the resource that holds them is destroyed below.
    const bool written = picture && app.saveVersionResource(savedCopy, picture->bitmapData()->encodePng());
    resource->destroy();
    onChosen(written ? saved : defaultPicture);
  });
}

}  // namespace tillora
