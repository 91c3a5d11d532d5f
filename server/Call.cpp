/*
 * Turns the text fields of a request into checked values for its handler, and works out whose farm
 * is meant. Numbers go through wholeNumber, so a bad one is refused with an error that names its
 * field. owner and playerAtHome throw refusals of their own when the player may not act on that
 * farm.
 */
#include "server/Call.h"

#include <charconv>

#include "runtime/core/Text.h"
#include "server/Refusal.h"

namespace tillora::server {
namespace {

Refusal malformed(const std::string& name) { return Refusal("参数错误：" + name, ecode::kMalformed); }

// The whole text must be used up, and from_chars takes no leading space or plus sign: an empty
// text, "12a" and a number beyond 64 bits are all refused.
int64_t wholeNumber(const std::string& text, const std::string& name) {
  int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) throw malformed(name);
  return number;
}

}  // namespace

Player Call::owner() const {
  const int64_t uId = text("ownerId", "").empty() ? 0 : number("ownerId");
  if (uId == 0 || uId == player().uId()) return player();
  // An unknown id and that of a player who is no friend get the same answer.
  const std::optional<Player> other = Player::byUId(world, uId);
  if (!other || !player().isFriendOf(*other)) throw Refusal("对方还不是您的好友。");
  return *other;
}

const Player& Call::playerAtHome() const {
  if (owner() != player()) throw Refusal("只能在自己的农场里这样做。");
  return player();
}

std::string Call::text(const std::string& name) const {
  if (!has(name)) throw malformed(name);
  return *request.field(name);
}

std::string Call::text(const std::string& name, const std::string& fallback) const {
  return has(name) ? text(name) : fallback;
}

int64_t Call::number(const std::string& name) const { return wholeNumber(text(name), name); }

int Call::integer(const std::string& name, int lowest, int highest) const {
  const int64_t value = number(name);
  if (value < lowest || value > highest) throw malformed(name);
  return static_cast<int>(value);
}

std::vector<int64_t> Call::numbers(const std::string& name) const {
  std::vector<int64_t> list;
  for (const std::string& piece : split(text(name), ",")) list.push_back(wholeNumber(piece, name));
  return list;
}

}  // namespace tillora::server
