// The ledger: what the game holds of the host's balances, the own mine, the sea, the family and the farm warehouse,
// beside what the service has stored. A journey compares the two at its end and before each restart and kill
// (docs/journeys.md).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/Service.h"

namespace tillora::play {

struct Figure {
  std::string name;
  int64_t game = 0;
  int64_t service = 0;

  bool differs() const { return game != service; }
};

// Whether the farm shows now, with its host signed in and its home data come.
bool farmShows();

// A request of the game that waits for its answer, an HTTP transfer or a package of the sea's gateway, or "".
std::string requestInFlight();

// Whether the game may take a body that stands in for the service's answer as a success: JSON that is not a map
// with an `ecode` other than 0, `{}` among them.
bool mayPassForSuccess(const std::string& body);

// The figures that the game holds now, each beside the service's. The host's balances count only when `farmShown`;
// the mine's only while its own view is open, the sea's while the hub or a round is, the family's while its home is;
// the warehouse's for the categories that it holds and trusts.
std::vector<Figure> readLedger(server::Service& service, bool farmShown);

}  // namespace tillora::play
