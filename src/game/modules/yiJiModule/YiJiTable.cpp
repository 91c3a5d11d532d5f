/*
 * Connects the add-on file to the tables: a section supplies rows, a prefix and an id make the key
 * under which a row's record is stored, and lookups build the same key again. Missing rows and
 * children become exceptions here, so callers can use the result without a test.
 */
#include "game/modules/yiJiModule/YiJiTable.h"

#include <fmt/core.h>

#include "game/configs/Addon.h"
#include "runtime/core/Text.h"

namespace tillora::yiji {

Xml section(std::string_view name) { return Addon::xml().child(name); }

std::string keyOf(std::string_view prefix, int id) { return fmt::format("{}{}", prefix, id); }

// The id goes through an int, so this key matches the one that a lookup by number makes.
std::string keyOf(std::string_view prefix, const Xml& row) { return keyOf(prefix, row.value("id").toInt()); }

Value listOf(std::string_view text, std::string_view separator) {
  const auto pieces = split(text, separator);
  return Value::list({pieces.begin(), pieces.end()});
}

Value rowOf(const Value& table, std::string_view prefix, int id) {
  const Value row = table[keyOf(prefix, id)];
  if (row.isNone()) throw std::out_of_range("the relic configuration has no " + keyOf(prefix, id));
  return row;
}

Xml nthChild(const Xml& row, std::string_view name, int64_t index) {
  const auto children = row.children(name);
  // `index` counts from 0 and is signed, so that a level of 0, passed as -1, is caught here.
  if (index < 0 || index >= std::ssize(children)) {
    throw std::out_of_range(fmt::format("{} {} has no {} number {}", row.name(), row.attribute("id"), name, index));
  }
  return children[index];
}

}  // namespace tillora::yiji
