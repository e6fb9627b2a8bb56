// The roster rules overlay: the total row against the roster size, one row
// per role of the league's system with its limits and the players being won
// in auction kinds, the under-age rule and the team cap; the overlay's rows
// as shown, and its screen names.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesRoleCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesTeamCapCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesViewModel.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// Runs rosters built in memory through the sections use case and checks the row models it returns,
// then presents the overlay and checks that its cells show the same kind of rows. The league is
// not an argument: it is read from what enterLeague or logIn set up, so that call has to come
// before rows(). Rows are addressed by position, in the order total, roles, under rule, team cap,
// so a row that is left out moves the later ones up.
class MarketsPlayRosterRulesTest : public MarketsPlayScreenTest {
protected:
    // The arguments are independent, so the role counts need not add up to players. Both count
    // lists go by role position and may be shorter than the league's list of roles.
    static MarketsPlayRosterInfo info(std::size_t players, std::vector<std::int64_t> perRole,
                                      std::vector<std::int64_t> winning = {}, std::int64_t unders = 0) {
        MarketsPlayRosterInfo value{std::nullopt};
        // The entries are default players, as just their number is shown: 23 of them give the "23"
        // of "23/25".
        value.playersInRoster.resize(players);
        value.playersInRole = std::move(perRole);
        value.winningPlayersByRole = std::move(winning);
        value.numberOfUnderPlayers = unders;
        return value;
    }
    // The checks are EXPECTs because gtest's fatal ASSERT macros return without a value and so do
    // not compile in a function that returns the rows.
    std::vector<MarketsPlayRosterRulesCellType> rows(const MarketsPlayRosterInfo& roster, const MarketsPlayRosterOptions& options,
                                                     MarketsType type = MarketsType::standard) const {
        MarketsPlayRosterRulesGetSectionsUseCase useCase(std::make_shared<DefaultMarketsLeagueRepository>());
        auto sections = useCase.execute(roster, options, type);
        EXPECT_EQ(sections.size(), 1u);
        EXPECT_EQ(sections.front().model, "Players");
        return sections.front().items;
    }
};

TEST_F(MarketsPlayRosterRulesTest, AClassicLeagueShowsTheTotalAndFourRolesWithTheirLimits) {
    enterLeague(std::nullopt);
    MarketsPlayRosterOptions options;
    // The kind of limit decides the layout: a fixed one is written into the count, "23/25", with
    // the rules box hidden, while a range leaves the bare count and moves its bounds into the box,
    // "min 3 max 5".
    options.playersConstraint = MarketsPlayRosterConstraint::fixed(25);
    options.defendersConstraint = MarketsPlayRosterConstraint::range(3, 5);
    options.goalkepersConstraint = MarketsPlayRosterConstraint::fixed(3);
    // Goalkeepers get 2 and defenders 4. The other two roles have no entry, yet still get their
    // rows.
    const auto got = rows(info(23, {2, 4}), options);
    ASSERT_EQ(got.size(), 5u) << "no under rule, no team cap";
    const auto& total = got[0].players;
    EXPECT_EQ(total.currentPlayers, "23/25");
    EXPECT_TRUE(total.isRulesContainerHidden);
    EXPECT_EQ(total.roleText, "Giocatori");
    EXPECT_EQ(total.currentPlayersContainerColor, assetColor("surface3"));
    EXPECT_FALSE(total.isSeparatorHidden);
    EXPECT_EQ(got[1].players.currentPlayers, "2/3");
    EXPECT_EQ(got[1].players.roleText, "Portieri");
    const auto& defenders = got[2].players;
    EXPECT_EQ(defenders.currentPlayers, "4");
    EXPECT_FALSE(defenders.isRulesContainerHidden);
    EXPECT_EQ(defenders.rulesAttributedText.string, "min 3 max 5");
    // The role's green, darkened in its hue until it reads on its pale box.
    const auto ink = defenders.currentPlayersTextColor.light(), green = color(MarketsPlayerRole::Difensore).light();
    // Darkening in the same hue scales the channels together, so the ratio of red to green must
    // survive. The tolerance covers floating point rounding.
    EXPECT_NEAR(ink.red / ink.green, green.red / green.green, 1e-9);
    EXPECT_LE(ink.green, green.green);
    EXPECT_EQ(defenders.currentPlayersTextColor,
              readableShade(color(MarketsPlayerRole::Difensore), defenders.currentPlayersContainerColor));
    EXPECT_EQ(got[3].players.currentPlayers, "0") << "a missing count reads 0";
    EXPECT_EQ(got[4].players.roleText, "Attaccanti");
    // Rows 1 to 3 are the roles before the last one, so the separator closes the block of roles
    // and not each row.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(got[i].players.isSeparatorHidden) << i;
    EXPECT_FALSE(got[4].players.isSeparatorHidden) << "the last role shows its separator";
    EXPECT_TRUE(got[1].players.isPlayersInAuctionContainerHidden);
    EXPECT_EQ(got[1].players.playersInAuction, "-");
}

TEST_F(MarketsPlayRosterRulesTest, AVelandraLeagueHasTwoRolesAndOnlyAuctionKindsShowThePlayersBeingWon) {
    storeTeam(1, "Team 1", "A");
    logIn(1, std::nullopt, 2);
    MarketsPlayRosterOptions options;
    // The third list holds the players being won: 2 for the first role and 0 for the second, which
    // covers the shown and the hidden case in one call.
    const auto velandra = rows(info(3, {1, 2}, {2, 0}), options, MarketsType::smartAuction);
    ASSERT_EQ(velandra.size(), 3u);
    EXPECT_EQ(velandra[1].players.roleText, "Por");
    EXPECT_EQ(velandra[2].players.roleText, "MOV");
    EXPECT_TRUE(velandra[1].players.isSeparatorHidden);
    EXPECT_FALSE(velandra[2].players.isSeparatorHidden);
    EXPECT_FALSE(velandra[1].players.isPlayersInAuctionContainerHidden);
    EXPECT_EQ(velandra[1].players.playersInAuction, "2 in asta");
    EXPECT_TRUE(velandra[2].players.isPlayersInAuctionContainerHidden) << "0 shows nothing";
    // The same roster under two more kinds: the sealed bid changes the wording, and the standard
    // market hides the box although the count is still 2.
    EXPECT_EQ(rows(info(3, {1, 2}, {2, 0}), options, MarketsType::sealedBid)[1].players.playersInAuction, "2 in busta");
    EXPECT_TRUE(rows(info(3, {1, 2}, {2, 0}), options, MarketsType::standard)[1].players.isPlayersInAuctionContainerHidden);
}

TEST_F(MarketsPlayRosterRulesTest, TheUnderRuleAndTheTeamCapShowOnlyWhenSet) {
    enterLeague(std::nullopt);
    MarketsPlayRosterOptions options;
    options.underOptions = MarketsPlayRosterUnderOptions{2, 21};
    // A cap of 0 means no cap, so the sixth row here is the under rule: the total, four roles and
    // that rule.
    options.teamCap = 0;
    // The fourth argument is the number of under-age players. One is short of the required 2, so
    // the number takes the error colour; the second call has 2, which meets the rule.
    auto got = rows(info(1, {}, {}, 1), options);
    ASSERT_EQ(got.size(), 6u);
    ASSERT_EQ(got.back().kind, MarketsPlayRosterRulesCellType::Kind::under);
    EXPECT_EQ(got.back().under.numberOfPlayers, "1");
    EXPECT_EQ(got.back().under.numberOfPlayersTextColor, assetColor("error"));
    EXPECT_EQ(got.back().under.description, "Almeno 2 under 21");
    options.teamCap = 400;
    got = rows(info(1, {}, {}, 2), options);
    ASSERT_EQ(got.size(), 7u);
    // The under rule keeps index 5, since the cap's row is added after it.
    EXPECT_EQ(got[5].under.numberOfPlayersTextColor, assetColor("onSurface"));
    EXPECT_EQ(got.back().teamCap.description, "Tetto 400");
    // A rule of no players or no age asks nothing: no row, rather than "Almeno 0 under 0".
    options.teamCap = 0;
    for (const auto& none :
         {MarketsPlayRosterUnderOptions{0, 0}, MarketsPlayRosterUnderOptions{0, 21}, MarketsPlayRosterUnderOptions{2, 0}}) {
        // With either number at 0 the rule is dropped, which leaves the total and the four roles.
        options.underOptions = none;
        EXPECT_EQ(rows(info(1, {}, {}, 0), options).size(), 5u);
    }
}

TEST_F(MarketsPlayRosterRulesTest, TheOverlayShowsItsRowsAndNamesItselfByKind) {
    enterLeague(std::nullopt);
    openStack();
    MarketsPlayRosterOptions options;
    options.playersConstraint = MarketsPlayRosterConstraint::fixed(25);
    options.teamCap = 10;
    MarketsPlayRosterRulesUseCases useCases{
        std::make_shared<MarketsPlayRosterRulesGetSectionsUseCase>(std::make_shared<DefaultMarketsLeagueRepository>())};
    auto model = std::make_shared<MarketsPlayRosterRulesViewModel>(useCases, info(23, {3}), options, MarketsType::sealedBid);
    auto screen = std::make_shared<MarketsPlayRosterRulesController>(model);
    navigation->present(screen, false);
    // The presentation has to finish before the table and its cells are read.
    settle();
    EXPECT_EQ(screen->screenName(), "mkt_bid_roster_rules");
    // The controller's handle on the table is weak, so it is locked and checked before use.
    auto table = screen->tableView.lock();
    ASSERT_TRUE(table);
    // The total, four roles and the cap make 6 rows. No under rule is set, so the cap sits at row
    // 5.
    ASSERT_EQ(table->numberOfRows(0), 6);
    auto total = std::dynamic_pointer_cast<MarketsPlayRosterRulesRoleCell>(table->cellForRow({0, 0}));
    ASSERT_TRUE(total);
    EXPECT_EQ(labelText(total->currentPlayersLabel), "23/25");
    auto cap = std::dynamic_pointer_cast<MarketsPlayRosterRulesTeamCapCell>(table->cellForRow({0, 5}));
    ASSERT_TRUE(cap);
    EXPECT_EQ(labelText(cap->descriptionLabel), "Tetto 10");

    // The names are optional because the token kind has none. The sealed bid is missing from the
    // list, as the presented screen has already shown its name.
    const std::pair<MarketsType, std::optional<std::string>> names[] = {
        {MarketsType::standard, "mkt_sta_roster_rules"},       {MarketsType::playerQuotation, "mkt_quo_roster_rules"},
        {MarketsType::trades, "mkt_tra_roster_rules"},         {MarketsType::smartAuction, "mkt_auc_roster_rules"},
        {MarketsType::hiddenReleases, "mkt_hfa_roster_rules"}, {MarketsType::token, std::nullopt},
    };
    for (const auto& [type, name] : names)
        EXPECT_EQ(MarketsPlayRosterRulesViewModel(useCases, info(0, {}), options, type).analyticsIdentifier(), name);
    // A role outside the classic and two-role lists shown above reads as a dash here.
    EXPECT_EQ(roleDescription(MarketsPlayerRole::Dc), "-");
}

} // namespace
} // namespace drovo::test
