/*
 * Starts the application for a test, finds objects on the stage by name or text, and taps them.
 * Searches cover visible objects and return the first match in drawing-tree order. The application
 * is started by the first call of app(), which signIn also goes through.
 */
#include "tests/support/ApplicationTest.h"

#include "game/mobile/Cookies.h"
#include "game/model/PlayerData.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

using Wanted = std::function<bool(const DisplayObject&)>;

Ref<DisplayObject> search(const Ref<DisplayObject>& object, const Wanted& wanted) {
  // A hidden object hides its children too, so the whole branch is skipped.
  if (!object->visible()) return nullptr;
  if (wanted(*object)) return object;
  if (auto container = object.as<Container>()) {
    for (const auto& child : container->children()) {
      if (auto found = search(child, wanted)) return found;
    }
  }
  return nullptr;
}

Ref<DisplayObject> searchStage(const Wanted& wanted) {
  auto found = search(&stage(), wanted);
  // The ordinary stage comes first, so a match there wins over one on the GPU stage.
  return found ? found : search(&stage().gpuStage(), wanted);
}

}  // namespace

Ref<IModule> ApplicationTest::TestApplication::getModule(std::string_view name) const {
  auto fake = fakeModules.find(name);
  return fake == fakeModules.end() ? FarmApplication::getModule(name) : fake->second;
}

ApplicationTest::TestApplication& ApplicationTest::app() {
  auto& app = perRun<TestApplication>();
  // The application's stage doubles as the sign that startup has run, so later calls in the same
  // run skip it.
  if (!app.appStage()) {
    Cookies::initialize("test");
    app.startup(stage().addChild(make<Sprite>()));
    loop().settle();
  }
  return app;
}

Ref<PlayerData> ApplicationTest::signIn(const std::string& uin) {
  auto player = make<PlayerData>();
  player->uin = uin;
  app().setHostPlayer(player);
  app().setCurrentPlayer(player);
  return player;
}

Ref<DisplayObject> ApplicationTest::named(std::string_view name) {
  return searchStage([&](const DisplayObject& object) { return object.name() == name; });
}

Ref<DisplayObject> ApplicationTest::showing(std::string_view text) {
  return searchStage([&](const DisplayObject& object) { return contains(object.caption(), text); });
}

void ApplicationTest::tap(const Ref<DisplayObject>& object) {
  // The object must not be empty: named and showing give an empty reference when nothing matches,
  // so check their result first.
  stage().tap(object->getBounds(nullptr).center());
  loop().advance(1000);
}

}  // namespace tillora
