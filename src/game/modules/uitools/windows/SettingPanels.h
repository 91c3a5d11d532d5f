// The panels that the settings window shows over itself. Each takes the clicks inside it, and removes itself.
#pragma once

#include <string>

#include "game/control/http/RequestEvent.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class IFarmApplication;

// A skin and no more than its close button.
class SettingPanel : public Sprite {
 public:
  explicit SettingPanel(std::string_view symbol);

 protected:
  // Every click but that on the close button, by the name of what was clicked.
  virtual void onButton(const std::string& /*name*/) {}
  void close() { removeFromParent(true); }

  Ref<MovieClip> skin_;

 private:
  void init() override;
  void onClick(MouseEvent& click);
};

class CustomerServicePanel final : public SettingPanel {
 public:
  explicit CustomerServicePanel(IFarmApplication& app);

 private:
  void onButton(const std::string& name) override;
  void showCode(bool show);

  IFarmApplication& app_;
};

// Account cancellation, in four steps.
class LogOffPanel final : public SettingPanel {
 public:
  explicit LogOffPanel(IFarmApplication& app);

 private:
  // The frames of the skin's "ruleModule".
  enum Step { kConditions = 1, kAgreement, kConfirmation, kResult };

  void onButton(const std::string& name) override;
  MovieClip& steps() const;
  void checkConditions();
  void showAgreement();
  void acceptAgreement();
  void submit();
  void onSubmitted(const RequestResultEvent& answer);
  ErrorCallback alertOnFailure(const char* text);

  IFarmApplication& app_;
  std::string realName_;
  std::string cardNumber_;
};

}  // namespace tillora
