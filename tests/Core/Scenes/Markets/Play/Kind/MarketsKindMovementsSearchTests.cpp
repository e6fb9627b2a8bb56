// The movements lists' shared search: when a text becomes a query, which
// teams it finds, what the empty view says meanwhile, and the search bar's
// begin and cancel steps on a real bar.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Platform/UI/SearchBar.hpp"

namespace drovo {
namespace {

// The limit counts characters, not bytes: the pair of accented letters takes four bytes and would
// pass a byte count. "ROM", with exactly three, is the shortest text here that becomes a query,
// and the space in "Lupi d" is kept.
TEST(MarketsKindMovementsSearch, AQueryNeedsThreeCharactersAndIsLowerCased) {
    struct Case {
        std::optional<std::string> text;
        std::optional<std::string> query;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"Ro", std::nullopt},
        // Two letters of two bytes each are still two characters.
        {"\xC3\xA0\xC3\xA8", std::nullopt},
        {"ROM", "rom"},
        {"Lupi d", "lupi d"},
    };
    // A null text prints as (none), so its failure can be told from that of the empty text.
    for (const auto& c : cases) EXPECT_EQ(marketsPlayMovementsQuery(c.text), c.query) << c.text.value_or("(none)");
}

TEST(MarketsKindMovementsSearch, TheFoundTeamsKeepTheirOrderAndTheEmptyViewFollowsTheSearch) {
    const std::vector<MarketsTeam> teams{{4, "Leoni Rossi", "Mario", "https://x/l.png", false},
                                         {5, "Tigri", "Anna", "", true},
                                         {6, "I ROSSI", "Ugo", "u.png", false}};
    // The needle is already in lower case, as marketsPlayMovementsQuery gives it, so the names
    // have to be matched without regard to case. "Tigri" falls out from between the two, leaving
    // ids 4 and 6 in that order.
    const auto found = marketsPlayFoundTeams(teams, "rossi");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], (MarketsPlayTeamsSearchCellViewModel{4, "https://x/l.png", "Leoni Rossi", "Mario"}));
    EXPECT_EQ(found[1], (MarketsPlayTeamsSearchCellViewModel{6, "u.png", "I ROSSI", "Ugo"}));
    EXPECT_TRUE(marketsPlayFoundTeams(teams, "aquile").empty());

    // While the first flag is false the hint shows, even with the second one true. Once the first
    // is true, a false second flag gives the "Nessuno" text and a true one hides the view.
    const auto hint = marketsPlayMovementsSearchEmpty(false, true, "Cerca", "Nessuno");
    EXPECT_EQ(hint.text, "Cerca");
    EXPECT_EQ(hint.imageName, "markets_placeholder_search");
    EXPECT_FALSE(hint.isHidden);
    // The last argument replaces the search picture, which the call above got by leaving it out.
    const auto none = marketsPlayMovementsSearchEmpty(true, false, "Cerca", "Nessuno", "markets_placeholder_cart");
    EXPECT_EQ(none.text, "Nessuno");
    EXPECT_EQ(none.imageName, "markets_placeholder_cart");
    EXPECT_FALSE(none.isHidden);
    EXPECT_TRUE(marketsPlayMovementsSearchEmpty(true, true, "Cerca", "Nessuno").isHidden);
}

TEST(MarketsKindMovementsSearch, CancellingEmptiesTheBarEndsTheSearchAndTellsTheListWhenAsked) {
    // Shared, as every screen holds its bar: the cancel empties it through its own text stream.
    auto shared = std::make_shared<ui::SearchBar>(ui::Rect{0, 0, 320, 44});
    auto& bar = *shared;
    std::vector<std::string> streamed;
    auto stream = bar.textChanged().subscribe([&](const std::string& text) { streamed.push_back(text); });
    rx::BehaviorRelay<bool> active{false};
    rx::PublishRelay<std::optional<std::string>> cleared;
    std::vector<std::optional<std::string>> heard;
    auto watch = cleared.asObservable().subscribe([&](const std::optional<std::string>& text) { heard.push_back(text); });

    marketsPlaySearchBegan(bar, active);
    EXPECT_TRUE(active.value());
    EXPECT_TRUE(bar.showsCancelButton());
    // A text set by code stays out of the stream: the check below finds only the empty string
    // there, not "Leoni".
    bar.setText(std::string("Leoni"));

    marketsPlaySearchCancelled(bar, active);
    EXPECT_EQ(bar.text(), "");
    EXPECT_FALSE(active.value());
    EXPECT_FALSE(bar.showsCancelButton());
    EXPECT_TRUE(heard.empty()) << "a list that was not asked to hear it hears nothing";
    EXPECT_EQ(streamed, (std::vector<std::string>{""})) << "the bar's text stream hears the emptying, editing or not";

    marketsPlaySearchBegan(bar, active);
    bar.setText(std::string("Tigri"));
    // With the relay passed, the cancel sends an empty string rather than a null. It is the only
    // value heard, since the first cancel was given no relay.
    marketsPlaySearchCancelled(bar, active, cleared);
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{std::string()}));
    EXPECT_FALSE(active.value());
    // Both callbacks write into vectors of this scope, so the subscriptions end while those are
    // still alive.
    watch.dispose();
    stream.dispose();
}

} // namespace
} // namespace drovo
