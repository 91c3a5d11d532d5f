// The bar on the expansion plate: says that the plot can be opened, or how much experience it still needs.
#pragma once

#include "game/modules/common/BarRenderer.h"

namespace tillora {

class GlintImageTextField;
class IFarmApplication;

class SoilExpBar final : public BarRenderer {
 public:
  SoilExpBar(IFarmApplication& app, int index) : app_(app), index_(index) {}

  void refresh();
  void dispose() override;

 private:
  void init() override;
  Ref<gpu::Scale9Image> createBG() override;
  Ref<GlintImageTextField> addLabel(std::string_view text, double size);

  IFarmApplication& app_;
  int index_;
  Ref<gpu::Scale9Image> fill_;
  Ref<GlintImageTextField> requirement_;
  Ref<GlintImageTextField> ready_;
};

}  // namespace tillora
