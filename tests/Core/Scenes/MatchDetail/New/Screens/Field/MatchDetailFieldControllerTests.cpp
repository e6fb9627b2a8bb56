// The pitch tab as a person uses it: shown over a real database file and the
// loopback main host, its figures tapped and long-pressed, the compact
// button of its navigation bar, the live button and its inset beside the
// banner, the floating other-matches button, and what it writes on showing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "../MatchDetailTabScreenTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSponsorView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingView.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCell.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViews.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using FieldScreenKind = MatchDetailSharedSectionType::Kind;
using FieldScreenAction = MatchDetailSharedActions::Kind;

class FieldScreenTest : public MatchDetailTabScreenTest {
protected:
    // The screen is let go before the base class tears down what it was shown over, so it isn't
    // left alive past that.
    void TearDown() override {
        screen.reset();
        MatchDetailTabScreenTest::TearDown();
    }
    // The order matters: the controller is built over the scene's field part, so the scene has to
    // be opened first. A test that needs its own server reply or deadline sets it before calling
    // this.
    void showPitch(bool live = false) {
        open(live);
        screen = std::make_shared<MatchDetailFieldController>(field);
        present(screen);
    }
    std::shared_ptr<ui::CollectionView> collection() const { return screen->collectionView.lock(); }
    // A collection view holds cells for what is on screen, so the figure is scrolled into view and
    // laid out before it is asked for. The result is null when the slot has no such cell. Calling
    // this moves the scroll position, and a cell held from an earlier call may be reused for
    // another slot.
    std::shared_ptr<MatchDetailFieldPlayerCell> figure(int item) const {
        collection()->scrollToItem({1, item}, false);
        collection()->layoutIfNeeded();
        return std::dynamic_pointer_cast<MatchDetailFieldPlayerCell>(collection()->cellForItem({1, item}));
    }
    // Reads the model from the sections and not from a cell, so nothing has to be on screen. Both
    // at() calls throw when the pitch section or the slot isn't there yet.
    std::shared_ptr<const MatchDetailFieldPlayerCellViewModel> figureModel(int item) const {
        return screen->sections().at(1).items.at(static_cast<std::size_t>(item)).fieldPlayerModel;
    }
    // The pitch slot of a player.
    int itemOf(std::int64_t playerId) const {
        const auto& items = screen->sections().at(1).items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (auto model = items[i].fieldPlayerModel; model && model->id == playerId && !model->isGhost)
                return static_cast<int>(i);
        // A player who isn't found fails the test without ending it. Slot 0 is returned so that
        // the caller still has a valid index.
        ADD_FAILURE() << "no figure of " << playerId;
        return 0;
    }
    std::shared_ptr<MatchDetailFieldController> screen;
};

TEST_F(FieldScreenTest, ThePitchShowsBothElevensAndATapOnAStarterOpensHim) {
    showPitch();
    EXPECT_EQ(screen->screenName(), "match_detail_pitch");
    // Showing the pitch is enough to remember it as the last tab seen; no tap is needed.
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue("is_match_field_last_seen"), true);
    ASSERT_EQ(kinds(screen->sections()), (std::vector<FieldScreenKind>{FieldScreenKind::header, FieldScreenKind::doubleTeamField,
                                                                       FieldScreenKind::benchList, FieldScreenKind::footer}));
    // Two elevens make 22 figures. Bench players are not among them and have a section of their
    // own.
    EXPECT_EQ(screen->sections()[1].items.size(), 22u);
    EXPECT_FALSE(collection()->visibleDecorationViews().empty()) << "the header's gradient";
    auto first = figure(0);
    ASSERT_TRUE(first);
    // The figure's 3 must stay above the pitch's 1 checked below. Were the order lost, the drawn
    // pitch would cover the players.
    EXPECT_EQ(first->layer().zPosition, 3);
    auto pitch = std::dynamic_pointer_cast<MatchDetailFieldSponsorView>(
        collection()->supplementaryView(MatchDetailFieldSponsorView::typeName, {1, 0}));
    ASSERT_TRUE(pitch) << "the drawn pitch lies under the players";
    EXPECT_EQ(pitch->layer().zPosition, 1);
    EXPECT_DOUBLE_EQ(pitch->frame().height(), 1014);
    // The players' names and pills are drawn on the pitch, not under it, and
    // none covers another.
    window->layoutIfNeeded();
    // The faults are gathered in one string so that a failure prints them all at once, and views
    // that are not part of the pitch are left out.
    std::string faults;
    for (const auto& fault : ui::checkLooks(*window))
        if (fault.kind != "placeholder" && // the test draws no artwork
            (fault.view.find("MatchDetailField") != std::string::npos || fault.view.find("PillView") != std::string::npos))
            faults += fault.kind + " " + fault.view + "\n";
    EXPECT_EQ(faults, "");

    const int keeper = itemOf(101);
    // Asking for the figure also brings it on screen, which the tap below depends on.
    ASSERT_TRUE(figure(keeper));
    // Showing the screen may already have sent actions. Clearing them makes the count of one
    // belong to this tap.
    actions.clear();
    ASSERT_TRUE(collection()->tapItem({1, keeper}));
    settle();
    auto taps = sent(FieldScreenAction::tapPlayer);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].playerId, 101);
}

// A side whose roles follow its formation: the goalkeeper, then defenders,
// midfielders and forwards as many as each line of the code holds.
LineupTeamJson sideByRoles(std::int64_t id, const std::string& formation, std::int64_t first) {
    // For "442" the roles come out as P, DDDD, CCCC, AA and then the bench's PDC: 14 players, the
    // first 11 of them starters. The ids run on from the first one given, so the goalkeeper of a
    // side starting at 101 is 101. Formations have to be plain digits, and a fourth line would be
    // ignored.
    LineupTeamJson team{id, formation, 1, 0, 0, 0, {}};
    std::string roles = "P";
    const char* lines[] = {"D", "C", "A"};
    for (std::size_t line = 0; line < formation.size() && line < 3; ++line)
        roles += std::string(static_cast<std::size_t>(formation[line] - '0'), lines[line][0]);
    roles += "PDC"; // the bench
    for (std::size_t i = 0; i < roles.size(); ++i) {
        LineupPlayerJson player{first + static_cast<std::int64_t>(i)};
        player.roles = std::string(1, roles[i]);
        team.players.push_back(player);
    }
    return team;
}

TEST_F(FieldScreenTest, EachSideKeepsItsGoalkeeperInItsOwnGoalAndItsLinesInRoleOrder) {
    const auto home = sideByRoles(1, "442", 101), away = sideByRoles(2, "433", 201);
    // The reply is put in place before the screen opens, so that the line-ups it loads are already
    // these.
    server.route(matchDetailLineupsPath, Route(200, {}, lineupsReply({lineupMatchJson("1", {home, away})}), "application/json"));
    showPitch();
    std::map<std::int64_t, char> roleOf;
    for (const auto* side : {&home, &away})
        for (const auto& player : side->players) roleOf[player.id] = player.roles[0];
    // Where each line of each side stands: the top and bottom of its figures.
    struct Span {
        // The bounds start inverted, far beyond any real position, so the first figure of a line
        // replaces both.
        double top = 1e9, bottom = -1e9;
    };
    std::map<std::pair<bool, char>, Span> lines;
    const auto& items = screen->sections().at(1).items;
    ASSERT_EQ(items.size(), 22u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto model = items[i].fieldPlayerModel;
        ASSERT_TRUE(model);
        // Each figure is scrolled into view in turn. Frames are measured in the collection's
        // content and not on the screen, so positions taken at different scroll offsets can still
        // be compared.
        auto cell = figure(static_cast<int>(i));
        ASSERT_TRUE(cell) << "figure " << i;
        // Home ids start at 101 and away ids at 201, so 200 tells the sides apart. Together with
        // the role this gives eight lines, and lines.at below throws if one of them has no figure.
        auto& span = lines[{model->id < 200, roleOf.at(model->id)}];
        span.top = std::min(span.top, cell->frame().minY());
        span.bottom = std::max(span.bottom, cell->frame().maxY());
    }
    // Down the screen: the home goalkeeper at the top, his lines towards the
    // halfway line; then the away forwards, down to the away goalkeeper.
    const std::vector<std::pair<bool, char>> downTheScreen = {{true, 'P'},  {true, 'D'},  {true, 'C'},  {true, 'A'},
                                                              {false, 'A'}, {false, 'C'}, {false, 'D'}, {false, 'P'}};
    for (std::size_t i = 1; i < downTheScreen.size(); ++i) {
        const auto& above = lines.at(downTheScreen[i - 1]);
        const auto& below = lines.at(downTheScreen[i]);
        // The lowest edge of one line is held against the highest edge of the next, so a single
        // figure out of its line is enough to fail. Half a point is allowed for rounding.
        EXPECT_LE(above.bottom, below.top + 0.5)
            << (downTheScreen[i - 1].first ? "home " : "away ") << downTheScreen[i - 1].second << " above "
            << (downTheScreen[i].first ? "home " : "away ") << downTheScreen[i].second;
    }
}

TEST_F(FieldScreenTest, ALineupsRequestThatFailsIsToldAsAFailureAndItsRetryShowsTheElevens) {
    server.route(matchDetailLineupsPath, Route(500, {}, "down", "text/plain"));
    open();
    screen = std::make_shared<MatchDetailFieldController>(field);
    show(screen);
    // A failed load still shows two sections, the second being the pitch with a message in it. A
    // loaded scene has four, so this can't be true by accident once the elevens are there.
    const auto failedShown = [&] {
        const auto& sections = screen->sections();
        return sections.size() == 2 && sections[1].model.kind == FieldScreenKind::doubleTeamField;
    };
    ASSERT_TRUE(pumpUntil(failedShown));
    settle();
    collection()->layoutIfNeeded();
    UIDriver driver(screen->view());
    const auto text = driver.dump();
    EXPECT_NE(text.find(localizedString("match_detail.load_failed")), std::string::npos) << text;
    EXPECT_EQ(text.find(localizedString("match_detail.lineup_not_available")), std::string::npos)
        << "a failure is no fact about the line-ups";
    EXPECT_EQ(text.find("0 - 0"), std::string::npos) << "no score made up of nothing";
    ASSERT_EQ(screen->sections()[1].items.size(), 1u) << "one message for the pitch";

    // The server answers again: the retry asks once more and the elevens stand on the pitch.
    serveElevens();
    // Counted just before the tap, so that a higher number afterwards proves that the retry went
    // to the server and didn't rebuild the screen from what it had.
    const auto asked = server.requestCount();
    ASSERT_TRUE(driver.tap("MatchDetailUnavailableLineupCell.retry")) << text;
    ASSERT_TRUE(pumpUntil([&] { return screen->sections().size() > 2; }));
    EXPECT_GT(server.requestCount(), asked);
    EXPECT_EQ(screen->sections()[1].items.size(), 22u);
}

TEST_F(FieldScreenTest, TheBenchHeaderIsAsTallAsItsLabelAndTheFooterAsItsRows) {
    showPitch();
    const auto& sections = screen->sections();
    ASSERT_EQ(sections.size(), 4u);
    // The bench header is made only when its section comes near the screen, so the first bench row
    // is scrolled to before the header is asked for.
    collection()->scrollToItem({2, 0}, false);
    collection()->layoutIfNeeded();
    auto bench = collection()->supplementaryView(MatchDetailBenchHeaderView::typeName, {2, 0});
    ASSERT_TRUE(bench) << "the bench's header";
    // 50 points over "PANCHINA" on the pitch, its 32, and 8 under it: the first bench row starts below.
    EXPECT_DOUBLE_EQ(bench->frame().height(), 90);
    auto firstRow = collection()->layoutAttributesForItem({2, 0});
    ASSERT_TRUE(firstRow);
    EXPECT_LE(bench->frame().maxY(), firstRow->frame.minY() + 0.5);
    // The footer holds all it shows: its cell is as tall as its shown rows, not its estimate.
    collection()->scrollToItem({3, 0}, false);
    collection()->layoutIfNeeded();
    auto footer = collection()->cellForItem({3, 0});
    ASSERT_TRUE(footer);
    // Walks from the view up to the footer and refuses it when it or anything between is hidden. A
    // label inside a hidden row isn't marked hidden itself, and without this walk it would count
    // as shown text.
    const auto shownInFooter = [&](const ui::View& v) {
        for (const ui::View* p = &v; p && p != footer.get(); p = p->superview().get())
            if (p->isHidden()) return false;
        return true;
    };
    double bottom = 0;
    // The labels sit at different depths, so each lower edge is converted to the footer's own
    // coordinates before the largest is kept.
    for (const auto& view :
         UIDriver(footer).findAll([&](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) && shownInFooter(v); }))
        bottom = std::max(bottom, view->convert(ui::Point{0, view->bounds().height()}, footer.get()).y);
    EXPECT_NE(footer->frame().height(), 100) << "measured, not the estimate";
    // Guards the next check: with no visible label found, bottom would stay 0 and pass for a
    // footer of any height.
    EXPECT_GT(bottom, 0);
    EXPECT_LE(bottom, footer->frame().height() + 0.5) << "no text past the footer's bottom\n" << UIDriver(footer).dump();
}

TEST_F(FieldScreenTest, AGhostSidesFiguresOpenNothingWhileTheRealSidesStartersOpen) {
    // The side -2 is the ghost. The match is stored and its reply routed before the screen opens,
    // and the reply names the same two sides.
    storeMatch(1, -2);
    server.route(matchDetailLineupsPath,
                 Route(200, {}, lineupsReply({lineupMatchJson("1", {elevenTeam(1, "442", 101), elevenTeam(-2, "343", 201, 0)})}),
                       "application/json"));
    open();
    screen = std::make_shared<MatchDetailFieldController>(field);
    show(screen);
    ASSERT_TRUE(pumpUntil([&] { return screen->sections().size() > 2; }));
    settle();
    collection()->layoutIfNeeded();
    const auto& items = screen->sections().at(1).items;
    // The first ghost slot is enough, and -1 means that none was found. The assertion after the
    // loop keeps that -1 from being used as a slot.
    int ghost = -1;
    for (std::size_t i = 0; i < items.size() && ghost < 0; ++i)
        if (auto model = items[i].fieldPlayerModel; model && model->isGhost) ghost = static_cast<int>(i);
    ASSERT_GE(ghost, 0) << "the ghost side's placeholders stand on the pitch";
    ASSERT_TRUE(figure(ghost));
    actions.clear();
    ASSERT_TRUE(collection()->tapItem({1, ghost}));
    settle();
    EXPECT_TRUE(sent(FieldScreenAction::tapPlayer).empty()) << "a ghost is nobody to open";

    // The same tap on a real starter shows that the silence above came from the ghost and not from
    // taps that never arrive. The ghost sent nothing, so exactly one action is expected without
    // clearing the list again.
    const int keeper = itemOf(101);
    ASSERT_TRUE(figure(keeper));
    ASSERT_TRUE(collection()->tapItem({1, keeper}));
    settle();
    auto taps = sent(FieldScreenAction::tapPlayer);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].playerId, 101);
}

TEST_F(FieldScreenTest, ALongPressOpensTheEventGridAndTheNextTapClosesItWithoutOpeningThePlayer) {
    showPitch();
    // The pair covers both cases: player 102 has more events than his figure can show, player 103
    // does not. The test checks that on the models first, so a change in the test data isn't
    // mistaken for a fault in the gesture.
    const int busyItem = itemOf(102), calmItem = itemOf(103);
    ASSERT_TRUE(figureModel(busyItem)->shouldShowEventsCollection);
    auto busy = figure(busyItem);
    ASSERT_TRUE(busy);
    auto grid = busy->eventCollectionViewContainer.lock();
    ASSERT_TRUE(grid && grid->isHidden());
    // Taken after figure() has scrolled, in the collection's coordinates, which the press is given
    // to find the figure under the finger.
    const ui::Point centre{busy->frame().midX(), busy->frame().midY()};
    auto press = screen->longPressGestureRecognizer;
    ASSERT_TRUE(press->press(centre, 1));
    EXPECT_TRUE(grid->isHidden()) << "nothing before the finger lifts";
    press->release();
    EXPECT_FALSE(grid->isHidden());

    actions.clear();
    // This tap lands on the very figure that is open. It is used up by closing the grid, so no
    // tapPlayer goes out.
    ASSERT_TRUE(collection()->tapItem({1, busyItem}));
    settle();
    EXPECT_TRUE(sent(FieldScreenAction::tapPlayer).empty());
    // Closing reloads the figure, and the reload may bring another cell, so it is fetched again
    // instead of trusting the pointer held from before.
    auto again = figure(busyItem);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->eventCollectionViewContainer.lock()->isHidden()) << "the reloaded figure has its normal look";

    // A figure whose events fit keeps its look under a long press.
    auto calm = figure(calmItem);
    ASSERT_TRUE(calm);
    ASSERT_FALSE(figureModel(calmItem)->shouldShowEventsCollection);
    ASSERT_TRUE(press->press({calm->frame().midX(), calm->frame().midY()}, 1));
    press->release();
    EXPECT_TRUE(calm->eventCollectionViewContainer.lock()->isHidden());
}

TEST_F(FieldScreenTest, TheCompactButtonRebuildsThePitchAtOnceAndIsStoredForThePitchAlone) {
    showPitch();
    auto before = figure(0);
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->compactPillView.lock()->isHidden());
    // Looking at the figure may have scrolled the navigation bar away. The compact button lives in
    // section 0, which has to be back on screen before it can be tapped.
    collection()->scrollToItem({0, 0}, false);
    collection()->layoutIfNeeded();
    UIDriver driver(screen->view());
    ASSERT_TRUE(driver.tap("MatchDetailNavigationBarCell.compact")) << driver.dump();
    settle();
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue("is_match_field_compressed"), true);
    // The list tab keeps its own setting, which must not follow the pitch's.
    EXPECT_FALSE(fnd::UserDefaults::standard().boolValue("is_match_list_compressed"));
    // Fetched anew, because the rebuild may have replaced the cell held in before.
    auto after = figure(0);
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->compactPillView.lock()->isHidden()) << "the compact pill in place of the full one";
}

// The names of one line of the pitch are read at one size, in the full
// pitch as in the compact one it is rebuilt into.
TEST_F(FieldScreenTest, TheNamesOfOneLineShareOneSizeInTheFullAndTheCompactPitch) {
    // Each side's lines mixing names too long for their figure with short ones.
    auto match = lineupMatchJson("1", {elevenTeam(1, "442", 101), elevenTeam(2, "343", 201)});
    // In the 442 the ids 102 to 105 follow the goalkeeper and form the line of four: long, short,
    // long, short. In the 343 the ids 209 and 210 belong to the last line. Sizing each name on its
    // own would give the long ones a smaller font than their neighbours.
    const std::map<std::string, std::string> names{{"P102", "Sandovalini Lorenzo"},   {"P103", "Re Ugo"},
                                                   {"P104", "Cortesellini Federico"}, {"P105", "Bo Li"},
                                                   {"P209", "Montecorvino Nicola"},   {"P210", "Gallo Ivo"}};
    for (const auto& [from, to] : names) {
        // The quotes are part of the search, so a name can't match inside a longer one, and they
        // account for the 2 added to the length when it is replaced. Each name is looked up afresh
        // because the replacement before it has moved the text.
        const auto at = match.find("\"" + from + "\"");
        ASSERT_NE(at, std::string::npos) << from;
        match.replace(at, from.size() + 2, "\"" + to + "\"");
    }
    server.route(matchDetailLineupsPath, Route(200, {}, lineupsReply({match}), "application/json"));
    showPitch();
    const auto sizesByLine = [&] {
        std::map<long, std::set<long>> lines; // a line's top → its names' sizes, in hundredths of a point
        // Cells exist for the visible part alone, so the pitch is walked in steps of 400 points. A
        // line seen in two steps lands under the same key, and the set drops its repeated sizes.
        for (int top = 0; top < 3000; top += 400) {
            collection()->setContentOffset({0, static_cast<double>(top)});
            collection()->layoutIfNeeded();
            for (const auto& view : collection()->subviews()) {
                const auto cell = std::dynamic_pointer_cast<MatchDetailFieldPlayerCell>(view);
                const auto name = cell ? cell->playerNameLabel.lock() : nullptr;
                // Cells that are hidden, or have no name to show, say nothing about the line's
                // size and are passed over.
                if (!name || cell->isHidden() || name->text().value_or("").empty()) continue;
                // Rounding gives the figures of one line the same key despite tiny differences in
                // position. Sizes are kept in hundredths, so 12.5 points becomes 1250 and two
                // sizes that differ by less than that count as equal.
                lines[std::lround(cell->frame().minY())].insert(std::lround(name->font->pointSize() * 100));
            }
        }
        // Back to the top, so that the compact button is on screen for the next pass.
        collection()->setContentOffset({0, 0});
        collection()->layoutIfNeeded();
        return lines;
    };
    // The full pitch has to come first: the second pass reaches the compact one by tapping the
    // button on the same screen.
    for (const bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact" : "full");
        if (compact) {
            UIDriver driver(screen->view());
            ASSERT_TRUE(driver.tap("MatchDetailNavigationBarCell.compact")) << driver.dump();
            settle();
        }
        const auto lines = sizesByLine();
        // Without this the loop below would pass on an empty map, with no line measured at all.
        EXPECT_GE(lines.size(), 4u) << "the pitch's lines";
        for (const auto& [top, sizes] : lines) EXPECT_EQ(sizes.size(), 1u) << "the line at " << top << " mixes name sizes";
    }
}

TEST_F(FieldScreenTest, AfterTheDeadlineTheLiveButtonShowsAndTheInsetFollowsButtonNotBanner) {
    // The deadline is given in seconds from now, so -60 puts it a minute in the past.
    setDeadline(-60);
    showPitch();
    auto container = screen->liveButtonContainer.lock();
    ASSERT_TRUE(container);
    EXPECT_FALSE(container->isHidden());
    // The content can be scrolled clear of the button because the inset is exactly as tall as the
    // button's container.
    EXPECT_DOUBLE_EQ(collection()->contentInset.bottom, container->bounds().height());
    EXPECT_EQ(screen->liveButton.lock()->layer().shadowRadius, 8);

    // A banner of 50 lifts the button by 50 through its bottom constraint. The inset stays at the
    // container's height: the banner's height is not added on top of it.
    screen->adsBannerViewWithHeightDidChangeTo(50);
    EXPECT_EQ(screen->liveButtonBottomConstraint.lock()->constant(), 50);
    EXPECT_DOUBLE_EQ(container->frame().maxY(), screen->view()->bounds().height() - 50) << "above the banner";
    EXPECT_DOUBLE_EQ(collection()->contentInset.bottom, container->bounds().height()) << "the inset grew once";
    auto floating = screen->squaredOtherMatchesView();
    EXPECT_EQ(floating->superview(), screen->view());
    // The floating button is placed from the live button's container, 20 points above its lower
    // edge, so it rises with it when a banner comes in.
    EXPECT_DOUBLE_EQ(floating->frame().maxY(), container->frame().maxY() - 20);
    EXPECT_DOUBLE_EQ(floating->frame().maxX(), screen->view()->bounds().width() - 10);

    actions.clear();
    UIDriver driver(screen->view());
    ASSERT_TRUE(driver.tap("MatchDetailFieldController.liveButton"));
    settle();
    EXPECT_EQ(sent(FieldScreenAction::goToLiveTapped).size(), 1u);
}

TEST_F(FieldScreenTest, BeforeTheDeadlineTheButtonHidesAndTheInsetIsTheLastBanner) {
    // An hour is left, so there is no live button and the inset belongs to the banner alone.
    setDeadline(3600);
    showPitch();
    EXPECT_TRUE(screen->liveButtonContainer.lock()->isHidden());
    // The banner tells its own height once it is laid out on the screen.
    EXPECT_EQ(collection()->contentInset.bottom, 50);
    // Two heights in a row show that each replaces the one before: after 40 and 60 the inset is
    // 60, where adding them to the 50 already there would give 150.
    screen->adsBannerViewWithHeightDidChangeTo(40);
    screen->adsBannerViewWithHeightDidChangeTo(60);
    EXPECT_EQ(collection()->contentInset.bottom, 60) << "the last height, not their sum";
}

TEST_F(FieldScreenTest, ALiveSceneNamesItselfLiveAndNeverShowsTheButton) {
    // With this same deadline an ordinary scene does show the button, so it is the live scene that
    // keeps it hidden here.
    setDeadline(-60);
    showPitch(true);
    EXPECT_EQ(screen->screenName(), "live_match_detail_pitch");
    EXPECT_TRUE(screen->liveButtonContainer.lock()->isHidden());
}

TEST_F(FieldScreenTest, TheFloatingButtonOpensTheMatchesAndFollowsTheScrollDirection) {
    // Both conditions are set up, a deadline that has passed and a live scene, before the floating
    // button is expected.
    setDeadline(-60);
    showPitch(true);
    ASSERT_FALSE(screen->squaredOtherMatchesView()->isHidden()) << "offered while the live matchday runs";
    actions.clear();
    // The recognizer is driven directly, so this checks what the tap does and not whether the
    // button can be reached on the screen.
    ASSERT_TRUE(screen->squaredOtherMatchesViewTapRecognizer->tap());
    settle();
    EXPECT_EQ(sent(FieldScreenAction::showMatchSelector).size(), 1u);
    EXPECT_EQ(screen->squaredOtherMatchesView()->layer().cornerRadius, 25);

    auto pan = collection()->panGestureRecognizer();
    // The flag is read after every move while the finger is still down. It therefore has to change
    // during the drag, and a value set only on release would fail the check before the last line.
    ASSERT_TRUE(pan->touchDown({200, 400}));
    pan->move({0, -120});
    EXPECT_TRUE(field->isCollectionViewScrolling().value()) << "a drag upwards scrolls down";
    pan->move({0, -80});
    EXPECT_TRUE(field->isCollectionViewScrolling().value()) << "still below its start";
    pan->move({0, 20});
    EXPECT_FALSE(field->isCollectionViewScrolling().value());
    pan->release();
}

} // namespace
} // namespace drovo::test
