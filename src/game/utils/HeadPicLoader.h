// Players' portraits, from the account system's avatar hosts.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Callback.h"

namespace tillora {

class Bitmap;
class IFarmApplication;
class Resource;

using PortraitCallback = Callback<const Ref<Bitmap>&>;

struct HeadPicLoader {
  // The picture is always 100 pixels wide; callers fit it to their box. When it cannot be fetched, the image type
  // "Head" gets the default picture and any other an empty Ref. For a damaged picture, or a missing default one,
  // `onNoPicture` is called instead.
  static void getUserPortraitUrl(IFarmApplication& app, const std::string& uin, PortraitCallback callback,
                                 std::string_view imageType = {}, Callback<> onNoPicture = {});
  static std::string portraitUrl(const std::string& uin);
};

// Loads one picture without keeping it in the cache file, and calls back if a picture results.
class HeadPicLoaderObject final : public Object {
 public:
  explicit HeadPicLoaderObject(IFarmApplication& app) : app_(app) {}

  void setLink(const std::string& imgURL, PortraitCallback callback, Callback<> onNoPicture = {});

 private:
  IFarmApplication& app_;
};

}  // namespace tillora
