/*
 * Calls the service directly, with no network between: request() adds the cookie and signature,
 * and send() passes the result to respond() and parses the answer. The constructor starts the
 * service before it signs in, because signing in is itself a request. withPlayer(), and balance()
 * and count() through it, bypass requests and open a transaction on the account that signed in
 * last.
 */
#include "tests/support/ServiceTest.h"

#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "runtime/storage/File.h"
#include "server/Secrets.h"

namespace tillora::server {

ServiceTest::ServiceTest() {
  restartService();
  signIn("farmer");
}

void ServiceTest::restartService() {
  // The old service has to be gone before the new one opens the same state folder; the assignment
  // alone would build the new one first.
  service_.reset();
  service_ = std::make_unique<Service>(ServiceOptions{.stateFolder = storageFolder_ + "/service",
                                                      .applicationFolder = File::application().nativePath(),
                                                      .throwAway = true,
                                                      .diceSeed = 1,
                                                      .clock = [this] { return now_.load(); }});
}

void ServiceTest::signIn(const std::string& account) {
  // This request still carries the previous cookie, which is replaced only once the answer is
  // there.
  const Value login = post("/desktop/sign-in", "account=" + account);
  account_ = account;
  cookie_ = "openid=" + login["openid"].toText() + ";token=" + login["token"].toText();
}

Request ServiceTest::request(const std::string& target, const std::string& form) const {
  const size_t mark = target.find('?');
  Request request{.method = "POST",
                  .url = target,
                  .path = target.substr(0, mark),
                  .headers = {{"Cookie", cookie_}},
                  .query = parseFields(mark == target.npos ? "" : target.substr(mark + 1)),
                  .form = parseFields(form)};
  // Read from the service's state folder, so a service must have been started there first.
  const std::string signingText = readWholeFile(storageFolder_ + "/service/signing_text.key");
  // The time is fixed at 7 seconds past the fixture's start and does not follow now_. The digest
  // below covers the same digits, so the two literals have to change together.
  request.form["farmTime"] = "1781524807";
  request.form["farmKey"] = md5Hex("1781524807" + signingText.substr(7));
  return request;
}

Value ServiceTest::send(const Request& request) {
  const Response response = service_->respond(request);
  EXPECT_EQ(response.trouble, "");
  return parseJson(response.body).value_or(response.body);
}

void ServiceTest::withPlayer(const std::function<void(const Player&)>& action) {
  service_->transact([&](World& world) { action(Player::byAccount(world, account_).value()); });
}

int64_t ServiceTest::balance(Currency currency) {
  int64_t amount = 0;
  withPlayer([&](const Player& player) { amount = player.balance(currency); });
  return amount;
}

int ServiceTest::count(Shelf shelf, int id) {
  int amount = 0;
  withPlayer([&](const Player& player) { amount = player.count(shelf, id); });
  return amount;
}

}  // namespace tillora::server
