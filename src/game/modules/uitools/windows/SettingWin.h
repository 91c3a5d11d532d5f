// The settings window: the switches for music, sound, push and privacy, and the ways to the legal pages, customer
// service and account cancellation. It never removes itself; it raises ViewEvent::CHILD_CLICK with one of three names.
#pragma once

#include <string_view>

#include "game/modules/common/IDialogView.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class BitmapRC;
class IFarmApplication;

class SettingWin final : public Sprite, public IDialogView {
 public:
  static constexpr char CLOSE[] = "close";
  static constexpr char LOG_OUT[] = "logOut";
  static constexpr char APP_INFO[] = "appInfo";

  explicit SettingWin(IFarmApplication& app) : app_(app) {}

  // Runs when the window leaves the stage.
  void desory();

 private:
  // A switch whose state is the server's.
  struct PrivacySwitch;

  void init() override;
  void buildFromSkin();
  void addRealNameLine();
  void onAddedToStage();
  void onClick(MouseEvent& click);
  void choose(std::string_view name);

  bool isOn(std::string_view toggle) const;
  void showSwitch(std::string_view toggle, bool on);
  // Answers the new state.
  bool flip(std::string_view toggle);
  void toggleMusic();

  void queryPrivacy(const PrivacySwitch& privacy);
  void togglePrivacy(const PrivacySwitch& privacy);
  void requestPrivacy(const Value& form, Callback<const Value&> onSuccess);
  void openPrivacyAssistant();

  void showPanel(const Ref<Sprite>& panel);

  static const PrivacySwitch kRanking;
  static const PrivacySwitch kFriends;

  IFarmApplication& app_;
};

}  // namespace tillora
