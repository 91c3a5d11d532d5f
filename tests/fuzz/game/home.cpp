// The answer that describes a farm, shown by the running game as the host's own farm and as a friend's.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/StageInstance.h"
#include "game/model/StartupData.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "runtime/gpu/Sprite.h"
#include "tests/fuzz/FarmTarget.h"

namespace tillora::fuzz {
namespace {

class HomeData final : public FarmTarget {
  std::vector<Bytes> seeds() override {
    const std::vector<play::Exchange> exchanges = rig_.wiretap().exchanges();
    const auto entry = std::ranges::find_if(
        exchanges, [](const play::Exchange& exchange) { return contains(exchange.request.url, "cgi_farm_index"); });
    require(entry != exchanges.end(), "the game has not asked for its farm");
    const Value small = parseJson(entry->answer).value();
    // The second seed is the same farm cut to a single plot. The items are shared with the value
    // they came from, so resizing them changes what toJson() writes.
    small["farmlandStatus"].items().resize(1);
    return {entry->answer, toJson(small)};
  }

  void read(std::string_view input) override {
    const auto home = make<StartupData>()->parser(input).as<StartupData>();
    if (!home) return;
    // The friend has an id of its own but the input's experience, so the experience bar is tried
    // with that number on this showing too.
    const auto neighbour = make<PlayerData>(Value::map({{"uin", 7}, {"uId", 7}, {"exp", home->exp}}));
    show(home, neighbour);
    if (!home->user) return;
    // Giving the user the host's id makes the farm the host's own. The id has to be read before
    // setHostPlayer() replaces the player that it comes from.
    home->user->uin = app().hostPlayer()->uin;
    app().setHostPlayer(home->user);
    app().setServerTime(home->serverTime);
    show(home, home->user);
  }

  void show(const Ref<StartupData>& home, const Ref<PlayerData>& owner) {
    app().setStartupData(home);
    app().setCurrentPlayer(owner);
    app().dispatch(Consts::EVENT_GET_STARTUPDATA, home);
    loop().advance(100);
    requireBarsOnScreen(*StageInstance::glintRoot);
  }

  // A bar that outgrows the screen pushes every dialog that is centred on the screen off it.
  void requireBarsOnScreen(const DisplayObject& display) {
    if (display.name() == "ExpBar") {
      require(display.width() <= StageInstance::width, "the experience bar outgrows the screen");
    }
    // The bar may sit at any depth, so the search goes down through every container; other display
    // objects end it.
    if (const auto* container = dynamic_cast<const Container*>(&display)) {
      for (const Ref<DisplayObject>& child : container->children()) requireBarsOnScreen(*child);
    }
  }
};

const Registration<HomeData> kRegistration("home");

}  // namespace
}  // namespace tillora::fuzz
