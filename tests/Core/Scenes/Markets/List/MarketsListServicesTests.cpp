// The administrator's requests on one market against the loopback server:
// methods, paths, headers, what is stored, and the action repository.
#include <gtest/gtest.h>

#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesItem.hpp"
#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListViewModel.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Rx/Rx.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// One record serves several kinds of market. It carries a field the items don't know, which must
// not make decoding fail, and a pause record whose only true flag is "abrkDp".
constexpr const char* marketsServicesRecord =
    R"({"id":"42","divis":"A","mType":8,"msDat":"202409011230","mLabl":{"title":"Asta"},)"
    R"("brks":{"brk":false,"abrkDp":true,"brkDp":false,"lbrk":false},"unknown":[1,2]})";

// Adds a way to wait on the repositories' streams; single services go through run() instead.
class MarketsServicesTest : public NetworkTest {
protected:
    // Pumps until the stream gives a value and returns it, or returns nothing if the wait ends
    // first, which is why callers test the optional before using it.
    template <class T>
    std::optional<T> first(rx::Observable<T> stream) {
        std::optional<T> got;
        auto subscription = stream.subscribe([&](const T& value) {
            // Keeps the first value; later ones are ignored.
            if (!got) got = value;
        });
        pumpUntil([&] { return got.has_value(); });
        // The subscriber writes to a local variable by reference, so the subscription has to end
        // before this function returns.
        subscription.dispose();
        return got;
    }
};

} // namespace

TEST_F(MarketsServicesTest, MethodsPathsAndHeadersOfTheSixRequests) {
    storeLogin("league", "T");
    const std::string base = "/ms/market/v1/standard/";
    // The timestamp header is sent for the read, for close and for pause. Only the read may leave
    // a stored state, so the checks at the end show that the header alone doesn't cause storing.
    server.route(base + "A/42", Route(200, {{"timestamp", "5"}}, marketsServicesRecord, "application/json"));
    server.route(base + "close/A/42", Route(200, {{"timestamp", "5"}}, marketsServicesRecord, "application/json"));
    server.route(base + "updatedate/A/42", Route(200, {}, marketsServicesRecord, "application/json"));
    server.route(base + "restart/A/42", Route(200, {}, marketsServicesRecord, "application/json"));
    server.route(base + "pause/A/42", Route(200, {{"timestamp", "5"}}, marketsServicesRecord, "application/json"));
    // Delete answers a bare boolean instead of a market record, and its service has no item type
    // to decode.
    server.route(base + "delete/A/42", Route(200, {}, "true", "application/json"));

    using Item = MarketsCreateStandardItem;
    ASSERT_TRUE(run(MarketsListGetMarketService<Item>(MarketsType::standard, "A", "42"))->isSuccess());
    ASSERT_TRUE(run(MarketsListCloseMarketService<Item>(MarketsType::standard, "A", "42"))->isSuccess());
    // Cancelling goes out as a DELETE on the "updatedate" path; the service's name and its path
    // differ.
    ASSERT_TRUE(run(MarketsListCancelMarketService<Item>(MarketsType::standard, "A", "42"))->isSuccess());
    ASSERT_TRUE(run(MarketsListRestartMarketService<Item>(MarketsType::standard, "A", "42"))->isSuccess());
    ASSERT_TRUE(run(MarketsListPauseMarketService<Item>(MarketsType::standard, "A", "42"))->isSuccess());
    auto deleted = run(MarketsListDeleteMarketService(MarketsType::standard, "A", "42"));
    ASSERT_TRUE(deleted && deleted->isSuccess());
    EXPECT_TRUE(deleted->value());

    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 6u);
    // Listed in the order in which the services ran above, since requests are compared by index. A
    // new service needs the same place in both lists.
    const std::pair<std::string, std::string> expected[] = {
        {"GET", base + "A/42"},         {"DELETE", base + "close/A/42"}, {"DELETE", base + "updatedate/A/42"},
        {"PUT", base + "restart/A/42"}, {"PUT", base + "pause/A/42"},    {"DELETE", base + "delete/A/42"}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(sent[i].method, expected[i].first) << i;
        EXPECT_EQ(sent[i].path, expected[i].second) << i;
        EXPECT_EQ(sent[i].header("Authorization"), "Bearer T") << i;
        EXPECT_EQ(sent[i].header("app_key"), testAppKey) << i;
        EXPECT_FALSE(sent[i].hasHeader("state")) << i;
    }
    // Stored states are looked up by the full URL including the server's address, not by the path
    // used for routing.
    const std::string url = server.url("/ms/market/v1/standard/");
    EXPECT_TRUE(storedState(url + "A/42")) << "a read is kept by URL";
    EXPECT_FALSE(storedState(url + "close/A/42")) << "a change is never stored";
    EXPECT_FALSE(storedState(url + "pause/A/42"));
}

TEST_F(MarketsServicesTest, WithoutALoginOnlyTheApplicationKeyGoes) {
    // An empty object is enough for success: the token item requires none of the record's fields.
    server.route("/ms/market/v1/token/A/1", Route(200, {}, "{}", "application/json"));
    auto result = run(MarketsListGetMarketService<MarketsCreateTokenItem>(MarketsType::token, "A", "1"));
    ASSERT_TRUE(result && result->isSuccess());
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header("app_key"), testAppKey);
    EXPECT_FALSE(sent[0].hasHeader("Authorization"));
}

TEST_F(MarketsServicesTest, ADotSegmentIsRefusedBeforeSending) {
    // Both special path segments are tried in the division's place, where they would otherwise
    // change which path the URL means.
    for (const std::string division : {"..", "."}) {
        auto result = run(MarketsListCloseMarketService<MarketsCreateStandardItem>(MarketsType::standard, division, "1"));
        ASSERT_TRUE(result && result->isFailure());
        // This 404 is made on the client, as the request count at the end stays 0.
        EXPECT_EQ(result->error().code(), 404);
        // The error quotes the URL as it was put together, unresolved: for ".." it ends in
        // "close/../1".
        EXPECT_EQ(result->error().domain(), "URL not valid: " + server.url("/ms/market/v1/standard/close/") + division + "/1");
    }
    auto listed = run(MarketsListService(MarketsListType::current, ".."));
    ASSERT_TRUE(listed && listed->isFailure());
    EXPECT_EQ(server.requestCount(), 0u) << "nothing was sent";
}

TEST_F(MarketsServicesTest, ABrokenPauseRecordFailsTheMarket) {
    // The pause record may be missing altogether, but one that is present has to be complete: with
    // "brk" alone the whole market fails instead of losing just its pause settings.
    server.route("/ms/market/v1/standard/A/1", Route(200, {}, R"({"id":"1","brks":{"brk":true}})", "application/json"));
    auto result = run(MarketsListGetMarketService<MarketsCreateStandardItem>(MarketsType::standard, "A", "1"));
    ASSERT_TRUE(result && result->isFailure());
    // The domain of a decoding failure, as opposed to the "Server error" that an HTTP error status
    // gives.
    EXPECT_EQ(result->error().domain(), "NSCocoaErrorDomain");
}

TEST_F(MarketsServicesTest, RepositoryAnswersTheKindsItem) {
    // The double slash belongs to the path the draft's request has to match.
    server.route("/ms/market/v1//A/42", Route(200, {}, marketsServicesRecord, "application/json"));
    NetworkMarketsListCellActionRepository repository;
    auto got = first(repository.getMarket(createItemType(MarketsType::draft), MarketsType::draft, "42", "A"));
    ASSERT_TRUE(got && got->isSuccess());
    // The repository returns the items through a common base type, so the cast shows which
    // concrete item was built.
    auto item = std::dynamic_pointer_cast<MarketsCreateQuotationItem>(got->value());
    ASSERT_TRUE(item) << "a draft's market reads the quotation record";
    // Three kinds share the quotation item, so the item's type doesn't tell the kind and it is
    // checked separately.
    EXPECT_EQ(item->marketsType(), MarketsType::draft);
    EXPECT_EQ(item->id, "42");
    EXPECT_EQ(item->name, "Asta");
    EXPECT_TRUE(item->pauseDuringMatchDay);
    // "202409011230" read as UTC: midnight of that day is 1725148800, and 12:30 adds 45000
    // seconds. Read in another time zone it would give a different number.
    EXPECT_EQ(item->startDate.timeIntervalSince1970(), 1725193800);

    server.route("/ms/market/v1/trades/pause/A/9", Route(400, {}, R"({"code":"MK3"})", "application/json"));
    auto failed = first(repository.pauseMarket(createItemType(MarketsType::trades), MarketsType::trades, "9", "A"));
    ASSERT_TRUE(failed && failed->isFailure());
    EXPECT_EQ(failed->error().domain(), "Server error");
}

TEST_F(MarketsServicesTest, ADeleteAnsweredFalseFails) {
    // The refused delete carries this text as its error domain, so it has to be set before the
    // request.
    fnd::LocalizationTable::main().setText("general.error", "Si è verificato un errore");
    NetworkMarketsListCellActionRepository repository;
    // The request itself succeeds with status 200; it is the false in the body that the repository
    // turns into a failure.
    server.route("/ms/market/v1/sealedbid/delete/B/3", Route(200, {}, "false", "application/json"));
    auto refused = first(repository.deleteMarket(MarketsType::sealedBid, "3", "B"));
    ASSERT_TRUE(refused && refused->isFailure());
    EXPECT_EQ(refused->error().domain(), "Si è verificato un errore");

    // The same path now answers true, so only the body differs between the two outcomes.
    server.route("/ms/market/v1/sealedbid/delete/B/3", Route(200, {}, "true", "application/json"));
    auto deleted = first(repository.deleteMarket(MarketsType::sealedBid, "3", "B"));
    ASSERT_TRUE(deleted && deleted->isSuccess());
}

TEST_F(MarketsServicesTest, MockAnswersASecondLater) {
    MockMarketsListCellActionRepository repository;
    std::optional<MarketsCreateItemResult> closed;
    auto subscription = repository.closeMarket(MarketsCreateItemType::standard, MarketsType::standard, "1", "A")
                            .subscribe([&](const MarketsCreateItemResult& r) { closed = r; });
    // Virtual time stops at 0.9, just short of the second, and the next step takes it to 1.1. Both
    // sides of the delay are checked without really waiting.
    dispatch::TestMode::advance(0.9);
    EXPECT_FALSE(closed);
    dispatch::TestMode::advance(0.2);
    ASSERT_TRUE(closed && closed->isFailure());
    // Compares the whole error, text and code together.
    EXPECT_EQ(closed->error(), fnd::Error("Errore Generico", 1001));
    subscription.dispose();
}

// Needs no fixture: these are plain conversions without server, storage or time.
TEST(MarketsCreateItems, KindsPickTheirItemType) {
    EXPECT_EQ(createItemType(MarketsType::standard), MarketsCreateItemType::standard);
    for (auto kind : {MarketsType::playerQuotation, MarketsType::draft, MarketsType::admin})
        EXPECT_EQ(createItemType(kind), MarketsCreateItemType::quotation);
    EXPECT_EQ(createItemType(MarketsType::hiddenReleases), MarketsCreateItemType::hiddenReleases);
    MarketsTradesDTO trades;
    // A record without pause data gives false, not an error.
    EXPECT_FALSE(MarketsCreateTradesItem(trades).pauseDuringGameTurn) << "no pause record";
    // Sets just the second of the four flags. Each check builds a new item from the record, so the
    // change is picked up.
    trades.brks = MarketsPauseDTO{false, true, false, false};
    EXPECT_TRUE(MarketsCreateTradesItem(trades).pauseDuringGameTurn);
    EXPECT_EQ(MarketsCreateTradesItem(trades).marketsType(), MarketsType::trades);
}
