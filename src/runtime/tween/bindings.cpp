// Tweens for scripts, which describe one by a map of end values and options:
//
//   Tween.to(icon, 0.3, {y: 40, alpha: 0, ease: Ease.BackIn, onComplete: onGone});
#include "runtime/reflect/Attachments.h"
#include "runtime/reflect/Binding.h"
#include "runtime/tween/Tween.h"

namespace tillora::reflect {
namespace {

// Passes the list under the option's name plus "Params".
Callback<> callbackOf(const Value& options, const std::string& name) {
  // The function and its arguments are looked up once, here, so a later call does not need the
  // options.
  return [function = options[name], arguments = options[name + "Params"].values()] { function.call(arguments); };
}

// False for a name that is no option.
bool applyOption(Tween& tween, const Value& options, const std::string& name) {
  const Value value = options[name];
  if (name == "ease") {
    // A number outside the enum goes to the nearer end: -3 becomes Linear and 42 becomes
    // BounceOut.
    tween.ease(static_cast<Ease>(std::clamp(value.toInt(), 0, static_cast<int>(Ease::BounceOut))));
  } else if (name == "delay") {
    tween.delay(numberOf(value));
  } else if (name == "repeat") {
    // Reads yoyo along with the count, so the order of the two keys in the map does not matter.
    tween.repeat(value.toInt(), options["yoyo"].truthy());
    // A negative count gives a tween without an end of its own, hence the kill registered here.
    if (value.toInt() < 0) whenReleased(weak(&tween, &Tween::kill));
  } else if (name == "onStart") {
    tween.onStart(callbackOf(options, name));
  } else if (name == "onUpdate") {
    tween.onUpdate(callbackOf(options, name));
  } else if (name == "onComplete") {
    tween.onComplete(callbackOf(options, name));
  } else {
    // These names are read together with the option they belong to. Answering true keeps tweenTo()
    // from animating them as properties, so a property whose name ends in "Params" cannot be
    // tweened this way.
    return name == "yoyo" || name.ends_with("Params");
  }
  return true;
}

// A tween holds its target only while it plays, so the accessors must not hold an object as well.
Tween& tweenTo(const Value& target, double seconds, const Value& options) {
  if (target.isNone()) throw Error("TypeError: a tween needs a target");
  // tween() needs a Ref<Object>, so a target that is a plain value is boxed.
  const Ref<Object> object = target.isObject() ? target.object() : Value::box(target).object();
  // For an object, plain stays undefined and the weak reference is locked at each access. Any
  // other target is kept as the value itself.
  const auto holder = [weak = Weak<Object>(object), plain = target.isObject() ? Value() : target] {
    return plain.isUndefined() ? Value(weak.lock()) : plain;
  };
  Tween& started = tween(object, seconds);
  // Names that are no options become properties of the target. The tween begins at the next frame,
  // so it sees them all, whatever their order.
  for (const std::string& name : options.keys()) {
    if (applyOption(started, options, name)) continue;
    const auto read = [holder, name] { return numberOf(get(holder(), name)); };
    // The end value is converted now, while the current value is read through the accessor when
    // the tween asks for it.
    started.property(
        name, read, [holder, name](double number) { set(holder(), name, number); }, numberOf(options[name]));
  }
  return started;
}

const Binding kTween(type<Tween>("runtime.tween.Tween"),
                     {
                         function("to", &tweenTo),
                         function("from",
                                  [](const Value& target, double seconds, const Value& options) -> Tween& {
                                    // from() turns round the values given so far, so it has to
                                    // follow tweenTo(). With {alpha: 0} and an icon at alpha 1,
                                    // the icon goes to 0 at once and then fades to 1.
                                    return tweenTo(target, seconds, options).from();
                                  }),
                         function("killTweensOf", &killTweensOf),
                         function("isTweening", &isTweening),
                         BIND_METHOD(Tween, pause),
                         BIND_METHOD(Tween, resume),
                         BIND_METHOD(Tween, restart),
                         BIND_METHOD(Tween, kill),
                         BIND_METHOD(Tween, complete),
                         BIND_GETTER(Tween, paused),
                         BIND_GETTER(Tween, finished),
                         property("timeScale", nullptr, &Tween::setTimeScale),
                     });

// A script hands this value back as the ease option, where applyOption() turns it into an Ease
// through toInt().
Member ease(std::string_view name, Ease kind) { return constant(name, toValue(kind)); }

const Binding kEase(statics("runtime.tween.Ease"), {
                                                       ease("Linear", Ease::Linear),
                                                       ease("QuadIn", Ease::QuadIn),
                                                       ease("QuadOut", Ease::QuadOut),
                                                       ease("QuadInOut", Ease::QuadInOut),
                                                       ease("ExpoIn", Ease::ExpoIn),
                                                       ease("ExpoOut", Ease::ExpoOut),
                                                       ease("BackIn", Ease::BackIn),
                                                       ease("BackOut", Ease::BackOut),
                                                       ease("ElasticOut", Ease::ElasticOut),
                                                       ease("BounceOut", Ease::BounceOut),
                                                   });

}  // namespace
}  // namespace tillora::reflect
