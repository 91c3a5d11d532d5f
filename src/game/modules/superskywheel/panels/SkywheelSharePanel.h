// The share card of a won seed or fish: its picture and a caption. Sharing saves the card as a small picture in the
// app's storage; nothing is sent anywhere.
#pragma once

#include "game/modules/superskywheel/panels/SkyWheelBasePanel.h"

namespace tillora {

class Bitmap;
class BitmapTextField;
class Resource;
struct SuperSkywheelGiftVO;

class SkywheelSharePanel final : public SkyWheelBasePanel {
 public:
  using SkyWheelBasePanel::SkyWheelBasePanel;

  // Where the card is saved, replacing the last one.
  static constexpr char kCardFile[] = "app-storage:/Caches/shareimgs/temp.png";

  void setShareInfo(int id, int from);
  // Saves the card, then goes back to the one-again bar.
  void shareToParlo();

 private:
  void init() override;
  void onClickTarget(const std::string& name) override;
  void onPicture(const Ref<Resource>& resource);
  void destory() override;

  Ref<SuperSkywheelGiftVO> prize_;
  Ref<Bitmap> picture_;
  Ref<BitmapTextField> caption_;
};

}  // namespace tillora
