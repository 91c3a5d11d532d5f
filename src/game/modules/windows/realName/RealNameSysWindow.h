// The real-name form: a name, a kind of certificate, its number, and the consent to the privacy policy. It checks the
// entries and sends nothing. Whoever shows it hears Event::CLOSE from its close buttons, and Event::COMPLETE when the
// entries have passed every check.
#pragma once

#include <string>

#include "runtime/display/Sprite.h"

namespace tillora {

class IFarmApplication;
class MouseEvent;
class MovieClip;
class RealNameChooseList;
class TextField;

class RealNameSysWindow final : public Sprite {
 public:
  explicit RealNameSysWindow(IFarmApplication& app) : app_(app) {}

 private:
  void init() override;
  void showNotice();
  void addHint(TextField& field, const std::string& hint);
  void onClick(MouseEvent& click);
  void showKinds();
  void onKindChosen();
  void submit();
  // The text of the first check that fails, or nullptr.
  const char* firstFault() const;

  IFarmApplication& app_;
  Ref<MovieClip> form_;
  Ref<RealNameChooseList> kinds_;
  int kind_ = 0;
};

}  // namespace tillora
