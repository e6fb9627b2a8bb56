// The roster market's movement pages, the open-auction detail path, the
// create-bid screen's rules and the hall of fame's order.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidRules.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Ranking/HonoursListPalmares.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

using Repository = MarketsPlayRosterMovementsNetworkRepository;

// A movement with nothing but its id, which is enough to compare whole lists by value and so check
// their order.
MarketsPlayMovementDTO movement(std::int64_t id) { return {fnd::Value(fnd::Value::Object{{"id", fnd::Value(id)}})}; }

// The fetches asked for, answered by the test on the main queue.
struct ScriptedPages {
    // One entry for each fetch, in call order; nullopt stands for a request without a cursor.
    std::vector<std::optional<std::string>> asked;
    std::vector<fnd::Result<MarketsPlayRosterMovementsResponse>> answers;
    // The nth call takes the nth answer, and a call beyond the script throws from at(), so an
    // unexpected request can't pass unnoticed. The closure keeps a pointer to this object, which
    // must therefore outlive the repository using it.
    Repository::Fetch fetch() {
        return [this](const std::optional<std::string>& lastId) {
            asked.push_back(lastId);
            auto answer = answers.at(asked.size() - 1);
            return rx::Observable<fnd::Result<MarketsPlayRosterMovementsResponse>>::create([answer](const auto& o) {
                // Answering through the queue instead of at once leaves a gap between request and
                // answer, in which a test can look at isLoading or drop the repository.
                dispatch::Queue::main()->async([o, answer] {
                    o.onNext(answer);
                    o.onCompleted();
                });
                return rx::Disposable();
            });
        };
    }
};

MarketsPlayRosterMovementsResponse page(std::vector<std::int64_t> ids, std::optional<std::string> cursor) {
    std::vector<MarketsPlayMovementDTO> ops;
    for (auto id : ids) ops.push_back(movement(id));
    return {{}, ops, cursor};
}

using MarketsPlayRulesTest = ShellTest;

TEST_F(MarketsPlayRulesTest, PagesAppendAndFailuresKeepOrEmptyTheList) {
    ScriptedPages pages;
    // In order: the first page, a failed next page, the same page asked again, and a failed
    // reload.
    pages.answers = {page({1, 2}, "c1"), fnd::Error("rete", 1), page({3}, std::nullopt), fnd::Error("rete", 2)};
    auto repository = Repository::make(pages.fetch());

    std::vector<fnd::Result<Repository::Movements>> reloaded;
    repository->loadFirstPage().subscribe([&](const auto& r) { reloaded.push_back(r); });
    // Subscribing has sent the request, but its answer still waits on the main queue.
    EXPECT_TRUE(repository->isLoading());
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(reloaded.size(), 1u);
    EXPECT_EQ(reloaded[0].value().size(), 2u);
    EXPECT_EQ(repository->lastId(), "c1");
    EXPECT_FALSE(repository->isLoading());

    std::vector<Repository::Movements> next;
    // The failure reaches the subscriber as the unchanged list of two movements, not as an error,
    // and the cursor stays at "c1".
    repository->loadNextPage().subscribe([&](const auto& list) { next.push_back(list); });
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(next.back().size(), 2u) << "a failed next page keeps the list";
    repository->loadNextPage().subscribe([&](const auto& list) { next.push_back(list); });
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(next.back(), (Repository::Movements{movement(1), movement(2), movement(3)}));
    EXPECT_FALSE(repository->lastId()) << "an absent cursor: the next request has none";
    // "c1" appears twice because the failed page did not move the cursor: the retry asks for the
    // same page, so movement 3 is neither skipped nor doubled.
    EXPECT_EQ(pages.asked, (std::vector<std::optional<std::string>>{std::nullopt, "c1", "c1"}));

    // A reload treats failure differently from a next page: the error is delivered, and the three
    // movements held so far are dropped.
    repository->loadFirstPage().subscribe([&](const auto& r) { reloaded.push_back(r); });
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(reloaded.back().isFailure());
    EXPECT_TRUE(repository->items().empty()) << "a failed reload leaves an empty list";
}

TEST_F(MarketsPlayRulesTest, AnEmptyPageMovesTheCursorAndAGoneRepositoryDeliversNothingLoaded) {
    ScriptedPages pages;
    // The first answer has no list at all, rather than an empty one. It counts as a success with
    // no movements, and its cursor is still taken.
    pages.answers = {MarketsPlayRosterMovementsResponse{{}, std::nullopt, "c9"}, page({7}, "c10")};
    auto repository = Repository::make(pages.fetch());
    std::vector<fnd::Result<Repository::Movements>> reloaded;
    repository->loadFirstPage().subscribe([&](const auto& r) { reloaded.push_back(r); });
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(reloaded.at(0).value().empty());
    EXPECT_EQ(repository->lastId(), "c9");

    std::vector<Repository::Movements> next;
    repository->loadNextPage().subscribe([&](const auto& list) { next.push_back(list); });
    // The request is already out when the test lets go of the repository. The answer with movement
    // 7 arrives afterwards, and the subscriber still gets one value, an empty list, instead of
    // waiting without end.
    repository.reset();
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_TRUE(next[0].empty());

    // The three arguments fill the path in the order they are given.
    EXPECT_EQ(MarketsPlaySmartAuctionDetailService("d2", "m1", "a3").path(), "v1/smartauction/action/open/detail/d2/m1/a3");
}

TEST_F(MarketsPlayRulesTest, BlockingAmountsAndTheEndDate) {
    using E = MarketsPlayBidError;
    EXPECT_TRUE(MarketsPlayCreateBidRules::isBlocking(E::overBudget));
    EXPECT_TRUE(MarketsPlayCreateBidRules::isBlocking(E::underMinimum));
    // A missing value is an error of the same enum but does not block.
    EXPECT_FALSE(MarketsPlayCreateBidRules::isBlocking(E::noValue));

    fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
    // 5 March 2024, 08:07 UTC: 09:07 in Rome.
    MarketsPlayCreateBidRoundModel round{"r1", fnd::Date::fromTimeIntervalSince1970(1709626020)};
    // The year has four digits here, unlike the two-digit dates of the rules rows.
    EXPECT_EQ(MarketsPlayCreateBidRules::endDateText(round), "05/03/2024 - 09:07");
    // This fixture is a plain alias with no teardown of its own, so the zone is cleared by hand.
    // The check above is an EXPECT, which lets the test go on to this line even when it fails.
    fnd::TimeZone::setCurrent(std::nullopt);
}

TEST_F(MarketsPlayRulesTest, ARoundChangeIsKnownByItsCode) {
    // Both text errors also carry the number 1, which shows that a code under either key wins over
    // the number. Only an error with neither key falls back to its number, as "33" below.
    fnd::Error byCode("Errore", 1, {{"code", fnd::Value("AB033")}});
    fnd::Error byIdentifier("Errore", 1, {{"responseWrapperErrorIdentifier", fnd::Value("AB033")}});
    fnd::Error numeric("Errore", 33);
    EXPECT_EQ(MarketsPlayCreateBidRules::errorCodeText(byCode), "AB033");
    EXPECT_EQ(MarketsPlayCreateBidRules::errorCodeText(byIdentifier), "AB033");
    EXPECT_EQ(MarketsPlayCreateBidRules::errorCodeText(numeric), "33");

    EXPECT_TRUE(MarketsPlayCreateBidRules::meansRoundChanged(byCode));
    // The whole text is compared: "33" is not "AB033", though the digits look alike.
    EXPECT_FALSE(MarketsPlayCreateBidRules::meansRoundChanged(numeric));
}

TEST(HonoursOrder, MostTrophiesFirstAndTiesInTheServersOrder) {
    std::vector<HonoursListPalmares> list = {
        {1, 9, "A", 3, "2019", "2020", 2}, {2, 9, "B", 5, "2018", "2024", 7}, {3, 9, "C", 5, "2020", "2024", 5}};
    // B and C share 5 and A has 3, so the order is B, C, A. B precedes C only because it does in
    // the input, so the sort must be stable.
    auto ordered = palmaresOrder(list);
    EXPECT_EQ(ordered[0].managerId, 2);
    EXPECT_EQ(ordered[1].managerId, 3);
    EXPECT_EQ(ordered[2].managerId, 1);
    // An absent list gives an empty one, so a caller needs no check of its own.
    EXPECT_TRUE(palmaresOrder(std::nullopt).empty());
}

} // namespace
} // namespace drovo::test
