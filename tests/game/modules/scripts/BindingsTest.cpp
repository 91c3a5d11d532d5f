// Walks over everything that a script can reach on a loaded farm.
#include <deque>
#include <set>

#include "game/app/IFarmApplication.h"
#include "game/control/http/RequestEvent.h"
#include "game/gpu/TextureLoadEvent.h"
#include "game/mobile/WorkFlowEvent.h"
#include "game/model/LoginData.h"
#include "game/parser/GNode.h"
#include "game/parser/Script.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Registry.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using reflect::Member;

// What neither a property nor a constructor without arguments leads to.
constexpr const char* kSamples[] = {
    "app",
    "ScriptModule",
    "scriptLoader",
    "scene.getAllLands()",
    "DataZH.getCropConfigById(2)",
    "DataZH.getFishConfigById(1)",
    "frames",
    "new game.gpu.TextureClip(frames)",
    "new ActionHelper(new runtime.display.MovieClip(), [])",
    "new YiJiMissionAction([s, s, s, s, s], 3)",
    "new runtime.display.SimpleButton(s)",
    "new runtime.graphics.BitmapData(2, 2)",
    "Tween.to(s, 1, {x: 1})",
};
// Runs before the samples, which use its names s, scene and frames. The scene is taken from a
// loaded module, so the farm has to be up by then.
constexpr char kPreamble[] = R"(
    import game.configs.DataZH; import game.services.texture.FarmAssetsManager; import runtime.tween.Tween;
    var s = new runtime.display.Sprite(); var scene = app.getModuleAPI("moduleMainScene");
    var frames = [FarmAssetsManager.getBatchTexture("uitools.buttons.view.ShopIcon")];)";

// What scripts are only ever handed.
Value::List handedValues() {
  using reflect::toValue;
  // Built by hand because no property leads to these values. The texture event carries a null
  // texture, so reading its properties must cope with that.
  return {toValue(RequestResultEvent(Value::map())),
          toValue(RequestErrorEvent(1, "")),
          toValue(TextureLoadEvent(TextureLoadEvent::COMPLETE, nullptr)),
          toValue(WorkFlowEvent(WorkFlowEvent::START)),
          toValue(MouseEvent(MouseEvent::CLICK, Point())),
          toValue(TouchEvent(TouchPhase::Began, {}, {}, {})),
          Value::box(Bytes("bytes"))};
}

// Tells whether a bound class other than "Object" recognises the value. A match with "Object"
// would say nothing about the value's own class, so it does not count.
bool isOfBoundClass(const Value& value) {
  if (reflect::peek<GNodeRef>(value)) return true;  // Syntax trees are only passed on.
  return std::ranges::any_of(reflect::boundClasses(), [&](const auto& entry) {
    return entry.first != "Object" && entry.second.type.isInstance && entry.second.type.isInstance(value);
  });
}

// Works through a queue of values: offer() adds to its end, walk() takes from its front, and each
// property read on the way is offered in turn. The path stored with a value serves only to name
// the culprit in a failure.
class BindingsTest : public GameTest {
 protected:
  BindingsTest() { play("include common/farm.journey"); }

  void offer(const std::string& path, const Value& value) { waiting_.emplace_back(path, value); }

  void offerStatics() {
    for (const auto& [name, bound] : reflect::boundClasses()) {
      const Value type = reflect::findDefinition(name);
      // A constructor yields an instance to walk over and other statics are read as properties.
      // Static methods are skipped, since calling them could change the farm.
      for (const auto& [key, member] : bound.statics) {
        const std::string path = fmt::format("{}.{}", name, key);
        if (member.kind == Member::Kind::Constructor) {
          offerInstance(path, *type.as<reflect::Class>());
        } else if (member.kind != Member::Kind::Method) {
          readProperty(path, type, member);
        }
      }
    }
  }

  void offerInstance(const std::string& path, reflect::Class& type) {
    try {
      offer(path, type.construct({}));
    } catch (const std::exception&) {
      // It needs arguments.
    }
  }

  // What can be read and written must take its own value back.
  void readProperty(const std::string& path, const Value& holder, const Member& member) {
    // A throwing property is reported with its path and the walk goes on, so one run lists all the
    // failures it meets.
    try {
      const Value value = reflect::get(holder, member.name);
      // Writing back the value just read tests the setter while leaving the farm as it was, which
      // matters because the walk goes on over the same live objects.
      if (member.run && member.write) reflect::set(holder, member.name, value);
      offer(path, value);
    } catch (const std::exception& error) {
      ADD_FAILURE() << path << ": " << error.what();
    }
  }

  void walk() {
    // Removal stands in the loop header so that continue also drops the entry. The front is copied
    // first, because offer() extends the queue during the round.
    for (; !waiting_.empty(); waiting_.pop_front()) {
      const auto [path, value] = waiting_.front();
      if (value.isNone()) continue;
      // Texts are gathered before the check for known kinds in readMembers(), so each text that is
      // reached takes part in the search for the login. The line break keeps two neighbours from
      // forming a match together.
      if (value.isText()) texts_ += value.toText() + "\n";
      if (value.isList() || value.isMap()) {
        for (const std::string& key : value.keys()) offer(path + "." + key, value[key]);
      }
      readMembers(path, value);
    }
  }

  // One value of each kind is enough.
  void readMembers(const std::string& path, const Value& value) {
    const auto& classes = reflect::classesOf(value);
    // A kind is told by the address of its class list, so classesOf() has to return the same list
    // for the same kind. Of two sprites, for example, only the first has its properties read.
    if (!kinds_.insert(&classes).second) return;
    // Dynamic objects are let through because their members come from the script and not from a
    // bound class.
    EXPECT_TRUE(!value.isObject() || value.as<reflect::Dynamic>() || isOfBoundClass(value))
        << path << " is of a class that is not bound";
    for (const reflect::BoundClass* bound : classes) {
      met_.insert(bound);
      for (const auto& [name, member] : bound->members) {
        if (member.kind == Member::Kind::Property) readProperty(fmt::format("{}.{}", path, name), value, member);
      }
    }
  }

  std::deque<std::pair<std::string, Value>> waiting_;
  std::set<const void*> kinds_;
  std::set<const reflect::BoundClass*> met_;
  std::string texts_;
};

TEST_F(BindingsTest, EveryPropertyCanBeReadAndNoneGivesTheLoginAway) {
  // The order matters: the host's names come first, then the preamble that uses app, then the
  // samples that use the preamble's variables. The walk starts once everything has been offered.
  Script::init(app().appStage());  // Takes the host's names in.
  Script::execute(kPreamble);
  for (const Value& value : handedValues()) offer(reflect::textOf(value), value);
  for (const char* sample : kSamples) offer(sample, Script::eval(sample));
  offerStatics();
  walk();

  for (const auto& [name, bound] : reflect::boundClasses()) {
    const auto isProperty = [](const auto& entry) { return entry.second.kind == Member::Kind::Property; };
    // A class without properties needs no sample. For any other, a newly bound class that the walk
    // cannot reach fails here until an entry in kSamples or handedValues() leads to it.
    EXPECT_TRUE(met_.contains(&bound) || std::ranges::none_of(bound.members, isProperty)) << "no sample of " << name;
  }
  const LoginData& login = *app().loginInfo();
  // Finding the uin proves that the walk did reach the login. Without that, the missing token
  // would prove nothing, and the token must be set for the same reason.
  EXPECT_TRUE(contains(texts_, login.uin));
  ASSERT_FALSE(login.token.empty());
  EXPECT_FALSE(contains(texts_, login.token));
}

}  // namespace
}  // namespace tillora
