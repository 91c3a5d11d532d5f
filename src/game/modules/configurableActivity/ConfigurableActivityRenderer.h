// Puts the activities' views into their container, and their icons into the HUD's left column. All activities share
// one renderer, and so one set of names.
#pragma once

#include <map>
#include <string>

#include "runtime/core/Object.h"

namespace tillora {

class ConfigurableActivitySettings;
class ConfigurableActivityView;
class Container;
class DisplayObject;
class IFarmApplication;
class MovieClip;

class ConfigurableActivityRenderer final : public Object {
 public:
  ConfigurableActivityRenderer(IFarmApplication& app, Ref<Container> container,
                               Ref<ConfigurableActivitySettings> settings)
      : app_(app), container_(std::move(container)), settings_(std::move(settings)) {}

  // Showing does nothing until the record's clip has loaded.
  void showView(ConfigurableActivityView& record);
  // Stops the countdowns of all views.
  void hideView(const ConfigurableActivityView& record, std::string_view tweenType);
  void showIcon(ConfigurableActivityView& record);
  void hideIcon(const std::string& name);
  // Takes every view and icon away.
  void clear();
  // While the layer is hidden its dimmed views are out of sight, so their blockers let the GPU scene have the touches;
  // they cover it again when the layer comes back.
  void setLayerVisible(bool visible);

  // Empty once any view has been hidden.
  const Ref<MovieClip>& lastShown() const { return lastShown_; }

 private:
  void dimBehind(ConfigurableActivityView& record);
  void removeBlocker(const std::string& name);
  void removeView(const Ref<DisplayObject>& clip);

  IFarmApplication& app_;
  Ref<Container> container_;
  Ref<ConfigurableActivitySettings> settings_;
  Ref<MovieClip> lastShown_;
  std::map<std::string, Ref<DisplayObject>> icons_;
  std::map<std::string, Ref<DisplayObject>> blockers_;  // They cover the GPU scene while a view is dimmed.
};

}  // namespace tillora
