/*
 * Keeps one parsed document, replaced whole by setXml() and lent by reference through xml().
 */
#include "game/configs/CooperativeInfo.h"

#include "runtime/core/Run.h"

namespace tillora {
namespace {

Xml root;
const ResetEachRun kReset(root);

}  // namespace

const Xml& CooperativeInfo::xml() { return root; }

void CooperativeInfo::setXml(Xml document) { root = std::move(document); }

}  // namespace tillora
