// The developer screens of opponent-notification records: the list grouped
// by league with the current league first, the detail of one record with
// its topics and players, and the way from one screen to the other.
#include <gtest/gtest.h>

#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsListController.hpp"
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsMatchController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/Core/Manager/AppServicesFixture.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// One table row reduced to what the tests compare. The defaulted equality lets a whole section be
// checked as one vector.
struct DebugRow {
    std::string text;
    std::string secondary;
    // True when the cell carries the arrow of a row that leads to another screen.
    bool disclosure = false;
    bool operator==(const DebugRow&) const = default;
};

class DebugMenuTest : public AppServicesTest {
protected:
    void SetUp() override {
        AppServicesTest::SetUp();
        window = std::make_shared<ui::Window>();
        stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
        // Lets the work queued by showing the window finish before any data is set up.
        dispatch::TestMode::runUntilIdle();

        // The 7 here, season 2024 and day 12 are the values record() writes by default, so its
        // records count as current. League 2 is the current league, which puts "Lega Due" at the
        // head of the list.
        logIn(7, 0, 2);
        TimerManager::shared().setSeasonId(2024);
        TimerManager::shared().setCurrentDay(12);
        // League 3 is not stored although one record refers to it; its header then reads "Lega ?".
        for (auto [id, name] : {std::pair<std::int64_t, const char*>{1, "Lega Uno"}, {2, "Lega Due"}}) {
            auto league = std::make_shared<RLM_Drovo>();
            league->id = id;
            league->nome = name;
            store(league);
        }
        // Team 99, the away side of the second match, has no entry here, which is how the missing
        // team name is tested.
        for (auto [id, name] : {std::pair<std::int64_t, const char*>{11, "Casa"}, {12, "Ospiti"}}) {
            auto team = std::make_shared<RLM_Fantasquadre>();
            team->id = id;
            team->nome = name;
            store(team);
        }
        addMatch("m1", 11, 12);
        // With 99 unknown the title becomes "Casa - -": the home name, the separator and a dash in
        // place of the away name.
        addMatch("m2", 11, 99);
        auto competition = std::make_shared<RLM_Competizioni>();
        competition->id = 5;
        competition->nome = "Campionato";
        store(competition);
        // Player 10 is the one every record is made with, and the one whose topic resolves to
        // "Rossi (10)".
        auto player = std::make_shared<RLM_Calciatori>();
        player->id = 10;
        player->n = "Rossi";
        store(player);
    }
    void TearDown() override {
        window.reset();
        AppServicesTest::TearDown();
    }
    // Stores a match with just its key and the two team ids. The ids are not checked against
    // stored teams, so a match may point to a team that does not exist.
    void addMatch(const std::string& pk, std::int64_t home, std::int64_t away) {
        auto match = std::make_shared<RLM_Calendario_Incontri_Incontri>();
        match->pk = pk;
        match->id_squadra_a = home;
        match->id_squadra_b = away;
        store(match);
    }
    // Makes a record for the logged-in user, fills in the links to league, match and competition,
    // and returns a frozen copy of it. The links may name things that are not stored. The day
    // comes last, so a caller who wants another day has to pass the active flag and the topics
    // too.
    std::shared_ptr<OpponentNotificationObject> record(const std::string& id, std::int64_t league, const std::string& matchPk,
                                                       std::int64_t competition, bool active = true,
                                                       const std::vector<std::string>& topics = {}, std::int64_t matchDay = 12) {
        makeRecord(id, 7, 2024, matchDay, {10}, active, topics);
        auto realm = database();
        // The record has to be stored by makeRecord before it can be fetched here as a live
        // object.
        auto live = storedRecord(id);
        // A live object may only be changed inside a write, so the three links are set in one
        // block.
        RealmManager::updateFields(realm, [&] {
            (void)live->leagueId.set(league);
            (void)live->matchPk.set(matchPk);
            (void)live->competitionId.set(competition);
        });
        // Fetched again after the write, so the copy holds the links. Being frozen, it does not
        // follow later changes of the stored record.
        return storedRecord(id)->frozenCopy();
    }
    template <class Screen>
    std::shared_ptr<Screen> push(std::shared_ptr<Screen> screen) {
        // Pushed without animation; draining the queue then lets the screen finish loading before
        // its rows are read.
        stack->pushViewController(screen, false);
        dispatch::TestMode::runUntilIdle();
        return screen;
    }
    template <class Screen>
    std::shared_ptr<Screen> top() {
        // A row tap pushes with the platform's timing, so a second passes first. The cast gives
        // null when another kind of screen is on top, which is why callers assert the result
        // before using it.
        dispatch::TestMode::advance(1);
        return std::dynamic_pointer_cast<Screen>(stack->topViewController());
    }
    // Asks the table for each cell of the section, so the result is what the screen would show. A
    // missing cell is reported and skipped, which leaves the vector shorter than the row count. It
    // uses ADD_FAILURE because the ASSERT macros cannot be used in a function that returns a
    // value.
    static std::vector<DebugRow> rows(ui::TableViewController& screen, int section) {
        auto table = screen.tableView();
        std::vector<DebugRow> out;
        for (int row = 0; row < table->numberOfRows(section); ++row) {
            auto cell = table->cellForRow(ui::IndexPath::forRow(row, section));
            if (!cell) {
                ADD_FAILURE() << "no cell at " << row;
                continue;
            }
            // A label without text and one with an empty text both come out as "", so the tests do
            // not tell them apart.
            out.push_back({cell->textLabel()->text().value_or(""), cell->detailTextLabel()->text().value_or(""),
                           cell->accessoryType == ui::TableViewCellAccessoryType::disclosureIndicator});
        }
        return out;
    }
    // Takes the titles from the data source instead of drawn header views, so sections off the
    // screen are included. A section without a title gives "".
    static std::vector<std::string> headers(ui::TableViewController& screen) {
        auto table = screen.tableView();
        auto source = table->dataSource();
        std::vector<std::string> out;
        // Reported as a failure and answered with an empty vector, as the loop below would go
        // through a null pointer.
        if (!source) {
            ADD_FAILURE() << "the table has no data source";
            return out;
        }
        for (int section = 0; section < table->numberOfSections(); ++section)
            out.push_back(source->titleForHeader(*table, section).value_or(""));
        return out;
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::NavigationController> stack;
};

TEST_F(DebugMenuTest, TheListGroupsByLeagueWithTheCurrentOneFirst) {
    // The leagues go in as 1, 3, 2, 1, so the expected order can only come from the screen's own
    // grouping.
    auto a = record("a", 1, "m1", 5);
    auto b = record("b", 3, "gone", 6);
    auto c = record("c", 2, "m2", 5);
    auto d = record("d", 1, "m1", 5);
    auto list = push(std::make_shared<DebugMenuOpponentNotificationsListController>(
        std::vector<std::shared_ptr<OpponentNotificationObject>>{a, b, c, d}));
    EXPECT_EQ(headers(*list), (std::vector<std::string>{"Lega: Lega Due", "Lega: Lega Uno", "Lega: Lega ?"}));
    EXPECT_EQ(rows(*list, 0), (std::vector<DebugRow>{{"Casa - -", "Competizione: Campionato", true}}));
    // Records a and d share league, match and competition, so their rows look alike; the id
    // checked further down is what tells them apart and shows that input order is kept within a
    // league.
    EXPECT_EQ(rows(*list, 1), (std::vector<DebugRow>{{"Casa - Ospiti", "Competizione: Campionato", true},
                                                     {"Casa - Ospiti", "Competizione: Campionato", true}}));
    // Match "gone" and competition 6 are not stored, yet the record still gets a row that can be
    // opened.
    EXPECT_EQ(rows(*list, 2), (std::vector<DebugRow>{{"-", "Competizione: -", true}})) << "match and competition gone";
    EXPECT_EQ(list->dataSource()[1].items[1].notificationObjectId, "d");

    // A row opens its record's detail, without the other matches.
    ASSERT_TRUE(list->tableView()->tapRow(ui::IndexPath::forRow(1, 1)));
    // Row 1 of section 1 is record d, so the detail must hold that id and not the one of its twin.
    auto detail = top<DebugMenuOpponentNotificationsMatchController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->object()->_id(), "d");
    EXPECT_TRUE(detail->object()->isFrozen());
    EXPECT_FALSE(detail->showMore());
    // This record has no topics and reads "Non coerente"; the record with topics in the next test
    // reads "Coerente".
    EXPECT_EQ(headers(*detail), std::vector<std::string>{"Casa - Ospiti / Attive / Non coerente"});
}

TEST_F(DebugMenuTest, TheDetailShowsTopicsWithTheirPlayers) {
    // Both topics carry season 2024 and day 12 and end in a player's id. 10 is stored and 404 is
    // not.
    auto linked = record("r", 1, "m1", 5, true, {"ios_brinpush_vs_2024_12_10", "ios_brinpush_vs_2024_12_404"});
    auto detail = push(std::make_shared<DebugMenuOpponentNotificationsMatchController>(linked, false));
    EXPECT_EQ(headers(*detail), std::vector<std::string>{"Casa - Ospiti / Attive / Coerente"});
    // An unknown player leaves the first text empty, but the topic itself is still listed.
    EXPECT_EQ(rows(*detail, 0), (std::vector<DebugRow>{{"Rossi (10)", "ios_brinpush_vs_2024_12_10", false},
                                                       {"", "ios_brinpush_vs_2024_12_404", false}}));

    // Inactive, without topics and with a match that is not stored: the header falls back to a
    // single message, with no state after it, and the section keeps one explanatory row.
    auto bare = record("s", 1, "gone", 5, false);
    auto empty = push(std::make_shared<DebugMenuOpponentNotificationsMatchController>(bare, false));
    EXPECT_EQ(headers(*empty), std::vector<std::string>{"Nessun match associato all'oggetto notifica"});
    EXPECT_EQ(rows(*empty, 0), (std::vector<DebugRow>{{"Nessun topic sottoscritto", "", false}}));

    // A null record is a valid argument: the screen opens with its own message and still has one
    // row.
    auto none = push(std::make_shared<DebugMenuOpponentNotificationsMatchController>(nullptr, false));
    EXPECT_EQ(headers(*none), std::vector<std::string>{"Nessuna oggetto notifica trovato"});
    EXPECT_EQ(rows(*none, 0).size(), 1u);
}

TEST_F(DebugMenuTest, ShowMoreListsTheOtherCurrentRecords) {
    // Of the four records the last two fail on one point each: "past" is of day 11 and "off" is
    // not active. With the shown record left out only "other" remains.
    auto self = record("self", 1, "m1", 5);
    record("other", 2, "m2", 5);
    record("past", 1, "m1", 5, true, {}, 11);
    record("off", 1, "m1", 5, false);
    auto detail = push(std::make_shared<DebugMenuOpponentNotificationsMatchController>(self, true));
    EXPECT_EQ(headers(*detail), (std::vector<std::string>{"Casa - Ospiti / Attive / Non coerente", "Altri incontri"}));
    EXPECT_EQ(rows(*detail, 1), (std::vector<DebugRow>{{"Vedi altri incontri", "", true}}));
    // The record has no topics, so row 0 is the explanatory one; it can be tapped but must not
    // push anything.
    ASSERT_TRUE(detail->tableView()->tapRow(ui::IndexPath::forRow(0, 0)));
    EXPECT_EQ(stack->topViewController(), detail) << "a topic row does nothing";
    // The only row of the second section, which exists because the screen was made with true.
    ASSERT_TRUE(detail->tableView()->tapRow(ui::IndexPath::forRow(0, 1)));
    auto list = top<DebugMenuOpponentNotificationsListController>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->notifications().size(), 1u);
    EXPECT_EQ(list->notifications()[0]->_id(), "other");
    EXPECT_EQ(headers(*list), std::vector<std::string>{"Lega: Lega Due"});

    // Without a record nothing is left out.
    auto none = push(std::make_shared<DebugMenuOpponentNotificationsMatchController>(nullptr, true));
    ASSERT_TRUE(none->tableView()->tapRow(ui::IndexPath::forRow(0, 1)));
    auto all = top<DebugMenuOpponentNotificationsListController>();
    ASSERT_TRUE(all);
    // "self" and "other". The past and the inactive record stay out here as well, so only the
    // exclusion of the shown record has gone.
    EXPECT_EQ(all->notifications().size(), 2u);
}

} // namespace
