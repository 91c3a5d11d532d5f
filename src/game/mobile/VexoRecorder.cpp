/*
 * Draws a random number for each report and, if it passes, sends the values as the query of a
 * GET-style URL; without a configured host nothing is sent.
 */
#include "game/mobile/VexoRecorder.h"

#include "runtime/core/Random.h"
#include "runtime/core/Run.h"
#include "runtime/device/Settings.h"
#include "runtime/net/Http.h"

namespace tillora {

std::string VexoRecorder::uin;
// Empties the number so that one run's reports do not carry the player of the run before.
const ResetEachRun kResetVexoRecorder(VexoRecorder::uin);

void VexoRecorder::recordVexo(int flag1, int flag2, int probability, double delay, int flag3) {
  const std::string host = setting("hosts.report");
  // With a probability of 10, a draw of 0.05 gives 0.5 and is sent; 0.2 gives 2 and is dropped.
  if (host.empty() || randomNumber() * probability >= 1) return;
  const Value query = Value::map(
      {{"flag1", flag1}, {"flag2", flag2}, {"flag3", flag3}, {"flag4", uin}, {"1", probability}, {"2", delay}});
  fetch({.url = "https://" + host + "/cgi-bin/v.cgi?" + encodeForm(query)});
}

}  // namespace tillora
