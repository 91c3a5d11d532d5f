/*
 * Takes a settings string apart, finds the target of each entry by its dotted path and turns the
 * text into what that target needs: a call, a typed value, an icon, a form field or a countdown.
 * Containers and other targets follow different rules. Countdowns are kept one per text field and
 * can run a function when they end, while form fields are gathered under a key until the form is
 * dropped.
 */
#include "game/modules/configurableActivity/ConfigurableActivitySettings.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/modules/common/DynamicNativeIcon.h"
#include "game/modules/configurableActivity/utils/ConfigurableActivityUtil.h"
#include "game/utils/TimeUtils.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Text.h"
#include "runtime/display/TextField.h"
#include "runtime/reflect/Reflection.h"

namespace tillora {
namespace {

int leadingInteger(std::string_view text) { return toInt(parseInt(text, 10)); }

// Exactly `count` pieces; those that are missing are empty.
std::vector<std::string> piecesOf(std::string_view text, std::string_view separator, size_t count) {
  auto pieces = split(text, separator);
  pieces.resize(count);
  return pieces;
}

template <class Step>
void droppingErrors(Step step) {
  try {
    step();
  } catch (const std::exception&) {
    // A setting that does not fit its target is without effect.
  }
}

// `item` is "type_id_size".
void showItemIcon(Container& holder, std::string_view item) {
  const auto pieces = piecesOf(item, "_", 3);
  holder.removeChildren();
  holder.addChild(
      make<DynamicNativeIcon>(leadingInteger(pieces[0]), leadingInteger(pieces[1]), leadingInteger(pieces[2])));
}

}  // namespace

struct ConfigurableActivitySettings::Countdown {
  Ref<TextField> field;
  int interval;  // In seconds, like the total.
  int total;
  int units;
  bool twoDigits;
  std::string activityId;
  std::string functionId;
};

void ConfigurableActivitySettings::apply(const Ref<Container>& view, const std::string& paramsSet) {
  for (const Value::Entry& setting : ConfigurableActivityUtil::unserializeStringParams(paramsSet).entries()) {
    // One that fails must not keep the view, which may have the only way out of its dimming, off the screen.
    guarded("activity setting " + setting.first, [&] {
      const std::string& path = setting.first;
      const size_t dot = path.rfind('.');
      // For "star.gotoAndStop" the target is star and the property gotoAndStop. Without a dot the
      // view itself is the target, and as npos + 1 is 0, the whole path is the property.
      const Value target = dot == std::string::npos ? Value(view) : reflect::getPath(view, path.substr(0, dot));
      const std::string property = path.substr(dot + 1);
      if (const auto container = target.as<Container>()) {
        setOnContainer(container, property, setting.second.toText());
      } else if (!target.isNone()) {
        setOnOther(target, property, setting.second.toText());
      }
    });
  }
}

// What the property holds now says what is meant. One that is false, 0 or empty stays so.
void ConfigurableActivitySettings::setOnContainer(const Ref<Container>& target, const std::string& property,
                                                  const std::string& value) {
  // Handled before the lookup, as it names an action here and not something to read from the
  // target.
  if (property == "addIcon") return showItemIcon(*target, value);
  const Value present = reflect::get(target, property);
  if (!present.truthy()) return;

  const auto field = present.as<TextField>();
  if (present.isCallable() && value == "null") {
    droppingErrors([&] { present.call(); });
  } else if (present.isCallable()) {
    // The value goes in as a single text argument, so "gotoAndStop=2" passes "2".
    present.call({value});
  } else if (field && field->isInput()) {
    // For an input field the value is the key of a form and not the field's text.
    registerField(value, field);
  } else {
    reflect::set(target, property, present.isBoolean() ? Value(value == "true") : Value(value));
  }
}

void ConfigurableActivitySettings::setOnOther(const Value& target, const std::string& property,
                                              const std::string& value) {
  const auto field = target.as<TextField>();
  const bool isInput = field && field->isInput();
  if (field && !isInput && property == "tick") return startCountdown(field, value);
  // Input fields are left out, so "true" reaches them as text and not as a boolean.
  const bool isSwitch = !isInput && (value == "true" || value == "false");
  droppingErrors([&] { reflect::set(target, property, isSwitch ? Value(value == "true") : Value(value)); });
}

void ConfigurableActivitySettings::registerField(const std::string& key, const Ref<TextField>& field) {
  auto& fields = forms_[key];
  // The settings are applied again each time the view is shown, which would otherwise enter the
  // field twice.
  if (std::ranges::count(fields, field) == 0) fields.push_back(field);
}

std::vector<Ref<TextField>> ConfigurableActivitySettings::formFields(const std::string& key) const {
  const auto form = forms_.find(key);
  return form == forms_.end() ? std::vector<Ref<TextField>>() : form->second;
}

// `setting` is "interval,total,units,two digits,activity,function".
void ConfigurableActivitySettings::startCountdown(const Ref<TextField>& field, const std::string& setting) {
  const auto pieces = piecesOf(setting, ",", 6);
  const Countdown countdown{.field = field,
                            .interval = leadingInteger(pieces[0]),
                            .total = leadingInteger(pieces[1]),
                            .units = leadingInteger(pieces[2]),
                            .twoDigits = pieces[3] == "true",
                            .activityId = pieces[4],
                            .functionId = pieces[5]};
  // Keeps a zero divisor out of the division below and makes sure of at least one tick.
  if (countdown.interval <= 0 || countdown.total < countdown.interval) return;

  Ref<Timer>& timer = countdowns_[field];
  // A new setting for the same field replaces the countdown it already has.
  clearTimer(timer);
  // The first tick comes after a full interval, so "5,60" gives 12 ticks, the first with 55
  // seconds left.
  timer = setInterval(
      this, countdown.interval * 1000.0, [this, countdown] { onTick(countdown); },
      countdown.total / countdown.interval);
}

void ConfigurableActivitySettings::onTick(const Countdown& countdown) {
  const Ref<Timer> timer = countdowns_.at(countdown.field);
  // The last tick shows 0 even when the interval does not divide the total: "7,20" ticks twice,
  // with 13 and then 0.
  const bool isLast = timer->currentCount() >= timer->repeatCount();
  const int remaining = isLast ? 0 : countdown.total - timer->currentCount() * countdown.interval;
  if (isLast) {
    // Erased before the function runs, as that may start a new countdown on this field, which
    // erasing afterwards would lose.
    countdowns_.erase(countdown.field);
    if (!countdown.functionId.empty()) executeFun_(countdown.functionId, countdown.activityId);
  }
  countdown.field->setText(TimeUtils::formatTimeCount(remaining, countdown.units, countdown.twoDigits));
  // Sent on each tick, the last included: a field named timeTF gives "timeTF_tick".
  app_.dispatch(countdown.field->name() + "_tick");
}

void ConfigurableActivitySettings::stopCountdowns() {
  stopTimers(this);
  countdowns_.clear();
}

}  // namespace tillora
