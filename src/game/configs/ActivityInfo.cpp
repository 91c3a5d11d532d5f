/*
 * Keeps one parsed document that setXml() replaces whole and xml() lends out by reference.
 */
#include "game/configs/ActivityInfo.h"

#include "runtime/core/Run.h"

namespace tillora {
namespace {

Xml root;
const ResetEachRun kReset(root);

}  // namespace

const Xml& ActivityInfo::xml() { return root; }

void ActivityInfo::setXml(Xml document) { root = std::move(document); }

}  // namespace tillora
