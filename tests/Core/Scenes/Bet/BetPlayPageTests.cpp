// The coupon page driven as a person does: the matches it lists, the signs
// tapped, the save sent to the loopback server and what the page says.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "BetTestSupport.hpp"
#include "Core/Scenes/Bet/BetAssignCell.hpp"
#include "Core/Scenes/Bet/BetDay.hpp"
#include "Core/Scenes/Bet/BetPlayPage.hpp"
#include "Core/Scenes/Bet/BetRoundedRadiusButton.hpp"
#include "Core/Scenes/Shared/Views/DashboardAlertCell.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo::test {
namespace {

class BetPlayPageTest : public BetTest {
protected:
    // Serie A matchday 12 is league day 4 of competition 7: matches 14, 9 (against -1) and 11.
    void storeMatchday() {
        storeCompetition();
        for (auto [id, name] : std::vector<std::pair<std::int64_t, std::string>>{
                 {1, "Aquile"}, {2, "Bisonti"}, {3, "Cobra"}, {4, "Delfini"}, {5, "Elefanti"}, {6, "Falchi"}})
            storeTeam(id, name);
        storeCalendar({{3, 11, {{1, 1, 2, "1"}}}, {4, 12, {{14, 5, 6, ""}, {9, 3, -1, ""}, {11, 1, 2, ""}, {12, 3, 4, ""}}}});
        storeTimer(12);
    }

    // The page as the carousel makes it, shown in the window.
    std::shared_ptr<BetPlayPage> makePage() {
        auto page = std::dynamic_pointer_cast<BetPlayPage>(ui::LayoutBuilderRegistry::shared().instantiateNib("BetPlayPage"));
        EXPECT_TRUE(page);
        if (!page) return nullptr;
        home->view()->addSubview(page);
        settle();
        return page;
    }

    static std::shared_ptr<BetAssignCell> row(BetPlayPage& page, int index) {
        auto table = page.tableView.lock();
        return table ? std::dynamic_pointer_cast<BetAssignCell>(table->cellForRow({0, index})) : nullptr;
    }
    // A person's tap on a row's sign ("1", "X" or "2").
    static bool tapSign(BetPlayPage& page, int index, const std::string& sign) {
        auto cell = row(page, index);
        return cell && UIDriver(cell).tap("BetAssignCell.sign" + sign + ".button");
    }
    static std::vector<bool> selection(BetPlayPage& page, int index) {
        auto cell = row(page, index);
        if (!cell) return {};
        return {cell->firstTeamAssignButton.lock()->isSelected, cell->xAssignButton.lock()->isSelected,
                cell->secondTeamAssignButton.lock()->isSelected};
    }
    static bool playViewShown(BetPlayPage& page) {
        auto area = page.playView.lock();
        return area && !area->isHidden();
    }
    void answerSave(const std::string& body, int status = 200) {
        server.route("/v1_legaschedina/gioca", Route(status, {}, body, "application/json"));
    }
    // Lets the save's exchange finish: a toast shows.
    bool waitForToast() {
        return waitFor([] { return !toastText().empty(); });
    }
};

TEST_F(BetPlayPageTest, ListsTheMatchesOfTheCurrentDayWithoutTheRestingOnesInIdOrder) {
    storeMatchday();
    auto page = makePage();
    ASSERT_TRUE(page);
    std::vector<std::int64_t> ids;
    for (const auto& match : page->dataModel) ids.push_back(match->id());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{11, 12, 14}));
    EXPECT_EQ(page->currentColumn, std::vector<BetCase>(3, BetCase::none));
    auto table = page->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), 3);
    EXPECT_EQ(labelText(row(*page, 0)->leftTeamLabel), "Aquile");
    EXPECT_EQ(labelText(row(*page, 0)->rightTeamLabel), "Bisonti");
    EXPECT_EQ(labelText(row(*page, 2)->leftTeamLabel), "Elefanti");
    EXPECT_TRUE(page->alerts.empty());
    EXPECT_TRUE(playViewShown(*page));
}

TEST_F(BetPlayPageTest, TwoMatchesOfThreeCalendarOnesGiveTwoRows) {
    storeCompetition();
    storeCalendar({{4, 12, {{14, 1, 2, ""}, {9, -1, 3, ""}, {11, 3, 4, ""}}}});
    storeTimer(12);
    auto page = makePage();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->dataModel.size(), 2u);
    EXPECT_EQ(page->dataModel[0]->id(), 11);
    EXPECT_EQ(page->dataModel[1]->id(), 14);
    EXPECT_EQ(page->tableView.lock()->numberOfRows(0), 2);
}

TEST_F(BetPlayPageTest, TappingSignsKeepsOneSignPerRowAndATapOnTheChosenOneClearsIt) {
    storeMatchday();
    auto page = makePage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(tapSign(*page, 1, "1"));
    EXPECT_EQ(page->currentColumn[1], BetCase::first);
    ASSERT_TRUE(tapSign(*page, 1, "2"));
    EXPECT_EQ(page->currentColumn[1], BetCase::second);
    EXPECT_EQ(selection(*page, 1), (std::vector<bool>{false, false, true}));
    page->tableView.lock()->reloadData();
    EXPECT_EQ(selection(*page, 1), (std::vector<bool>{false, false, true})) << "a row made again keeps its sign";
    auto cell = row(*page, 1);
    EXPECT_EQ(cell->secondTeamAssignButton.lock()->backgroundColor(), rgb(0, 170, 229));
    EXPECT_EQ(cell->firstTeamAssignButton.lock()->backgroundColor(), ui::Color::white());
    // The same sign again: cleared, and the buttons say so.
    ASSERT_TRUE(tapSign(*page, 1, "2"));
    EXPECT_EQ(page->currentColumn[1], BetCase::none);
    EXPECT_EQ(selection(*page, 1), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(page->currentColumn[0], BetCase::none);
    EXPECT_EQ(server.requests().size(), 0u);
}

TEST_F(BetPlayPageTest, AnUnfilledCouponIsNotSent) {
    storeMatchday();
    answerSave(R"({"success":true,"update":true,"data":true})");
    auto page = makePage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(tapSign(*page, 0, "1"));
    ASSERT_TRUE(tapSign(*page, 2, "X"));
    ASSERT_TRUE(UIDriver(page).tap("BetPlayPage.save"));
    settle();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    settle();
    EXPECT_EQ(server.requests().size(), 0u);
    EXPECT_EQ(toastText(), "");
}

TEST_F(BetPlayPageTest, ACompleteCouponIsPostedOnceAndThePageTurnsEditable) {
    storeMatchday();
    answerSave(R"({"success":true,"update":true,"data":true})");
    auto page = makePage();
    ASSERT_TRUE(page);
    page->configure(nullptr);
    EXPECT_EQ(labelText(page->statusLabel), "Schedina non ancora giocata");
    ASSERT_TRUE(tapSign(*page, 0, "1"));
    ASSERT_TRUE(tapSign(*page, 1, "X"));
    ASSERT_TRUE(tapSign(*page, 2, "2"));
    ASSERT_TRUE(UIDriver(page).tap("BetPlayPage.save"));
    EXPECT_TRUE(page->isSaving());
    // A second tap while the save runs sends nothing.
    ASSERT_TRUE(UIDriver(page).tap("BetPlayPage.save"));
    ASSERT_TRUE(waitForToast());
    EXPECT_EQ(toastText(), "Schedina salvata con successo");
    EXPECT_FALSE(page->isSaving());
    ASSERT_EQ(server.requests().size(), 1u);
    const auto request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/v1_legaschedina/gioca");
    EXPECT_EQ(request.query, "colonna=1X2&giornata=4&id_competizione=7");
    EXPECT_EQ(request.body, "");
    EXPECT_FALSE(request.hasHeader("state"));
    // The status turns editable once the toast goes.
    EXPECT_EQ(labelText(page->statusLabel), "Schedina non ancora giocata");
    settle(5);
    EXPECT_EQ(toastText(), "");
    EXPECT_EQ(labelText(page->statusLabel), "Schedina giocata: puoi modificarla fino alla chiusura");
    EXPECT_EQ(page->statusView.lock()->backgroundColor(), rgb(61, 179, 158));
}

TEST_F(BetPlayPageTest, ARefusedOrFailedSaveShowsTheErrorAndKeepsSignsAndStatus) {
    struct Case {
        std::string name;
        int status;
        std::string body;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"false payload", 200, R"({"success":true,"update":true,"data":false})", "general.error"},
        {"server message", 200, R"({"success":false,"error_msgs":[{"id":"B1","descrizione":"Giornata chiusa"}]})",
         "Giornata chiusa"},
    };
    storeMatchday();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerSave(c.body, c.status);
        auto page = makePage();
        ASSERT_TRUE(page);
        page->configure(nullptr);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapSign(*page, i, "X"));
        ASSERT_TRUE(UIDriver(page).tap("BetPlayPage.save"));
        ASSERT_TRUE(waitForToast());
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(page->currentColumn, std::vector<BetCase>(3, BetCase::X));
        settle(5);
        EXPECT_EQ(labelText(page->statusLabel), "Schedina non ancora giocata");
        EXPECT_FALSE(page->isSaving());
        page->removeFromSuperview();
    }
}

TEST_F(BetPlayPageTest, OfflineTheSaveFailsWithTheSystemsText) {
    storeMatchday();
    auto page = makePage();
    ASSERT_TRUE(page);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapSign(*page, i, "1"));
    server.stop();
    ASSERT_TRUE(UIDriver(page).tap("BetPlayPage.save"));
    ASSERT_TRUE(waitForToast());
    EXPECT_NE(toastText(), "Schedina salvata con successo");
    EXPECT_NE(toastText(), "");
    EXPECT_FALSE(page->isSaving());
}

TEST_F(BetPlayPageTest, WithoutMatchesOrCalendarDayNothingIsSent) {
    storeCompetition();
    storeCalendar({{4, 12, {{9, -1, 3, ""}}}});
    storeTimer(12);
    answerSave(R"({"success":true,"update":true,"data":true})");
    auto page = makePage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->dataModel.empty());
    page->saveBet();
    // A coupon whose day is not in the calendar (the timer moved on).
    storeTimer(13);
    page->currentColumn = {BetCase::first};
    page->saveBet();
    settle();
    EXPECT_FALSE(page->isSaving());
    EXPECT_EQ(server.requests().size(), 0u);
}

TEST_F(BetPlayPageTest, TheCompetitionsBoundsDecideTheMessage) {
    struct Case {
        std::string name;
        std::optional<std::int64_t> timerDay;
        bool competition;
        std::int64_t firstDay, lastDay;
        bool eliminated;
        std::vector<std::string> alerts;
    };
    const std::vector<Case> cases = {
        {"ended", 38, true, 1, 36, false, {"La competizione è terminata"}},
        {"not started",
         2,
         true,
         5,
         38,
         false,
         {"La lumbretta sarà disponibile a partire dalla prima giornata di questa competizione"}},
        {"no competition, no timer", std::nullopt, false, 0, 0, false, {}},
        {"eliminated competition, timer 10", 10, true, 1, 38, true, {"La competizione è terminata"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RealmManager::shared().deleteAll<RLM_Lega>();
        RealmManager::shared().deleteAll<RLM_Competizioni>();
        RealmManager::shared().deleteAll<RLM_Timer>();
        if (c.competition) storeCompetition(c.firstDay, c.lastDay, c.eliminated);
        if (c.timerDay) storeTimer(*c.timerDay);
        auto page = makePage();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->alerts, c.alerts);
        auto table = page->tableView.lock();
        ASSERT_EQ(table->numberOfRows(0), static_cast<int>(c.alerts.size()));
        if (!c.alerts.empty()) {
            auto cell = std::dynamic_pointer_cast<DashboardAlertCell>(table->cellForRow({0, 0}));
            ASSERT_TRUE(cell);
            EXPECT_EQ(labelText(cell->descriptionLabel), c.alerts.front());
        }
        EXPECT_EQ(playViewShown(*page), c.alerts.empty());
        page->removeFromSuperview();
    }
}

TEST_F(BetPlayPageTest, ASavedCouponIsRestoredSignForMatch) {
    storeMatchday();
    auto page = makePage();
    ASSERT_TRUE(page);
    BetArchiveElement bet;
    bet.day = 4;
    // One sign short: the last match reads unfilled; extra signs would be left out.
    bet.column = "X2";
    page->configure(std::make_shared<BetDay>(4, bet));
    EXPECT_EQ(page->currentColumn, (std::vector<BetCase>{BetCase::X, BetCase::second, BetCase::none}));
    EXPECT_EQ(selection(*page, 0), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(selection(*page, 2), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(labelText(page->statusLabel), "Schedina giocata: puoi modificarla fino alla chiusura");
    bet.column = "1111";
    page->configure(std::make_shared<BetDay>(4, bet));
    EXPECT_EQ(page->currentColumn, std::vector<BetCase>(3, BetCase::first));
}

TEST_F(BetPlayPageTest, AfterTheDeadlineThePageWaitsAndOffersNoSaving) {
    storeMatchday();
    setDeadline(-60);
    auto page = makePage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(playViewShown(*page));
    BetArchiveElement bet;
    bet.column = "111";
    page->configure(std::make_shared<BetDay>(4, bet));
    EXPECT_EQ(labelText(page->statusLabel), "In attesa del calcolo della giornata");
    EXPECT_EQ(page->statusView.lock()->backgroundColor(), rgb(188, 210, 238));
    EXPECT_EQ(page->currentColumn, std::vector<BetCase>(3, BetCase::none));
    // Before the deadline the save area shows.
    setDeadline(3600);
    auto open = makePage();
    EXPECT_TRUE(playViewShown(*open));
}

TEST_F(BetPlayPageTest, ARowShowsItsStoredTeamsAndForgetsThemOnReuse) {
    storeMatchday();
    auto cell = std::dynamic_pointer_cast<BetAssignCell>(ui::LayoutBuilderRegistry::shared().instantiateNib("BetAssignCell"));
    ASSERT_TRUE(cell);
    auto match = std::make_shared<RLM_Calendario_Incontri_Incontri>();
    match->id_squadra_a = 1;
    match->id_squadra_b = 2;
    cell->configure(*match, BetCase::X);
    EXPECT_EQ(labelText(cell->leftTeamLabel), "Aquile");
    EXPECT_EQ(labelText(cell->rightTeamLabel), "Bisonti");
    EXPECT_TRUE(cell->xAssignButton.lock()->isSelected);
    EXPECT_EQ(cell->containerView.lock()->layer().borderColor, rgb(224, 224, 224));
    // A team that is not stored leaves its side as it was.
    match->id_squadra_b = 99;
    cell->configure(*match, BetCase::second);
    EXPECT_EQ(labelText(cell->rightTeamLabel), "Bisonti");
    EXPECT_TRUE(cell->secondTeamAssignButton.lock()->isSelected);
    EXPECT_FALSE(cell->xAssignButton.lock()->isSelected);
    cell->prepareForReuse();
    EXPECT_EQ(labelText(cell->leftTeamLabel), "");
    EXPECT_EQ(labelText(cell->rightTeamLabel), "");
    EXPECT_FALSE(cell->secondTeamAssignButton.lock()->isSelected);
    EXPECT_EQ(cell->secondTeamAssignButton.lock()->backgroundColor(), ui::Color::white());
}

} // namespace
} // namespace drovo::test
