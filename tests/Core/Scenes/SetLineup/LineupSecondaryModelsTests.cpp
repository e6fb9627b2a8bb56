// The smaller models around the line-up editor: the penalties entry's typing
// rules and bindings, the Velandra simulator's selection, and the items of
// the match-detail selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Manager/Session/UserRepository.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/SetLineup/Model/RequestVelandraSimulation.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupTestSupport.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailSelectionMatchModel.hpp"
#include "Core/Scenes/Shared/Penalties/AddPenaltiesExtraPointsController.hpp"
#include "Core/Scenes/Shared/Penalties/AddPenaltiesExtraPointsViewModel.hpp"
#include "Core/Scenes/Shared/Projections/VelandraSimulatorService.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionViewModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;

// Types into the field as a person does: the delegate decides, then the change applies.
void secondaryType(ui::TextField& field, ui::TextRange range, const std::string& replacement,
                   AddPenaltiesExtraPointsController& screen) {
    // A refused change ends here, before the text is written and before any action is sent, so
    // nothing bound to the field hears of it.
    if (!screen.shouldChangeCharacters(field, range, replacement)) return;
    auto text = field.text();
    // The range is used as byte offsets into a std::string, which is enough for the ASCII text
    // typed here. A location past the end would make replace throw, so the helper must not be used
    // for the out-of-range cases.
    text.replace(range.location, range.length, replacement);
    field.setText(text);
    // The action goes out after the text is in place, so whatever listens to it reads the new
    // text.
    field.sendActions(ui::editingChanged);
}

// Two fields share one delegate method but follow different rules: the points field is a number up
// to 9999, the reason field a text of up to 50 characters. Both are driven through secondaryType,
// then the two rule functions are called directly with ranges that the helper cannot apply.
TEST_F(SetLineupTest, PenaltiesFieldsFilterWhatIsTyped) {
    auto vm = std::make_shared<AddPenaltiesExtraPointsViewModel>("Dream Team");
    auto screen = AddPenaltiesExtraPointsController::make(vm);
    // Called for its effect only: the labels must exist and be bound before they are read.
    screen->view();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(screen->teamNameLabel->text().value_or(""), "Dream Team");
    EXPECT_EQ(screen->charactersCountLabel->text().value_or(""), "0/50");
    std::vector<std::optional<std::string>> points;
    rx::DisposeBag bag;
    // The bag is declared after the vector it feeds, so it is destroyed first and the callback
    // cannot run on a dead vector.
    vm->pointsText().asObservable().subscribe([&](const std::optional<std::string>& p) { points.push_back(p); }).disposed(bag);

    auto& field = *screen->pointsTextField;
    secondaryType(field, {0, 0}, "0", *screen);
    // Typed after the zero, this would give "05" if it were simply inserted.
    secondaryType(field, {1, 0}, "5", *screen);
    EXPECT_EQ(field.text(), "5") << "the leading zero goes";
    // Fatal on purpose: back() on an empty vector is undefined.
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.back(), std::optional<std::string>("5"));
    // Set directly, past the delegate. The 9 typed next gives 9999, the highest value accepted;
    // one more digit would give 99990 and is refused.
    field.setText("999");
    secondaryType(field, {3, 0}, "9", *screen);
    EXPECT_EQ(field.text(), "9999");
    secondaryType(field, {4, 0}, "0", *screen);
    EXPECT_EQ(field.text(), "9999") << "10000 is refused";
    field.setText("5");
    // An empty replacement over {0, 1} is a backspace on "5". The plain result would be an empty
    // field.
    secondaryType(field, {0, 1}, "", *screen);
    EXPECT_EQ(field.text(), "0") << "deleting the last digit leaves 0";
    // The field holds "0", so location 9 lies outside it. The result true means the caller may
    // apply the change itself.
    EXPECT_TRUE(applyNumericChange(field, {9, 0}, "1", 9999)) << "a range outside the text is typed as is";

    auto& reason = *screen->reasonTextField;
    const std::string fifty(50, 'a');
    // All fifty arrive in one change, as in a paste, so the limit is on the resulting length and
    // 50 itself is allowed.
    secondaryType(reason, {0, 0}, fifty, *screen);
    EXPECT_EQ(reason.text(), fifty);
    EXPECT_EQ(screen->charactersCountLabel->text().value_or(""), "50/50");
    secondaryType(reason, {50, 0}, "b", *screen);
    EXPECT_EQ(reason.text(), fifty) << "the 51st character is refused";
    EXPECT_FALSE(penaltiesReasonChangeAllowed("", {0, 0}, std::string(51, 'x')));
    // The accented letter takes two bytes in UTF-8: 51 bytes but 50 characters, hence accepted.
    EXPECT_TRUE(penaltiesReasonChangeAllowed("", {0, 0}, "è" + std::string(49, 'x'))) << "characters, not bytes";
    // Location 5 is past the end of a three-character text. Here that refuses the change, while
    // the numeric rule lets it through.
    EXPECT_FALSE(penaltiesReasonChangeAllowed("abc", {5, 0}, "x"));
}

// Follows a line-up from the editor's model to the simulator's request: what is on the field and
// bench becomes rows, taps change the selection, and the request carries the players back out.
TEST_F(SetLineupTest, VelandraSelectionFromTheLineup) {
    storeLeague({}, LeagueType::velandra);
    auto options = LineupLeagueOptions{};
    options.moduli = {"4231"};
    storeOptions(options);
    auto model = SetLineupFieldBenchDataModel::make(7, 42, 12, false).value();
    // Starters take identifier slot + 1, so leaving out slot 3 means that 4 never appears: the
    // field holds 1, 2, 3 and 5 to 11.
    for (int slot = 0; slot < 11; ++slot)
        if (slot != 3) model->placeOnField(lineupPlayer(slot + 1, {R::Por}), {0, slot});
    // Seven bench players, 30 to 36, which makes 17 players in all.
    for (int p = 0; p < 7; ++p) model->placeOnBench(lineupPlayer(30 + p, {R::Por}), {0, p});
    auto vm = requestVelandraSimulation(*model);
    std::vector<std::vector<VelandraSimSelectionSection>> data;
    rx::DisposeBag bag;
    // Every emission is kept: data[0] is the state before any tap, data.back() the latest one.
    vm->data().drive([&](const std::vector<VelandraSimSelectionSection>& d) { data.push_back(d); }).disposed(bag);
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(data.size(), 1u);
    ASSERT_EQ(data[0].size(), 2u);
    // Of the 17 players, the ten starters and bench player 30 make up these eleven rows; the other
    // six go to the second section.
    EXPECT_EQ(data[0][0].rows.size(), 11u) << "ten starters, then the first bench player";
    EXPECT_EQ(data[0][1].rows.size(), 6u);
    EXPECT_EQ(data[0][0].rows[3].leftPlayerViewModel.id, 5) << "the empty slot is skipped";
    EXPECT_EQ(data[0][0].header->homeTeamModuleText, "4231");
    EXPECT_TRUE(data[0][0].header->awayTeamModuleHidden);

    // The tap goes through a row of the first emission, while its effect is read from the latest
    // one.
    data[0][0].rows[0].leftPlayerViewModel.selectTapped();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(vm->currentSelectedPlayers().value(), std::set<std::int64_t>{1});
    EXPECT_EQ(data.back()[0].rows[0].leftPlayerViewModel.buttonImage, "delete.red.icon");
    data[0][0].rows[0].rightPlayerViewModel.selectTapped();
    // A second tap on the same player takes identifier 1 out again, so only the 0 of the
    // right-hand placeholder is left in the set.
    data[0][0].rows[0].leftPlayerViewModel.selectTapped();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(vm->currentSelectedPlayers().value(), std::set<std::int64_t>{0}) << "the placeholder reports 0";
    EXPECT_EQ(data.back()[0].rows[0].leftPlayerViewModel.buttonImage, "select.gray.icon");
    auto request = vm->makeRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->teams[0].initialModule, "4231");
    // Ten starters plus seven bench players: the request holds the whole line-up, not just the
    // selected rows.
    EXPECT_EQ(request->teams[0].players.size(), 17u);
}

class SecondaryFavourites : public MatchDetailFavouritesRepository {
public:
    bool isFavourite(const std::string& match) const override { return match == "m2"; }
    // Only the third argument, the team, decides the answer; the other three are ignored.
    bool isFavourite(std::int64_t, std::int64_t, std::int64_t team, std::int64_t) const override { return team == 3; }
};

class SecondaryUsers : public UserRepository {
public:
    std::int64_t userIdentifier() const override { return 77; }
};

// In a battle royale an item stands for one team, not for a pairing, so three pairings of three
// teams must give each team once. The last part runs the same pairing without battle royale, where
// the match itself is the item.
TEST_F(SetLineupTest, MatchDetailItemsListEachBattleRoyaleTeamOnce) {
    SecondaryFavourites favourites;
    SecondaryUsers users;
    League league;
    league.id = 9;
    league.name = "Lega";
    Competition competition;
    competition.id = 7;
    competition.name = "Coppa";
    // The last two numbers are the teams: 1 and 2, 1 and 3, 2 and 3. Each team is in two pairings.
    const std::vector<Match> pairings{{"m1", 1, 1, 2}, {"m2", 2, 1, 3}, {"m3", 3, 2, 3}};
    std::vector<std::int64_t> listed;
    std::vector<std::int64_t> teams;
    std::vector<bool> favourite, selected;
    for (const auto& match : pairings) {
        // The same list goes into each call, and that is how a team already used is passed over.
        // The first pairing gives 1; the second finds 1 taken and gives 3; the third gives 2. With
        // a fresh list per call the second would give 1 again.
        auto item = MatchDetailSelectionMatchModel::make(match, listed, true, 3, std::nullopt, favourites, users, league,
                                                         competition, 20);
        teams.push_back(*item.battleRoyaleTeamId);
        favourite.push_back(item.isFavourite);
        selected.push_back(item.isSelected);
        EXPECT_EQ(item.userId, 77);
        EXPECT_FALSE(item.homeTeam) << "teams not stored";
    }
    EXPECT_EQ(teams, (std::vector<std::int64_t>{1, 3, 2}));
    EXPECT_EQ(favourite, (std::vector<bool>{false, true, false}));
    // The selection was given as team 3, so only the second item, which stands for that team, is
    // selected.
    EXPECT_EQ(selected, (std::vector<bool>{false, true, false}));

    std::vector<std::int64_t> plain;
    // With battle royale off the selection is given by match identifier instead of by team, and
    // the item has no battle royale team.
    auto item = MatchDetailSelectionMatchModel::make(pairings[1], plain, false, std::nullopt, std::string("m2"), favourites,
                                                     users, league, competition, 20);
    EXPECT_TRUE(item.isSelected);
    EXPECT_TRUE(item.isFavourite);
    EXPECT_FALSE(item.battleRoyaleTeamId);
    EXPECT_EQ(item.competitionName, "Coppa");
}

} // namespace
} // namespace drovo::test
