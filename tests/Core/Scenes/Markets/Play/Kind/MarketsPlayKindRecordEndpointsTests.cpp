// The kinds' generic endpoints: the path from the kind's prefix, the words and
// the identifiers (each one percent-encoded segment), the method each shape
// takes unless its creator gives one, a body's three constructor orders
// naming one request, and a kind's own class over a body whose path is the one sent.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"

namespace drovo::test::kind_rec_endpoints {
namespace {

using http::HTTPMethod;
using Get = MarketsPlayKindRecordGet<"v1/kind/", "action/words/", bool>;
using Item = MarketsPlayKindItemService<"v1/kind/action/", bool>;
using Record = MarketsPlayKindRecord<"v1/kind/", "action/one/", bool>;
using Deletion = MarketsPlayKindRecord<"v1/kind/", "action/cancel/", bool, HTTPMethod::delete_>;
using Players = std::vector<MarketsPlayKindPlayerValue>;
using Send = MarketsPlayKindRecordSend<"v1/kind/", "action/send/", Players, bool>;
using SendWithTail = MarketsPlayKindRecordSend<"v1/kind/", "action/bid/", Players, bool, "/", HTTPMethod::put>;
using NumberedWithTail = MarketsPlayKindRecord<"v1/kind/", "action/round/", bool, HTTPMethod::get, "/">;

// The requests call the endpoint's own path: a subclass hiding it would be
// ignored, so the generic endpoints take none.
static_assert(std::is_final_v<Get> && std::is_final_v<Record> && std::is_final_v<Send>);

// A kind's own class names itself, so the requests read its members.
class OwnSend final : public MarketsPlayKindRecordSendOf<OwnSend, "v1/kind/", "action/send/", Players, bool> {
public:
    using MarketsPlayKindRecordSendOf::MarketsPlayKindRecordSendOf;
    std::string path() const { return "v1/kind/own/" + division; }
};

TEST(MarketsPlayKindRecordEndpoints, PathsAndMethodsOfEachShape) {
    struct Case {
        const char* name;
        std::string path;
        HTTPMethod method;
        const char* expectedPath;
        HTTPMethod expectedMethod;
    };
    const Case cases[] = {
        {"get", Get("A/B", "m 1").path(), Get("A", "m").method(), "v1/kind/action/words/A%2FB/m%201", HTTPMethod::get},
        {"item", Item("A", "m1").path(), Item("A", "m1").method(), "v1/kind/action/A/m1", HTTPMethod::get},
        {"record", Record("A", "m1", "r?1").path(), Record("A", "m1", "r").method(), "v1/kind/action/one/A/m1/r%3F1",
         HTTPMethod::get},
        {"record, its creator's method", Record("A", "m1", "r").path(), Record("A", "m1", "r", HTTPMethod::put).method(),
         "v1/kind/action/one/A/m1/r", HTTPMethod::put},
        {"deletion", Deletion("A", "m1", "7").path(), Deletion("A", "m1", "7").method(), "v1/kind/action/cancel/A/m1/7",
         HTTPMethod::delete_},
        {"send", Send("A", "m1", std::nullopt).path(), Send("A", "m1", std::nullopt).method(), "v1/kind/action/send/A/m1",
         HTTPMethod::post},
        {"numbered record with a tail", NumberedWithTail("A", "m1", std::int64_t{2}).path(),
         NumberedWithTail("A", "m1", std::int64_t{2}).method(), "v1/kind/action/round/A/m1/2/", HTTPMethod::get},
        {"send with a tail", SendWithTail("A", "m#1", std::nullopt).path(), SendWithTail("A", "m1", std::nullopt).method(),
         "v1/kind/action/bid/A/m%231/", HTTPMethod::put},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.path, c.expectedPath) << c.name;
        EXPECT_EQ(c.method, c.expectedMethod) << c.name;
    }
    // A dot segment would reach another endpoint: refused unsent.
    EXPECT_TRUE(Record("A", "m1", "..").buildError().has_value());
    EXPECT_TRUE(Get(".", "m1").buildError().has_value());
    EXPECT_FALSE(Get("A", "m1").buildError().has_value());
}

TEST(MarketsPlayKindRecordEndpoints, TheThreeConstructorOrdersNameOneRequest) {
    const Players players{{12, 30}, {40, 5}};
    const Send orders[] = {Send(HTTPMethod::put, "A", "m1", players), Send("A", "m1", players, HTTPMethod::put),
                           Send(HTTPMethod::put, players, "A", "m1")};
    for (const auto& service : orders) {
        EXPECT_EQ(service.path(), "v1/kind/action/send/A/m1");
        EXPECT_EQ(service.method(), HTTPMethod::put);
        ASSERT_TRUE(service.request().has_value());
        EXPECT_EQ(*service.request(), players);
    }
    EXPECT_FALSE(Send("A", "m1", std::nullopt).request().has_value()) << "no body, nothing sent";
}

TEST(MarketsPlayKindRecordEndpoints, AKindsOwnClassSendsItsOwnPath) {
    const OwnSend service("A", "m1", Players{{12, 30}});
    const std::string url = service.url();
    EXPECT_EQ(url.substr(url.size() - std::string("v1/kind/own/A").size()), "v1/kind/own/A");
    EXPECT_EQ(service.method(), HTTPMethod::post);
    // The dot check reads the same path: the market is not in it, so ".." there is refused by nothing.
    EXPECT_FALSE(OwnSend("A", "..", std::nullopt).buildError().has_value());
    EXPECT_TRUE(OwnSend("..", "m1", std::nullopt).buildError().has_value());
}

} // namespace
} // namespace drovo::test::kind_rec_endpoints
