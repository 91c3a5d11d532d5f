// The background of a scene: a picture from the asset host during the season that the add-on file sets, else the
// packaged one.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/storage/File.h"

namespace tillora {

class IFarmApplication;

struct SceneBackground {
  // Answers once, possibly at once, with the file to load. Whatever goes wrong, that is the default picture.
  void choose(IFarmApplication& app, Callback<const File&> onChosen) const;

  std::string_view section;        // Of the add-on file.
  std::array<size_t, 3> pictures;  // Which of its `texture` elements serves at "HQ", "MQ" and "LQ".
  std::string savedCopy;           // In the version folder. Its file name is the texture's name.
  File defaultPicture;

 private:
  std::string seasonalUrl() const;
  void chooseSeasonal(IFarmApplication& app, const std::string& url, Callback<const File&> onChosen) const;
};

}  // namespace tillora
