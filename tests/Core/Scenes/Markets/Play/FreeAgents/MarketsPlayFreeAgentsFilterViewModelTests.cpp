// The free-agents filter bar's model on the virtual clock: the batches of
// actions (time, count, repeats), the range panel per sorting, the buttons'
// dots and the reset, the panels, the headers and the chips.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

using Action = MarketsPlayFreeAgentsFilterAction;
using Sorting = MarketsPlayFreeAgentsSortingCriteria;
using Type = MarketsPlayFreeAgentsFilterType;
using State = DefaultMarketsPlayFreeAgentsFilterButtonState;

class FilterBarRepository : public MarketsPlayFreeAgentsFilterRepository {
public:
    // These bounds serve twice: as the ends of the slider and as its first selection. The range
    // tests therefore expect 1, 300, 1, 300 before anything has moved.
    PlayersListFilterRange xevpBounds() const override { return {1, 300}; }
    PlayersListFilterRange quotationBounds() const override { return {1, 60}; }
    std::vector<MarketsChampionshipTeam> championshipTeams() const override {
        ++teamReads;
        // Neither in id nor in name order on purpose of the checks below: the chips must come out
        // as listed here, 5 first and 2 second.
        return {{5, "Velari", "https://img/5"}, {2, "Astori", "https://img/2"}};
    }
    std::vector<MarketsChampionship> championships() const override {
        ++championshipReads;
        return {{8, "SA", "https://img/sa"}};
    }
    // Mutable because the repository's methods are const. The count runs on over a second build()
    // in the same test, as the repository is shared by both models.
    mutable int teamReads = 0;
    mutable int championshipReads = 0;
};

// The order is the order of the rows on screen, and tests address them by index: 1 is the
// quotation, 2 the fantasy mark, 3 the games played.
const std::vector<Sorting> standardRows = {Sorting::xevp, Sorting::quotation, Sorting::averageFantasyMark, Sorting::gamesPlayed};
// Championships and the purchasable switch are left out, so the model has to hide those two
// panels.
const std::vector<Type> standardFilters = {Type::teams, Type::classicRoles, Type::age, Type::range};

class MarketsPlayFilterBar : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerMarketsKitResources();
        // Taken once per test and not again in build(), so the times of a second model still count
        // from the start of the test.
        start = dispatch::Clock::uptime();
    }
    // The subscription goes first, since it writes into this fixture, then the model. The queue is
    // drained before the base class takes the shell down, so that no queued work is left to run
    // after it.
    void TearDown() override {
        bag.reset();
        model.reset();
        dispatch::TestMode::runUntilIdle();
        ShellTest::TearDown();
    }

    // Makes a model and records its batches; a second call replaces both. The model's constructor
    // takes velandra before third, the reverse of the order here, and as both are bool a swap
    // would still compile. Batches from an earlier model stay in the list until the test clears
    // them.
    void build(Sorting defaultSorting = Sorting::xevp, std::vector<Sorting> rows = standardRows,
               std::vector<Type> filters = standardFilters, bool third = false, bool velandra = false) {
        model =
            std::make_unique<MarketsPlayFreeAgentsFilterViewModel>(rows, defaultSorting, filters, repository, velandra, third);
        bag = std::make_unique<rx::DisposeBag>();
        // Subscribed before the clock moves, so the batch due at 300 ms is caught.
        model->actionsRelay()
            .asObservable()
            .subscribe([this](const std::vector<Action>& batch) {
                batches.push_back({batch, now()});
            })
            .disposed(*bag);
    }
    // The clock counts seconds in a double. Rounding to whole milliseconds lets tests compare
    // times exactly, where a plain cast could turn 899.9999 into 899.
    long now() const { return std::lround((dispatch::Clock::uptime() - start) * 1000.0); }
    static void advance(long ms) { dispatch::TestMode::advance(static_cast<double>(ms) / 1000.0); }
    // Reads a driver's present value by subscribing for the length of the call. The driver must
    // deliver a value on subscription, because the optional is dereferenced without a check. The
    // local bag is declared after the optional and so ends first, before the variable its closure
    // writes to.
    template <class D>
    static auto latest(const D& driver) {
        using T = std::decay_t<decltype(driver)>;
        std::optional<typename T::Element> value;
        rx::DisposeBag b;
        driver.drive([&value](const auto& v) { value = v; }).disposed(b);
        return *value;
    }

    // One batch with the virtual millisecond of its arrival, counted from the start of the test.
    struct Received {
        std::vector<Action> batch;
        long at;
    };
    std::shared_ptr<FilterBarRepository> repository = std::make_shared<FilterBarRepository>();
    std::unique_ptr<MarketsPlayFreeAgentsFilterViewModel> model;
    std::unique_ptr<rx::DisposeBag> bag;
    std::vector<Received> batches;
    double start = 0;
};

TEST_F(MarketsPlayFilterBar, TheFirstBatchThenOneEmptyBatchThenSilence) {
    build();
    // Six windows of 300 ms close within 2000 ms, yet two batches arrive: an empty batch equal to
    // the one before it is not sent again.
    advance(2000);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].at, 300);
    // The first batch carries the starting value of seven choices in a fixed order. There is no
    // range among them, since no slider has reported one yet.
    EXPECT_EQ(batches[0].batch,
              (std::vector<Action>{Action::sort(Sorting::xevp), Action::team({}), Action::championship({}), Action::role({}),
                                   Action::age(24), Action::purchasable(false), Action::search(std::nullopt)}));
    EXPECT_EQ(batches[1].at, 600);
    EXPECT_TRUE(batches[1].batch.empty());

    // The batches drive an engine as the purchase models do.
    MarketsPlayFreeAgentsFilter engine(LeagueType::classic, Sorting::xevp);
    for (const auto& received : batches) engine.apply(received.batch);
    // Of the seven starting actions one leaves a filter in force; the empty second batch changes
    // nothing.
    ASSERT_EQ(engine.currentFilters().size(), 1u);
}

TEST_F(MarketsPlayFilterBar, ChangesInOneWindowTravelTogetherAndTenCloseABatch) {
    build();
    // Past the windows closing at 300 and 600, so the next one closes at 900 and the starting
    // batches can be cleared away.
    advance(650);
    batches.clear();
    // Two changes of one choice within a window are both kept, in order, although the second
    // undoes the first. The batch is a log of changes and not a final state.
    model->selectedTeamsId().accept({5});
    model->selectedTeamsId().accept({});
    advance(300); // the window closing at 900
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].at, 900);
    EXPECT_EQ(batches[0].batch, (std::vector<Action>{Action::team({5}), Action::team({})}));

    batches.clear();
    advance(50); // 1000
    // Eleven different ages at 1000 ms. The first ten, 10 to 19, fill a batch that leaves at once
    // instead of waiting for 1200; the eleventh, 20, opens the next one.
    for (int age = 10; age <= 20; ++age) model->selectedAge().accept(age);
    model->selectedAge().accept(20); // a repeat of one choice is no change
    advance(400);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].batch.size(), 10u);
    EXPECT_EQ(batches[0].at, 1000);
    EXPECT_EQ(batches[0].batch.front(), Action::age(10));
    // The count restarted the window: the rest 300 ms later.
    EXPECT_EQ(batches[1].batch, (std::vector<Action>{Action::age(20)}));
    // 1000 + 300: the window is measured from the moment the full batch left, not from the earlier
    // close at 900.
    EXPECT_EQ(batches[1].at, 1300);
}

TEST_F(MarketsPlayFilterBar, TheRangePanelFollowsTheSortingAndKeepsEachKindsLastRange) {
    build();
    const auto xevpTitle = localizedString("players_list.xevp_range_filter.title");
    const auto quotationTitle = localizedString("players_list.quotation_range_filter.title");
    auto range = model->rangeFilterViewModel();
    std::vector<PlayersListFilterRangeViewModel> shown;
    rx::DisposeBag b;
    // Collects each model the driver sends, so the test can check the number of updates as well as
    // the last one.
    range.drive([&shown](const PlayersListFilterRangeViewModel& m) { shown.push_back(m); }).disposed(b);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back(), (PlayersListFilterRangeViewModel{xevpTitle, 1, 300, 1, 300}));

    // Given while sorting by XEVp, so 20-90 is remembered for that kind. The quotation panel that
    // follows opens on its own full 1-60.
    model->selectedRange().accept({20, 90});
    model->selectedSorting().accept(Sorting::quotation);
    EXPECT_EQ(shown.back(), (PlayersListFilterRangeViewModel{quotationTitle, 1, 60, 1, 60}));
    model->selectedRange().accept({5, 30});
    model->selectedSorting().accept(Sorting::gamesPlayed);
    // Games played has no range of its own and shows the XEVp panel, with 20-90 still selected
    // between the ends 1 and 300.
    EXPECT_EQ(shown.back(), (PlayersListFilterRangeViewModel{xevpTitle, 1, 300, 20, 90}));
    const auto count = shown.size();
    model->selectedSorting().accept(Sorting::xevp); // among the non-quotation criteria: no new model
    EXPECT_EQ(shown.size(), count);
    model->selectedSorting().accept(Sorting::quotation);
    // The 5-30 chosen earlier under the quotation comes back, untouched by the two sortings in
    // between.
    EXPECT_EQ(shown.back(), (PlayersListFilterRangeViewModel{quotationTitle, 1, 60, 5, 30}));
}

TEST_F(MarketsPlayFilterBar, DotsAndResetWhileTheDotShows) {
    build();
    // The dot compares the choice with the default sorting given to build(), here XEVp, so going
    // back to it clears the dot again.
    EXPECT_EQ(model->sortButtonState().value(), State::inactive);
    model->selectedSorting().accept(Sorting::gamesPlayed);
    EXPECT_EQ(model->sortButtonState().value(), State::active);
    model->selectedSorting().accept(Sorting::xevp);
    EXPECT_EQ(model->sortButtonState().value(), State::inactive);

    model->selectedRange().accept({1, 300}); // the view's first, full range
    EXPECT_EQ(model->filterButtonState().value(), State::inactive);
    // By 650 ms an empty batch has already gone out. The next window closes at 900, inside the 300
    // ms advanced below.
    advance(650);
    batches.clear();
    // No dot: the reset changes nothing.
    model->resetFilters().accept({});
    advance(300);
    EXPECT_TRUE(batches.empty()); // and the empty window repeats the empty batch before it

    model->selectedSorting().accept(Sorting::averageFantasyMark);
    model->searchedText().accept(std::string("ros"));
    model->selectedTeamsId().accept({2});
    model->selectedRoles().accept({MarketsPlayerRole::Attaccante});
    model->showPurchasable().accept(true);
    model->selectedRange().accept({10, 20});
    // Sorting and search have changed as well, but this dot belongs to the filter panel, whose
    // choices the reset takes back.
    EXPECT_EQ(model->filterButtonState().value(), State::active);
    advance(300);
    batches.clear();

    model->resetFilters().accept({});
    EXPECT_EQ(model->filterButtonState().value(), State::inactive);
    // The reset leaves the sorting and the searched text as they were; they are not part of the
    // filter panel.
    EXPECT_EQ(model->selectedSorting().value(), Sorting::averageFantasyMark);
    EXPECT_EQ(model->searchedText().value(), std::optional<std::string>("ros"));
    advance(300);
    ASSERT_FALSE(batches.empty());
    // Four actions for the four choices that really moved. Age is missing because it never left
    // 24, and a choice set to the value it has sends nothing. The full range travels as the limits
    // of the integer type rather than as 1-300.
    EXPECT_EQ(batches[0].batch, (std::vector<Action>{Action::team({}), Action::role({}), Action::purchasable(false),
                                                     Action::range({std::numeric_limits<std::int64_t>::min(),
                                                                    std::numeric_limits<std::int64_t>::max()})}))
        << "the full range limits nothing";
}

TEST_F(MarketsPlayFilterBar, ARangeLeftAtTheStoredBoundsKeepsPlayersReloadedBeyondThem) {
    // A selected range with the players expected to pass it, in the order expected. An end of the
    // range left at the stored bound counts as open, so 1-200 has no lower limit and 50-300 no
    // upper one.
    struct Case {
        const char* name;
        Sorting sorting;
        PlayersListFilterRange range;
        std::vector<std::string> shown;
    };
    // Stored bounds: XEVp 1-300, quotation 1-60; the reloaded players lie beyond them.
    const std::vector<Case> cases = {
        {"full XEVp range", Sorting::xevp, {1, 300}, {"Alto", "Medio", "Basso"}},
        {"XEVp narrowed at the top", Sorting::xevp, {1, 200}, {"Medio", "Basso"}},
        {"XEVp narrowed at the bottom", Sorting::xevp, {50, 300}, {"Alto", "Medio"}},
        {"full quotation range", Sorting::quotation, {1, 60}, {"Alto", "Medio", "Basso"}},
        {"quotation narrowed", Sorting::quotation, {10, 40}, {"Medio"}},
    };
    // Makes a player with only the fields the range and the result need: one value for each of the
    // two kinds of range.
    auto agent = [](std::int64_t id, const char* name, std::int64_t xevp, std::int64_t quotation) {
        MarketsPlayGenericFreeAgent p;
        p.id = id;
        p.playerName = name;
        p.xevQuotation = xevp;
        p.currentQuotation = quotation;
        return p;
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, as the checks in the loop share their lines.
        SCOPED_TRACE(c.name);
        batches.clear();
        build(c.sorting);
        model->selectedRange().accept(c.range); // the slider as the bar shows it, then as moved
        // Longer than two windows, so the range has surely left in a batch before the engine is
        // fed.
        advance(700);
        MarketsPlayFreeAgentsFilter engine(LeagueType::classic, c.sorting);
        // Alto lies above both upper bounds (420 over 300, 75 over 60) and Basso below both lower
        // ones (0 under 1). With 50-300 Alto passes through the open top, Medio's 150 fits, and
        // Basso's 0 fails the limit of 50.
        engine.update({agent(1, "Alto", 420, 75), agent(2, "Medio", 150, 30), agent(3, "Basso", 0, 0)});
        for (const auto& received : batches) engine.apply(received.batch);
        std::vector<std::string> shown;
        for (const auto& p : engine.searchedPlayers()) shown.push_back(p.playerName);
        // Compares the order too: the highest value comes first in either kind.
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(MarketsPlayFilterBar, PanelsOpenOneAtATime) {
    // The same taps with and without a panel behind the third button; the two runs differ just in
    // what the third tap does.
    for (bool third : {false, true}) {
        build(Sorting::xevp, standardRows, standardFilters, third);
        model->sortButtonTapped().accept({});
        EXPECT_FALSE(model->isSortingHidden().value());
        model->filterButtonTapped().accept({});
        EXPECT_TRUE(model->isSortingHidden().value());
        EXPECT_FALSE(model->areFiltersHidden().value());
        model->thirdButtonTapped().accept({});
        // With a third panel its tap closes the filters and opens that panel. Without one the tap
        // changes nothing, so the filters stay open.
        EXPECT_EQ(model->areFiltersHidden().value(), third) << third;
        EXPECT_EQ(model->isThirdViewHidden().value(), !third) << third;
        model->sortButtonTapped().accept({});
        // Whichever panel the third tap left open, the sort button closes it; a second tap on the
        // same button then closes its own panel.
        EXPECT_TRUE(model->isThirdViewHidden().value());
        EXPECT_TRUE(model->areFiltersHidden().value());
        model->sortButtonTapped().accept({});
        EXPECT_TRUE(model->isSortingHidden().value());
    }
}

TEST_F(MarketsPlayFilterBar, KindsTablesHeadersRowsAndChips) {
    // Standard: sorted by the fantasy mark the header stays the default's.
    build();
    // 40 points a row: 4 rows give 160, and the markets below with 3 and 5 rows give 120 and 200.
    EXPECT_EQ(model->sortingTableViewHeight(), 160);
    EXPECT_FALSE(model->isRangeFilterHidden());
    EXPECT_TRUE(model->isPurchasableFilterHidden());
    EXPECT_TRUE(model->isChampionshipsFilterHidden());
    // No championships panel among the filters, so the model must not read that list at all, while
    // the teams are read once.
    EXPECT_EQ(repository->championshipReads, 0);
    EXPECT_EQ(repository->teamReads, 1);
    model->selectedSorting().accept(Sorting::averageFantasyMark);
    // The fantasy mark has no column header of its own. The third column falls back to the header
    // of the market's default sorting.
    EXPECT_EQ(latest(model->thirdColumnHeader()), "XEVp");
    model->selectedSorting().accept(Sorting::quotation);
    EXPECT_EQ(latest(model->thirdColumnHeader()), "Q. Att.");
    const auto rows = latest(model->sortingCriteria());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].description, "Media Fantavoto");
    EXPECT_TRUE(rows[1].isSelected);
    // A row's relay is the bar's own.
    rows[3].relay->accept(Sorting::gamesPlayed);
    EXPECT_EQ(model->selectedSorting().value(), Sorting::gamesPlayed);
    EXPECT_EQ(latest(model->thirdColumnHeader()), "XEVp");

    model->selectedTeamsId().accept({2});
    const auto teams = latest(model->teams());
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].id, 5);
    // With a team selected the others fade to half; the selected one stays opaque. The chips keep
    // their places.
    EXPECT_EQ(teams[0].containerAlpha, 0.5);
    EXPECT_EQ(teams[1].containerAlpha, 1.0);
    EXPECT_EQ(teams[1].imageURL, "https://img/2");

    model->selectedRoles().accept({MarketsPlayerRole::Difensore});
    const auto roles = latest(model->roles());
    ASSERT_EQ(roles.size(), 4u);
    EXPECT_EQ(roles[1].role, MarketsPlayerRole::Difensore);
    EXPECT_EQ(roles[1].containerAlpha, 1.0);
    EXPECT_EQ(roles[1].borderColor, color(MarketsPlayerRole::Difensore));
    EXPECT_TRUE(roles[1].isSelected);
    EXPECT_EQ(roles[1].text, abbreviation(MarketsPlayerRole::Difensore));
    EXPECT_EQ(roles[0].containerAlpha, 0.5);

    // Quotation market: "Q. Att." whatever the sorting.
    build(Sorting::quotation, {Sorting::quotation, Sorting::averageFantasyMark, Sorting::gamesPlayed});
    EXPECT_EQ(model->sortingTableViewHeight(), 120);
    model->selectedSorting().accept(Sorting::gamesPlayed);
    // Here the default sorting is the quotation, so games played falls back to "Q. Att." where the
    // standard market showed "XEVp".
    EXPECT_EQ(latest(model->thirdColumnHeader()), "Q. Att.");

    // Token market: no range panel, the only-available one; Velandra chips.
    build(Sorting::xevp,
          {Sorting::xevp, Sorting::quotation, Sorting::averageFantasyMark, Sorting::gamesPlayed, Sorting::availabilityIndex},
          {Type::teams, Type::velandraRoles, Type::age, Type::purchasable}, false, true);
    EXPECT_EQ(model->sortingTableViewHeight(), 200);
    EXPECT_TRUE(model->isRangeFilterHidden());
    EXPECT_FALSE(model->isPurchasableFilterHidden());
    // The velandra flag and the velandraRoles filter replace the 4 classic chips with 12.
    EXPECT_EQ(latest(model->roles()).size(), 12u);
    EXPECT_EQ(latest(model->roles())[2].role, MarketsPlayerRole::B);
}

} // namespace
} // namespace drovo::test
