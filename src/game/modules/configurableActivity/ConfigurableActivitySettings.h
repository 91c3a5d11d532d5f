// Applies a view's property settings, "titleTF.text=丰收&star.gotoAndStop=2", and keeps what they set up: the
// countdowns, and the input fields of forms.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/core/Timer.h"

namespace tillora {

class Container;
class IFarmApplication;
class TextField;

class ConfigurableActivitySettings final : public Object {
 public:
  // Runs a function, the first argument, of an activity.
  using FunctionRunner = Callback<const std::string&, const std::string&>;

  ConfigurableActivitySettings(IFarmApplication& app, FunctionRunner executeFun)
      : app_(app), executeFun_(std::move(executeFun)) {}

  void apply(const Ref<Container>& view, const std::string& paramsSet);
  void stopCountdowns();

  // In the order they were registered.
  std::vector<Ref<TextField>> formFields(const std::string& key) const;
  void dropForm(const std::string& key) { forms_.erase(key); }

 private:
  struct Countdown;

  void setOnContainer(const Ref<Container>& target, const std::string& property, const std::string& value);
  void setOnOther(const Value& target, const std::string& property, const std::string& value);
  void registerField(const std::string& key, const Ref<TextField>& field);
  void startCountdown(const Ref<TextField>& field, const std::string& setting);
  void onTick(const Countdown& countdown);

  IFarmApplication& app_;
  FunctionRunner executeFun_;
  std::map<Ref<TextField>, Ref<Timer>> countdowns_;
  std::map<std::string, std::vector<Ref<TextField>>> forms_;
};

}  // namespace tillora
