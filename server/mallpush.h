#pragma once
// The named operation MallOrderPush(consignor, order): reports one travel
// order as under way to the home-shopping firm's order page on the
// operator's web server (GET with apikey, pancde, ordcde) and answers the
// page's body as `reply`. The interface key and the web server's address
// are settings of the server alone (mall_push_key, mall_push_address,
// mall_push_timeout); neither reaches a reply, an error text or the log.
#include "platform/net/wire.h"

#include <string>
#include <vector>

namespace Server {

class Server;

// Runs the operation for the bound user `who` and answers on the channel.
void mallOrderPush(Server &server, Net::Wire::Channel &ch, const std::string &who,
                   const std::vector<Net::Wire::Value> &args);

} // namespace Server
