// The service's SQLite file. Statements are literals with `?` for each argument, so nothing that a request says can
// become SQL. Every failure throws; one of storage throws StorageFailure.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace tillora::server {

// One argument or column: a whole number or a text. NULL reads as 0 and as the empty text.
class Cell {
 public:
  Cell(std::integral auto number) : content_(static_cast<int64_t>(number)) {}
  Cell(std::string text) : content_(std::move(text)) {}
  Cell(const char* text) : content_(std::string(text)) {}

  bool isText() const { return std::holds_alternative<std::string>(content_); }
  int64_t number() const { return isText() ? 0 : std::get<int64_t>(content_); }
  int integer() const { return static_cast<int>(number()); }
  std::string text() const { return isText() ? std::get<std::string>(content_) : std::string(); }

 private:
  std::variant<int64_t, std::string> content_;
};

// One row of a result, read by column name.
class Row {
 public:
  const Cell& operator[](const std::string& column) const { return cells_.at(column); }

 private:
  friend class Database;
  std::map<std::string, Cell> cells_;
};

// The file cannot be written: the disk is full or read-only, or the file or its folder is not ours to write.
class StorageFailure : public std::runtime_error {
 public:
  StorageFailure(const std::string& message, bool full) : std::runtime_error(message), full_(full) {}

  // The disk has no room left; otherwise the file may not be written at all.
  bool full() const { return full_; }

 private:
  bool full_;
};

class Database {
 public:
  using Arguments = std::initializer_list<Cell>;

  // Without `durable` a power cut may lose the last changes, which is fine for a throw-away state.
  Database(const std::string& path, bool durable);

  // Several statements without arguments, such as a feature's tables.
  void runScript(const char* sql);
  // Answers the number of rows changed.
  int run(const char* sql, Arguments arguments = {});
  std::vector<Row> rows(const char* sql, Arguments arguments = {});
  std::optional<Row> row(const char* sql, Arguments arguments = {});
  // The only column of the first row; 0 when there is no row.
  int64_t number(const char* sql, Arguments arguments = {});

 private:
  void check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

// Undoes everything done during its life unless it is committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();

 private:
  Database& database_;
  bool committed_ = false;
};

}  // namespace tillora::server
