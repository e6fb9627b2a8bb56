// The markets host's lists, and each market's play item and roster record,
// requested as the application's endpoints build them and read by their own
// response types: the demo's markets of every kind open as the play hub
// reads them.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "ContractTestSupport.hpp"
#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "Core/Scenes/Markets/MarketsKinds.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

namespace drovo::test {
namespace {

using namespace contract;
using nlohmann::json;
using sample::SampleBackend;

// The markets of every list the application shows, as the back-end lists them.
std::vector<json> demoMarkets(SampleBackend& backend) {
    // Markets come out grouped by list: current first, then scheduled, then expired.
    std::vector<json> out;
    for (auto type : {MarketsListType::current, MarketsListType::scheduled, MarketsListType::expired}) {
        const auto sent = send(backend, MarketsListService(type, "A"), Host::markets, {});
        // With exceptions turned off, an unreadable body parses to a discarded value, which is not
        // an object, so that list is skipped. A caller that needs markets has to check that the
        // result is not empty.
        const auto page = json::parse(sent.body, nullptr, false);
        if (!page.is_object()) continue;
        for (const auto& market : page.value("mkts", json::array())) out.push_back(market);
    }
    return out;
}

// The item and roster requests of a market of the kind. Every kind is named, with no default: a new kind
// fails the build here until its requests are checked.
std::string checkMarket(SampleBackend& b, int kind, const std::string& id) {
    const std::string division = "A";
    // The caller passes 0 for a market without "mType". A number that maps to no kind ends with a
    // message here, so the switch below works on a real enumerator.
    const auto type = marketsTypeFromRaw(kind);
    if (!type) return "a market of no kind";
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
    switch (*type) {
    case MarketsType::standard: {
        // check() gives an empty string on success and a description of the problem otherwise. The
        // roster is requested only once the item has passed, so the first problem is the one
        // returned; the other kinds with two requests follow the same pattern.
        auto item = check(b, MarketsPlayStandardItemService(division, id), accepted(), Host::markets);
        return item.empty() ? check(b, MarketsPlayStandardRosterInfoService(division, id), accepted(), Host::markets) : item;
    }
    case MarketsType::playerQuotation: {
        auto item = check(b, MarketsPlayQuotationItemService(division, id), accepted(), Host::markets);
        return item.empty() ? check(b, MarketsPlayQuotationRosterService(division, id), accepted(), Host::markets) : item;
    }
    case MarketsType::trades: {
        auto item = check(b, MarketsPlayTradesItemService(division, id), accepted(), Host::markets);
        return item.empty() ? check(b, MarketsPlayTradesRosterService(division, id), accepted(), Host::markets) : item;
    }
    case MarketsType::smartAuction: {
        auto item = check(b, MarketsPlaySmartAuctionItemService(division, id), accepted(), Host::markets);
        return item.empty() ? check(b, MarketsPlaySmartAuctionRosterService(division, id), accepted(), Host::markets) : item;
    }
    case MarketsType::sealedBid: {
        auto item = check(b, MarketsPlaySealedBidItemService(division, id), accepted(), Host::markets);
        return item.empty() ? check(b, MarketsPlaySealedBidRosterService(division, id), accepted(), Host::markets) : item;
    }
    // This kind is checked by its item request alone.
    case MarketsType::token: return check(b, MarketsPlayTokenItemService(division, id), accepted(), Host::markets);
    case MarketsType::hiddenReleases: {
        auto item = check(b, MarketsPlayHiddenReleasesItemService(division, id), accepted(), Host::markets);
        return item.empty() ? check(b, MarketsPlayHiddenReleasesRosterService(division, id), accepted(), Host::markets) : item;
    }
    // Not played in the application: the list toasts them without a request.
    case MarketsType::liveAuction:
    case MarketsType::draft:
    case MarketsType::admin: break;
    }
#pragma GCC diagnostic pop
    // Empty means success, so the kinds that break out of the switch count as passed without any
    // request being sent.
    return "";
}

TEST(MarketsContract, TheListsReadAsTheMarketsScreensReadThem) {
    SampleBackend backend;
    for (auto type : {MarketsListType::current, MarketsListType::scheduled, MarketsListType::expired}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(check(backend, MarketsListService(type, "A"), accepted(), Host::markets), "");
    }
    // The same request as above with a different caller. Here a problem is the expected result:
    // accepted() is not met, so check() must return some text.
    EXPECT_NE(
        check(backend, MarketsListService(MarketsListType::current, "A"), accepted(), Host::markets, Caller{"", "", "jwt-0"}), "")
        << "a token of no league is refused";
}

TEST(MarketsContract, EveryDemoMarketOpensAsItsKindsHubReadsIt) {
    SampleBackend backend;
    const auto markets = demoMarkets(backend);
    // Without this, an empty list would skip the loop and leave no market checked.
    ASSERT_FALSE(markets.empty());
    std::set<int> kinds;
    for (const auto& market : markets) {
        const int kind = market.value("mType", 0);
        // An id may be a string or a number. Dumping a string would keep its JSON quotes, turning
        // m-101 into "m-101" with the quotes inside the request path, so only other values are
        // dumped.
        const auto id = market["id"].is_string() ? market["id"].get<std::string>() : market["id"].dump();
        SCOPED_TRACE("kind " + std::to_string(kind) + " market " + id);
        EXPECT_EQ(checkMarket(backend, kind, id), "");
        // Remembers which kinds were met, for the coverage check after the loop.
        kinds.insert(kind);
    }
    // Every kind the application plays has a demo market to walk.
    for (std::int64_t raw = 1; raw <= static_cast<std::int64_t>(marketsTypeCount); ++raw)
        if (marketsKind(static_cast<MarketsType>(raw)).play.handOver) {
            // The loop runs from 1 up to and including marketsTypeCount, so it relies on the raw
            // values being consecutive from 1. Kinds with no play hand-over are exempt from
            // needing a demo market.
            EXPECT_TRUE(kinds.count(static_cast<int>(raw))) << "no demo market of kind " << raw;
        }
}

TEST(MarketsContract, AHiddenReleasesItemListsOnlyThePlayersAlreadyReleased) {
    SampleBackend backend;
    for (const auto& market : demoMarkets(backend)) {
        // Every list is searched, so scheduled and expired markets of this kind can turn up too;
        // the release request further down tells which one is open.
        if (market.value("mType", 0) != static_cast<int>(MarketsType::hiddenReleases)) continue;
        if (!market.contains("id")) continue;
        const auto id = market["id"].is_string() ? market["id"].get<std::string>() : market["id"].dump();
        // Asks the back end again on each call, so the same lambda gives the state before and
        // after the release.
        auto released = [&] {
            const auto item =
                json::parse(send(backend, MarketsPlayHiddenReleasesItemService("A", id), Host::markets, {}).body, nullptr, false);
            // An unreadable reply also leaves this empty, as does an item with no players. The
            // second call expects one id, so it does depend on a readable reply.
            std::vector<std::int64_t> ids;
            if (item.is_object())
                for (const auto& p : item.value("plyrs", json::array())) ids.push_back(p.value("id", std::int64_t{0}));
            return ids;
        };
        EXPECT_EQ(released(), std::vector<std::int64_t>{}) << "nothing released yet";
        // The player to release has to belong to a roster, so it is taken from team 70 of league
        // 7. The assertion protects the front() below.
        const auto roster = backend.season().league(7)->team(70)->roster;
        ASSERT_FALSE(roster.empty());
        const MarketsPlayHiddenReleasesReleasePlayersService::Body body{{roster.front(), 5}};
        // Posts the release to the same market whose item was just read, with a single player in
        // the body.
        const auto sent = send(backend, MarketsPlayHiddenReleasesReleasePlayersService(http::HTTPMethod::post, body, "A", id),
                               Host::markets, {});
        if (sent.status != 200) continue; // a market not open for releases
        // Comparing the whole list, not just looking for the id, proves that the rest of the
        // roster stays out of the item.
        EXPECT_EQ(released(), (std::vector<std::int64_t>{roster.front()})) << "only the released player";
        // One open market is enough. Returning here means the failure below is reached only when
        // no market of this kind took the release.
        return;
    }
    FAIL() << "no open hidden-releases market in the demo";
}

} // namespace
} // namespace drovo::test
