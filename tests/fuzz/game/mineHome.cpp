// The answer that describes the player's mine, taken in by the running mine, whose scene redraws it.
#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Text.h"
#include "tests/fuzz/FarmTarget.h"
#include "tools/play/Driver.h"

namespace tillora::fuzz {
namespace {

constexpr char kHome[] = "cgi_ios_mine?act=index";
constexpr double kSettle = 1500;

class MineAnswer final : public FarmTarget {
  // The journey also opens the mine for read(), which does not open it and ignores its input while
  // there is no scene.
  std::vector<Bytes> seeds() override {
    play::Driver(rig_).play(
        play::parseJourney("tap mineEntrance\nuntil mineView 30000\nwait 1000", "line", "tests/journeys"));
    std::vector<Bytes> answers;
    for (const play::Exchange& exchange : rig_.wiretap().exchanges()) {
      if (contains(exchange.request.url, kHome)) answers.push_back(exchange.answer);
    }
    require(!answers.empty(), "the mine has not been asked for");
    return answers;
  }

  void read(std::string_view input) override {
    // The reference keeps the scene alive through the reload, even if the answer makes the game
    // close it.
    const Ref<MineView> scene = app().getMineAPI() ? app().getMineAPI()->getMineView() : nullptr;
    if (!scene) return;
    play::Fault fault{.path = kHome};
    fault.response.body = std::string(input);
    // The fault must be in place before the reload asks for the mine, and stay until the loop has
    // had time to deliver the answer; cleared sooner, the service's own answer could come instead.
    rig_.wiretap().addFault(std::move(fault));
    scene->reloadHome();
    loop().advance(kSettle);
    rig_.wiretap().clearFaults();
  }
};

const Registration<MineAnswer> kRegistration("mineHome");

}  // namespace
}  // namespace tillora::fuzz
