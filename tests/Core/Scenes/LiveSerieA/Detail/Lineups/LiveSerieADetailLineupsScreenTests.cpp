// The line-ups tab as a person uses it: opened from the detail's second tab,
// its player and substitution rows read, a half tapped, and a reused row's
// strips and borders.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsCellViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsController.hpp"
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailController.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailViewModel.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieAEventsFlowLayout.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieATestSupport.hpp"
#include "Core/Scenes/Players/PlayerDetailController.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Players/MatchDetailPlayerImagesCollectionCell.hpp"
#include "Core/Scenes/Shared/Players/RolesStackView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using E = LiveSerieAPlayerEventType;
using S = LiveSerieAStatus;

// Events and minutes are parallel lists: the minute at index i belongs to the event at index i.
// Both are optional, so a plain call gives a player with grade 6 who took part in nothing.
LiveSerieAPlayer lineupsScreenPlayer(std::int64_t id, std::int64_t club, std::int64_t order, double grade = 6,
                                     std::vector<E> events = {}, std::vector<std::int64_t> minutes = {}) {
    LiveSerieAPlayer p;
    p.id = id;
    p.teamId = club;
    p.order = order;
    p.grade = grade;
    // The name is made from the id, so a label reading "P103" tells which player a row holds.
    p.name = "P" + std::to_string(id);
    p.role = PlayerRole::C;
    p.eventsArray = std::move(events);
    p.eventsMinutes = std::move(minutes);
    return p;
}

// Club 1 plays at home and club 2 away. A player's teamId is matched against these two to choose
// the half of the row he stands in.
LiveSerieAModel lineupsScreenMatch() {
    LiveSerieAModel m;
    m.homeTeamId = 1;
    m.awayTeamId = 2;
    m.status = S::secondTime;
    return m;
}

// Drives the real detail controller from two relays the tests can feed. The row helpers read
// through detail, so openTab has to run before any of them.
class LiveLineupsScreen : public LiveSerieATest {
protected:
    // The detail opened on the match, then its line-ups tab chosen.
    std::shared_ptr<LiveSerieADetailLineupsController> openTab(std::shared_ptr<MatchDetailStaticModel> fantasy = nullptr) {
        detail = std::make_shared<LiveSerieADetailController>(std::make_shared<LiveSerieADetailViewModel>(
            lineupsScreenMatch(), std::move(fantasy), matches.asObservable(), live.asObservable()));
        show(detail);
        // Tab indexes start at 0, so 1 is the second tab. The checks here are EXPECT, not ASSERT,
        // because gtest's ASSERT macros return without a value and cannot be used in a function
        // that returns one.
        EXPECT_TRUE(detail->tabs->selectTab(1));
        settle();
        EXPECT_EQ(detail->tabs->currentIndex(), 1u);
        // The tab shown and lineupController must be the same object, since table() and the
        // returned pointer both go through lineupController.
        EXPECT_EQ(detail->tabs->viewControllerAt(1), detail->lineupController);
        return detail->lineupController;
    }
    std::shared_ptr<ui::TableView> table() const { return detail->lineupController->tableView.lock(); }
    // The row's cell, the table scrolled to it first.
    template <class Cell>
    std::shared_ptr<Cell> row(int item) const {
        // The scroll is not animated and the layout is forced, so the cell is looked up at the
        // table's final position. The cast gives null when the row holds the other kind of cell,
        // which callers catch with ASSERT_TRUE. Finish reading one cell before asking for another
        // row, as the scroll may reuse it.
        auto t = table();
        t->scrollToRow({0, item}, ui::TableViewScrollPosition::top, false);
        t->layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(t->cellForRow({0, item}));
    }
    std::shared_ptr<LiveSerieADetailLineupsCell> playerRow(int item) const { return row<LiveSerieADetailLineupsCell>(item); }
    std::shared_ptr<LiveSerieALineupsSubstitutionCell> substitutionRow(int item) const {
        return row<LiveSerieALineupsSubstitutionCell>(item);
    }
    template <class V>
    static bool hidden(const std::weak_ptr<V>& weak) {
        // The lock is not checked, so the view must still be alive. Callers hold the cell that
        // owns it while they ask.
        return weak.lock()->isHidden();
    }

    // A behavior relay hands its current value to each new subscriber, so a test may accept
    // players before or after openTab. Each accept replaces the whole list.
    rx::BehaviorRelay<std::vector<LiveSerieAPlayer>> live{{}};
    rx::BehaviorRelay<std::vector<LiveSerieAModel>> matches{{lineupsScreenMatch()}};
    std::shared_ptr<LiveSerieADetailController> detail;
};

TEST_F(LiveLineupsScreen, TheSecondTabListsBothClubsRowByRowWithTheirSubstitutions) {
    std::vector<LiveSerieAPlayer> players;
    // Home players are pushed first and in order, so players[i] is home position i with id 100 +
    // i. The edits below depend on that: players[12] is P112.
    for (int i = 0; i < 14; ++i) players.push_back(lineupsScreenPlayer(100 + i, 1, i));
    for (int i = 0; i < 12; ++i) players.push_back(lineupsScreenPlayer(200 + i, 2, i));
    players.push_back(lineupsScreenPlayer(150, 1, 3, 56)); // no grade yet: not listed
    // Three forms of grade are covered: 55 is shown as "SV", 7 without decimals and 6.5 with its
    // half.
    players[0].grade = 55;
    players[1].grade = 7;
    players[2].grade = 6.5;
    // Home 3 leaves at 60 for home 12.
    players[3].eventsArray = {E::yellowCard, E::substituted};
    // The exit is the second event, so its minute is the second entry, 60. The -20 belongs to the
    // yellow card and must not reach the substitution row.
    players[3].eventsMinutes = {-20, 60};
    players[12].eventsArray = {E::substitute};
    players[12].eventsMinutes = {60};
    live.accept(players);
    auto tab = openTab();
    ASSERT_TRUE(tab);
    // The longer side sets the number of player rows: 14 home against 12 away gives 14, and the
    // substitution adds one.
    ASSERT_EQ(table()->numberOfRows(0), 15) << "14 player rows and the substitution row after position 3";

    auto first = playerRow(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(labelText(first->homePlayerNameLabel), "P100");
    EXPECT_EQ(labelText(first->homePlayerVoteLabel), "SV");
    EXPECT_EQ(labelText(first->awayPlayerNameLabel), "P200");
    EXPECT_EQ(labelText(playerRow(1)->homePlayerVoteLabel), "7");
    EXPECT_EQ(labelText(playerRow(2)->homePlayerVoteLabel), "6.5");
    EXPECT_EQ(labelText(playerRow(3)->homePlayerNameLabel), "P103") << "the ungraded player of order 3 is not listed";

    // The row of the player who left joins the substitution row below it.
    auto left = playerRow(3);
    EXPECT_TRUE(hidden(left->homeBottomBorder));
    EXPECT_TRUE(hidden(left->awayBottomBorder));
    // Only the cell leaves the exit out. The row model it is configured with still lists both
    // events, as the LiveLineups tests check.
    EXPECT_EQ(left->homePlayerEvents(), (std::vector<E>{E::yellowCard})) << "the exit is the substitution row's";
    // Each half is coloured by itself: home 3 was substituted and gets the tint, away 3 played on
    // and stays white.
    EXPECT_EQ(left->homeBackgroundView.lock()->backgroundColor(), assetColor("surface4"));
    EXPECT_EQ(left->awayBackgroundView.lock()->backgroundColor(), ui::Color::white());
    auto change = substitutionRow(4);
    ASSERT_TRUE(change);
    EXPECT_EQ(labelText(change->homeTimeLabel), "60'");
    EXPECT_FALSE(hidden(change->homeSubstitutionView));
    EXPECT_TRUE(hidden(change->awaySubstitutionView));
    // The row is shared by both clubs, so the side without a change is left blank.
    EXPECT_EQ(labelText(change->awayTimeLabel), "");
    // Each side of a substitution row has two backgrounds. The substitution one continues the
    // colour of the player above, the substitute one that of the player below. Here home 3 above
    // is tinted and home 4 below is not.
    EXPECT_EQ(change->homeSubstitutionBackgroundView.lock()->backgroundColor(), assetColor("surface4"));
    EXPECT_EQ(change->homeSubstituteBackgroundView.lock()->backgroundColor(), ui::Color::white())
        << "home 4 below took part in nothing";
    EXPECT_EQ(change->homeSubstitutionView.lock()->layer().borderColor, ui::Color(238 / 255.0, 238 / 255.0, 238 / 255.0));

    // The last two rows have no away player: its badge, roles and border hidden.
    auto lone = playerRow(14);
    ASSERT_TRUE(lone);
    EXPECT_EQ(labelText(lone->homePlayerNameLabel), "P113");
    EXPECT_EQ(labelText(lone->awayPlayerNameLabel), "");
    EXPECT_TRUE(hidden(lone->awayPlayerBackgroudVoteView));
    EXPECT_TRUE(hidden(lone->awayRolesStackView));
    EXPECT_TRUE(hidden(lone->awayBottomBorder));
    EXPECT_FALSE(hidden(lone->homeBottomBorder));
    EXPECT_FALSE(hidden(lone->homePlayerBackgroudVoteView));
    EXPECT_FALSE(hidden(lone->homeRolesStackView));

    // A new feed rebuilds the rows: home 100 now has a grade of 8.
    players[0].grade = 8;
    live.accept(players);
    settle();
    // The row is fetched again, since the last lookup left the table scrolled to row 14.
    EXPECT_EQ(labelText(playerRow(0)->homePlayerVoteLabel), "8");
}

// In the image names the first part is the half of the row and the second the fantasy team. Player
// 100 is only in the home fantasy team, so one logo shows in his half; player 200 is in both, so
// both show in the away half.
TEST_F(LiveLineupsScreen, FantasyLogosMarkThePlayersEachFantasyTeamFields) {
    live.accept({lineupsScreenPlayer(100, 1, 0), lineupsScreenPlayer(200, 2, 0)});
    auto fantasy = std::make_shared<MatchDetailStaticModel>();
    // The two identifiers are the ids of the teams built below, 21 for the first and 22 for the
    // second.
    fantasy->teamIdentifiers = {21, 22};
    MatchDetailTeam home, away;
    home.id = 21;
    home.players.push_back({100, 0});
    home.players.push_back({200, 0});
    away.id = 22;
    away.players.push_back({200, 0});
    fantasy->firstTeamDetail = home;
    fantasy->secondTeamDetail = away;
    openTab(fantasy);
    // The same players are sent once more with the tab already open, and the logos are read from
    // the rows after that feed.
    live.accept({lineupsScreenPlayer(100, 1, 0), lineupsScreenPlayer(200, 2, 0)});
    settle();
    auto cell = playerRow(0);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(hidden(cell->homeTeamHomePlayerImage));
    EXPECT_TRUE(hidden(cell->homeTeamAwayPlayerImage));
    EXPECT_FALSE(hidden(cell->awayTeamHomePlayerImage)) << "fielded by both fantasy teams";
    EXPECT_FALSE(hidden(cell->awayTeamAwayPlayerImage));
    EXPECT_EQ(cell->homeTeamHomePlayerImage.lock()->layer().borderWidth, 1);
}

TEST_F(LiveLineupsScreen, ATapOnAHalfOpensOnlyAStoredPlayersDetail) {
    // Only player 100 is stored. The feed also names 200 and 101, so a tap can meet a listed
    // player without a stored record.
    storePlayer(100, "C", "Rossi");
    live.accept({lineupsScreenPlayer(100, 1, 0), lineupsScreenPlayer(200, 2, 0), lineupsScreenPlayer(101, 1, 1)});
    openTab();
    // Taken after the tab is open, so the screens already on the stack are counted and only a push
    // made by a tap changes the number.
    const auto depth = navigation->viewControllers().size();

    // The away player and the empty away half of row 1 are not stored: nothing opens.
    ASSERT_TRUE(UIDriver(std::static_pointer_cast<ui::View>(playerRow(0))).tap("LiveSerieADetailLineupsCell.awayPlayerButton"));
    ASSERT_TRUE(UIDriver(std::static_pointer_cast<ui::View>(playerRow(1))).tap("LiveSerieADetailLineupsCell.awayPlayerButton"));
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), depth);

    // A row the table no longer shows (reused elsewhere) gives no index path.
    auto stray = std::dynamic_pointer_cast<LiveSerieADetailLineupsCell>(
        ui::LayoutBuilderRegistry::shared().instantiateNib(LiveSerieADetailLineupsCell::typeName));
    ASSERT_TRUE(stray);
    // The delegate is set so that the tap does reach the controller. What stops it there is the
    // missing index path, not a missing listener.
    stray->delegate = std::static_pointer_cast<LiveSerieADetailLineupsCellDelegate>(detail->lineupController);
    stray->homePlayerTapped();
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), depth);

    // The tap that opens comes last, so the stack grows by exactly one and none of the taps before
    // it can account for the push.
    ASSERT_TRUE(UIDriver(std::static_pointer_cast<ui::View>(playerRow(0))).tap("LiveSerieADetailLineupsCell.homePlayerButton"));
    settle();
    ASSERT_EQ(navigation->viewControllers().size(), depth + 1);
    auto opened = std::dynamic_pointer_cast<PlayerDetailController>(navigation->topViewController());
    ASSERT_TRUE(opened);
    // The feed calls this player "P100", so "Rossi" shows that the detail was opened from the
    // stored record.
    EXPECT_EQ(UIDriver(opened).text("PlayerDetail.name"), "Rossi");
}

TEST_F(LiveLineupsScreen, BothStripsTakeTheTallerSidesHeightUntilReused) {
    const std::vector<E> seven{E::yellowCard, E::goalScored, E::goalScored,   E::assist,
                               E::softAssist, E::goldAssist, E::manOfTheMatch};
    // No minutes are passed, and the events are still shown: the strips do not need them.
    live.accept({lineupsScreenPlayer(100, 1, 0, 6, seven), lineupsScreenPlayer(200, 2, 0, 6, {E::redCard})});
    openTab();
    auto cell = playerRow(0);
    ASSERT_TRUE(cell);
    // Strips 100 points wide: seven icons need two rows of 18.
    EXPECT_DOUBLE_EQ(cell->maxCollectionHeight(), 36);
    EXPECT_DOUBLE_EQ(cell->homeCollectionHeightConstraint.lock()->constant(), 36);
    // The away side has a single icon but takes 36 as well, so both halves of the row keep the
    // same height.
    EXPECT_DOUBLE_EQ(cell->awayCollectionHeightConstraint.lock()->constant(), 36);

    auto home = cell->homePlayerEventsCollectionView.lock();
    auto away = cell->awayPlayerEventsCollectionView.lock();
    // The strips are collection views inside the cell. They are laid out here so that their item
    // cells exist before cellForItem asks for them.
    home->layoutIfNeeded();
    away->layoutIfNeeded();
    ASSERT_EQ(home->numberOfItems(0), 7);
    ASSERT_EQ(away->numberOfItems(0), 1);
    auto icon = std::dynamic_pointer_cast<MatchDetailPlayerImagesCollectionCell>(home->cellForItem({0, 0}));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->eventImageView.lock()->image->name(), "Ammonito");
    EXPECT_EQ(icon->eventImageView.lock()->transform(), ui::AffineTransform::identity());
    auto awayIcon = std::dynamic_pointer_cast<MatchDetailPlayerImagesCollectionCell>(away->cellForItem({0, 0}));
    ASSERT_TRUE(awayIcon);
    EXPECT_EQ(awayIcon->eventImageView.lock()->image->name(), "Espulso");
    // The away strip is mirrored to run from the right, which would mirror its icons too. Each
    // icon is flipped once more, and -1 times -1 gives 1, so the picture reads the right way
    // round.
    EXPECT_EQ(awayIcon->eventImageView.lock()->transform(), ui::AffineTransform::scale(-1, 1));
    EXPECT_EQ(away->transform(), ui::AffineTransform::scale(-1, 1)) << "the away strip runs right to left";

    // Reused for a row without events: back to 16 points.
    cell->prepareForReuse();
    EXPECT_DOUBLE_EQ(cell->maxCollectionHeight(), 16);
    EXPECT_DOUBLE_EQ(cell->homeCollectionHeightConstraint.lock()->constant(), 16);
    EXPECT_TRUE(cell->homePlayerEvents().empty());
    EXPECT_TRUE(hidden(cell->homeTeamHomePlayerImage));
    EXPECT_EQ(labelText(cell->homePlayerNameLabel), "");
    // A model with no events and no away player must leave the strips at 16 points. A height kept
    // from the seven icons would show here.
    LiveSerieADetailLineupsCellViewModel bare;
    bare.homePlayerName = "Solo";
    bare.homePlayerVote = "6";
    cell->configure(bare, {});
    EXPECT_DOUBLE_EQ(cell->awayCollectionHeightConstraint.lock()->constant(), 16);
}

TEST_F(LiveLineupsScreen, ASubstitutionRowShowsTheMinuteWithoutItsSign) {
    auto cell = std::dynamic_pointer_cast<LiveSerieALineupsSubstitutionCell>(
        ui::LayoutBuilderRegistry::shared().instantiateNib(LiveSerieALineupsSubstitutionCell::typeName));
    ASSERT_TRUE(cell);
    LiveSerieADetailLineupsCellViewModel model;
    // The sign is dropped for display only: -3 reads "3'", and a negative value still counts as a
    // substitution to show.
    model.awaySubstitution = -3;
    // The pair is the player above, then the player below. With both true, the substitute
    // background is tinted too, unlike in the row after position 3 in the first test.
    model.substitutionAwayBackground = {true, true};
    cell->configure(model);
    EXPECT_EQ(labelText(cell->awayTimeLabel), "3'");
    EXPECT_FALSE(cell->awaySubstitutionView.lock()->isHidden());
    EXPECT_TRUE(cell->homeSubstitutionView.lock()->isHidden());
    EXPECT_EQ(cell->awaySubstituteBackgroundView.lock()->backgroundColor(), assetColor("surface4"));
    // The home side has no minute and no flags, so it stays hidden and white while the away side
    // is filled.
    EXPECT_EQ(cell->homeSubstitutionBackgroundView.lock()->backgroundColor(), ui::Color::white());
    EXPECT_EQ(cell->awayTimeLabel.lock()->textColor, ui::Color::black());
}

} // namespace
} // namespace drovo::test
