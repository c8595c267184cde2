/*
 * Turns the two arguments and the configured key into one GET and answers the page's body as a
 * single named value. Arguments and settings are checked before the network is touched, and each
 * way out sends exactly one frame, Ok or Error.
 */
#include "server/mallpush.h"

#include "server/fileservice.h"
#include "server/server.h"
#include "server/webcall.h"

namespace Server {

namespace {

constexpr const char *kOrderPage = "/api/out/lumestashop/putLumestaOne.asp";

// Integers are accepted beside text, so an order number may arrive as either; other tags become
// empty text.
std::string textOf(const Net::Wire::Value &v)
{
    switch (v.tag) {
    case Net::Wire::Tag::Text: return v.s;
    case Net::Wire::Tag::Int: return std::to_string(v.i);
    default: return {};
    }
}

} // namespace

void mallOrderPush(Server &server, Net::Wire::Channel &ch, const std::string &who,
                   const std::vector<Net::Wire::Value> &args)
{
    if (args.size() != 2) return sendError(ch, 0, "NetServer: MallOrderPush takes the consignor and the order number");
    const std::string consignor = textOf(args[0]), order = textOf(args[1]);
    const Config &c = server.config();
    // The reason goes both to the log and to the client, so it must never contain the key or
    // `target`.
    const auto failed = [&](const std::string &why) {
        server.log().write("order push of " + who + " for order " + order + " failed: " + why);
        sendError(ch, 0, "NetServer: the order push failed: " + why);
    };
    Web::Address address;
    if (c.mallPushKey.empty() || c.mallPushAddress.empty()) return failed("the interface is not configured");
    if (!Web::parseAddress(c.mallPushAddress, address)) return failed("the interface's address is not valid");
    const std::string target = std::string(kOrderPage) + "?apikey=" + Web::percentEncode(c.mallPushKey)
        + "&pancde=" + Web::percentEncode(consignor) + "&ordcde=" + Web::percentEncode(order);
    const Web::Result r = Web::get(address, target, std::chrono::seconds(c.mallPushTimeout));
    if (!r.ok) return failed(r.error);
    Net::Wire::Writer w;
    // One pair follows: the name, then its value.
    w.varint(1);
    w.str("reply");
    w.value(Net::Wire::Value::text(r.body));
    ch.send(Net::Wire::Op::Ok, w.data());
}

} // namespace Server
