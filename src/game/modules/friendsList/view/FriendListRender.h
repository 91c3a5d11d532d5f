// One card of the friend bar: a player's picture and head frame, name, level and rank, what there is to do on their
// farm, and a button that deletes them. The list hands a card other players as it scrolls, so whatever arrives late is
// checked against the player that it shows by then.
#pragma once

#include <array>
#include <string>

#include "runtime/ui/ItemRenderer.h"

namespace tillora {

class BitmapData;
class FriendDeleteView;
class IFarmApplication;
class PlayerData;
class Resource;
namespace gpu {
class Image;
class Quad;
class TextBox;
class Texture;
}  // namespace gpu

class FriendListRender final : public ui::ItemRenderer {
 public:
  // In design units.
  static constexpr double WIDTH = 128;
  static constexpr double HEIGHT = 135;

  explicit FriendListRender(IFarmApplication& app) : app_(app) {}

  // Takes a PlayerData, and ignores anything else.
  void setData(const Value& item) override;
  void dispose() override;

 private:
  void init() override;
  void addTexts();
  void addDeleteButton();
  void addStatusStrip();

  void drawBackground(const PlayerData& player);
  void drawName(const Ref<PlayerData>& player);
  void drawStatus(const PlayerData& player);
  void drawRank(int rank);
  void drawAvatar();
  void onAvatarLoaded(const Ref<BitmapData>& picture);
  void loadFrame(int frameId);
  void showFrame(const Ref<BitmapData>& picture);
  void confirmDeletion();

  IFarmApplication& app_;
  std::string uin_;
  Ref<gpu::Quad> background_;
  Ref<gpu::Image> avatar_;
  Ref<gpu::Image> frame_;
  Ref<gpu::TextBox> level_;
  Ref<gpu::TextBox> name_;
  std::array<Ref<gpu::Image>, 3> statusIcons_;
  Ref<gpu::Image> badge_;
  Ref<FriendDeleteView> confirmation_;
};

}  // namespace tillora
