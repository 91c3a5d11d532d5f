/*
 * Wraps one SQLite connection: every statement with arguments goes through rows, which prepares,
 * binds, steps and collects, while run, row and number build on it. Each SQLite status goes to
 * check, which turns failures into exceptions and sets storage trouble apart from other errors. A
 * Transaction brackets several calls and rolls them back unless commit was reached.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace tillora::server {
namespace {

// For another process that has the same file open.
constexpr int kPatienceMilliseconds = 5000;

// Whatever is not text is read as a whole number, so NULL becomes 0 and a fraction is cut off.
Cell readCell(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) != SQLITE_TEXT) return sqlite3_column_int64(statement, column);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return std::string(text, sqlite3_column_bytes(statement, column));
}

int bindCell(sqlite3_stmt* statement, int position, const Cell& cell) {
  if (!cell.isText()) return sqlite3_bind_int64(statement, position, cell.number());
  const std::string text = cell.text();
  // SQLITE_TRANSIENT makes SQLite take its own copy, as this text is gone before the statement
  // runs.
  return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

Database::Database(const std::string& path, bool durable) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(path.c_str(), &connection);
  // SQLite usually hands back a connection even when opening fails. Taking it over before the
  // check gets it closed, and lets check read its message.
  connection_.reset(connection);
  check(status);
  sqlite3_busy_timeout(connection, kPatienceMilliseconds);
  runScript(durable ? "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"
                    : "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
}

void Database::check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
  const std::string message = std::string("database: ") + sqlite3_errmsg(connection_.get());
  // The low byte is the primary code; extended codes add detail above it. A failed write, 778,
  // becomes 10, SQLITE_IOERR.
  switch (status & 0xff) {
    case SQLITE_FULL: throw StorageFailure(message, true);
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: throw StorageFailure(message, false);
    default: throw std::runtime_error(message);
  }
}

void Database::runScript(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

int Database::run(const char* sql, Arguments arguments) {
  rows(sql, arguments);
  return sqlite3_changes(connection_.get());
}

// Only the first statement of the text is compiled; several at once need runScript. The statement
// is finalized even when binding or stepping throws.
std::vector<Row> Database::rows(const char* sql, Arguments arguments) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int position = 0;
  for (const Cell& argument : arguments) check(bindCell(statement, ++position, argument));

  std::vector<Row> result;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = result.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.cells_.emplace(sqlite3_column_name(statement, column), readCell(statement, column));
    }
  }
  check(status);
  return result;
}

std::optional<Row> Database::row(const char* sql, Arguments arguments) {
  std::vector<Row> all = rows(sql, arguments);
  if (all.empty()) return std::nullopt;
  return std::move(all.front());
}

// No row, a NULL and a stored 0 all give 0. The query should select a single column.
int64_t Database::number(const char* sql, Arguments arguments) {
  const std::optional<Row> first = row(sql, arguments);
  return first ? first->cells_.begin()->second.number() : 0;
}

// IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
// halfway through. SQLite does not nest BEGIN, so a second Transaction on the same connection
// throws.
Transaction::Transaction(Database& database) : database_(database) { database_.runScript("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (committed_) return;
  try {
    database_.runScript("ROLLBACK");
  } catch (const std::runtime_error&) {
    // After some failures (a full disk, for one) SQLite has already rolled back by itself.
  }
}

void Transaction::commit() {
  database_.runScript("COMMIT");
  // Set only once COMMIT has succeeded, so that the destructor still rolls back after a failed
  // one.
  committed_ = true;
}

}  // namespace tillora::server
