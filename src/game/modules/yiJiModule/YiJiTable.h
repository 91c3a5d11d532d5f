// What the relic expedition's configuration tables share. Each is read from the add-on file when it is first used, and
// stays for the run. The expedition's screens are scripts, which walk and change its lists and maps; so those are
// Values.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Run.h"
#include "runtime/core/Xml.h"

namespace tillora {

template <class Table>
class YiJiTable : public Object {
 public:
  static Table& instance() { return perRun<Table>(); }
};

namespace yiji {

// A section of the add-on file; empty when it has none.
Xml section(std::string_view name);
// The key of a row in its table, such as "skill12".
std::string keyOf(std::string_view prefix, int id);
std::string keyOf(std::string_view prefix, const Xml& row);
// The pieces of a text, as a list.
Value listOf(std::string_view text, std::string_view separator = ",");

// These throw std::out_of_range when there is no such row or child.
Value rowOf(const Value& table, std::string_view prefix, int id);
Xml nthChild(const Xml& row, std::string_view name, int64_t index);

}  // namespace yiji
}  // namespace tillora
