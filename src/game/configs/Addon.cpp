#include "game/configs/Addon.h"

#include "game/configs/ConfigSection.h"
#include "runtime/core/Run.h"

namespace tillora {
namespace {

Xml root;
const ResetEachRun kReset(root);

// These are looked up all the time, so their absence is logged once, on arrival.
constexpr std::string_view kTableSections[] = {"poolLevelCfg", "landAddedValueConfig", "landLevelUpPayCfg"};

}  // namespace

const Xml& Addon::xml() { return root; }

void Addon::setXml(Xml document) {
  root = std::move(document);
  if (!root) return;
  for (std::string_view section : kTableSections) expectSection(root, section);
}

Addon::PoolLevel Addon::getPoolLevel(int level) {
  for (const Xml& entry : root.child("poolLevelCfg").children()) {
    if (entry.value("level").toInt() == level) return {level, entry.attribute("name"), entry.value("maxsize").toInt()};
  }
  return {};
}

}  // namespace tillora
