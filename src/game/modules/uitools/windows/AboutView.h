// Shows the app's version and the latest one, and what the player can do about it on this platform.
#pragma once

#include "game/modules/common/DialogViewBase.h"

namespace tillora {

class IFarmApplication;

class AboutView final : public DialogViewBase {
 public:
  explicit AboutView(IFarmApplication& app);

 private:
  void init() override;
  Ref<DisplayObject> createTitle() override;
  void closeView() override;

  // Centred in `box`.
  Ref<GlintImageTextField> addText(const std::string& text, double size, const Rect& box, uint32_t color);
  Ref<DisplayObject> addStoreButton(std::string_view symbol, const std::string& link);
  void addAgreementLink(double buttonBottom);

  IFarmApplication& app_;
};

}  // namespace tillora
