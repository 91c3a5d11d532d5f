// What the HUD offers to other features.
#pragma once

#include <string>

#include "game/control/IModule.h"

namespace tillora {

class DisplayObject;

class IModuleUITools : public virtual IFarmModuleAPI {
 public:
  virtual void addIconToActivityMenu(const Ref<DisplayObject>& icon, const std::string& key, int weight,
                                     uint32_t vaildtime, Callback<> clickFun) = 0;
  // The number of icons in the activity menu.
  virtual int getActivityInMenu() const = 0;
  virtual void appendIconToLeftMenuBar(const Ref<DisplayObject>& icon, Callback<> callback, double weight) = 0;
  virtual void removeIconFromLeftMenuBar(const Ref<DisplayObject>& icon) = 0;
  // Where the icons of the left column end, in stage units; 0 while it shows none. Bubbles of the farm keep right of
  // it.
  virtual double leftColumnRight() const = 0;
  virtual void setButtonMenuEnabled(bool enabled) = 0;
  virtual void setDoBadButtonShowStatus(bool show) = 0;
  virtual void showNotice() = 0;
  // Takes the "new" marker off the activity menu's icon when no entry is new any more, or puts it back.
  virtual void updateActivityMenuNewStatus() = 0;
  // Accepted for the sake of scripts, and without effect.
  void setSystemSettingWindowShowStatus(bool /*show*/) {}
  void collapseButtonMenu() {}

  // Opens another app, or offers its download.
  virtual void calloutApp(const std::string& appName, const std::string& appURI, const std::string& appDownloadURL,
                          const std::string& appID, const std::string& keyValue) = 0;
};

}  // namespace tillora
