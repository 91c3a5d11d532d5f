// The common shape of the shop's and the warehouse's answers: a list of rows, each of which becomes one record.
#pragma once

#include "runtime/core/Value.h"

namespace tillora {

// A list of what `read` makes of each row; a row for which it answers an empty Ref is left out. Nothing when `rows` is
// no list or one of them is null.
template <class Reader>
Value readRecordList(const Value& rows, Reader read) {
  if (!rows.isList()) return {};
  Value records = Value::list();
  for (const Value& row : rows.values()) {
    if (row.isNone()) return {};
    if (const auto record = read(row)) records.push(record);
  }
  return records;
}

}  // namespace tillora
