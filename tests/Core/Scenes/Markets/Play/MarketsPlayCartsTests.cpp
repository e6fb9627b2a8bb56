// The purchase cart of the quotation market and the release cart of the
// standard market: totals, the live summary, when the button is enabled,
// row order and empty state.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindAmountCart.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

// Sets only what the carts read here: the id for the toggle, the name for the row order and the
// quotation for the credits.
MarketsPlayGenericFreeAgent cartPlayer(std::int64_t id, std::string name, std::int64_t quotation) {
    MarketsPlayGenericFreeAgent player;
    player.id = id;
    player.playerName = std::move(name);
    player.currentQuotation = quotation;
    return player;
}

using Cart = MarketsPlayQuotationPurchaseCart;
using MarketsPlayCartsTest = ShellTest;

TEST(MarketsPlayCarts, TheLiveSummaryAddsTheSelectionToTheRoster) {
    MarketsPlayRosterCounts roster{17, {3, 8, 8, 6}};
    std::vector<MarketsPlayGenericFreeAgent> selection = {cartPlayer(1, "Rossi", 12), cartPlayer(2, "Bianchi", 30)};
    // Per role the sums are 3+1, 8+0 and 8+2; the roster's fourth role has no partner and is
    // dropped. The credits are those of the selection alone, 12+30, and the roster grows from 17
    // to 19.
    auto summary = Cart::liveSummary(roster, selection, {1, 0, 2});
    EXPECT_EQ(summary.playersPerRole, (std::vector<std::int64_t>{4, 8, 10})) << "as long as the shorter list";
    EXPECT_EQ(summary.creditsSpent, 42);
    EXPECT_EQ(summary.playersInRoster, 19);
    EXPECT_EQ(Cart::liveSummary(roster, {}, {}).creditsSpent, 0);
    // The last argument multiplies the second list before it is added. The fifth element has no
    // partner and is cut off.
    EXPECT_EQ(marketsRosterElementwise({1, 2, 3, 4, 5}, {1, 1, 1, 1}, 1), (std::vector<std::int64_t>{2, 3, 4, 5}));
}

// A tap toggles by player id, whatever else the tapped record says: the
// quotation's list keeps the order of the taps, the standard's set has none.
TEST(MarketsPlayCarts, ATapTogglesThePlayerByIdInEitherKindOfSelection) {
    const auto rossi = cartPlayer(1, "Rossi", 12);
    // Same id as the first record but another quotation, so a comparison of whole records would
    // take him for a new player.
    const auto rossiRevalued = cartPlayer(1, "Rossi", 15);
    const auto bianchi = cartPlayer(2, "Bianchi", 30);

    auto list = marketsPlayKindToggle(marketsPlayKindToggle(MarketsPlayQuotationSelection{}, rossi), bianchi);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 1);
    EXPECT_EQ(list[1].id, 2);
    // Rossi was tapped first and leaves from the front, so Bianchi moves up to index 0.
    list = marketsPlayKindToggle(list, rossiRevalued);
    ASSERT_EQ(list.size(), 1u) << "another record of the same player takes him out";
    EXPECT_EQ(list[0].id, 2);

    // For the set only size and membership are checked; begin() is read below once a single
    // element is left.
    auto set = marketsPlayKindToggle(marketsPlayKindToggle(MarketsPlayStandardSelection{}, rossi), bianchi);
    EXPECT_EQ(set.size(), 2u);
    set = marketsPlayKindToggle(set, rossiRevalued);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set.begin()->id, 2);
    EXPECT_EQ(marketsPlayKindToggle(set, bianchi).size(), 0u);
}

TEST_F(MarketsPlayCartsTest, TheCartsRowsAreByNameAndAnEmptyCartSaysSo) {
    auto rows = Cart::cartOrder({cartPlayer(1, "Zeta", 1), cartPlayer(2, "Alfa", 2), cartPlayer(3, "Mario", 3)});
    EXPECT_EQ(rows[0].playerName, "Alfa");
    EXPECT_EQ(rows[2].playerName, "Zeta");
    // A decomposed "É" sorts as the composed one would: after every plain capital.
    const std::string decomposed = "E\xCC\x81lia";
    // Compared byte by byte, the decomposed name would start with a plain E and come before
    // "Fabio". Composed, its first character is U+00C9, which lies after Z, so it has to come
    // last.
    rows = Cart::cartOrder({cartPlayer(1, decomposed, 1), cartPlayer(2, "Zeta", 2), cartPlayer(3, "Fabio", 3)});
    EXPECT_EQ(rows[0].playerName, "Fabio");
    EXPECT_EQ(rows[2].playerName, decomposed);

    // Removing the last player: the empty state.
    std::vector<MarketsPlayGenericFreeAgent> selection = {cartPlayer(1, "Rossi", 12)};
    selection.clear();
    // The empty state depends only on whether there are rows. Its last field is the hidden flag:
    // false with the text and picture, true with both left empty.
    EXPECT_EQ(Cart::emptyState(Cart::cartOrder(selection).empty()),
              (MarketsPlayEmptyViewModel{"Il carrello è vuoto", "markets_placeholder_cart", false}));
    EXPECT_EQ(Cart::emptyState(false), (MarketsPlayEmptyViewModel{"", "", true}));
}

MarketsPlayQuotationItem quotationItem(std::int64_t credits, std::int64_t inRoster) {
    MarketsPlayQuotationItem item;
    item.remainingCredits = credits;
    item.rosterOptions.playersInRoster = inRoster;
    // The roles add up to 15 whatever inRoster says. The test below gives 17 and expects both back
    // as they are, so neither count is worked out from the other.
    item.rosterOptions.playersPerRole = {2, 5, 5, 3};
    return item;
}

TEST(MarketsPlayCarts, TheItemGivesTheRosterCountsAndTheUnderAgeLimit) {
    auto item = quotationItem(100, 17);
    EXPECT_EQ(Cart::rosterCounts(item), (MarketsPlayRosterCounts{17, {2, 5, 5, 3}}));
    EXPECT_FALSE(Cart::underAgeLimit(item));
    // The limit is the second of the two values, 21. An item without under options gives no limit
    // at all, as the check above shows.
    item.rosterOptions.underOptions = MarketsPlayRosterUnderOptions{2, 21};
    EXPECT_EQ(Cart::underAgeLimit(item), 21);
}

TEST(MarketsPlayCarts, TheReleaseCartGivesTheDifferencePerRole) {
    // With -1 the second list is subtracted: 2-1, 2-2, 5-3 and 4-4. The 9 has no partner and is
    // left out.
    EXPECT_EQ(marketsRosterElementwise({2, 2, 5, 4, 9}, {1, 2, 3, 4}, -1), (std::vector<std::int64_t>{1, 0, 2, 0}))
        << "as long as the shorter list";
    // An empty list on either side would leave no pairs; here the second one is empty, and the
    // result is empty too.
    EXPECT_TRUE(marketsRosterElementwise({1}, {}, -1).empty());
}

} // namespace
} // namespace drovo::test
