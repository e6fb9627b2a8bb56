// The standings view model on a real database file and the virtual clock:
// the range limits and the choice between stored and recomputed rows, the
// compact layout and its stored flag, the panel and the empty state, and the
// sort through the sections' shared relay.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Ranking/RankingSorting.hpp"
#include "Core/Scenes/Ranking/RankingViewModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "RankingTestSupport.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using S = SortButton::SortingState;
using T = RankingSortButtonType;

// Runs the view model the way a screen would: makeModel subscribes to its outputs and keeps the
// latest of each in sections, limits and settings, while range and sortBy feed its inputs. Each
// input helper runs the queue until idle before it returns, so the tests can read the kept values
// straight away. A test that accepts a value directly has to run the queue itself.
class RankingViewModelTest : public RankingTest {
protected:
    // The subscriptions write into this fixture, so they are ended first, by replacing the bag;
    // then the model goes, and only then the storage under it.
    void TearDown() override {
        bag = rx::DisposeBag();
        model.reset();
        RankingTest::TearDown();
    }

    void makeModel() {
        // On a second call this cuts off the previous model, which would otherwise go on writing
        // into the same fields as the new one.
        bag = rx::DisposeBag();
        // The model follows the identifier of the current competition, so makeRankingCurrent may
        // be called before this, to choose the first competition, or after it, to switch.
        model = std::make_shared<RankingViewModel>(LeagueInfo::shared().competitionIdentifierSubject().asObservable());
        bag.insert(model->rankingModel().drive([this](const std::vector<RankingSection>& s) { sections = s; }));
        bag.insert(model->dayRangeLimits().subscribe([this](const RankingDayRangeLimits& l) { limits = l; }));
        bag.insert(model->rankingViewSettingsAvailable().drive([this](const RankingViewSettings& v) { settings = v; }));
        // Lets the first values arrive; the tests read the kept fields directly after makeModel.
        dispatch::TestMode::runUntilIdle();
    }
    // Takes fractions, as a slider would give them; rounding to whole days is left to the model.
    void range(double first, double last) {
        model->dayRange().accept({first, last});
        dispatch::TestMode::runUntilIdle();
    }
    // at() throws when there is no such section, so a missing emission fails the test instead of
    // reading out of bounds.
    std::vector<std::string> totals(int section = 0) const {
        return column(sections.at(static_cast<std::size_t>(section)),
                      [](const RankingCellViewModel& r) { return r.totalPoints; });
    }
    std::vector<std::string> order(int section = 0) const { return teams(sections.at(static_cast<std::size_t>(section))); }
    // Goes through the relay of the first section, as a tap on its header would. The model has to
    // notice the change there, since nothing is called on the model itself.
    void sortBy(T type, S state) {
        sections.at(0).model.sortingRelay().accept({type, state});
        dispatch::TestMode::runUntilIdle();
    }

    // Three calculated days; the stored sums (900, 800) tell stored rows from recomputed ones.
    static void storeThreeDays() {
        // By team, the days add 70, 61 and 80 for team 1 and 60, 75 and 50 for team 2. Recomputing
        // all three would give 211 and 185, so 900 and 800 can only be the stored sums. Day 4 is
        // not calculated and has to stay outside the limits.
        storeRanking(1, CompetitionType::calendar, {{1, 1, 9, 900}, {2, 2, 6, 800}},
                     {{1, true, {rankingWin(1, 2, 70, 60)}},
                      {2, true, {rankingWin(2, 1, 75, 61)}},
                      {3, true, {rankingWin(1, 2, 80, 50)}},
                      {4, false, {rankingWin(2, 1, 99, 1)}}});
    }

    std::shared_ptr<RankingViewModel> model;
    std::vector<RankingSection> sections;
    // Starts at a pair that no test expects, so limits that were never delivered cannot pass for
    // real ones.
    RankingDayRangeLimits limits{0, 0};
    RankingViewSettings settings{false, false};
    // Declared last and so destroyed first: the subscriptions end before the fields they write to.
    rx::DisposeBag bag;
};

// With nothing calculated the limits fall back to 1 and 1 instead of an empty range. The selected
// range then equals the limits, which counts as the whole range, so the stored rows show and not
// recomputed zeros.
TEST_F(RankingViewModelTest, WithoutACalculatedDayTheLimitsAreOneOneAndTheStoredRowsShow) {
    storeRanking(1, CompetitionType::calendar, {{1, 1, 9, 900}, {2, 2, 6, 800}}, {{1, false, {rankingWin(1, 2, 70, 60)}}});
    makeRankingCurrent(1);
    makeModel();
    EXPECT_EQ(limits, (RankingDayRangeLimits{1, 1}));
    EXPECT_EQ(model->dayRange().value(), (RankingDayRange{1, 1}));
    EXPECT_EQ(totals(), (std::vector<std::string>{"900", "800"}));
    EXPECT_EQ(settings, (RankingViewSettings{true, true}));
    EXPECT_EQ(model->emptyViewVisible().value(), (RankingEmptyState{false, std::nullopt}));
}

TEST_F(RankingViewModelTest, ANarrowerRangeRecomputesAndTheWholeRangeRestoresTheStoredRows) {
    storeThreeDays();
    makeRankingCurrent(1);
    makeModel();
    EXPECT_EQ(limits, (RankingDayRangeLimits{1, 3}));
    EXPECT_EQ(totals(), (std::vector<std::string>{"900", "800"}));

    range(1, 2); // leaves out the last calculated day
    // 70 + 61 and 60 + 75. Each team has one win in this range, so they tie on points and keep the
    // stored order although team 2 has the higher sum. Days 2 to 3 below give 61 + 80 and 75 + 50
    // in the same way.
    EXPECT_EQ(totals(), (std::vector<std::string>{"131", "135"}));
    range(1.4, 3.2); // rounds to (1, 3)
    EXPECT_EQ(totals(), (std::vector<std::string>{"900", "800"}));
    range(2, 3); // ends at the last day but starts later
    EXPECT_EQ(totals(), (std::vector<std::string>{"141", "125"}));
    range(2.5, 3); // rounds half away from zero: (3, 3)
    EXPECT_EQ(totals(), (std::vector<std::string>{"80", "50"}));

    // Another competition resets the range to its limits.
    storeRanking(2, CompetitionType::calendar, {{1, 1, 3, 700}, {2, 2, 0, 600}}, {{1, true, {rankingWin(1, 2, 70, 60)}}});
    // The range still stands at (3, 3) from the first competition, outside the limits of this one,
    // which has a single calculated day. Kept as it was, it would select no day at all.
    makeRankingCurrent(2);
    EXPECT_EQ(limits, (RankingDayRangeLimits{1, 1}));
    EXPECT_EQ(model->dayRange().value(), (RankingDayRange{1, 1}));
    EXPECT_EQ(totals(), (std::vector<std::string>{"700", "600"}));
}

TEST_F(RankingViewModelTest, CompactModeMakesEveryLayoutBaseAndSurvivesARestart) {
    storeRanking(1, CompetitionType::groups, {{1, 1, 3, 70, "A"}, {2, 1, 3, 60, "B"}}, {});
    makeRankingCurrent(1);
    makeModel();
    ASSERT_EQ(sections.size(), 2u);
    for (const auto& s : sections) {
        EXPECT_EQ(s.model.cellType, RankingCellType::extended);
        // The builder marks these sections groupBase; the model raises the header to the extended
        // form while compact mode is off, and must give it back below.
        EXPECT_EQ(s.model.headerType, RankingHeaderType::groupExtended);
    }
    model->compactModeEnabled().accept(true);
    dispatch::TestMode::runUntilIdle();
    for (const auto& s : sections) {
        EXPECT_EQ(s.model.cellType, RankingCellType::base);
        EXPECT_EQ(s.model.headerType, RankingHeaderType::groupBase);
    }
    // The flag has to be stored as soon as the mode changes, because the new model below learns of
    // it only from the defaults.
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue(RankingViewModel::compactModeKey), true);

    // A new model (a restart) starts compact.
    makeModel();
    EXPECT_TRUE(model->compactModeEnabled().value());
    EXPECT_EQ(sections.at(0).model.cellType, RankingCellType::base);
}

// Battle royale has a cell and a header of its own, and compact mode replaces both with the base
// ones. One-versus-all has no extended form, so it stays base even with compact mode off.
TEST_F(RankingViewModelTest, ABattleRoyaleHasItsOwnLayoutUntilCompactAndOneVersusAllStaysBase) {
    storeRanking(1, CompetitionType::battleRoyale, {{1, 1, 3, 70}, {2, 2, 3, 60}}, {});
    storeRanking(2, CompetitionType::oneVersusAll, {{1, 1, 3, 70}, {2, 2, 3, 60}}, {});
    makeRankingCurrent(1);
    makeModel();
    EXPECT_EQ(sections.at(0).model.cellType, RankingCellType::battleRoyale);
    EXPECT_EQ(sections.at(0).model.headerType, RankingHeaderType::battleRoyale);
    model->compactModeEnabled().accept(true);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(sections.at(0).model.cellType, RankingCellType::base);
    EXPECT_EQ(sections.at(0).model.headerType, RankingHeaderType::base);

    // The queue is not run here: makeRankingCurrent does it, so both changes are delivered before
    // the checks.
    model->compactModeEnabled().accept(false);
    makeRankingCurrent(2);
    EXPECT_EQ(sections.at(0).model.cellType, RankingCellType::base);
    EXPECT_EQ(sections.at(0).model.headerType, RankingHeaderType::base);
    EXPECT_EQ(settings, (RankingViewSettings{true, false}));
}

TEST_F(RankingViewModelTest, DirectClashAndHighlanderShowTheirMessagesAndNoCompetitionThePlaceholder) {
    storeRanking(1, CompetitionType::directClash, {{1, 1, 3, 70}}, {});
    storeRanking(2, CompetitionType::highlander, {{1, 1, 3, 70}}, {});
    makeRankingCurrent(1);
    makeModel();
    EXPECT_EQ(model->emptyViewVisible().value(),
              (RankingEmptyState{true, localizedString("direct_clash_competition_ranking_alert")}));
    // In these tests the first flag is false whenever the empty state is visible, and the second
    // follows whether the format supports the extended layout: a direct clash does, a highlander
    // does not.
    EXPECT_EQ(settings, (RankingViewSettings{false, true}));
    EXPECT_EQ(sections.at(0).items.size(), 1u) << "sections are still built";

    makeRankingCurrent(2);
    EXPECT_EQ(model->emptyViewVisible().value(),
              (RankingEmptyState{true, localizedString("direct_highlander_competition_ranking_alert")}));
    EXPECT_EQ(settings, (RankingViewSettings{false, false}));

    // A competition whose detail is not stored.
    auto orphan = std::make_shared<RLM_Competizioni>();
    // This object is never saved; it only carries an id for which no detail exists, which is how
    // the model comes to show the placeholder.
    orphan->id = 9;
    orphan->id_lega = 12;
    LeagueInfo::shared().switchCompetition(*orphan);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(model->emptyViewVisible().value(),
              (RankingEmptyState{true, localizedString("dashboard.info_noCompetitionsAvailable")}));
    // The placeholder still comes with one section, without rows and of type none, so that code
    // reading the first section finds one.
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].model.cellType, RankingCellType::none);
    EXPECT_EQ(sections[0].model.headerType, RankingHeaderType::none);
    EXPECT_TRUE(sections[0].items.empty());
    EXPECT_EQ(settings, (RankingViewSettings{false, false}));

    // Its detail stored later (a failed download that came at the next refresh): the standings, with no new switch.
    storeRanking(9, CompetitionType::calendar, {{1, 1, 9, 900}, {2, 2, 6, 800}}, {});
    // Only the database has changed since the last check, so the model has to watch the stored
    // competition and not just the current identifier.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(model->emptyViewVisible().value(), (RankingEmptyState{false, std::nullopt}));
    EXPECT_EQ(totals(), (std::vector<std::string>{"900", "800"}));
}

// Walks through the states of a column and checks the tie of teams 1 and 3, with 40 points each,
// every time. They stay 1 before 3 in both directions: descending is a stable sort of its own, not
// the ascending list reversed, which would give 4, 3, 1, 2.
TEST_F(RankingViewModelTest, TapsSortAscendingDescendingThenByDefaultAndEqualKeysKeepTheirOrder) {
    // Stored order 1..4; points 40, 39, 40, 41; totals 72, 72.5, 71, 70.
    storeRanking(1, CompetitionType::calendar, {{1, 1, 40, 72}, {2, 2, 39, 72.5}, {3, 3, 40, 71}, {4, 4, 41, 70}}, {});
    makeRankingCurrent(1);
    makeModel();
    EXPECT_EQ(order(), (std::vector<std::string>{"4", "1", "3", "2"})) << "decreasing points; 1 and 3 as stored";
    sortBy(T::points, S::ascending);
    EXPECT_EQ(order(), (std::vector<std::string>{"2", "1", "3", "4"}));
    sortBy(T::points, S::descending);
    EXPECT_EQ(order(), (std::vector<std::string>{"4", "1", "3", "2"}));
    // The wild state stands for no direction: the rows return to the default order, decreasing
    // points.
    sortBy(T::points, S::wild);
    EXPECT_EQ(order(), (std::vector<std::string>{"4", "1", "3", "2"}));
    // Needs the decimals: cut to whole numbers, 72.5 and 72 would tie and team 1 would come first.
    sortBy(T::totalPoints, S::descending);
    EXPECT_EQ(order(), (std::vector<std::string>{"2", "1", "3", "4"})) << "72.5 above 72";
    sortBy(T::goalScored, S::wild);
    EXPECT_EQ(order(), (std::vector<std::string>{"4", "1", "3", "2"})) << "a column without direction sorts by points";
    // The position is a text fixed when the row was built, so sorting moves it along with its row
    // and does not number the rows again.
    EXPECT_EQ(column(sections[0], [](const RankingCellViewModel& r) { return r.position; }),
              (std::vector<std::string>{"4", "1", "3", "2"}))
        << "printed positions are not changed";
    // The sort survives a change of range.
    sortBy(T::totalPoints, S::ascending);
    range(1, 1);
    // Rising sums 70, 71, 72, 72.5. The default order would be 4, 1, 3, 2, so this shows that the
    // chosen column is still in force.
    EXPECT_EQ(order(), (std::vector<std::string>{"4", "3", "1", "2"}));
}

TEST_F(RankingViewModelTest, OneVersusAllSortsByTotalsWithoutADirection) {
    // Points and sums disagree here: decreasing sums 90, 80, 70 give 2, 3, 1, while decreasing
    // points would give 1, 3, 2. This format shows no points, so its default order has to follow
    // the sums.
    storeRanking(1, CompetitionType::oneVersusAll, {{1, 1, 50, 70}, {2, 2, 10, 90}, {3, 3, 30, 80}}, {});
    makeRankingCurrent(1);
    makeModel();
    EXPECT_EQ(order(), (std::vector<std::string>{"2", "3", "1"}));
    sortBy(T::points, S::ascending);
    EXPECT_EQ(order(), (std::vector<std::string>{"2", "3", "1"}));
}

// Rows hold texts, so sorting parses them again. A text counts only if all of it is a number;
// anything else is worth 0 rather than an error or a partial value, so "72x" is not 72.
TEST(RankingSortKeys, RowTextsReadBackWholeOrZero) {
    // The plus sign must be accepted, since bonus texts carry it. "-" is what a row without a rank
    // prints. "nan" has to become 0 because a NaN compares false with everything and would break
    // the ordering a sort relies on.
    const std::vector<std::pair<std::string, double>> numbers{{"72.5", 72.5}, {"-2", -2}, {"+1.5", 1.5}, {" 72", 0},  {"72x", 0},
                                                              {"", 0},        {"-", 0},   {"nan", 0},    {"1e2", 100}};
    for (const auto& [text, value] : numbers) EXPECT_DOUBLE_EQ(rankingSortNumber(text), value) << text;
    // "1.5" gives 0 and not 1: the integer parser does not stop at the decimal point and keep what
    // it has read.
    const std::vector<std::pair<std::string, std::int64_t>> integers{{"12", 12}, {"-3", -3}, {"+4", 4}, {"1.5", 0},
                                                                     {" 1", 0},  {"--1", 0}, {"", 0}};
    for (const auto& [text, value] : integers) EXPECT_EQ(rankingSortInteger(text), value) << text;
}

// Team 1 gets 9 in the checked columns, while teams 0 and 2 get their own number, so descending
// order must be 1, 2, 0. Points and sums are all "0": a column that fell back to either of them
// would leave the rows at 0, 1, 2.
TEST(RankingSortKeys, EveryColumnSortsItsOwnField) {
    RankingSection section;
    section.model.cellType = RankingCellType::extended;
    for (int k = 0; k < 3; ++k) {
        RankingCellViewModel row;
        row.teamIdentifier = k;
        const auto value = std::to_string(k == 1 ? 9 : k);
        row.playedGames = row.wonGames = row.nullGames = row.lostGames = row.goals = row.goalsReceived = value;
        row.points = row.totalPoints = "0";
        section.items.push_back(row);
    }
    for (auto type : {T::playedGames, T::winGames, T::drawGames, T::lostGames, T::goalScored, T::goalConceded}) {
        // Passes a copy of the section, so each column starts from the unsorted rows and not from
        // the result of the one before.
        auto sorted = rankingSortedSections({section}, false, {type, S::descending}, CompetitionType::calendar);
        std::vector<std::int64_t> ids;
        for (const auto& row : sorted[0].items) ids.push_back(row.teamIdentifier);
        EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 0})) << static_cast<int>(type);
    }
}

} // namespace
