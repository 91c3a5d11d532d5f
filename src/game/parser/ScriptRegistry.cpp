// The names by which scripts reach the game, and the interpreter's other class-wide state.
#include "game/parser/DY.h"
#include "game/parser/Script.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/DisplayObject.h"

namespace tillora {

std::string Script::scriptdir = "script/";

namespace {

const ResetEachRun kReset(Script::scriptdir);

struct Registry {
  Value defaults = Value::map();
  // Definitions found by name, and the names that the bindings do not know.
  Value classes = Value::map();
  Value errores = Value::map();
  Value root;
  Ref<DY> globaldy;
  Value output;
  Value debug;
};

class ArtClass final : public reflect::Class {
 public:
  explicit ArtClass(std::string_view symbol) : Class(symbol), symbol_(symbol) {}

  // The movie that exported it may have gone since.
  Value construct(const Value::List&) override {
    if (!art::has(symbol_)) throw reflect::Error("ReferenceError: " + symbol_ + " is not defined");
    const auto instance = art::create(symbol_);
    std::erase_if(instances_, [](const auto& known) { return !known; });
    instances_.emplace_back(instance);
    return instance;
  }
  // Only those that were made through the class count.
  bool isInstance(const Value& value) const override {
    return value.isObject() &&
           std::ranges::any_of(instances_, [&](const auto& known) { return known.lock() == value.object(); });
  }

 private:
  std::string symbol_;
  std::vector<Weak<DisplayObject>> instances_;
};

}  // namespace

void Script::addAPI(std::string_view name, Value value) { defaults().set(name, std::move(value)); }

Value Script::getAPI(std::string_view name) {
  const Value value = defaults()[name];
  return value.truthy() ? value : nullptr;
}

const Value& Script::defaults() { return perRun<Registry>().defaults; }

// The bindings are asked once for each name. Art symbols come with downloaded movies, so one that is unknown now is
// asked for again the next time.
Value Script::getDef(std::string_view fullName) {
  Registry& registry = perRun<Registry>();
  if (registry.classes.has(fullName)) return registry.classes[fullName];
  if (!registry.errores.has(fullName)) {
    if (const Value bound = reflect::findDefinition(fullName); bound.truthy()) {
      registry.classes.set(fullName, bound);
      return bound;
    }
    registry.errores.set(fullName, true);
  }
  if (art::has(fullName)) registry.classes.set(fullName, make<ArtClass>(fullName));
  return registry.classes[fullName];
}

Value Script::topLevelClass(std::string_view name) {
  return contains(name, ".") ? nullptr : getDef(name).as<reflect::Class>();
}

const Value& Script::root() { return perRun<Registry>().root; }

void Script::setRoot(Value root) { perRun<Registry>().root = std::move(root); }

Ref<DY>& Script::vm() { return perRun<Registry>().globaldy; }

Value& Script::output() { return perRun<Registry>().output; }

Value& Script::Debug() { return perRun<Registry>().debug; }

}  // namespace tillora
