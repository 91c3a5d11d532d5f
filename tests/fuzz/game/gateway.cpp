// A package that a client sends to the local service's gateway: the service answers it, or stops the connection, and
// what it answers must be a package.
#include "server/Gateway.h"
#include "game/gateway/Relayd_WebDef/TWebPkg1.h"
#include "runtime/core/Text.h"
#include "tests/fuzz/FarmTarget.h"
#include "tools/play/Driver.h"

namespace tillora::fuzz {
namespace {

class GatewayService final : public FarmTarget {
  // What the game sends on its way into the sea hub.
  std::vector<Bytes> seeds() override {
    play::Driver(rig_).play(play::parseJourney("tap seaEnter\nsent gateway:100\ntap okBtn\nsent gateway:118\nwait 1000",
                                               "line", "tests/journeys"));
    std::vector<Bytes> sent;
    for (const play::Exchange& exchange : rig_.wiretap().exchanges()) {
      if (exchange.request.url.starts_with("gateway:")) sent.push_back(exchange.request.body);
    }
    require(!sent.empty(), "the game sent no package");
    return sent;
  }

  void read(std::string_view input) override {
    ByteArray package{Bytes(input)};
    const server::GatewayAnswer answer = server::answerGateway(rig_.service(), package);
    ByteArray reply{answer.package};
    Relayd_WebDef::TWebPkg1 decoded;
    if (answer.last) {
      require(decoded.Head.decode(reply) == 0, "the service's stop does not decode");
    } else if (!answer.package.empty()) {
      require(decoded.decode(reply) == 0, "the service's answer does not decode");
    }
  }
};

const Registration<GatewayService> kRegistration("gateway");

}  // namespace
}  // namespace tillora::fuzz
