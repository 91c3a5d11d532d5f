// Making and ending friendships: hobbies, the search by hobby, friend requests, and reports about other players.
#include "server/Feature.h"

namespace tillora::server {
namespace {

// Each side clears its own view of a request.
constexpr char kTables[] = R"(CREATE TABLE IF NOT EXISTS friend_requests (
  id INTEGER PRIMARY KEY, sender INTEGER, receiver INTEGER, time INTEGER, status INTEGER DEFAULT 0,
  sender_cleared INTEGER DEFAULT 0, receiver_cleared INTEGER DEFAULT 0))";

// A request's status. The last two are also the ids of an answer, beside kClear.
constexpr int kPending = 0;
constexpr int kAccepted = 1;
constexpr int kRefused = 2;
constexpr int kClear = 3;

// Key of the player's record that saveHobby and seed write and that searchByHobby compares.
constexpr char kHobbyKey[] = "hobby";
// Hobby ids run from 1 to this number. saveHobby also takes 0, which searchByHobby cannot ask for,
// so a player with 0 is found by nobody.
constexpr int kHobbies = 6;
constexpr size_t kMostFound = 6;
// Those whom the service plays accept after this long.
constexpr int64_t kTimeToAccept = kMinute;
// Sender of the first request that seed puts before each player whom the service does not play.
constexpr int64_t kFirstAdmirer = 30002;

// Resolves "fuin" for the handlers below. An unknown uin and a player without a farm get the same
// refusal, so callers can use the result without further checks.
Player otherPlayer(Call& call) {
  const std::optional<Player> other = Player::byUin(call.world, call.number("fuin"));
  if (!other || !other->hasFarm()) throw Refusal("没有找到这位玩家。");
  return *other;
}

Value readHobby(Call& call) { return ok({{"hobby", call.player().record(kHobbyKey).toInt()}}); }

Value saveHobby(Call& call) {
  call.player().setRecord(kHobbyKey, call.integer("id", 0, kHobbies));
  return ok();
}

Value searchByHobby(Call& call) {
  const int hobby = call.integer("id", 1, kHobbies);
  const Value found = Value::list();
  for (const Player& other : Player::withFarms(call.world)) {
    const bool isNew = other != call.player() && !other.isFriendOf(call.player());
    // Once six are found the loop still runs to its end but adds no more, so the answer holds the
    // first six matches in the order of withFarms.
    if (isNew && other.record(kHobbyKey).toInt() == hobby && found.size() < kMostFound) found.push(other.uin());
  }
  return ok({{"list", found}});
}

void addRequest(World& world, int64_t sender, int64_t receiver) {
  world.database.run("INSERT INTO friend_requests (sender, receiver, time) VALUES (?, ?, ?)",
                     {sender, receiver, world.now});
}

// Looks in one direction only, from sender to receiver. invite asks twice, with the sides swapped,
// to cover both.
bool isPending(const Player& sender, const Player& receiver) {
  return sender.world().database.number(
             "SELECT COUNT(*) FROM friend_requests WHERE sender = ? AND receiver = ? AND status = ?",
             {sender.uin(), receiver.uin(), kPending}) > 0;
}

// The checks keep a pair of players to one pending request at a time, whichever of them sent it.
// Settled requests do not count, so someone who was refused may ask again.
Value invite(Call& call) {
  const Player other = otherPlayer(call);
  if (other == call.player()) throw Refusal("不能添加自己为好友。");
  if (other.isFriendOf(call.player())) throw Refusal("对方已经是您的好友了。");
  if (isPending(call.player(), other)) throw Refusal("已经发送过好友请求了，请耐心等待。");
  if (isPending(other, call.player())) throw Refusal("对方已向您发出好友请求，请在消息中查看。");
  addRequest(call.world, call.player().uin(), other.uin());
  return ok();
}

// The one place where a request leaves kPending. An acceptance also makes the friendship, and for
// that both uins must belong to existing players, because the lookups are dereferenced directly. A
// refusal changes only the row.
void settle(World& world, const Row& request, int status) {
  world.database.run("UPDATE friend_requests SET status = ? WHERE id = ?", {status, request["id"]});
  if (status != kAccepted) return;
  Player::byUin(world, request["sender"].number())
      ->setFriend(*Player::byUin(world, request["receiver"].number()), true);
}

// No timer runs for this: acceptance happens when the sender lists requests or loads home data. A
// request sent at second 1000 qualifies from second 1060 on, since its time must be at most now
// less a minute.
void letTheServiceAccept(const Player& sender) {
  World& world = sender.world();
  for (const Row& request :
       world.database.rows("SELECT * FROM friend_requests WHERE sender = ? AND status = ? AND time <= ?",
                           {sender.uin(), kPending, world.now - kTimeToAccept})) {
    // Requests to other players stay pending until the receiver answers them.
    if (Player::byUin(world, request["receiver"].number())->isPlayedByService()) settle(world, request, kAccepted);
  }
}

Value listRequests(Call& call) {
  // Must come before the query, so that a request accepted just now is already listed with its new
  // status.
  letTheServiceAccept(call.player());
  const int64_t me = call.player().uin();
  const Value list = Value::list();
  for (const Row& request :
       call.world.database.rows("SELECT * FROM friend_requests WHERE (sender = ? AND NOT sender_cleared) OR (receiver "
                                "= ? AND NOT receiver_cleared) ORDER BY id",
                                {me, me})) {
    // The uin in an entry is that of the other side. Owner 1 marks a request that this player
    // sent, 2 one that was received.
    const bool sent = request["sender"].number() == me;
    list.push(Value::map({{"uin", request[sent ? "receiver" : "sender"].number()},
                          {"owner", sent ? 1 : 2},
                          {"status", request["status"].number()},
                          {"t", request["time"].number()}}));
  }
  return ok({{"list", list}});
}

Value answerRequest(Call& call) {
  // The client knows a request by its sender and the time that listRequests gave as "t", not by
  // its row id. Asking for kPending as well makes a second answer to the same request fail instead
  // of settling it twice.
  const std::optional<Row> request = call.world.database.row(
      "SELECT * FROM friend_requests WHERE sender = ? AND receiver = ? AND time = ? AND status = ?",
      {call.number("fuin"), call.player().uin(), call.number("t"), kPending});
  if (!request) throw Refusal("这条好友请求已经处理过了。");
  // The range leaves out kClear, which only answerAll understands.
  settle(call.world, *request, call.integer("id", kAccepted, kRefused));
  return ok();
}

// Clearing the list refuses what is still pending in it, so that its senders can ask again.
Value answerAll(Call& call) {
  const int answer = call.integer("id", kAccepted, kClear);
  const int64_t me = call.player().uin();
  Database& database = call.world.database;
  for (const Row& request :
       database.rows("SELECT * FROM friend_requests WHERE receiver = ? AND status = ?", {me, kPending})) {
    // kClear is an answer but never a stored status: anything other than kAccepted is written as
    // kRefused.
    settle(call.world, request, answer == kAccepted ? kAccepted : kRefused);
  }
  // Runs after the loop, so the received requests that it hides are already settled. Requests that
  // this player sent are hidden but keep their status: one still pending can be accepted later,
  // and until it is settled invite refuses a second one to the same player.
  if (answer == kClear) {
    database.run("UPDATE friend_requests SET sender_cleared = 1 WHERE sender = ?", {me});
    database.run("UPDATE friend_requests SET receiver_cleared = 1 WHERE receiver = ?", {me});
  }
  return ok();
}

Value deleteFriend(Call& call) {
  const Player other = otherPlayer(call);
  if (other == call.player()) throw Refusal("不能删除自己。");
  // Without this check, a request to delete a stranger would be answered as a success.
  if (!other.isFriendOf(call.player())) throw Refusal("对方不是您的好友。");
  call.player().setFriend(other, false);
  return ok();
}

// Nobody moderates here, so nothing is kept.
Value report(Call& call) {
  // otherPlayer also refuses a report about someone who does not exist or has no farm.
  if (otherPlayer(call) == call.player()) throw Refusal("不能举报自己。");
  return ok();
}

void seed(const Player& player) {
  // Spreads the hobbies evenly over neighbouring uins, so that a search has someone to find. Uin
  // 30002 gives 30001 % 6 + 1 = 2. These players get no first request.
  if (player.isPlayedByService()) return player.setRecord(kHobbyKey, (player.uin() - 1) % kHobbies + 1);
  addRequest(player.world(), kFirstAdmirer, player.uin());
}

// The homeData hook adds nothing to the answer. It is there for its timing, so that friendships
// accepted meanwhile are already made when the friend list is read.
const Feature kFeature({
    .name = "friendRequests",
    .tables = kTables,
    .routes =
        {
            {"/cgi-bin/cgi_farm_friend?act=set&type=1", saveHobby},
            {"/cgi-bin/cgi_farm_friend?act=set&type=2", readHobby},
            {"/cgi-bin/cgi_farm_friend?act=s", searchByHobby},
            {"/cgi-bin/cgi_farm_friend?act=invit", invite},
            {"/cgi-bin/cgi_farm_friend?act=invitlist", listRequests},
            {"/cgi-bin/cgi_farm_friend?act=accept", answerRequest},
            {"/cgi-bin/cgi_farm_friend?act=acceptonekey", answerAll},
            {"/cgi-bin/cgi_farm_friend?act=del", deleteFriend},
            {"/cgi-bin/cgi_ios_report", report},
        },
    .seed = seed,
    // At login the home data comes before the friend list.
    .homeData = [](Call& call, const Player&, const Value&) { letTheServiceAccept(call.player()); },
});

}  // namespace
}  // namespace tillora::server
