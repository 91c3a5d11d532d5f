// The HUD: the buttons that lie over the farm, and the windows they open. Every load builds it anew; only the entries
// of the activity menu (ActivityMenuModel) outlive it.
#pragma once

#include "game/app/api/IModuleUITools.h"
#include "game/control/Module.h"

namespace tillora {

class Sprite;
class UIToolsController;
class UIToolsModel;
class UIToolsView;

class ModuleUITools final : public FarmModule, public IModuleUITools {
 public:
  using FarmModule::FarmModule;

  // A native sprite that the application keeps for the HUD in its module layer; the HUD draws nothing into it.
  static Weak<Sprite> nativeLayer;

  void destroy() override;
  // Empty unless the module is running.
  const Ref<UIToolsController>& controller() const { return controller_; }

  void addIconToActivityMenu(const Ref<DisplayObject>& icon, const std::string& key, int weight, uint32_t vaildtime,
                             Callback<> clickFun) override;
  int getActivityInMenu() const override;
  void updateActivityMenuNewStatus() override;
  void appendIconToLeftMenuBar(const Ref<DisplayObject>& icon, Callback<> callback, double weight) override;
  void removeIconFromLeftMenuBar(const Ref<DisplayObject>& icon) override;
  double leftColumnRight() const override;
  void setButtonMenuEnabled(bool enabled) override;
  void setDoBadButtonShowStatus(bool show) override;
  void showNotice() override;
  void calloutApp(const std::string& appName, const std::string& appURI, const std::string& appDownloadURL,
                  const std::string& appID, const std::string& keyValue) override;

 private:
  void initController() override;

  Ref<UIToolsModel> model_;
  Ref<UIToolsView> view_;
  Ref<UIToolsController> controller_;
};

}  // namespace tillora
