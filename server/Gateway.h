// What the sea's gateway answers. Every package must carry a login of the account service. A command is answered under
// its own number, or refused under CMD_ERROR with an ErrorMsg. The commands themselves are in Sea.h's registry.
//
// A package can pass through the same interception as HTTP requests: it is then a Request with the method "GATEWAY",
// the URL "gateway:" and its body command, the request's fields in `form` and the package in `body`.
#pragma once

#include <functional>

#include "server/GatewayListener.h"
#include "server/Http.h"

namespace tillora::Relayd_WebDef {
struct TWebPkg1;
}

namespace tillora::server {

class Service;
// The content type of what an interception answers to leave a package unanswered, while the connection goes on.
inline constexpr char kGatewaySilence[] = "application/x-sea-gateway-silence";
using Interception = std::function<Response(Service&, const Request&)>;

// Runs the package's command as one transaction of the service, through the interception when there is one.
GatewayAnswer answerGateway(Service& service, ByteArray& package, const Interception& intercept = {});
GatewayAnswer answerGateway(Service& service, const Relayd_WebDef::TWebPkg1& request);
// The service's own answer to a package that came as a Request.
Response respondGateway(Service& service, const Request& request);
// Ends a connection. The package has no body, because the game takes any that it can decode for a welcome.
GatewayAnswer stopGateway(int reason);

}  // namespace tillora::server
