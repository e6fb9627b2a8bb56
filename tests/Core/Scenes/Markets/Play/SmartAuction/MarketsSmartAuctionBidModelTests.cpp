// The bid model's rules: the opening minimum, the raise minimum, the credits a
// bid may use, and when an amount or an automatic-bid ceiling is acceptable.
#include <gtest/gtest.h>

#include <vector>

#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidRules.hpp"

using namespace drovo;

namespace {

using BidKind = MarketsStartingBid::Kind;
using Promise = MarketsPromiseFreeAgency;

// Checks the arithmetic of a bid directly on the model and the rule functions, with no window or
// view. Two builders supply the data: one makes a releasable player with just an id and a release
// value, the other a raise model that may hold a promise of such a player. The tests are tables of
// inputs and expected results that go from the minimum of a bid, through the credits it may use,
// to the error that results from comparing the two.
MarketsPlayReleasablePlayer bidModelReleasable(std::int64_t id, std::int64_t releaseValue) {
    MarketsPlayReleasablePlayer player;
    player.playerModel.id = id;
    player.releaseValue = releaseValue;
    return player;
}

// Builds a raise over previousBid with 100 starting credits; onSelf says whether that bid is the
// team's own. The promised player always gets id 7, and without a promised value the model holds
// no promise.
MarketsPlayCreateBidModel bidModelRaise(std::int64_t previousBid, bool onSelf, std::optional<std::int64_t> autoBid,
                                        std::optional<std::int64_t> promisedValue) {
    MarketsPlayCreateBidModel model;
    model.step = MarketsPlayCreateBidModel::Step::raise(previousBid, onSelf);
    model.autoBid = autoBid;
    if (promisedValue) model.promisedRelease = bidModelReleasable(7, *promisedValue);
    model.startingCredits = 100;
    return model;
}

} // namespace

TEST(MarketsSmartAuctionBidModel, MinimumOpeningBidByTheStartingRule) {
    struct Case {
        BidKind kind;
        std::int64_t percentage, quotation, xev, expected;
    };
    // The percentage is rounded to the nearest whole credit with exact halves going down, and the
    // result is at least 1. So 10% of 26 is 2.6 and gives 3, while 10% of 25 is 2.5 and gives 2;
    // plain truncation would fail the first. The unused quotation is often filled in to expose a
    // mix-up: reading 99 instead of 40 at 20% would give 20, not 8.
    const std::vector<Case> cases{
        {BidKind::quotationPercentage, 10, 25, 0, 2}, // exactly 2.5 rounds down
        {BidKind::quotationPercentage, 10, 26, 0, 3},
        {BidKind::quotationPercentage, 10, 4, 0, 1},   // 0.4 becomes the floor of 1
        {BidKind::quotationPercentage, 50, 7, 0, 3},   // 3.5 rounds down
        {BidKind::quotationPercentage, 30, 10, 0, 3},  // 3.0000000000000004 stays 3
        {BidKind::quotationPercentage, 100, 0, 90, 1}, // no quotation: 1
        {BidKind::xevPercentage, 20, 99, 40, 8},       // reads the xev quotation
        {BidKind::xevPercentage, 10, 99, 35, 3},       // 3.5 rounds down
        {BidKind::free, 90, 200, 200, 1},
    };
    for (const auto& c : cases) {
        const MarketsStartingBid rule{c.kind, c.percentage};
        EXPECT_EQ(marketsPlayMinimumOpeningBid(rule, c.quotation, c.xev), c.expected)
            << c.percentage << "% of " << c.quotation << " / " << c.xev;
    }
}

TEST(MarketsSmartAuctionBidModel, RaiseMinimumIsTheOwnBidOrOneMore) {
    // Over another team's 30 the minimum is 31. On the team's own 30 it stays 30, and the
    // automatic bid of 45 does not raise it. An opening has no previous bid, so this function
    // gives 0.
    EXPECT_EQ(bidModelRaise(30, false, std::nullopt, std::nullopt).raiseMinimumBid(), 31);
    EXPECT_EQ(bidModelRaise(30, true, 45, std::nullopt).raiseMinimumBid(), 30);
    EXPECT_EQ(MarketsPlayCreateBidModel::opening(100).raiseMinimumBid(), 0);
}

TEST(MarketsSmartAuctionBidModel, AvailableCreditsForOpeningsAndRaises) {
    struct Case {
        const char* what;
        MarketsPlayCreateBidModel model;
        Promise promise;
        std::int64_t selected, expected;
    };
    // An opening has the starting credits, plus the selected release value under plus only.
    // Raising its own bid, the team also gets back what that bid holds: the larger of bid and
    // automatic bid. Under plus the earlier promise is first taken off that amount, not below 0,
    // and the newly selected value is added: 100 + (45 - 10) + 8 = 143. With a bid of 5 and a
    // promise of 12 the held part is 0, giving 100 + 0 + 12 = 112. Over another team's bid, the
    // automatic bid and earlier promise do not count.
    const std::vector<Case> cases{
        {"opening, plus, release 15", MarketsPlayCreateBidModel::opening(100), Promise::plus, 15, 115},
        {"opening, basic, release ignored", MarketsPlayCreateBidModel::opening(100), Promise::basic, 15, 100},
        {"opening, none", MarketsPlayCreateBidModel::opening(100), Promise::none, 15, 100},
        {"own 30, auto 45, plus, promise 10 kept", bidModelRaise(30, true, 45, 10), Promise::plus, 10, 145},
        {"own 30, auto 45, plus, promise dropped", bidModelRaise(30, true, 45, 10), Promise::plus, 0, 135},
        {"own 30, auto 45, plus, another worth 8", bidModelRaise(30, true, 45, 10), Promise::plus, 8, 143},
        {"own 30, auto 45, basic", bidModelRaise(30, true, 45, 10), Promise::basic, 8, 145},
        {"own 30, no auto bid, basic", bidModelRaise(30, true, std::nullopt, std::nullopt), Promise::basic, 0, 130},
        {"own 30, auto below the bid", bidModelRaise(30, true, 20, std::nullopt), Promise::none, 0, 130},
        {"own 5, plus, promise worth more than held", bidModelRaise(5, true, std::nullopt, 12), Promise::plus, 12, 112},
        {"another team's 30, plus, release 8", bidModelRaise(30, false, 45, 10), Promise::plus, 8, 108},
        {"another team's 30, basic", bidModelRaise(30, false, 45, 10), Promise::basic, 8, 100},
    };
    for (const auto& c : cases) EXPECT_EQ(c.model.availableCredits(c.promise, c.selected), c.expected) << c.what;
}

TEST(MarketsSmartAuctionBidModel, BidAndAutomaticBidValidity) {
    using E = MarketsPlayBidError;
    struct BidCase {
        std::int64_t bid, minimum, credits;
        E expected;
    };
    // Both limits are inclusive, so a bid of 10 passes with minimum 10 and credits 10. When both
    // fail, as with 5 against minimum 10 and credits 3, underMinimum is reported first.
    for (const auto& c : std::vector<BidCase>{{10, 10, 10, E::none},
                                              {9, 10, 100, E::underMinimum},
                                              {10, 10, 9, E::overBudget},
                                              {5, 10, 3, E::underMinimum},
                                              {0, 0, 0, E::none}})
        EXPECT_EQ(marketsPlayBidError(c.bid, c.minimum, c.credits), c.expected) << c.bid << " " << c.minimum;

    struct AutoCase {
        std::optional<std::int64_t> ceiling;
        std::int64_t bid, credits;
        E expected;
    };
    // The ceiling must exceed the bid by at least 1 and may equal the credits: with a bid of 15
    // and 100 credits, 16 and 100 pass while 15 and 101 do not. A missing ceiling gives noValue
    // before any comparison.
    for (const auto& c : std::vector<AutoCase>{{std::nullopt, 15, 100, E::noValue},
                                               {15, 15, 100, E::underMinimum},
                                               {16, 15, 100, E::none},
                                               {100, 15, 100, E::none},
                                               {101, 15, 100, E::overBudget}})
        EXPECT_EQ(marketsPlayAutoBidError(c.ceiling, c.bid, c.credits), c.expected) << c.ceiling.value_or(-1);

    // A missing ceiling is a state of its own but does not block; only the two amount errors do.
    EXPECT_FALSE(MarketsPlayCreateBidRules::isBlocking(E::noValue));
    EXPECT_FALSE(MarketsPlayCreateBidRules::isBlocking(E::none));
    EXPECT_TRUE(MarketsPlayCreateBidRules::isBlocking(E::underMinimum));
    EXPECT_TRUE(MarketsPlayCreateBidRules::isBlocking(E::overBudget));
}
