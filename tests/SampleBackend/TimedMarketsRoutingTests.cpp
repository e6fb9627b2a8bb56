// Every path the application sends to the smart auction, the sealed bids and
// the trades (as its services build them) reaches a route of the markets
// host: answered by that kind's route, never "not found" nor "method not
// allowed", whatever the refusal of a request without its body.
#include <gtest/gtest.h>

#include "TimedMarketsClient.hpp"

namespace drovo::test::timed_markets_routing_tests {

// Sends a table of method and path pairs, in order, through one client to one backend, so a path
// may meet state left by an earlier one. The user's team number is read at run time and spliced
// into the paths that need it. Numbers such as `a-1`, `e-1` or `t-1` need not exist: a route's own
// refusal still proves the path reached it. Trailing slashes and empty `lastId=` queries are part
// of what is checked, as in `open/A/m-102` for GET and `open/A/m-102/` for POST.
TEST(TimedMarketsRouting, RoutesEveryPathTheApplicationSendsToTheseKinds) {
    sample::SampleBackend backend;
    TimedMarketsClient client{backend};
    const std::string team = std::to_string(client.userTeam());
    const std::pair<const char*, std::string> sent[] = {
        {"GET", "v1/smartauction/action/A/m-102"},
        {"GET", "v1/smartauction/action/roster/A/m-102"},
        {"GET", "v1/smartauction/action/open/A/m-102"},
        {"GET", "v1/smartauction/action/freeagency/A/m-102"},
        {"GET", "v1/smartauction/action/open/detail/A/m-102/a-1"},
        {"GET", "v1/smartauction/action/closed/detail/A/m-102/a-1"},
        {"DELETE", "v1/smartauction/action/cancel/A/m-102/a-1"},
        {"GET", "v1/smartauction/action/round/A/m-102/1/"},
        {"POST", "v1/smartauction/action/open/A/m-102/"},
        {"POST", "v1/smartauction/action/raise-bid/A/m-102/"},
        {"POST", "v1/smartauction/purchases/freeagency/A/m-102"},
        {"GET", "v1/smartauction/purchases/closed/A/m-102?lastId="},
        {"GET", "v1/smartauction/purchases/freeagency/A/m-102?lastId="},
        {"GET", "v1/smartauction/purchases/closed/player/A/m-102/1026?lastId="},
        {"GET", "v1/smartauction/purchases/closed/team/A/m-102/" + team + "?lastId="},
        {"GET", "v1/smartauction/purchases/freeagency/player/A/m-102/1026?lastId="},
        {"GET", "v1/smartauction/purchases/freeagency/team/A/m-102/" + team + "?lastId="},
        {"GET", "v1/sealedbid/action/A/m-106"},
        {"GET", "v1/sealedbid/action/roster/A/m-106"},
        {"GET", "v1/sealedbid/action/freeagency/A/m-106/b0"},
        {"GET", "v1/sealedbid/action/open/A/m-106/b0"},
        {"GET", "v1/sealedbid/action/open/A/m-106/1026/202612291200"},
        {"POST", "v1/sealedbid/action/bid/A/m-106/"},
        {"PUT", "v1/sealedbid/action/bid/A/m-106/"},
        {"DELETE", "v1/sealedbid/action/bid/A/m-106/e-1"},
        {"DELETE", "v1/sealedbid/action/cancel/A/m-106/e-1"},
        {"POST", "v1/sealedbid/purchases/freeagency/A/m-106"},
        {"GET", "v1/sealedbid/purchases/closed/A/m-106?lastId="},
        {"GET", "v1/sealedbid/purchases/freeagency/A/m-106?lastId="},
        {"GET", "v1/sealedbid/purchases/closed/team/A/m-106/" + team + "?lastId="},
        {"GET", "v1/sealedbid/purchases/closed/player/A/m-106/1026?lastId="},
        {"GET", "v1/sealedbid/purchases/freeagency/team/A/m-106/" + team + "?lastId="},
        {"GET", "v1/sealedbid/purchases/freeagency/player/A/m-106/1026?lastId="},
        {"GET", "v1/sealedbid/purchases/detail/A/m-106/1026/20261229120000"},
        {"GET", "v1/trades/action/A/m-103"},
        {"GET", "v1/trades/action/roster/A/m-103"},
        {"GET", "v1/trades/action/players/A/m-103/" + team},
        {"GET", "v1/trades/sent/A/m-103?lastId="},
        {"GET", "v1/trades/received/A/m-103?lastId="},
        {"GET", "v1/trades/accepted/A/m-103?lastId="},
        {"GET", "v1/trades/accepted/team/A/m-103/" + team + "?lastId="},
        {"GET", "v1/trades/proposal/A/m-103/t-1"},
        {"POST", "v1/trades/action/proposal/A/m-103"},
        {"POST", "v1/trades/action/proposal/A/m-103/t-1"},
        {"PUT", "v1/trades/action/proposal/A/m-103/t-1"},
        {"DELETE", "v1/trades/action/proposal/A/m-103/t-1"},
    };
    // The checks are EXPECTs, so one run goes through the whole table and reports each failing
    // path by name.
    for (const auto& [method, path] : sent) {
        // No body is given, even for POST and PUT, so a refusal from the route itself is an
        // accepted outcome here.
        const auto reply = client.send(method, path);
        // Zero is no HTTP status. This check has to stand beside the others, because they only
        // compare for inequality and a reply with no code at all would pass them.
        EXPECT_NE(reply.status, 0) << method << " " << path;
        // The code is compared and not the status: a route may itself answer 404, as the trades do
        // with `TR05` for a proposal that does not exist, and that must not count as a missing
        // route.
        EXPECT_NE(reply.code(), "RQ05") << method << " " << path << ": " << reply.body;
        EXPECT_NE(reply.code(), "RQ04") << method << " " << path << ": " << reply.body;
        EXPECT_NE(reply.code(), "SV01") << method << " " << path << ": " << reply.body;
    }
}

} // namespace drovo::test::timed_markets_routing_tests
