/*
 * Turns gateway packages into commands of the service and the results back into packages. Without
 * an interception, answerGateway() checks the login and runs the command within one service
 * transaction. With one, the package is described as a Request and the Response that comes back is
 * translated into a GatewayAnswer; respondGateway() gives the service's own answer in that form,
 * with a journal. Refusals become error packages, while broken packages, failed logins and
 * unexpected errors end the connection with a stop.
 */
#include "server/Gateway.h"

#include "game/gateway/Farm_DataIFC/ECmdId.h"
#include "game/gateway/Farm_DataIFC/Messages.h"
#include "game/gateway/Relayd_WebDef/PaktUtil.h"
#include "game/gateway/Relayd_WebDef/TWebPkg1.h"
#include "game/gateway/rivet/quill/DataHead.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "server/Accounts.h"
#include "server/Refusal.h"
#include "server/Sea.h"
#include "server/Service.h"

namespace tillora::server {
namespace {

using namespace Farm_DataIFC;
using namespace Relayd_WebDef;

// What a gateway answer is, as a response of the service.
constexpr char kReplyType[] = "application/x-sea-gateway";
// The content type carries `last` through a Response; answerGateway() reads it back from there.
constexpr char kStopType[] = "application/x-sea-gateway-stop";

// The key is "openid|token".
std::optional<Player> authenticate(World& world, const TWebBase& head) {
  const std::optional<LumoUserSim>& user = head.User.LumoUserSimple;
  const std::vector<std::string> key = split(user ? user->SKey : "", "|");
  if (key.size() != 2) return std::nullopt;
  std::optional<Player> player = findLogin(world, key[0], key[1]);
  // The number in the head must belong to the account that the key proves, or a login could act
  // under another account's number.
  return player && player->uin() == user->Uin ? player : std::nullopt;
}

Bytes package(uint32_t command, Bytes data) {
  TWebPkg1 package;
  package.Head.Base = {.Magic = Macros::TWEB_MAGIC, .Cmd = Macros::TWEB_CMD_DOWNLOAD};
  package.Body.Cmd = command;
  package.Body.setData(std::move(data));
  ByteArray bytes;
  // Thrown while a command runs, this is no Refusal, so answerGateway() ends the connection
  // instead of sending an error package.
  if (const int code = package.encode(bytes)) throw std::length_error(std::string(ErrorMap::getErrorString(code)));
  return bytes.bytes();
}

Bytes errorPackage(int code, const std::string& text) {
  const ErrorMsg error{.code = code, .msg = text};
  return package(static_cast<uint32_t>(CMD_ERROR), error.encode());
}

Bytes errorPackage(const Refusal& refusal) {
  return errorPackage(refusal.answer()["ecode"].toInt(), refusal.answer()["direction"].toText());
}

// The answer's package.
Bytes runCommand(World& world, const Player& player, const TWebPkg1& package) {
  const TWebBody& request = package.Body;
  // Answered with an empty body before the registry is asked and before any state is loaded.
  if (request.Cmd == CMD_BLOOD) return ::tillora::server::package(request.Cmd, {});
  const SeaCommand* command = SeaCommands::find(static_cast<int>(request.Cmd));
  if (!command) throw Refusal("未知的请求。", ecode::kMalformed);
  SeaState state(world, player);
  // Brings the state up to date before the handler sees it.
  state.catchUp();
  ByteArray data(request.BodyData);
  // Relies on authenticate() having passed: the user is present and the key has two parts, of
  // which the last is the token.
  const std::vector<std::string> key = split(package.Head.Base.User.LumoUserSimple->SKey, "|");
  SeaCall call{world, player, data, state.value(), key.back()};
  Bytes reply;
  try {
    reply = command->handler(call);
  } catch (const FormatError& error) {
    // Leaves without state.save(), as does an ordinary Refusal from the handler, which is not
    // caught here.
    throw Refusal(std::string("请求无法解读: ") + error.what(), ecode::kMalformed);
  } catch (const StandingRefusal& refusal) {
    // What the handler changed is kept although the player is refused. Returning the error package
    // instead of throwing lets the transaction's work end normally.
    state.save();
    return errorPackage(refusal);
  }
  state.save();
  return ::tillora::server::package(request.Cmd, std::move(reply));
}

std::string toText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
Bytes toBytes(const std::string& text) { return {text.begin(), text.end()}; }

Value toValue(const Fields& fields) {
  const Value map = Value::map();
  for (const auto& [name, text] : fields) map.set(name, text);
  return map;
}

// The request's fields, or nothing when its message does not read.
Fields formOf(const TWebBody& body) {
  const SeaCommand* command = SeaCommands::find(static_cast<int>(body.Cmd));
  // An unknown command, or one that has no reader for its form, is described without fields.
  if (!command || !command->form) return {};
  try {
    ByteArray data(body.BodyData);
    return command->form(data);
  } catch (const FormatError&) {
    // An unreadable message is only marked here, so the package can still reach the interception.
    return {{"malformed", "true"}};
  }
}

Value journalOf(uint32_t requestCmd, uint32_t replyCmd, const Bytes& data) {
  Fields fields;
  try {
    ByteArray buffer(data);
    // An error is recorded as command -1 with its code and message. If the ErrorMsg itself cannot
    // be read, the entry falls back to the reply's number and no fields.
    if (replyCmd == static_cast<uint32_t>(CMD_ERROR)) {
      const ErrorMsg error = ErrorMsg::readFrom(buffer);
      return Value::map({{"cmd", -1}, {"code", error.code}, {"msg", error.msg.value_or("")}});
    }
    // The request's command chooses the reader, as the reply's layout depends on what was asked.
    const SeaCommand* command = SeaCommands::find(static_cast<int>(requestCmd));
    if (command && command->answer) fields = command->answer(buffer);
  } catch (const FormatError&) {
  }
  return Value::map({{"cmd", static_cast<int64_t>(replyCmd)}, {"fields", toValue(fields)}});
}

// The answer's account is not carried over; answerGateway() sets it again from the package's head.
Response asResponse(GatewayAnswer answer, Value journal) {
  return {
      .contentType = answer.last ? kStopType : kReplyType, .body = toText(answer.package), .journal = toJson(journal)};
}

// A package whose head says that it is of a version that nobody reads.
Bytes undecodable(uint32_t command, const std::string& text) {
  Bytes bytes = package(command, toBytes(text));
  bytes[TWebBase::kVersionOffset] = 0;
  return bytes;
}

// What the journey driver put in place of the service's answer.
GatewayAnswer fromFault(const Response& response, uint32_t command) {
  // Nothing is sent, but `last` is set, so the listener still closes the connection.
  if (response.dropped) return {{}, true};
  // The server has failed: it ends the connection, as the gateway does.
  if (response.status != 200) return stopGateway(Macros::TWEB_ERR_GAMESVR_CLOSE);
  const std::optional<Value> json = parseJson(response.body);
  // A body that is not JSON goes out as an undecodable package. JSON with an `ecode` becomes an
  // error package, and other JSON an empty answer under the command's number.
  if (!json) return {undecodable(command, response.body)};
  if (json->has("ecode")) return {errorPackage((*json)["ecode"].toInt(), (*json)["direction"].textOr(""))};
  return {package(command, {})};
}

}  // namespace

GatewayAnswer answerGateway(Service& service, ByteArray& bytes, const Interception& intercept) {
  TWebPkg1 request;
  if (request.decode(bytes) != ErrorMap::NO_ERROR) return stopGateway(Macros::TWEB_ERR_BAD_PKGLEN);
  const std::string url = "gateway:" + std::to_string(request.Body.Cmd);
  Request described{.method = "GATEWAY", .url = url, .path = url, .form = formOf(request.Body)};
  described.body = toText(bytes.bytes());
  if (!intercept) return answerGateway(service, request);

  const Response response = intercept(service, described);
  // An empty answer without `last`: nothing is written and the connection reads on.
  if (response.contentType == kGatewaySilence) return {};
  GatewayAnswer answer = response.contentType == kReplyType || response.contentType == kStopType
                             ? GatewayAnswer{toBytes(response.body), response.contentType == kStopType}
                             : fromFault(response, request.Body.Cmd);
  // What the interception passed on, or put in its place, stands for the service's answer, which only a login that
  // holds gets without a stop.
  const std::optional<LumoUserSim>& user = request.Head.Base.User.LumoUserSimple;
  if (!answer.last && user) answer.account = user->Uin;
  return answer;
}

GatewayAnswer answerGateway(Service& service, const TWebPkg1& request) {
  // Whose login the package carried, once it has held; a refusal is answered to that player too.
  int64_t account = 0;
  try {
    Bytes answer;
    service.transact([&](World& world) {
      const std::optional<Player> player = authenticate(world, request.Head.Base);
      if (!player) return;
      // Set before the command runs, so that a Refusal thrown from it is still answered with the
      // account.
      account = player->uin();
      answer = runCommand(world, *player, request);
    });
    // Still 0 only when authenticate() found no player, since the lambda then returned without
    // running anything.
    if (account == 0) return stopGateway(Macros::TWEB_ERR_AUTH_FAIL);
    return {std::move(answer), false, account};
  } catch (const Refusal& refusal) {
    return {errorPackage(refusal), false, account};
  } catch (const std::exception& error) {
    // The details go to the log alone; the player's side gets just the stop with its reason.
    fmt::print(stderr, "the gateway failed on command {}: {}\n", request.Body.Cmd, error.what());
    return stopGateway(Macros::TWEB_ERR_GAMESVR_CLOSE);
  }
}

Response respondGateway(Service& service, const Request& request) {
  ByteArray bytes(toBytes(request.body));
  TWebPkg1 decoded;
  if (decoded.decode(bytes) != ErrorMap::NO_ERROR) {
    return asResponse(stopGateway(Macros::TWEB_ERR_BAD_PKGLEN), Value::map({{"stop", true}}));
  }
  const int command = static_cast<int>(decoded.Body.Cmd);
  // CMD_BLOOD is exempt because runCommand() answers it without the registry.
  const std::string trouble =
      command == CMD_BLOOD || SeaCommands::find(command) ? "" : "the service does not know " + request.url;
  GatewayAnswer answer = answerGateway(service, decoded);
  Value journal = Value::map({{"stop", true}});
  if (!answer.last) {
    ByteArray reply(answer.package);
    TWebPkg1 replied;
    // The reply is decoded again so that the journal shows what was really sent. If it does not
    // decode, the entry for a stop remains.
    if (replied.decode(reply) == ErrorMap::NO_ERROR) {
      journal = journalOf(decoded.Body.Cmd, replied.Body.Cmd, replied.Body.BodyData);
    }
  }
  Response response = asResponse(std::move(answer), journal);
  response.trouble = trouble;
  return response;
}

GatewayAnswer stopGateway(int reason) {
  const TWebHead head{.Base = {.Magic = Macros::TWEB_MAGIC, .Cmd = Macros::TWEB_CMD_STOP}, .Ext = {TStopExt{reason}}};
  ByteArray bytes;
  head.encode(bytes);
  // The length is known only once the head is encoded, so it is written into its place afterwards.
  PaktUtil::directWriteUint(bytes, TWebBase::kPkgLenOffset, std::ssize(bytes.bytes()));
  return {bytes.bytes(), true};
}

}  // namespace tillora::server
