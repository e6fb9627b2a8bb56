// The purchase cart of the quotation market and the release cart of the
// standard market: totals, the live summary, when the button is enabled,
// row order, empty state and toasts.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleaseCart.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

MarketsPlayGenericFreeAgent cartPlayer(std::int64_t id, std::string name, std::int64_t quotation) {
    MarketsPlayGenericFreeAgent player;
    player.id = id;
    player.playerName = std::move(name);
    player.currentQuotation = quotation;
    return player;
}

using Cart = MarketsPlayQuotationPurchaseCart;
using ReleaseCart = MarketsPlayStandardReleaseCart;
using MarketsPlayCartsTest = ShellTest;

TEST(MarketsPlayCarts, TheLiveSummaryAddsTheSelectionToTheRoster) {
    MarketsPlayRosterCounts roster{17, {3, 8, 8, 6}};
    std::vector<MarketsPlayGenericFreeAgent> selection = {cartPlayer(1, "Rossi", 12), cartPlayer(2, "Bianchi", 30)};
    auto summary = Cart::liveSummary(roster, selection, {1, 0, 2});
    EXPECT_EQ(summary.playersPerRole, (std::vector<std::int64_t>{4, 8, 10})) << "as long as the shorter list";
    EXPECT_EQ(summary.creditsSpent, 42);
    EXPECT_EQ(summary.playersInRoster, 19);
    EXPECT_EQ(Cart::liveSummary(roster, {}, {}).creditsSpent, 0);
    EXPECT_EQ(Cart::elementwiseSum({1, 2, 3, 4, 5}, {1, 1, 1, 1}), (std::vector<std::int64_t>{2, 3, 4, 5}));
}

TEST(MarketsPlayCarts, TheSummaryFollowsTheRosterStateOnceLoadedAndEverySelection) {
    rx::BehaviorRelay<MarketsPlayRosterCounts> fromItem(MarketsPlayRosterCounts{10, {1, 2, 3, 4}});
    rx::PublishRelay<MarketsPlayRosterCounts> fromRoster;
    rx::BehaviorRelay<std::vector<MarketsPlayGenericFreeAgent>> selection(std::vector<MarketsPlayGenericFreeAgent>{});
    std::vector<MarketsPlaySummaryLiveModel> summaries;
    auto perRole = [](const std::vector<MarketsPlayGenericFreeAgent>& chosen) {
        return std::vector<std::int64_t>{static_cast<std::int64_t>(chosen.size()), 0, 0, 0};
    };
    auto subscription =
        Cart::liveSummary(Cart::rosterCounts(fromItem.asObservable(), fromRoster.asObservable()), selection.asObservable(), perRole)
            .subscribe([&](const MarketsPlaySummaryLiveModel& s) { summaries.push_back(s); });
    selection.accept({cartPlayer(1, "Rossi", 12)});
    fromRoster.accept(MarketsPlayRosterCounts{12, {2, 2, 3, 5}});
    ASSERT_EQ(summaries.size(), 3u);
    EXPECT_EQ(summaries[0], (MarketsPlaySummaryLiveModel{0, 10, {1, 2, 3, 4}}));
    EXPECT_EQ(summaries[1], (MarketsPlaySummaryLiveModel{12, 11, {2, 2, 3, 4}}));
    EXPECT_EQ(summaries[2], (MarketsPlaySummaryLiveModel{12, 13, {3, 2, 3, 5}}));
    subscription.dispose();
}

TEST(MarketsPlayCarts, PurchaseNeedsASelectionAndNoErrorFlag) {
    EXPECT_TRUE(Cart::isPurchaseEnabled(false, {}));
    EXPECT_FALSE(Cart::isPurchaseEnabled(true, {}));
    EXPECT_FALSE(Cart::isPurchaseEnabled(false, {true, false, false}));
    EXPECT_FALSE(Cart::isPurchaseEnabled(false, {false, true, false}));
    EXPECT_FALSE(Cart::isPurchaseEnabled(false, {false, false, true}));
}

TEST_F(MarketsPlayCartsTest, TheCartsRowsAreByNameAndAnEmptyCartSaysSo) {
    auto rows = Cart::cartOrder({cartPlayer(1, "Zeta", 1), cartPlayer(2, "Alfa", 2), cartPlayer(3, "Mario", 3)});
    EXPECT_EQ(rows[0].playerName, "Alfa");
    EXPECT_EQ(rows[2].playerName, "Zeta");

    // Removing the last player: the empty state, and no purchase.
    std::vector<MarketsPlayGenericFreeAgent> selection = {cartPlayer(1, "Rossi", 12)};
    selection.clear();
    EXPECT_EQ(Cart::emptyState(Cart::cartOrder(selection).empty()),
              (MarketsPlayEmptyViewModel{"Il carrello è vuoto", "markets_placeholder_cart", false}));
    EXPECT_FALSE(Cart::isPurchaseEnabled(selection.empty(), {}));
    EXPECT_EQ(Cart::emptyState(false), (MarketsPlayEmptyViewModel{"", "", true}));

    EXPECT_EQ(Cart::successToast().kind, MarketsPlayCartToast::Kind::marketsSuccess);
    EXPECT_EQ(Cart::successToast().text, "markets.toast_success_message") << "the key stands in for a missing text";
    auto failed = Cart::errorToast(fnd::Error("Crediti insufficienti", 1),
                                   [](const fnd::Error& e) { return "Mercato: " + e.domain(); });
    EXPECT_EQ(failed, (MarketsPlayCartToast{MarketsPlayCartToast::Kind::marketsError, "Mercato: Crediti insufficienti"}));
}

TEST(MarketsPlayCarts, TheReleaseCartKeepsEmptyValuesAndSkipsThem) {
    std::vector<MarketsPlayReleasablePlayer> cart = {{1, "Rossi", 10, 12}, {2, "Bianchi", 5, 6}, {3, "Verdi", 1, 1}};
    EXPECT_EQ(ReleaseCart::removing(9, cart), cart) << "an identifier not in the cart";
    EXPECT_EQ(ReleaseCart::removing(2, cart).size(), 2u);

    MarketsPlayReleaseValues values;
    values = ReleaseCart::recording({1, 15}, values);
    values = ReleaseCart::recording({2, std::nullopt}, values);
    ASSERT_TRUE(values.contains(2)) << "an empty value is kept as an entry";
    EXPECT_FALSE(values.at(2));
    EXPECT_EQ(ReleaseCart::cartValues(cart, values), (std::vector<std::int64_t>{15}));

    auto entries = ReleaseCart::cartEntries(cart, values);
    EXPECT_FALSE(ReleaseCart::allValuesPresent(entries));
    EXPECT_TRUE(ReleaseCart::allValuesPresent({}));
    EXPECT_FALSE(ReleaseCart::isReleaseEnabled(false, false, false, false, false));
    EXPECT_TRUE(ReleaseCart::isReleaseEnabled(false, true, false, false, false));
    EXPECT_FALSE(ReleaseCart::isReleaseEnabled(false, true, false, false, true)) << "the combined flag blocks";
    EXPECT_FALSE(ReleaseCart::isReleaseEnabled(true, true, false, false, false));

    EXPECT_EQ(ReleaseCart::perRoleDifference({1, 2, 3, 4}, {2, 2, 5, 4, 9}), (std::vector<std::int64_t>{1, 0, 2, 0}));
    EXPECT_EQ(ReleaseCart::rowOrder(cart)[0].playerName, "Bianchi");
}

} // namespace
} // namespace drovo::test
