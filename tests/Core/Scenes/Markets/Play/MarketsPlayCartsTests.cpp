// The purchase cart of the quotation market and the release cart of the
// standard market: totals, the live summary, when the button is enabled,
// row order, empty state, toasts and what a purchase's result does.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRelease.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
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
    // A decomposed "É" sorts as the composed one would: after every plain capital.
    const std::string decomposed = "E\xCC\x81lia";
    rows = Cart::cartOrder({cartPlayer(1, decomposed, 1), cartPlayer(2, "Zeta", 2), cartPlayer(3, "Fabio", 3)});
    EXPECT_EQ(rows[0].playerName, "Fabio");
    EXPECT_EQ(rows[2].playerName, decomposed);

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

MarketsPlayQuotationItem quotationItem(std::int64_t credits, std::int64_t inRoster) {
    MarketsPlayQuotationItem item;
    item.remainingCredits = credits;
    item.rosterOptions.playersInRoster = inRoster;
    item.rosterOptions.playersPerRole = {2, 5, 5, 3};
    return item;
}

// A cart's purchase streams over relays standing in for the button and the request.
class MarketsPlayPurchaseResultTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        bag.insert(Cart::showActivityIndicator(taps.asObservable(), results.asObservable())
                       .subscribe([this](const bool& shown) { overlay.push_back(shown); }));
        bag.insert(Cart::toastMessage(results.asObservable(),
                                      [](const fnd::Error& e) { return "Errore " + std::to_string(e.code()); })
                       .subscribe([this](const MarketsPlayCartToast& toast) { toasts.push_back(toast); }));
        bag.insert(itemRelay.asObservable().subscribe(
            [this](const MarketsPlayQuotationItem& item) { events.push_back("item " + std::to_string(item.remainingCredits)); }));
        bag.insert(selection.asObservable().subscribe(
            [this](const Cart::Selection& chosen) { events.push_back("selection " + std::to_string(chosen.size())); }));
        bag.insert(Cart::applyPurchases(results.asObservable(), itemRelay, selection, [this] { events.push_back("refresh"); }));
        events.clear();
    }
    // The person taps the button and the request answers.
    void purchase(Cart::PurchaseResult result) {
        taps.accept(rx::Void{});
        results.accept(std::move(result));
    }

    rx::PublishRelay<rx::Void> taps;
    rx::PublishRelay<Cart::PurchaseResult> results;
    rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay{quotationItem(100, 17)};
    rx::BehaviorRelay<Cart::Selection> selection{Cart::Selection{cartPlayer(1, "Rossi", 12), cartPlayer(2, "Bianchi", 30)}};
    std::vector<bool> overlay;
    std::vector<MarketsPlayCartToast> toasts;
    std::vector<std::string> events;
    rx::DisposeBag bag;
};

TEST_F(MarketsPlayPurchaseResultTest, AFailedPurchaseShowsTheErrorToastAndKeepsTheCartForAnotherTry) {
    purchase(fnd::Error("Mercato", 409));
    EXPECT_EQ(overlay, (std::vector<bool>{true, false})) << "the overlay hides on the failure";
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], (MarketsPlayCartToast{MarketsPlayCartToast::Kind::marketsError, "Errore 409"}));
    EXPECT_TRUE(events.empty()) << "no new item, the selection as it was, no refresh";
    EXPECT_EQ(selection.value().size(), 2u);
    EXPECT_EQ(itemRelay.value(), quotationItem(100, 17));

    // The same cart sent again succeeds.
    purchase(quotationItem(58, 19));
    EXPECT_EQ(overlay, (std::vector<bool>{true, false, true, false}));
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[1].kind, MarketsPlayCartToast::Kind::marketsSuccess);
    EXPECT_EQ(toasts[1].text, "markets.toast_success_message");
}

TEST_F(MarketsPlayPurchaseResultTest, ASuccessPublishesTheNewItemThenEmptiesTheCartThenRefreshesTheTeams) {
    purchase(quotationItem(58, 19));
    EXPECT_EQ(events, (std::vector<std::string>{"item 58", "selection 0", "refresh"}));
    EXPECT_EQ(itemRelay.value(), quotationItem(58, 19));
    EXPECT_TRUE(selection.value().empty());
    // The emptied cart says so and cannot be bought.
    EXPECT_EQ(Cart::emptyState(Cart::cartOrder(selection.value()).empty()).text, "Il carrello è vuoto");
    EXPECT_FALSE(Cart::isPurchaseEnabled(selection.value().empty(), {}));

    // Each stream of the split is silent for the other case.
    std::vector<std::int64_t> items;
    std::vector<long> errors;
    rx::PublishRelay<Cart::PurchaseResult> more;
    auto a = Cart::purchasedItems(more.asObservable()).subscribe([&](const MarketsPlayQuotationItem& i) {
        items.push_back(i.remainingCredits);
    });
    auto b = Cart::purchaseErrors(more.asObservable()).subscribe([&](const fnd::Error& e) { errors.push_back(e.code()); });
    more.accept(fnd::Error("Mercato", 1));
    more.accept(quotationItem(7, 0));
    EXPECT_EQ(items, (std::vector<std::int64_t>{7}));
    EXPECT_EQ(errors, (std::vector<long>{1}));
    a.dispose();
    b.dispose();
}

TEST(MarketsPlayCarts, TheItemGivesTheRosterCountsAndTheUnderAgeLimit) {
    auto item = quotationItem(100, 17);
    EXPECT_EQ(Cart::rosterCounts(item), (MarketsPlayRosterCounts{17, {2, 5, 5, 3}}));
    EXPECT_FALSE(Cart::underAgeLimit(item));
    item.rosterOptions.underOptions = MarketsPlayRosterUnderOptions{2, 21};
    EXPECT_EQ(Cart::underAgeLimit(item), 21);
}

TEST(MarketsPlayCarts, TheReleaseCartKeepsEmptyValuesAndSkipsThem) {
    auto releasable = [](std::int64_t id, std::string name, std::int64_t releaseValue, std::int64_t cost) {
        MarketsPlayer player;
        player.id = id;
        player.name = std::move(name);
        return MarketsPlayReleasablePlayer{player, releaseValue, cost};
    };
    std::vector<MarketsPlayReleasablePlayer> cart = {releasable(1, "Rossi", 10, 12), releasable(2, "Bianchi", 5, 6),
                                                     releasable(3, "Verdi", 1, 1)};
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
    EXPECT_EQ(ReleaseCart::rowOrder(cart)[0].playerModel.name, "Bianchi");
}

} // namespace
} // namespace drovo::test
