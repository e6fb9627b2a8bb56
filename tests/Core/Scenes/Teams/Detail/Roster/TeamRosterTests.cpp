// The roster page: the order by role of both role systems, the row values,
// hidden rosters, the live rows and the tap that opens a player.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Players/PlayerDetailController.hpp"
#include "Core/Scenes/Shared/Players/TeamRosterCell.hpp"
#include "Core/Scenes/Teams/Detail/Roster/TeamRosterController.hpp"
#include "Core/Scenes/Teams/Detail/Roster/TeamRosterViewModel.hpp"
#include "Core/Scenes/Teams/TeamsTestSupport.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

using TeamRosterPlayers = std::vector<std::shared_ptr<RLM_Calciatori>>;

// Stores rosters through the shared RealmManager and reads back what TeamRosterViewModel makes of
// them. storeRoster writes the players first and then a team listing their ids and prices, and a
// model built for that team id emits the rows that latestRows collects. The ordering tests leave
// the store out and hand players straight to the static sortedByRole, whose flag picks the role
// system: false for the classic one, true for the other. Page tests wrap the same model in a
// TeamRosterController and need settle() after a write or a tap before they look at the result.
class TeamRosterTest : public TeamsTest {
protected:
    static std::vector<std::string> namesOf(const TeamRosterPlayers& players) {
        std::vector<std::string> out;
        for (const auto& p : players) out.push_back(p->n());
        return out;
    }
    // Team 7 owning these players (stored), with their prices.
    static void storeRoster(const TeamRosterPlayers& players, const std::string& prices, std::int64_t teamId = 7) {
        // Ids are joined with semicolons in the order given, so players 1, 2 and 3 become "1;2;3".
        // The separator is added from the second id on, which keeps an empty entry out of the
        // front.
        std::string ids;
        for (const auto& player : players) {
            RealmManager::shared().saveObject(player);
            ids += (ids.empty() ? "" : ";") + std::to_string(player->id());
        }
        auto team = makeTeam(teamId, "Team " + std::to_string(teamId));
        // Ids and prices are two parallel lists matched by position. The prices string is stored
        // as the test wrote it, so it can hold gaps or text that is no number.
        team->calciatori = ids;
        team->costi = prices;
        save(team);
    }
    static std::vector<TeamRosterCellViewModel> latestRows(TeamRosterViewModel& model) {
        std::vector<TeamRosterCellViewModel> rows;
        // The rows must arrive during the subscribe call itself, because the subscription ends on
        // the next line. It has to end before the return, since the callback writes to a local by
        // reference. An empty result means either an empty list or no emission.
        auto subscription = model.players().subscribe([&](const std::vector<TeamRosterCellViewModel>& r) { rows = r; });
        subscription.dispose();
        return rows;
    }
};

TEST_F(TeamRosterTest, ClassicRosterGoesPDCAEachByNameInCodePointOrder) {
    TeamRosterPlayers players;
    // These make 25 players, and the two added after the loop bring the list to 27. A group drops
    // out once its count is reached: P gets P9, P8 and P7 in the first three rounds, while C runs
    // on from C9 to C2.
    const std::vector<std::pair<std::string, int>> groups = {{"A", 6}, {"C", 8}, {"P", 3}, {"D", 8}};
    int id = 1;
    // Mixed order: the groups interleaved, names descending inside each.
    for (int round = 0; round < 8; ++round)
        for (const auto& [role, count] : groups)
            if (round < count) players.push_back(makePlayer(id++, role + std::to_string(9 - round), role));
    players.push_back(makePlayer(id++, "alfa", "C"));
    players.push_back(makePlayer(id++, "Zeta", "C"));
    auto sorted = TeamRosterViewModel::sortedByRole(players, false);
    ASSERT_EQ(sorted.size(), players.size());
    std::string roles;
    // A player without a role adds a question mark instead of being skipped, so he would show as a
    // mismatch in the string compared below.
    for (const auto& p : sorted) roles += p->roles(false).empty() ? "?" : toRaw(p->roles(false).front());
    EXPECT_EQ(roles, std::string(3, 'P') + std::string(8, 'D') + std::string(10, 'C') + std::string(6, 'A'));
    auto names = namesOf(sorted);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), (std::vector<std::string>{"P7", "P8", "P9"}));
    // Three P and eight D come first, so the C group starts at index 11 and its ten players end
    // before index 21.
    const std::vector<std::string> midfield(names.begin() + 11, names.begin() + 21);
    EXPECT_EQ(midfield.front(), "C2");
    // C2 to C9 fill places 0 to 7. The other two follow because 'Z' has a lower code than 'a'; an
    // order that ignored case would put "alfa" first.
    EXPECT_EQ(midfield[8], "Zeta") << "upper case before lower case";
    EXPECT_EQ(midfield[9], "alfa");
}

TEST_F(TeamRosterTest, TheLeagueRoleWinsAndTiesKeepTheQueryOrder) {
    // "Forward" has C as one role and A as the other. If C counted, his name would put him before
    // both "Same" entries, so his place after them shows that the last argument decides. "Nobody"
    // has no role and goes to the end.
    TeamRosterPlayers players = {makePlayer(1, "Same", "C"), makePlayer(2, "Forward", "C", "A"), makePlayer(3, "Same", "C"),
                                 makePlayer(4, "Nobody", "")};
    auto sorted = namesOf(TeamRosterViewModel::sortedByRole(players, false));
    EXPECT_EQ(sorted, (std::vector<std::string>{"Same", "Same", "Forward", "Nobody"}));
    // The two equal names can't show which player came first, so the ids are compared: 1 must stay
    // ahead of 3, as in the input.
    auto ids = TeamRosterViewModel::sortedByRole(players, false);
    EXPECT_EQ(ids[0]->id(), 1);
    EXPECT_EQ(ids[1]->id(), 3);
}

TEST_F(TeamRosterTest, VelandraOrdersByTheFirstRolesPositionOnly) {
    // Zed and Alpha share the first role Dc, so Zed stays ahead as in the input, and his second
    // role Dd changes nothing. Sorting ties by name, as the classic order does, would put Alpha
    // first.
    TeamRosterPlayers players = {makePlayer(1, "Bravo", "B"),    makePlayer(2, "Zed", "Dc;Dd"), makePlayer(3, "Alpha", "Dc"),
                                 makePlayer(4, "Keeper", "Por"), makePlayer(5, "Plain", "D"),   makePlayer(6, "Wing", "W")};
    auto sorted = namesOf(TeamRosterViewModel::sortedByRole(players, true));
    EXPECT_EQ(sorted, (std::vector<std::string>{"Keeper", "Zed", "Alpha", "Bravo", "Wing", "Plain"}))
        << "same first role: query order, not name; a role outside the table last";
}

TEST_F(TeamRosterTest, RowsCarryQuotationValueAndPriceOrADash) {
    // The price list splits into "15", an empty entry and "x", one for each player. The roles P, D
    // and C keep the players in id order, so a row's index is also its price's position.
    storeRoster({makePlayer(1, "Uno", "P"), makePlayer(2, "Due", "D"), makePlayer(3, "Tre", "C")}, "15;;x");
    setOwnTeam(7);
    TeamRosterViewModel model(7);
    auto rows = latestRows(model);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].playerName, "Uno");
    EXPECT_EQ(rows[0].firstValue, "11") << "classic quotation";
    EXPECT_EQ(rows[0].teamName, "ROM");
    EXPECT_EQ(rows[0].thirdValue, "15");
    EXPECT_EQ(rows[1].thirdValue, "-") << "no price";
    EXPECT_EQ(rows[2].thirdValue, "-") << "a price that is no number";
    EXPECT_FALSE(model.emptyViewVisible().value().first);
}

TEST_F(TeamRosterTest, HiddenRostersShowOnlyTheUsersOwn) {
    storeRoster({makePlayer(1, "Uno", "P")}, "1", 7);
    storeRoster({makePlayer(2, "Due", "D")}, "1", 8);
    // The option is stored before the models are built. With it on, team 8 loses its rows although
    // its player is stored, and team 7 keeps its own.
    storeRosterOptions(true);
    setOwnTeam(7);
    TeamRosterViewModel other(8);
    EXPECT_TRUE(latestRows(other).empty());
    EXPECT_EQ(other.emptyViewVisible().value(), (TeamRosterEmptyState{true, "Le rose delle altre squadre sono nascoste"}));
    TeamRosterViewModel own(7);
    EXPECT_EQ(latestRows(own).size(), 1u);

    storeRosterOptions(false);
    // A fresh model reads the changed option; the test does not ask whether a model already built
    // follows the change.
    TeamRosterViewModel visible(8);
    EXPECT_EQ(latestRows(visible).size(), 1u);
}

TEST_F(TeamRosterTest, AnyStoredPlayerWriteReEmits) {
    storeRoster({makePlayer(1, "Uno", "P")}, "1");
    TeamRosterViewModel model(7);
    std::vector<std::vector<TeamRosterCellViewModel>> emitted;
    auto subscription = model.players().subscribe([&](const std::vector<TeamRosterCellViewModel>& r) { emitted.push_back(r); });
    // Subscribing may already have emitted rows, so the count is taken here and just growth is
    // required afterwards, not an exact number.
    const auto before = emitted.size();
    auto realm = RealmManager::shared().realm();
    // The write touches the player and leaves the team record alone, so the new name can reach the
    // rows just through a change seen on the players.
    RealmManager::updateFields(*realm, [&] { realm->object<RLM_Calciatori>(odb::PropertyValue(std::int64_t{1}))->n = "Primo"; });
    settle();
    ASSERT_GT(emitted.size(), before);
    ASSERT_EQ(emitted.back().size(), 1u);
    EXPECT_EQ(emitted.back()[0].playerName, "Primo");
    subscription.dispose();
}

TEST_F(TeamRosterTest, ThePageShowsRowsOrTheEmptyTextAndOpensAPlayer) {
    storeRoster({makePlayer(1, "Uno", "P"), makePlayer(2, "Due", "A")}, "3;4");
    auto model = std::make_shared<TeamRosterViewModel>(7);
    auto page = std::make_shared<TeamRosterController>(model);
    // The model is given its page before the page is shown, ready for the tap below. The empty
    // page further down goes without this, as nothing is tapped there.
    model->referenceController = page;
    show(page);
    auto table = page->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), 2);
    // Row 1 is the second player: Uno has role P and Due has role A, so Due comes last and takes
    // the second price, 4.
    auto cell = std::dynamic_pointer_cast<TeamRosterCell>(table->cellForRow({0, 1}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(labelText(cell->playerNameLabel), "Due");
    EXPECT_EQ(labelText(cell->thirdValueLabel), "4");
    EXPECT_TRUE(page->emptyTableView.lock()->isHidden());
    ASSERT_TRUE(table->tapRow({0, 0}));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerDetailController>(navigation->topViewController()));

    // This team lists no player ids at all, which is what makes the roster truly empty. A team
    // with ids whose players are not stored gets a different text, as the next test shows.
    save(makeTeam(9, "Empty"));
    auto emptyModel = std::make_shared<TeamRosterViewModel>(9);
    auto emptyPage = std::make_shared<TeamRosterController>(emptyModel);
    show(emptyPage);
    EXPECT_TRUE(emptyPage->tableView.lock()->isHidden());
    EXPECT_FALSE(emptyPage->emptyTableView.lock()->isHidden());
    EXPECT_EQ(labelText(emptyPage->emptyTableView.lock()->label), "La rosa di questa squadra è vuota");
}

// A team that owns players none of which is stored: its players did not load
// (a failed start-up check), which the page says instead of an empty roster;
// once they are stored the rows come.
TEST_F(TeamRosterTest, PlayersNotLoadedAreNotAnEmptyRosterAndComeWhenStored) {
    auto team = makeTeam(7, "Team 7");
    team->calciatori = "1;2";
    team->costi = "3;4";
    save(team);
    auto model = std::make_shared<TeamRosterViewModel>(7);
    auto page = std::make_shared<TeamRosterController>(model);
    show(page);
    EXPECT_FALSE(page->emptyTableView.lock()->isHidden());
    const auto said = labelText(page->emptyTableView.lock()->label);
    // Kept beside the exact check below: if both texts were ever worded alike, that check would
    // still pass, and this one would fail.
    EXPECT_NE(said, "La rosa di questa squadra è vuota");
    EXPECT_EQ(said, localizedString("players_list.load_failed"));

    // The team is not saved again, so the page that is already open has to fill itself from the
    // player writes alone.
    RealmManager::shared().saveObject(makePlayer(1, "Uno", "P"));
    RealmManager::shared().saveObject(makePlayer(2, "Due", "A"));
    settle();
    EXPECT_EQ(page->tableView.lock()->numberOfRows(0), 2);
    EXPECT_TRUE(page->emptyTableView.lock()->isHidden());
}

} // namespace
} // namespace drovo::test
