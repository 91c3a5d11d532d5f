#include "server/Gateway.h"

#include "game/gateway/Farm_DataIFC/ECmdId.h"
#include "game/gateway/Farm_DataIFC/Messages.h"
#include "game/gateway/Relayd_WebDef/PaktUtil.h"
#include "game/gateway/Relayd_WebDef/TWebPkg1.h"
#include "runtime/core/Text.h"
#include "server/Accounts.h"
#include "server/Refusal.h"
#include "server/Service.h"

namespace tillora::server {
namespace {

using namespace Farm_DataIFC;
using namespace Relayd_WebDef;

// The key is "openid|token".
std::optional<Player> authenticate(World& world, const TWebBase& head) {
  const std::optional<LumoUserSim>& user = head.User.LumoUserSimple;
  const std::vector<std::string> key = split(user ? user->SKey : "", "|");
  if (key.size() != 2) return std::nullopt;
  std::optional<Player> player = findLogin(world, key[0], key[1]);
  return player && player->uin() == user->Uin ? player : std::nullopt;
}

Bytes runCommand(const Player& /*player*/, const TWebBody& request) {
  if (request.Cmd == CMD_BLOOD) return {};
  // TODO(sea): answer the sea's commands.
  throw Refusal("未知的请求。", ecode::kMalformed);
}

GatewayAnswer reply(uint32_t command, Bytes data) {
  TWebPkg1 package;
  package.Head.Base = {.Magic = Macros::TWEB_MAGIC, .Cmd = Macros::TWEB_CMD_DOWNLOAD};
  package.Body.Cmd = command;
  package.Body.setData(std::move(data));
  ByteArray bytes;
  if (const int code = package.encode(bytes)) throw std::length_error(std::string(ErrorMap::getErrorString(code)));
  return {bytes.bytes()};
}

GatewayAnswer refuse(const Refusal& refusal) {
  const ErrorMsg error{.code = refusal.answer()["ecode"].toInt(), .msg = refusal.answer()["direction"].toText()};
  return reply(static_cast<uint32_t>(CMD_ERROR), error.encode());
}

}  // namespace

GatewayAnswer answerGateway(Service& service, ByteArray& package) {
  TWebPkg1 request;
  if (request.decode(package) != ErrorMap::NO_ERROR) return stopGateway(Macros::TWEB_ERR_BAD_PKGLEN);
  try {
    GatewayAnswer answer;
    service.transact([&](World& world) {
      const std::optional<Player> player = authenticate(world, request.Head.Base);
      answer =
          player ? reply(request.Body.Cmd, runCommand(*player, request.Body)) : stopGateway(Macros::TWEB_ERR_AUTH_FAIL);
    });
    return answer;
  } catch (const Refusal& refusal) {
    return refuse(refusal);
  } catch (const std::exception& error) {
    fmt::print(stderr, "the gateway failed on command {}: {}\n", request.Body.Cmd, error.what());
    return stopGateway(Macros::TWEB_ERR_GAMESVR_CLOSE);
  }
}

GatewayAnswer stopGateway(int reason) {
  const TWebHead head{.Base = {.Magic = Macros::TWEB_MAGIC, .Cmd = Macros::TWEB_CMD_STOP}, .Ext = {TStopExt{reason}}};
  ByteArray bytes;
  head.encode(bytes);
  PaktUtil::directWriteUint(bytes, TWebBase::kPkgLenOffset, std::ssize(bytes.bytes()));
  return {bytes.bytes(), true};
}

}  // namespace tillora::server
