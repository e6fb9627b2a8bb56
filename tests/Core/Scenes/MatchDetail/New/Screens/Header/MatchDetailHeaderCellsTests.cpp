// The header cells, the bench header and the navigation row as a person sees
// and taps them, and the change-match sheet's height.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/New/Screens/ChangeMatch/MatchDetailChangeMatchController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailHeaderButtons.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailHeaderSupplementaryView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailRecords.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using HeaderAction = MatchDetailSharedActions;

// Fills in only the id and the name and leaves the rest of the team at its defaults.
Team headerCellsTeam(std::int64_t id, std::string name) {
    Team team;
    team.id = id;
    team.name = std::move(name);
    return team;
}

// Builds cells from their registered layouts, configures them with models and checks what a driver
// can see and tap. Work posted to the dispatch queue runs when a test calls runUntilIdle, so
// values that arrive through streams are read after that call.
class HeaderCellsTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        // Has to come before the first make(), which builds its views through the shared layout
        // registry.
        registerMatchDetailSceneResources();
    }
    // Builds a view from the layout registered under the type's own name. The cast gives null when
    // the layout yields another type, so callers assert the result before using it.
    template <class T>
    static std::shared_ptr<T> make() {
        return std::dynamic_pointer_cast<T>(ui::LayoutBuilderRegistry::shared().instantiateNib(T::typeName));
    }
    // Records what reaches a relay.
    struct Listener {
        // Tests put copies of this relay into their models and still hear the taps here. Giving a
        // second model another Listener shows which model a tap reached.
        rx::PublishRelay<HeaderAction> relay;
        std::vector<HeaderAction> actions;
        // Declared last so that it is destroyed first: the subscription ends while the list it
        // writes to still exists.
        rx::DisposeBag bag;
        Listener() {
            // The subscription captures this, so a Listener must stay where it was created and not
            // be copied or moved.
            bag.insert(relay.asObservable().subscribe([this](const HeaderAction& a) { actions.push_back(a); }));
        }
    };
    // True when the view exists and is not itself hidden. A missing view counts as not shown, so a
    // false answer alone doesn't prove that the view is there.
    static bool shown(const UIDriver& driver, const std::string& id) {
        auto view = driver.find(id);
        return view && !view->isHidden();
    }
};

TEST_F(HeaderCellsTest, DoubleTeamHeaderShowsOneBlockPerStateAndSendsItsTaps) {
    auto cell = make<MatchDetailDoubleTeamHeaderCell>();
    ASSERT_TRUE(cell);
    UIDriver driver(cell);
    const std::string p = "MatchDetailDoubleTeamHeaderCell.";
    Listener field;
    MatchDetailDoubleTeamHeaderCellViewModel::Inputs in;
    in.homeTeam = headerCellsTeam(1, "Home FC");
    // The away side gets a state but no team, so the name "Ghost" expected below can't come from a
    // stored one.
    in.awayTeamState = MatchTeamState::ghost;
    in.homeFormation = "343";
    in.actionsRelay = field.relay;
    in.isField = true;
    // Each state is paired with the end of its block's id. The outer loop shows one state and the
    // inner loop goes through the same table to check that the other four blocks are hidden.
    const std::pair<MatchDetailMatchState, const char*> blocks[] = {{MatchDetailMatchState::futureMatch, "versus"},
                                                                    {MatchDetailMatchState::waitingForLive, "waitingForLive"},
                                                                    {MatchDetailMatchState::toBeCalculated, "calculator"},
                                                                    {MatchDetailMatchState::live, "live"},
                                                                    {MatchDetailMatchState::finalResult, "final"}};
    for (const auto& [state, block] : blocks) {
        SCOPED_TRACE(block);
        in.matchState = state;
        // Each round reuses the cell as a list would, so a block left visible by the previous
        // state would be caught.
        cell->prepareForReuse();
        // The live state needs the two totals, so it has its own factory; the other four states
        // are built from the inputs alone.
        cell->configure(state == MatchDetailMatchState::live
                            ? MatchDetailDoubleTeamHeaderCellViewModel::liveTotals(in, 72, 66.5, {}, {})
                            : MatchDetailDoubleTeamHeaderCellViewModel::matchState(in));
        // The names become strings so that their text is compared and not their addresses.
        for (const auto& [other, name] : blocks) EXPECT_EQ(shown(driver, p + name), std::string(name) == block) << name;
        EXPECT_FALSE(shown(driver, p + "penalties"));
    }
    // The loop left the inputs at the final result, so the live state is set again before its
    // texts are checked.
    in.matchState = MatchDetailMatchState::live;
    cell->prepareForReuse();
    cell->configure(MatchDetailDoubleTeamHeaderCellViewModel::liveTotals(in, 72, 66.5, {}, {}));
    // A whole total is written without decimals and a half with one.
    EXPECT_EQ(driver.text(p + "partial"), "72 - 66.5");
    EXPECT_EQ(driver.text(p + "homeName"), "Home FC");
    EXPECT_EQ(driver.text(p + "awayName"), "Ghost");
    EXPECT_EQ(driver.text(p + "homeModule"), "343");
    EXPECT_TRUE(driver.tap(p + "simulator"));
    ASSERT_EQ(field.actions.size(), 1u);
    EXPECT_EQ(field.actions[0].kind, HeaderAction::Kind::simulatorTapped);
    // The flag is copied from the inputs into each action, which is how the receiver tells the
    // field's header from the list's.
    EXPECT_TRUE(field.actions[0].isField);

    // After reuse with another model only the new relay hears the taps.
    Listener list;
    in.actionsRelay = list.relay;
    in.isField = false;
    cell->prepareForReuse();
    cell->configure(MatchDetailDoubleTeamHeaderCellViewModel::liveTotals(in, 70, 68, {}, {}));
    EXPECT_EQ(driver.text(p + "partial"), "70 - 68");
    EXPECT_TRUE(driver.tap(p + "simulator"));
    // Still one: preparing for reuse cut the tie to the first relay, otherwise this tap would have
    // been counted twice.
    EXPECT_EQ(field.actions.size(), 1u);
    ASSERT_EQ(list.actions.size(), 1u);
    EXPECT_FALSE(list.actions[0].isField);
}

// The header as it lies on the header's gradient, at a phone's and a tablet's
// width: the names, the formations, "VS" before the match and the result after
// it read on the violet, and nothing covers another.
// The navigation row and the teams' header lie on the header's gradient: the
// league and competition names and the teams' names are drawn in one ink.
TEST_F(HeaderCellsTest, DoubleTeamHeaderTextsReadOnTheHeadersGradientAtBothWidths) {
    MatchDetailDoubleTeamHeaderCellViewModel::Inputs in;
    in.homeTeam = headerCellsTeam(1, "Home FC");
    in.awayTeam = headerCellsTeam(2, "Dinamo Pizzeria");
    in.homeFormation = "4-4-2";
    in.awayFormation = "3-5-2";
    // Four passes in all, each with its own window, so no view or layout carries over from one
    // width or state to the next.
    for (const double width : {390.0, 820.0})
        for (const auto state : {MatchDetailMatchState::futureMatch, MatchDetailMatchState::finalResult}) {
            SCOPED_TRACE(std::to_string(width) + (state == MatchDetailMatchState::futureMatch ? " before" : " after"));
            auto window = std::make_shared<ui::Window>();
            window->setFrame({0, 0, width, 400});
            window->setBackgroundColor(ui::Color::white());
            // Added first so that the bar and the cell lie over it. Its 260 points are exactly the
            // bar's 104 and the cell's 156, so both rest wholly on the gradient.
            window->addSubview(std::make_shared<MatchDetailHeaderSupplementaryView>(ui::Rect{0, 0, width, 260}));
            auto bar = make<MatchDetailNavigationBarCell>();
            ASSERT_TRUE(bar);
            window->addSubview(bar);
            bar->setFrame({0, 0, width, 104});
            bar->configure({{std::nullopt, "Lega Demo", "Campionato Demo"}, false, false, true, {}});
            auto cell = make<MatchDetailDoubleTeamHeaderCell>();
            ASSERT_TRUE(cell);
            window->addSubview(cell);
            cell->setFrame({0, 104, width, 156});
            in.matchState = state;
            cell->configure(state == MatchDetailMatchState::futureMatch
                                ? MatchDetailDoubleTeamHeaderCellViewModel::matchState(in)
                                : MatchDetailDoubleTeamHeaderCellViewModel::finalResult(in, "2 - 1", "72 - 66.5", {}, {}));
            // The frames of the inner views must be settled before the looks are checked and the
            // labels measured.
            window->layoutIfNeeded();
            UIDriver driver(cell);
            const std::string p = "MatchDetailDoubleTeamHeaderCell.";
            if (state == MatchDetailMatchState::futureMatch) {
                EXPECT_TRUE(shown(driver, p + "versus"));
                EXPECT_EQ(driver.text(p + "vs"), "VS");
            } else {
                EXPECT_EQ(driver.text(p + "result"), "2 - 1");
            }
            // The faults are compared as text with an empty string, so a failure prints what was
            // found.
            EXPECT_EQ(ui::formatLookFaults(ui::checkLooks(*window)), "");
            const auto teamInk = cell->homeTeamNameLabel.lock()->textColor;
            EXPECT_EQ(teamInk, ui::Color::white());
            // The bar and the cell are separate views with their own labels, so the shared ink is
            // checked across them by comparing each name with the team's.
            for (const auto& name : {bar->titleView.lock()->leagueNameLabel, bar->titleView.lock()->competitionNameLabel}) {
                ASSERT_TRUE(name.lock());
                EXPECT_EQ(name.lock()->textColor, teamInk) << *name.lock()->text();
            }
            // A long name is drawn whole once shrunk, never below its label's smallest size.
            for (const std::string name : {"Dinamo Pizzeria", "Sporting Luned\u00ec", "Atletico Bar Sport"}) {
                auto away = cell->awayTeamNameLabel.lock();
                // Works out the font the label would draw with: shrunk to its width but not below
                // its smallest scale if it adjusts, its plain font otherwise. The names are never
                // set on the label; only its font and width are borrowed.
                const ui::Font drawn =
                    away->adjustsFontSizeToFitWidth
                        ? ui::fontShrunkToFit(name, away->font, away->bounds().width(), away->minimumScaleFactor)
                        : away->font;
                // If the smallest allowed size is still too wide, the measured text exceeds the
                // label and the name would be cut.
                EXPECT_LE(ui::GraphicsContext::measureText(name, drawn).width, away->bounds().width()) << name << " is cut";
            }
        }
}

TEST_F(HeaderCellsTest, PenaltyDotsColourTheHomeKicksFromTheLastAndTheAwayKicksInOrder) {
    auto cell = make<MatchDetailDoubleTeamHeaderCell>();
    ASSERT_TRUE(cell);
    UIDriver driver(cell);
    MatchDetailDoubleTeamHeaderCellViewModel::Inputs in;
    in.matchState = MatchDetailMatchState::finalResult;
    // Numbers the takers from 1 in kicking order. The id is worked out before the element is
    // added, so the first taker gets 0 + 1.
    auto takers = [](std::vector<bool> scored) {
        std::vector<MatchDetailPenaltyTaker> out;
        for (bool s : scored) out.push_back({static_cast<std::int64_t>(out.size() + 1), s});
        return out;
    };
    cell->configure(MatchDetailDoubleTeamHeaderCellViewModel::finalResult(
        in, "2 - 2", "d.c.r.", takers({true, false, true, true, true}), takers({true, true, false, true})));
    const std::string p = "MatchDetailDoubleTeamHeaderPenaltiesView.";
    EXPECT_TRUE(shown(driver, "MatchDetailDoubleTeamHeaderCell.penalties"));
    EXPECT_EQ(driver.text("MatchDetailDoubleTeamHeaderCell.result"), "2 - 2");
    EXPECT_EQ(driver.text("MatchDetailDoubleTeamHeaderCell.postResult"), "d.c.r.");
    const ui::Color green(76 / 255.0, 237 / 255.0, 104 / 255.0), red(242 / 255.0, 26 / 255.0, 60 / 255.0);
    // The home kicks are scored, missed, scored, scored, scored. Read from the last they give
    // three greens, a red and a green, and the sixth dot stays clear for want of a kick.
    const std::vector<ui::Color> home{green, green, green, red, green, ui::Color::clear()};
    // The away kicks keep their order: scored, scored, missed, scored, then two clear dots.
    const std::vector<ui::Color> away{green, green, red, green, ui::Color::clear(), ui::Color::clear()};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        auto h = driver.find(p + "homeFirst." + std::to_string(i));
        auto a = driver.find(p + "awayFirst." + std::to_string(i));
        // Both dots must exist before their colours are read. There are six on each side whatever
        // the number of kicks.
        ASSERT_TRUE(h && a);
        EXPECT_EQ(h->backgroundColor(), home[i]);
        EXPECT_EQ(a->backgroundColor(), away[i]);
    }
    // No takers: no strip, no dots model.
    auto plain = MatchDetailDoubleTeamHeaderCellViewModel::finalResult(in, "1 - 0", "70 - 66", {}, {});
    // Checked on the model alone, without a cell: two empty lists both hide the strip and leave
    // its model unset.
    EXPECT_TRUE(plain.isPenaltiesDetailHidden);
    EXPECT_FALSE(plain.penaltiesViewModel);
}

TEST_F(HeaderCellsTest, BellsFollowTheirStreamsUntilTheCellIsReused) {
    auto cell = make<MatchDetailDoubleTeamHeaderCell>();
    ASSERT_TRUE(cell);
    UIDriver driver(cell);
    using S = MatchDetailOpponentNotificationState;
    // A behavior relay hands its current value to a new subscriber, so the away bell gets the
    // enable state as soon as the cell is configured.
    rx::BehaviorRelay<S> away(S::enable);
    Listener listener;
    MatchDetailDoubleTeamHeaderCellViewModel::Inputs in;
    in.matchState = MatchDetailMatchState::live;
    in.actionsRelay = listener.relay;
    cell->configure(
        MatchDetailDoubleTeamHeaderCellViewModel::liveTotals(in, 1, 2, rx::Observable<S>::just(S::hidden), away.asObservable()));
    // The states reach the bells through the queue, so the test runs it after the cell is
    // configured and after each new value.
    dispatch::TestMode::runUntilIdle();
    auto homeBell = cell->homeTeamNotificationButton.lock();
    auto awayBell = cell->awayTeamNotificationButton.lock();
    ASSERT_TRUE(homeBell && awayBell);
    EXPECT_TRUE(homeBell->isHidden());
    EXPECT_FALSE(awayBell->isHidden());
    // For the enable state the bell is visible, can be tapped and plays its animation in a loop.
    EXPECT_TRUE(awayBell->animationView.lock()->isAnimationPlaying());
    EXPECT_EQ(awayBell->animationView.lock()->loopMode, ui::AnimationLoopMode::loop);
    EXPECT_TRUE(driver.tap("MatchDetailDoubleTeamHeaderCell.awayBell"));
    ASSERT_EQ(listener.actions.size(), 1u);
    EXPECT_EQ(listener.actions[0].kind, HeaderAction::Kind::opponentNotificationTapped);

    away.accept(S::pending);
    dispatch::TestMode::runUntilIdle();
    // While a change is pending the bell takes no taps, and a spinner stands in for the hidden
    // animation.
    EXPECT_FALSE(awayBell->isEnabled());
    EXPECT_TRUE(awayBell->activityIndicator.lock()->isAnimating());
    EXPECT_TRUE(awayBell->animationView.lock()->isHidden());
    away.accept(S::disable);
    dispatch::TestMode::runUntilIdle();
    // With the answer in, the bell can be tapped again, and its animation is set to play once
    // instead of looping.
    EXPECT_TRUE(awayBell->isEnabled());
    EXPECT_EQ(awayBell->animationView.lock()->loopMode, ui::AnimationLoopMode::playOnce);

    // Reuse has to end the subscription. The hidden state sent next would hide the bell if the
    // cell were still listening.
    cell->prepareForReuse();
    away.accept(S::hidden);
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(awayBell->isHidden()) << "an old stream no longer drives the bell";
}

TEST_F(HeaderCellsTest, SingleTeamHeaderShowsPointsAndSizesTheSimulatorButton) {
    auto cell = make<MatchDetailSingleTeamHeaderCell>();
    ASSERT_TRUE(cell);
    UIDriver driver(cell);
    const std::string p = "MatchDetailSingleTeamHeaderCell.";
    Listener listener;
    MatchDetailSingleTeamHeaderCellViewModel::Inputs in;
    in.actionsRelay = listener.relay;
    in.matchState = MatchDetailMatchState::live;
    cell->configure(MatchDetailSingleTeamHeaderCellViewModel::liveTotal(in, 68.5));
    EXPECT_EQ(driver.text(p + "partial"), "68.5");
    EXPECT_EQ(driver.text(p + "teamName"), "-") << "a normal side without a stored team";
    EXPECT_TRUE(shown(driver, p + "live"));
    // The button's height follows the state: 32 while the match is live, 0 once the result is
    // final, so the space it took is given back.
    EXPECT_EQ(cell->simulatorButtonHeightConstraint.lock()->constant(), 32);
    EXPECT_TRUE(driver.tap(p + "simulator"));
    ASSERT_EQ(listener.actions.size(), 1u);
    EXPECT_EQ(listener.actions[0].kind, HeaderAction::Kind::simulatorTapped);
    // The inputs never set this flag here, so the action carries their default.
    EXPECT_FALSE(listener.actions[0].isField);

    in.matchState = MatchDetailMatchState::finalResult;
    in.team = headerCellsTeam(3, "Solo");
    // The state wins over the stored team: "Solo" is set and still no name is shown. The two-team
    // header writes "Ghost" for the same state.
    in.teamState = MatchTeamState::ghost;
    cell->prepareForReuse();
    cell->configure(MatchDetailSingleTeamHeaderCellViewModel::finalPoints(in, 74));
    EXPECT_EQ(driver.text(p + "points"), "74");
    EXPECT_TRUE(shown(driver, p + "points"));
    EXPECT_FALSE(shown(driver, p + "live"));
    EXPECT_EQ(driver.text(p + "teamName"), "") << "a ghost shows no name here";
    EXPECT_EQ(cell->simulatorButtonHeightConstraint.lock()->constant(), 0);

    in.matchState = MatchDetailMatchState::futureMatch;
    // Configured straight over the previous model, without preparing for reuse, so configure
    // itself has to hide what the final result had shown.
    cell->configure(MatchDetailSingleTeamHeaderCellViewModel::matchState(in));
    EXPECT_FALSE(shown(driver, p + "info"));
}

TEST_F(HeaderCellsTest, BenchHeaderAndNavigationRowSendTheirTapsToTheCurrentModel) {
    auto bench = make<MatchDetailBenchHeaderView>();
    ASSERT_TRUE(bench);
    UIDriver benchDriver(bench);
    Listener field;
    bench->configure({false, false, false, 50, field.relay, true});
    EXPECT_EQ(bench->topSpaceConstraint.lock()->constant(), 50);
    // The share button sits at the trailing end of the header, below its top space.
    EXPECT_TRUE(benchDriver.tapAt({bench->bounds().width() - 32, 66}));
    ASSERT_EQ(field.actions.size(), 1u);
    EXPECT_EQ(field.actions[0].kind, HeaderAction::Kind::shareTapped);
    EXPECT_TRUE(field.actions[0].isField);
    Listener list;
    bench->prepareForReuse();
    bench->configure({false, false, true, 22, list.relay, false});
    EXPECT_EQ(bench->topSpaceConstraint.lock()->constant(), 22);
    // The third flag is now true where it was false, and the label is gone. Its container keeps
    // its place all the same, as the frames below show.
    EXPECT_FALSE(shown(benchDriver, "MatchDetailBenchHeaderView.benchLabel"));
    // At a tablet's width the list's shorter top space holds: the label and
    // the share button beside it 22 points down, the header fitted to them.
    bench->setFrame({0, 0, 820, 62});
    bench->layoutIfNeeded();
    // The container's top is the configured top space, so the 22 here comes from the model and not
    // from the layout file.
    EXPECT_EQ(bench->benchLabelContainer.lock()->frame(), (ui::Rect{16, 22, 120, 32}));
    EXPECT_EQ(bench->buttonsContainer.lock()->frame(), (ui::Rect{820 - 16 - 32, 22, 32, 32}));
    // The width is fixed and the height left open. The answer is the top space of 22, the 32-point
    // row and 8 points beneath it.
    EXPECT_EQ(bench->systemLayoutSizeFitting({820, 0}, ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel).height,
              62);
    // The same aim with the shorter top space: 22 + 16 = 38.
    EXPECT_TRUE(benchDriver.tapAt({bench->bounds().width() - 32, 38}));
    // The first relay has heard nothing since the reuse; the tap went to the second one alone.
    EXPECT_EQ(field.actions.size(), 1u);
    ASSERT_EQ(list.actions.size(), 1u);
    EXPECT_FALSE(list.actions[0].isField);

    auto bar = make<MatchDetailNavigationBarCell>();
    ASSERT_TRUE(bar);
    UIDriver barDriver(bar);
    const std::string p = "MatchDetailNavigationBarCell.";
    Listener row;
    bar->configure({{std::nullopt, "Lega", "Campionato"}, true, true, false, row.relay});
    EXPECT_EQ(barDriver.text("MatchDetailNavigationBarTitleView.league"), "Lega");
    EXPECT_EQ(barDriver.text("MatchDetailNavigationBarTitleView.competition"), "Campionato");
    EXPECT_EQ(bar->compactButton.lock()->image(ui::controlStateNormal)->name(), MatchDetailNavigationBarCell::compressOnImage);
    // The button asks for the opposite of the current mode: this model is compact, so the action
    // carries false.
    EXPECT_TRUE(barDriver.tap(p + "compact"));
    EXPECT_TRUE(barDriver.tap(p + "back"));
    // The recognizer is fired directly here. It adds the third action, the one that opens the
    // match selector.
    EXPECT_TRUE(bar->tapRecognizer->tap());
    // The third flag governs the share button: false disables it here, and true lets it be tapped
    // after the reuse.
    EXPECT_FALSE(bar->shareButton.lock()->isEnabled());
    // The count is asserted before the actions are indexed, and their order is the order of the
    // taps above.
    ASSERT_EQ(row.actions.size(), 3u);
    EXPECT_EQ(row.actions[0].kind, HeaderAction::Kind::setCompactMode);
    EXPECT_FALSE(row.actions[0].isCompact);
    EXPECT_TRUE(row.actions[0].isField);
    EXPECT_EQ(row.actions[1].kind, HeaderAction::Kind::back);
    EXPECT_EQ(row.actions[2].kind, HeaderAction::Kind::showMatchSelector);

    Listener again;
    bar->prepareForReuse();
    bar->configure({{std::nullopt, "Lega", "Campionato"}, false, false, true, again.relay});
    EXPECT_EQ(bar->compactButton.lock()->image(ui::controlStateNormal)->name(), MatchDetailNavigationBarCell::compressOffImage);
    EXPECT_TRUE(barDriver.tap(p + "share"));
    EXPECT_TRUE(barDriver.tap(p + "compact"));
    EXPECT_EQ(row.actions.size(), 3u) << "the earlier model hears no more";
    ASSERT_EQ(again.actions.size(), 2u);
    EXPECT_EQ(again.actions[0].kind, HeaderAction::Kind::shareTapped);
    EXPECT_FALSE(again.actions[0].isField);
    // The reverse of the first model: compact mode is off, so the tap asks for it to be turned on.
    EXPECT_TRUE(again.actions[1].isCompact);

    // In the taller row the list gives it under the status bar, the bar keeps
    // to the row's bottom: nothing under the clock, no gap above the header.
    bar->setFrame({0, 0, 390, 100});
    bar->layoutIfNeeded();
    for (const char* part : {"back", "title", "compact", "share"}) {
        const auto shown = barDriver.find(p + part);
        ASSERT_TRUE(shown) << part;
        // The parts must lie in the lowest 56 points of the row, here between 44 and 100.
        EXPECT_GE(shown->frame().minY(), 100 - 56) << part;
        EXPECT_LE(shown->frame().maxY(), 100) << part;
    }
    EXPECT_LE(barDriver.find(p + "share")->frame().maxX(), 390 - 8);
    // The title has to end before the compact button begins, so a wide title can't run under it.
    EXPECT_LE(barDriver.find(p + "title")->frame().maxX(), barDriver.find(p + "compact")->frame().minX());
}

TEST_F(HeaderCellsTest, ChangeMatchSheetIsAsHighAsItsRowsUpToTwoThirdsOfTheScreen) {
    // The main screen is shared by other tests, so its bounds are kept here and put back at the
    // end.
    const auto screen = ui::Screen::main().bounds();
    ui::Screen::main().setBounds({0, 0, 390, 900});
    // Thirty rows reach the limit, two thirds of 900 or 600 points. Three rows stay below it and
    // take 144, which is 48 each.
    for (const auto& [rows, height] : std::vector<std::pair<int, double>>{{30, 600}, {3, 144}}) {
        SCOPED_TRACE(rows);
        std::vector<MatchDetailChangeMatchCellViewModel> models;
        for (int i = 0; i < rows; ++i)
            models.push_back({"m" + std::to_string(i), "Home", std::string("Away"), false, i == 0, std::nullopt});
        auto sheet =
            std::make_shared<MatchDetailChangeMatchController>(std::make_shared<MatchDetailChangeMatchViewModel>(models));
        UIDriver driver(sheet);
        // The first run lets the sheet's queued work finish before the table is laid out; the
        // second handles whatever that layout has queued. Only then is the height constraint
        // final.
        dispatch::TestMode::runUntilIdle();
        sheet->tableView.lock()->layoutIfNeeded();
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(sheet->tableViewHeightConstraint.lock()->constant(), height);
    }
    ui::Screen::main().setBounds(screen);
}

} // namespace
} // namespace drovo::test
