// The log entries that are kept while the debug console is open: all of them in order, and those of each type.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/core/Xml.h"

namespace tillora {

struct LogEntity {
  // Adds the entry to `parent` as a <log> element.
  static Xml serialize(const LogEntity& entry, Xml parent);
  static std::optional<LogEntity> deserialize(const Xml& element);

  // As markup, for the console.
  std::string toString() const;
  std::string toStringWithoutFormat() const;

  std::string msg;
  double time = 0;  // Milliseconds since 1970.
  std::string type;
};

class LogBatch final : public Object {
 public:
  static constexpr char SPERATOR[] = "&&\n";

  static Xml serialize(const LogBatch& batch);
  // Empty unless the element is a <LogBatch>.
  static Ref<LogBatch> deserialize(const Xml& element);

  // Each entry is at least a millisecond later than the one before. Throws std::invalid_argument for an empty type.
  LogEntity createLog(std::string_view type, std::string message);
  void push(LogEntity entry);

  // Null when the type has no list. Throws std::invalid_argument for an empty type.
  const std::vector<LogEntity>* getLogsByType(std::string_view type) const;
  // The entries stay among all the entries, and are still saved.
  void clearLogsByType(std::string_view type);
  const std::vector<LogEntity>& getAllLogs() const { return all_; }
  std::string getAllToString() const;
  void sortByDate();
  void clear();

 private:
  std::vector<LogEntity> all_;
  std::map<std::string, std::vector<LogEntity>, std::less<>> byType_;
  std::optional<double> lastTime_;
};

}  // namespace tillora
