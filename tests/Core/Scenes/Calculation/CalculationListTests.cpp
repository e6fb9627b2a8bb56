// The league days as the administrator sees them: opened from the stack of
// the screen in use, split into days to calculate and days calculated, the
// competition switched on the sheet, a failed request told as one (with its
// retry) and an answer without days as no days.
#include <gtest/gtest.h>

#include "Core/Scenes/Calculation/CalculationTestSupport.hpp"
#include "Core/Scenes/Calculation/Detail/CalculationDetailController.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/ImageView.hpp"

namespace drovo::test {
namespace {

// Turns the table into plain strings, so that a whole list, with its order, sections and icons, is
// compared in one expectation and a mismatch prints readably.
class CalculationListTest : public CalculationTest {
protected:
    std::shared_ptr<ui::TableView> table(const std::shared_ptr<CalculationController>& list) const {
        return UIDriver(list).find<ui::TableView>("CalculationController.tableView");
    }
    // Each section as its title followed by its rows' day, Serie A day and icon.
    std::vector<std::vector<std::string>> shown(const std::shared_ptr<CalculationController>& list) const {
        // Headers and cells are asked of the table itself, not of the view model, so the result
        // covers the binding of the cells too. A missing header, cell or icon leaves a marker in
        // the output, which makes the comparison fail instead of ending the run on a null pointer.
        std::vector<std::vector<std::string>> out;
        auto t = table(list);
        for (int s = 0; s < t->numberOfSections(); ++s) {
            std::vector<std::string> section;
            auto header = std::dynamic_pointer_cast<CalculationHeader>(t->headerView(s));
            section.push_back(header && header->titleLabel.lock() ? header->titleLabel.lock()->text().value_or("")
                                                                  : "<no header>");
            for (int r = 0; r < t->numberOfRows(s); ++r) {
                auto cell = std::dynamic_pointer_cast<CalculationCell>(t->cellForRow(ui::IndexPath::forRow(r, s)));
                if (!cell) {
                    section.push_back("<no cell>");
                    // The marker takes the row's place, so the rows after it keep their positions.
                    continue;
                }
                auto icon = cell->calculationIcon.lock();
                section.push_back(cell->dayLabel.lock()->text().value_or("") + " | " +
                                  cell->serieADayLabel.lock()->text().value_or("") + " | " +
                                  (icon && icon->image ? icon->image->name() : "<no icon>"));
            }
            out.push_back(section);
        }
        return out;
    }
    // Builds the text that shown() gives for one row, in the same format, so the two must change
    // together. The icon reads the other way round from the flag: a calculated day has the
    // "disable" icon, one still to calculate the "enable" icon.
    static std::string row(int day, int serieA, bool calculated) {
        return std::to_string(day) + localizedString("calculation_main.day_label") + " | " +
               localizedString("calculation_main.serieA_day_label", {serieA}) + " | calculation_icon_" +
               (calculated ? "disable" : "enable");
    }
};

// The reply lists days 1, 2, 3, 4, 5 and 7 in rising order, so the order on screen must come from
// the app: 5 and 4 to calculate, then 7, 3, 2 and 1 calculated.
TEST_F(CalculationListTest, DaysToCalculateComeFirstLatestFirstAndATapOpensTheDay) {
    serveStandardDays();
    auto list = openList(6);
    ASSERT_TRUE(list);
    auto sent = requestsTo("/v1_legaCalcolo/giornate");
    // One request in all: opening the list must not ask for the days twice.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].query, "id_competizione=30");
    EXPECT_EQ(labelText(list->view(), "CalculationController.competitionName"), "Serie Alpha");
    EXPECT_EQ(shown(list), (std::vector<std::vector<std::string>>{
                               {localizedString("calculation_main.not_calculated_days"), row(5, 7, false), row(4, 6, false)},
                               {localizedString("calculation_main.calculated_days"), row(7, 9, true), row(3, 5, true),
                                row(2, 4, true), row(1, 3, true)}}));
    // Section 0 holds the days to calculate, whose day label has the accent colour; the calculated
    // ones in section 1 have the dark text colour.
    auto first = std::dynamic_pointer_cast<CalculationCell>(table(list)->cellForRow(ui::IndexPath::forRow(0, 0)));
    EXPECT_EQ(first->dayLabel.lock()->textColor, assetColor("azul"));
    auto calculated = std::dynamic_pointer_cast<CalculationCell>(table(list)->cellForRow(ui::IndexPath::forRow(0, 1)));
    EXPECT_EQ(calculated->dayLabel.lock()->textColor, ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0));
    EXPECT_TRUE(UIDriver(list).find("CalculationController.emptyView")->isHidden());

    // The tap looks for the text of the day label alone, so the expected row is cut at its first "
    // |", which leaves the day number with its suffix.
    ASSERT_TRUE(UIDriver(list).tap(row(4, 6, false).substr(0, row(4, 6, false).find(" |"))));
    settle();
    auto detail = std::dynamic_pointer_cast<CalculationDetailController>(top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->viewModel->title(), localizedString("calculation_detail.title", {4}));
    // Back on the list, the flow still answers taps.
    navigation->popViewController(false);
    settle();
    // A second day is opened from the same list, which would fail if the flow had been released or
    // left blocked by the first visit.
    ASSERT_TRUE(UIDriver(list).tap(row(5, 7, false).substr(0, row(5, 7, false).find(" |"))));
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<CalculationDetailController>(top()));
}

TEST_F(CalculationListTest, OnlyOneKindOfDayShowsOneSection) {
    // With no day left to calculate, the section for such days must be absent, not shown empty.
    serveDays("id_competizione=30", envelopeJson(true, 0, calculationDaysJson({{1, 3, true}, {2, 4, true}})));
    auto list = openList(2);
    ASSERT_EQ(shown(list).size(), 1u);
    EXPECT_EQ(shown(list)[0][0], localizedString("calculation_main.calculated_days"));
    // Ties keep the reply's order.
    auto sections = CalculationViewModel::makeSections({std::make_shared<CalculusDay>(2, 10, false),
                                                        std::make_shared<CalculusDay>(2, 11, false),
                                                        std::make_shared<CalculusDay>(3, 12, false)});
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].model, localizedString("calculation_main.not_calculated_days"));
    ASSERT_EQ(sections[0].items.size(), 3u);
    // Day 3 sorts to index 0, so the two days numbered 2 stand at indexes 1 and 2, with Serie A
    // days 10 and 11 in the order they were passed. An unstable sort could swap them.
    EXPECT_EQ(sections[0].items[1].calendarDay, localizedString("calculation_main.serieA_day_label", {10}));
    EXPECT_EQ(sections[0].items[2].calendarDay, localizedString("calculation_main.serieA_day_label", {11}));
}

TEST_F(CalculationListTest, AFailedRequestIsToldAsAFailureWithARetryAndAnEmptyAnswerAsNoDays) {
    struct Case {
        const char* name;
        Route route;
        // True by default, so a case has to say so when it is not a failure; "no data" is the one
        // that does.
        bool failure = true; // told as a failure, with its retry
    };
    // The reply is valid as written and would show one day; the cut after 20 bytes is what turns
    // it into a failure.
    Route truncated(200, {}, envelopeJson(true, 0, calculationDaysJson({{1, 3, true}})), "application/json");
    truncated.closeAfterBytes = 20;
    // The JSON cases differ from a good answer in one detail: a day number sent as text, or a
    // postponed match lacking its second logo. Either makes the whole answer a failure; the day is
    // neither converted nor skipped. "no data" is a successful envelope with nothing in it, which
    // has to read as a competition not started.
    const std::vector<Case> cases = {
        {"not JSON", Route(200, {}, "<html>oops</html>", "text/html")},
        {"g as text", Route(200, {}, envelopeJson(true, 0, R"([{"g":"1","ga":3,"c":true}])"), "application/json")},
        {"r without logo_b", Route(200, {},
                                   envelopeJson(true, 0,
                                                R"([{"g":1,"ga":3,"c":false,"r":[{"id_a":1,"id_b":2,"squadra_a":"A",)"
                                                R"("squadra_b":"B","logo_a":"x"}]}])"),
                                   "application/json")},
        {"no data", Route(200, {}, envelopeJson(true, 0, ""), "application/json"), false},
        {"server failure", Route(500, {}, "", "application/json")},
        {"truncated", truncated},
        {"10 MB of text", Route(200, {}, std::string(10 * 1024 * 1024, 'x'), "application/json")},
    };
    const char* path = "/v1_legaCalcolo/giornate?id_competizione=30";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route(path, c.route);
        // The server keeps its record of requests through the whole loop, so the counts are
        // compared with the number before this case. The first case goes from 0 to 1 on opening
        // and to 2 on its retry, and the second starts from 2.
        const auto before = requestsTo("/v1_legaCalcolo/giornate").size();
        // openList is no use here: it waits for a number of days, and waiting for 0 could end
        // before the reply has arrived.
        showCalculation(*home);
        settle();
        auto list = std::dynamic_pointer_cast<CalculationController>(top());
        ASSERT_TRUE(list);
        // The first member of the pair tells whether the empty view is up, which marks the end of
        // the request.
        ASSERT_TRUE(pumpUntil([&] { return list->viewModel->emptyViewVisible().value().first; }));
        settle();
        UIDriver driver(list);
        auto empty = driver.find<EmptyTableView>("CalculationController.emptyView");
        EXPECT_FALSE(empty->isHidden());
        EXPECT_EQ(
            empty->label.lock()->text().value_or(""),
            localizedString(c.failure ? "calculation_main.load_failed" : "calculation_main.competition_not_started.warning"));
        EXPECT_EQ(driver.find("CalculationController.retry")->isHidden(), !c.failure) << "a retry only for a failure";
        EXPECT_TRUE(driver.find("CalculationController.tableView")->isHidden());
        EXPECT_EQ(toastText(), "") << "no toast";
        // Exactly one more request: a failure is not asked again until the person taps retry.
        EXPECT_EQ(requestsTo("/v1_legaCalcolo/giornate").size(), before + 1);
        if (c.failure) {
            // The server answers again: the retry shows the days.
            server.route(path, Route(200, {}, envelopeJson(true, 0, calculationDaysJson({{1, 3, false}})), "application/json"));
            ASSERT_TRUE(driver.tap("CalculationController.retry"));
            // The same screen has to recover, so the wait is for its empty view to go, not for a
            // new screen.
            ASSERT_TRUE(pumpUntil([&] { return !list->viewModel->emptyViewVisible().value().first; }));
            settle();
            EXPECT_EQ(requestsTo("/v1_legaCalcolo/giornate").size(), before + 2);
            EXPECT_TRUE(driver.find("CalculationController.retry")->isHidden());
            EXPECT_FALSE(driver.find("CalculationController.tableView")->isHidden());
            EXPECT_EQ(shown(list), (std::vector<std::vector<std::string>>{
                                       {localizedString("calculation_main.not_calculated_days"), row(1, 3, false)}}));
        }
        // Back to the root, so that the next case opens a new list and does not find this one on
        // top.
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(CalculationListTest, TheSheetSwitchesTheCompetitionOfThisScreenOnly) {
    serveStandardDays();
    // The reply for competition 31 is in place before the switch asks for it. It holds one day
    // against six, which lets the test tell the two lists apart by their size.
    serveDays("id_competizione=31", envelopeJson(true, 0, calculationDaysJson({{1, 1, false}})));
    auto list = openList(6);
    ASSERT_TRUE(tapOn(UIDriver(list).find("CalculationController.competitionTab")));
    settle();
    auto sheet = std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->alertTitle, "Competizioni");
    std::vector<std::string> titles;
    for (const auto& action : sheet->actions()) titles.push_back(action->title);
    // Stored as 30 "Serie Alpha" and 31 "Coppa Bravo", the competitions appear here in the
    // opposite order, which is that of their names, and the cancel action comes last.
    EXPECT_EQ(titles, (std::vector<std::string>{"Coppa Bravo", "Serie Alpha", "Annulla"}));
    // On wide screens a sheet is shown as a popover and needs a view to point at; here it is the
    // chevron beside the name.
    EXPECT_EQ(sheet->popoverPresentationController().sourceView.lock(),
              UIDriver(list).find("CalculationController.competitionChevron"));
    ASSERT_TRUE(sheet->tapAction("Annulla"));
    settle();
    // Still the one request from opening: cancelling the sheet reloads nothing.
    EXPECT_EQ(requestsTo("/v1_legaCalcolo/giornate").size(), 1u);

    ASSERT_TRUE(tapOn(UIDriver(list).find("CalculationController.competitionTab")));
    settle();
    // The first sheet was dismissed, so the one now presented is read again before its action is
    // tapped.
    sheet = std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet && sheet->tapAction("Coppa Bravo"));
    // The change from six days to one shows that the reply for the new competition has been
    // applied.
    ASSERT_TRUE(pumpUntil([&] { return list->viewModel->days().size() == 1; }));
    settle();
    EXPECT_EQ(requestsTo("/v1_legaCalcolo/giornate").back().query, "id_competizione=31");
    EXPECT_EQ(labelText(list->view(), "CalculationController.competitionName"), "Coppa Bravo");
    EXPECT_EQ(LeagueInfo::shared().competitionIdentifier(), 30) << "the league context keeps its competition";
}

// SetUp has stored two competitions, so they are removed before the screen opens. The message must
// differ from that of a competition without days, and a tap on the tab must present nothing, as
// there would be nothing to choose.
TEST_F(CalculationListTest, ALeagueWithoutCompetitionsSaysSoAndOffersNoSheet) {
    RealmManager::shared().deleteAll<RLM_Competizioni>();
    showCalculation(*home);
    settle();
    auto list = std::dynamic_pointer_cast<CalculationController>(top());
    ASSERT_TRUE(list);
    auto empty = UIDriver(list).find<EmptyTableView>("CalculationController.emptyView");
    EXPECT_FALSE(empty->isHidden());
    EXPECT_EQ(empty->label.lock()->text().value_or(""), localizedString("calculation_main.no_competitions.warning"));
    ASSERT_TRUE(tapOn(UIDriver(list).find("CalculationController.competitionTab")));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
}

// The controller passed in belongs to no navigation stack. The call has to end quietly: the home
// screen stays on top and no request leaves.
TEST_F(CalculationListTest, AScreenWithoutAStackOpensNothing) {
    ui::ViewController loose;
    showCalculation(loose);
    settle();
    EXPECT_EQ(top(), home);
    EXPECT_TRUE(requestsTo("/v1_legaCalcolo/giornate").empty());
}

} // namespace
} // namespace drovo::test
