// Draws the farm's background picture, into its own view and into whatever else needs a copy of it.
#pragma once

#include "game/control/IController.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/gpu/Texture.h"

namespace tillora {

class BackgroundController final : public IController {
 public:
  // Raised by a container when the background has been drawn into it.
  static constexpr EventType VIEW_UPDATED = "view_updated";
  static constexpr std::string_view PICTURE_NAME = "mainBackground";

  BackgroundController();

  // Takes the picture that the assets have loaded for this time of day, and draws the view.
  void initiatize();
  const Ref<gpu::Sprite>& view() const { return view_; }
  void createView(Container& container) const;

  void destory() override;
  void onGameLoop(int) override {}

 private:
  Ref<gpu::Sprite> view_;
  Ref<gpu::Texture> texture_;
};

}  // namespace tillora
