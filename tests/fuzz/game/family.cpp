// The answer that describes the player's family, or the families on offer, shown by the running game's family window.
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "tests/fuzz/FarmTarget.h"
#include "tools/play/Driver.h"
#include "tools/play/Screen.h"

namespace tillora::fuzz {
namespace {

constexpr char kIndex[] = "cgi_farm_family";
constexpr char kOpen[] = "tap uitools.buttons.view.FamilyIcon\nwait 2000";
// The family window's ways out, for a member and for a player without a family.
constexpr const char* kCloses[] = {"btnMainClose", "btnTZFamilyClose"};

class FamilyAnswer final : public FarmTarget {
  std::vector<Bytes> seeds() override {
    play(kOpen);
    close();
    std::vector<Bytes> answers;
    for (const play::Exchange& exchange : rig_.wiretap().exchanges()) {
      if (contains(exchange.request.url, kIndex)) answers.push_back(exchange.answer);
    }
    require(!answers.empty(), "the family has not been asked for");
    return answers;
  }

  void read(std::string_view input) override {
    play::Fault fault{.path = kIndex};
    fault.response.body = std::string(input);
    rig_.wiretap().addFault(std::move(fault));
    play(kOpen);
    rig_.wiretap().clearFaults();
    close();
  }

  void play(std::string_view lines) { play::Driver(rig_).play(play::parseJourney(lines, "line", "tests/journeys")); }

  void close() {
    for (const char* name : kCloses) {
      if (const auto point = play::Screen().aimAt(play::Target({name})).point) {
        play("tap " + toText(point->x) + "," + toText(point->y) + "\nwait 1000");
        return;
      }
    }
  }
};

const Registration<FamilyAnswer> kRegistration("family");

}  // namespace
}  // namespace tillora::fuzz
