// What the sea's gateway answers. Every package must carry a login of the account service. A command is answered under
// its own number, or refused under CMD_ERROR with an ErrorMsg.
#pragma once

#include "server/GatewayListener.h"

namespace tillora::server {

class Service;

// Runs the package's command as one transaction of the service.
GatewayAnswer answerGateway(Service& service, ByteArray& package);
// Ends a connection. The package has no body, because the game takes any that it can decode for a welcome.
GatewayAnswer stopGateway(int reason);

}  // namespace tillora::server
