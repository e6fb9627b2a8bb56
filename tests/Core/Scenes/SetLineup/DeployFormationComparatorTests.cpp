// The comparator as a coach uses it from the line-up editor: both cards empty
// at first, each side picked in the chooser, the better player named with
// the bar leaning to him, the goalkeeper warning, and the statistics read
// from the stored players and their season records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorChoosePlayerController.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorController.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorStatsCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupScreenTestSupport.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;

// Both teams are fixed, which is why the card reads "INT v MIL" once such a player is chosen. The
// value is handed on to lineupPlayer and ends up as what the bar compares. The chance defaults to
// 90, so a player can be picked unless a test passes 0, which the chooser refuses.
FormationPlayer comparedPlayer(std::int64_t id, std::vector<PlayerRole> roles, double value, int chance = 90) {
    auto p = lineupPlayer(id, std::move(roles), value);
    p.playingPercentual = chance;
    p.teamA = "INT";
    p.teamB = "MIL";
    return p;
}

// Wraps the comparator's two-step flow, a tap on a card and then a row in the presented chooser,
// so the tests can speak in sides and names. The static readers turn what is on screen back into
// plain values, and storePlayer fills the records that the statistics rows are read from.
class ComparatorTest : public SetLineupScreenTest {
protected:
    // The comparator pushed over the stack with these players to choose from.
    std::shared_ptr<DeployFormationComparatorController> push(const std::vector<FormationPlayer>& players) {
        auto model = DeployFormationComparatorViewModel::make(players);
        auto comparator = DeployFormationComparatorController::make(model);
        navigation->pushViewController(comparator, false);
        settle();
        return comparator;
    }
    // A tap on a card, then on the named row of the chooser.
    bool choose(DeployFormationComparatorController& comparator, bool right, const std::string& name) {
        // The controller hands out its subviews as weak pointers, so they are locked at each use
        // and are valid only while the controller's view is alive.
        auto card = right ? comparator.secondPlayerComparatorView.lock() : comparator.firstPlayerComparatorView.lock();
        // The point (80, 50) is in the card's own coordinates. It is converted because the driver
        // was given the controller's whole view, and the two cards have different origins there.
        if (!UIDriver(comparator.view()).tapAt(card->convert(ui::Point{80, 50}, comparator.view().get()))) return false;
        settle();
        // The chooser is presented inside a navigation controller, so two casts are needed to
        // reach it. Either one failing ends in a reported failure rather than a null dereference.
        auto stack = std::dynamic_pointer_cast<ui::NavigationController>(presented());
        auto chooser =
            stack ? std::dynamic_pointer_cast<DeployFormationComparatorChoosePlayerController>(stack->topViewController())
                  : nullptr;
        if (!chooser) {
            ADD_FAILURE() << "no chooser";
            return false;
        }
        // The header shows the side being filled: for the left card the first header is visible
        // and the second hidden, for the right card the reverse.
        EXPECT_EQ(chooser->tableViewHeaderFirstPlayerView.lock()->isHidden(), right);
        EXPECT_EQ(chooser->tableViewHeaderSecondPlayerView.lock()->isHidden(), !right);
        auto table = chooser->tableView.lock();
        // The rows are laid out before their cells are read, because the search below goes by the
        // name shown in each cell.
        table->layoutIfNeeded();
        for (int i = 0; i < table->numberOfRows(0); ++i)
            if (UIDriver(table->cellForRow({0, i})).text("ComparatorPlayerCell.name") == name) {
                table->tapRow({0, i});
                settle();
                // True means that the row was found and tapped, not that the player was accepted.
                // A refused player also gives true, so callers check the chooser or the card
                // afterwards.
                return true;
            }
        ADD_FAILURE() << name << " not listed";
        return false;
    }
    // A label without text and a label with empty text both come back as "".
    static std::string best(DeployFormationComparatorController& c) { return c.bestPlayerNameLabel.lock()->text().value_or(""); }
    static int bar(DeployFormationComparatorController& c) {
        // Turns the width constraint back into thirteenths of the track. With a track 260 wide, a
        // constraint of 100 gives 100 / 260 * 13 = 5. Rounding absorbs floating-point error, and
        // the track must already have a width, so the screen has to be settled first.
        return static_cast<int>(std::lround(c.rangeWidthConstraint / c.rangeContainer.lock()->bounds().width() * 13));
    }
    // Without votes only the player record is saved and no season record exists. The averages can
    // then still be shown, while the rows counted from the season show "n.d.".
    static void storePlayer(std::int64_t id, const std::string& roles, double mv, double mfv,
                            std::optional<std::vector<double>> votes = std::nullopt) {
        auto p = std::make_shared<RLM_Calciatori>();
        p->id = id;
        p->n = "Player " + std::to_string(id);
        p->e = 1;
        p->r_f = roles;
        p->mv = mv;
        p->mfv = mfv;
        RealmManager::shared().saveObject(p);
        if (!votes) return;
        auto s = std::make_shared<RLM_CalciatoriStatisticheClassic>();
        s->id = id;
        s->v.set(*votes);
        // These lists are the same for each player stored with votes. The penalties saved row, for
        // example, expects 2, the sum of rigp: 0 + 1 + 1.
        s->golf.set({1, 0, 2});
        s->ass.set({0, 1, 0});
        s->gols.set({2, 1, 0});
        s->rigp.set({0, 1, 1});
        RealmManager::shared().saveObject(s);
    }
    std::vector<std::string> barLogs() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 matches only at the start of the line, so this is a
        // prefix test. What follows the last space is kept: a line ending in "Bar Value: 5" yields
        // "5". The order of the lines is kept, so the result tells how often and in what order the
        // bar was computed.
        for (const auto& line : crash->lines())
            if (line.rfind("[DeployFormationComparatorViewModel] Bar Value: ", 0) == 0)
                out.push_back(line.substr(line.rfind(' ') + 1));
        return out;
    }
};

TEST_F(ComparatorTest, BarValuesFollowTheDifferenceOfTheCompareValues) {
    struct Case {
        double left, right;
        int value;
    };
    // The outcome depends on left minus right, and the pairs sit on the edges of the steps. A
    // difference of 0 or 0.25 gives 7, but -0.25 already gives 6, so the two directions are not
    // mirrored. A difference of exactly 4 still gives 11 and 4.01 gives 12; -4 gives 2 and -4.01
    // gives 1.
    for (const Case& c :
         {Case{7, 7, 7}, Case{6.5, 7, 5}, Case{7, 6, 8}, Case{9, 4.5, 12}, Case{4, 8.5, 1}, Case{7.25, 7, 7}, Case{6.75, 7, 6},
          Case{8, 7, 8}, Case{6, 7, 5}, Case{11, 7, 11}, Case{3, 7, 2}, Case{11.01, 7, 12}, Case{2.99, 7, 1}}) {
        SCOPED_TRACE(std::to_string(c.left) + " against " + std::to_string(c.right));
        EXPECT_EQ(
            DeployFormationComparatorViewModel::rangeValue(comparedPlayer(1, {R::C}, c.left), comparedPlayer(2, {R::C}, c.right)),
            c.value);
    }
    // With no right player the result is 1, the lowest value in the table above, however good the
    // left player is.
    EXPECT_EQ(DeployFormationComparatorViewModel::rangeValue(comparedPlayer(1, {R::C}, 9), std::nullopt), 1);
}

TEST_F(ComparatorTest, TwoPlayersChosenNameTheBetterAndLeanTheBar) {
    storeLeague();
    storeTimer(5);
    // The values are chosen for the steps that follow: 6.5 against 7 leans the bar, 7 against 7 is
    // a tie, and the player with the highest value, 9, has a chance of 0, so that his value can't
    // be what keeps him out.
    const auto left = comparedPlayer(1, {R::C}, 6.5), right = comparedPlayer(2, {R::A}, 7), equal = comparedPlayer(3, {R::D}, 7),
               benched = comparedPlayer(4, {R::C}, 9, 0);
    auto comparator = push({left, right, equal, benched});
    EXPECT_EQ(comparator->screenName(), std::optional<std::string>("lineup_creation_comparator"));
    UIDriver screen(comparator->view());
    // Nothing chosen yet.
    EXPECT_EQ(screen.text("DeployFormationComparatorController.firstPlayer.name"), "Seleziona Calciatore");
    EXPECT_EQ(screen.text("DeployFormationComparatorController.secondPlayer.name"), "Seleziona Calciatore");
    EXPECT_FALSE(comparator->firstPlayerComparatorView.lock()->playerPlaceholderView.lock()->isHidden());
    EXPECT_EQ(best(*comparator), "");
    // The empty comparator rests at 1, the same value as with one side missing, and not at the 7
    // of a tie.
    EXPECT_EQ(bar(*comparator), 1);
    EXPECT_TRUE(comparator->alertView.lock()->isHidden());
    EXPECT_TRUE(comparator->statsView.lock()->isHidden());
    EXPECT_TRUE(barLogs().empty()) << "an empty side computes nothing";

    // A player without a chance of playing is not taken: the chooser stays.
    ASSERT_TRUE(choose(*comparator, false, benched.name));
    EXPECT_TRUE(presented()) << "the chooser stays open";
    // The refused pick left the chooser on screen. It has to be dismissed by hand, or it would
    // still be presented when the next card is tapped.
    presented()->dismiss(false);
    settle();

    ASSERT_TRUE(choose(*comparator, false, left.name));
    EXPECT_FALSE(presented()) << "a pick closes the chooser";
    EXPECT_EQ(screen.text("DeployFormationComparatorController.firstPlayer.name"), left.name);
    EXPECT_EQ(screen.text("DeployFormationComparatorController.firstPlayer.match"), "INT v MIL");
    EXPECT_EQ(bar(*comparator), 1) << "one side only";
    ASSERT_TRUE(choose(*comparator, true, right.name));
    EXPECT_EQ(best(*comparator), right.name);
    // 6.5 - 7 = -0.5, which is 5 in the table of the first test.
    EXPECT_EQ(bar(*comparator), 5);
    // The colour goes with the position of the bar rather than with the side named: the right
    // player is named here in red at 5, and again below in blue at 7.
    EXPECT_EQ(comparator->bestPlayerNameLabel.lock()->textColor, ui::Color(0xFF / 255.0, 0x55 / 255.0, 0x4D / 255.0));
    // Equal values: the right player, the blue name.
    ASSERT_TRUE(choose(*comparator, false, equal.name));
    // Choosing on a card that is already filled replaces its player. The difference is now 7 - 7 =
    // 0, so the bar moves from 5 to 7.
    EXPECT_EQ(bar(*comparator), 7);
    EXPECT_EQ(best(*comparator), right.name);
    EXPECT_EQ(comparator->bestPlayerNameLabel.lock()->textColor, ui::Color(0x49 / 255.0, 0x9C / 255.0, 0xE3 / 255.0));
    // The bar is filled in that colour, on a track of another.
    const auto barView = comparator->rangeBar.lock();
    // Both colours are optional, and this check has to pass before they are dereferenced below.
    ASSERT_TRUE(barView && barView->backgroundColor() && comparator->rangeContainer.lock()->backgroundColor());
    EXPECT_EQ(*barView->backgroundColor(), ui::Color(0x49 / 255.0, 0x9C / 255.0, 0xE3 / 255.0));
    EXPECT_NE(*comparator->rangeContainer.lock()->backgroundColor(), *barView->backgroundColor());
    // Three players were accepted but only two values were logged, because the first pick left the
    // other side empty.
    EXPECT_EQ(barLogs(), (std::vector<std::string>{"5", "7"}));
    EXPECT_FALSE(comparator->statsView.lock()->isHidden());
    EXPECT_TRUE(comparator->alertView.lock()->isHidden());
}

TEST_F(ComparatorTest, AGoalkeeperMeetsOnlyGoalkeepersAndTheStatisticsComeFromTheStore) {
    storeLeague();
    storeTimer(5);
    // The list has four entries, yet the games row below expects 2, so 55 and 56 don't count as
    // games with a vote.
    storePlayer(1, "P", 6, 5.5, std::vector<double>{6.5, 55, 7, 56});
    storePlayer(2, "P", 6.25, 6, std::nullopt);
    storePlayer(3, "D", 6, 6, std::vector<double>{6, 6});
    // The last player carries both Por and P, to show that having P among his roles is not enough
    // to count as a goalkeeper.
    const auto keeper = comparedPlayer(1, {R::P}, 6), other = comparedPlayer(2, {R::P}, 6),
               defender = comparedPlayer(3, {R::D}, 6), both = comparedPlayer(4, {R::Por, R::P}, 6);
    auto comparator = push({keeper, other, defender, both});
    ASSERT_TRUE(choose(*comparator, false, keeper.name));
    ASSERT_TRUE(choose(*comparator, true, defender.name));
    EXPECT_FALSE(comparator->alertView.lock()->isHidden()) << "a goalkeeper against a defender";
    // The warning and the statistics exclude each other: whichever pair is chosen here, one is
    // shown and the other hidden.
    EXPECT_TRUE(comparator->statsView.lock()->isHidden());
    EXPECT_EQ(comparator->alertView.lock()->layer().borderColor, std::optional<ui::Color>(ui::Color(1, 0xC4 / 255.0, 0)));
    ASSERT_TRUE(choose(*comparator, true, both.name));
    EXPECT_FALSE(comparator->alertView.lock()->isHidden()) << "two roles, one of them P, is no goalkeeper";

    // The warning is not final. Replacing the right player with a plain goalkeeper takes it away
    // and brings the statistics back.
    ASSERT_TRUE(choose(*comparator, true, other.name));
    EXPECT_TRUE(comparator->alertView.lock()->isHidden());
    EXPECT_FALSE(comparator->statsView.lock()->isHidden());
    EXPECT_EQ(comparator->statsLabel.lock()->text(), std::optional<std::string>(localizedString("comparator.statistics")));
    auto table = comparator->statsTableView.lock();
    table->layoutIfNeeded();
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < table->numberOfRows(0); ++i) {
        UIDriver row(table->cellForRow({0, i}));
        rows.push_back({row.text("DeployFormationComparatorStatsCell.valueDescriptionLabel"),
                        row.text("DeployFormationComparatorStatsCell.leftValueLabel"),
                        row.text("DeployFormationComparatorStatsCell.rightValueLabel")});
    }
    // Raises the first letter and each letter after a space, and lowers the others: "GOALS
    // CONCEDED" becomes "Goals Conceded". The casts to unsigned char are needed because toupper
    // and tolower are undefined for negative values other than EOF, which a plain char may hold.
    auto capital = [](std::string text) {
        bool start = true;
        for (auto& ch : text) {
            ch = static_cast<char>(start ? std::toupper(static_cast<unsigned char>(ch))
                                         : std::tolower(static_cast<unsigned char>(ch)));
            start = ch == ' ';
        }
        return text;
    };
    // Each row is caption, left, right. The averages come from the player records, so the right
    // goalkeeper has them even without a season record, and whole numbers are written without
    // decimals: 6, not 6.0.
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{localizedString("player_played_games_with_vote"), "2", "n.d."},
                                                           {localizedString("vote_average"), "6", "6.25"},
                                                           {localizedString("fantavote_average"), "5.5", "6"},
                                                           {capital(localizedString("goals_conceded")), "3", "n.d."},
                                                           {capital(localizedString("penalties_saved")), "2", "n.d."}}));
    EXPECT_EQ(table->frame().height(), table->contentSize().height) << "the table is as tall as its rows";

    // Matchday 1: last season's caption and no averages.
    navigation->popToRootViewController(false);
    settle();
    auto db = database();
    // The latest timer record is changed in place, inside the update closure, so no second timer
    // is added.
    RealmManager::updateFields(db, [&] { RLM_Timer::latest(db)->giornata = 1; });
    const auto first = DeployFormationComparatorStatsCellViewModel::rows(keeper, defender);
    // Three rows are the five of before less the two averages, which moves goals conceded from
    // index 3 to index 1. The captions are a goalkeeper's although the right player is a defender;
    // the goalkeeper is on the left here.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1].valueName, capital(localizedString("goals_conceded"))) << "no average rows";
    // A fresh comparator is pushed after the timer has changed, and its caption is read without
    // choosing anyone.
    comparator = push({keeper, defender});
    EXPECT_EQ(comparator->statsLabel.lock()->text(),
              std::optional<std::string>(localizedString("comparator.statistics_old_season")));
}

} // namespace
} // namespace drovo::test
