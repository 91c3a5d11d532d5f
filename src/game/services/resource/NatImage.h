// A native picture from a URL or from pixels, scaled into a box. A head picture that cannot be loaded is replaced by
// the default one. Each picture given adds a further child.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/ByteArray.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class BitmapData;
class IApplication;
class Resource;

class NatImage : public Sprite {
 public:
  static constexpr std::string_view HeadImageType = "Head";

  explicit NatImage(IApplication* app, std::string_view imageType = {}) : app_(app), imageType_(imageType) {}

  // With a side of 0 the picture keeps its own size.
  void setLink(const std::string& p_imgURL, int p_maxW = 0, int p_maxH = 0, bool p_isAutoCenter = true);
  void setBmpdata(const Ref<BitmapData>& p_bmpdata, int p_maxW = 0, int p_maxH = 0, bool p_isAutoCenter = true);

 protected:
  void init() override;

 private:
  void setBox(int width, int height, bool centered);
  void load(const std::string& url);
  void onLoaded(const std::string& url, const Resource& resource);
  void decode(const Bytes& bytes);
  void showDefaultHead(const std::string& failedUrl);
  void show(const Ref<DisplayObject>& picture);
  void onRemovedFromStage();

  IApplication* app_;
  std::string imageType_;
  int maxWidth_ = 0;
  int maxHeight_ = 0;
  bool centered_ = true;
  bool hasLeftStage_ = false;
};

}  // namespace tillora
