/*
 * Keeps each mailbox as one record of the owner, read whole, changed and written back, with the
 * oldest of more than 50 entries dropped.
 */
#include "server/Mailbox.h"

#include <fmt/core.h>

#include "runtime/core/Text.h"

namespace tillora::server {
namespace {

constexpr char kKey[] = "mailbox";
constexpr size_t kMostEntries = 50;

}  // namespace

void noteVisit(const Player& owner, const Player& visitor, const std::string& deed, int64_t ago) {
  if (owner == visitor) return;
  const int64_t time = owner.world().now - ago;
  // Only the name is escaped; the deed goes in as it is, so callers must pass ready markup.
  const std::string text = fmt::format(R"(<font color="#2f7d14">{}</font> {})", escapeMarkup(visitor.name()), deed);
  const Value mail = mailOf(owner);
  if (mail[0]["cn"] == Value(text) && time - mail[0]["t"].toInt64() < kMinute) return;

  Value::List& entries = mail.items();
  entries.insert(entries.begin(), Value::map({{"t", time}, {"cn", text}}));
  if (entries.size() > kMostEntries) entries.pop_back();
  owner.setRecord(kKey, mail);
}

Value mailOf(const Player& owner) { return Value::list(owner.record(kKey).values()); }

}  // namespace tillora::server
