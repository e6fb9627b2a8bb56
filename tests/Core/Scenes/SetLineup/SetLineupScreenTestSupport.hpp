#pragma once
// Fixture of the line-up editor's model tests: the line-up fixture (loopback
// server, database file, stored league) with the kit's and the shell's
// resources and a key window whose root is a navigation stack, the stored
// team and competition the editor opens for, and readers of what a person
// sees (the toast, the screen presented on top).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminController.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoCell.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoController.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationController.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerController.hpp"
#include "Core/Scenes/SetLineup/Editor/DFExtraMenuController.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupController.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupAnalyticsEventName.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupConfirmPopupController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupConfirmPopupViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupSaveOptionsController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupShareController.hpp"
#include "Core/Scenes/SetLineup/SetLineupTestSupport.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationModuleCell.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestedFormationController.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerSelectionController.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Feedback/KitToastPresenter.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::test {

// A roster player in the line-up endpoint's compact form.
inline std::string lineupScreenPlayerJson(std::int64_t id, const std::string& roles) {
    return R"({"id":)" + std::to_string(id) + R"(,"n":"Player )" + std::to_string(id) + R"(","r":")" + roles +
           R"(","i":1,"it":90,"s":"Inter","id_s":5,"st":1,"mv":6,"mfv":6,"t_a":"INT","t_b":"MIL","t_caf":0,)"
           R"("img":")" +
           std::to_string(id) + R"(","cmp":1,"v":"1"})";
}

// Goalkeeper 1, defenders 2-4, midfielders 5-8, strikers 9-11, bench 12-18 (all roles).
inline std::string lineupScreenRosterReply(const std::string& formation = "null") {
    std::string players;
    auto add = [&](std::int64_t id, const std::string& roles) {
        if (!players.empty()) players += ",";
        players += lineupScreenPlayerJson(id, roles);
    };
    add(1, "P");
    for (int id = 2; id <= 4; ++id) add(id, "D");
    for (int id = 5; id <= 8; ++id) add(id, "C");
    for (int id = 9; id <= 11; ++id) add(id, "A");
    for (int id = 12; id <= 18; ++id) add(id, id == 12 ? "P" : "C");
    return R"({"success":true,"data":{"calciatori":[)" + players + R"(],"formazione":)" + formation + "}}";
}

class SetLineupScreenTest : public SetLineupTest {
protected:
    void SetUp() override {
        SetLineupTest::SetUp();
        registerUIKitResources();
        ToastPresenter::setShared(std::make_shared<KitToastPresenter>());
        registerShellResources();
        window = std::make_shared<ui::Window>();
        home = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<MainNavigationController>(home);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        dispatch::TestMode::runUntilIdle();
    }
    void TearDown() override {
        ToastView::hideBanner(false);
        ToastPresenter::setShared(nullptr);
        dispatch::TestMode::advance(5);
        window->setRootViewController(nullptr);
        navigation.reset();
        home.reset();
        window.reset();
        dispatch::TestMode::runUntilIdle();
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
        SetLineupTest::TearDown();
    }

    // The user's team 42 "Dream Team" of coaches Anna and Bruno, with its roster complete or not.
    static void storeTeam(bool complete = true, std::int64_t id = 42) {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = id;
        team->id_lega = 9;
        team->nome = id == 42 ? "Dream Team" : "Team " + std::to_string(id);
        team->rosa_completa = complete;
        for (const char* name : {"Anna", "Bruno"}) {
            auto coach = std::make_shared<RLM_Fantasquadre_All>();
            coach->pk = std::to_string(id) + "-" + name;
            coach->nome = name;
            team->all.append(coach);
        }
        RealmManager::shared().saveObject(team);
        auto db = database();
        RealmManager::updateFields(db, [&] { RLM_Login::current(db)->id_squadra = 42; });
    }

    // Competition 7 of league 9 ending at Serie A matchday `end`, whose last
    // day has a match of team 42 (a rest day when `rest`), at Serie A matchday 12.
    static void storeCompetition(std::int64_t end = 38, bool rest = false, bool teamPlays = true) {
        auto db = database();
        RealmManager::updateFields(db, [&] { RLM_Login::current(db)->id_competizione = 7; });
        auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
        detail->id = 7;
        detail->id_lega = 9;
        detail->giornata_fine = end;
        auto calendar = std::make_shared<RLM_Calendario>();
        calendar->id = 7;
        auto day = std::make_shared<RLM_Calendario_Incontri>();
        day->id = "7-12";
        day->giornata_serie_a = 12;
        day->giornata_lega = 5;
        auto match = std::make_shared<RLM_Calendario_Incontri_Incontri>();
        match->pk = "7-12-1";
        match->id_squadra_a = teamPlays ? 42 : 40;
        match->id_squadra_b = 43;
        match->riposo_a = rest;
        day->incontri.append(match);
        calendar->calendario_incontri.append(day);
        detail->calendario = calendar;
        RealmManager::shared().saveObject(detail);
        storeTimer(12);
    }

    // League 9 with competitions 7, 8, ... (the league entry and its profile).
    static void storeCompetitions(int count) {
        auto entry = std::make_shared<RLM_Drovo>();
        entry->id = 9;
        RealmManager::shared().saveObject(entry);
        auto league = std::make_shared<RLM_Lega>();
        league->id = 9;
        for (int i = 0; i < count; ++i) {
            auto competition = std::make_shared<RLM_Competizioni>();
            competition->id = 7 + i;
            competition->id_lega = 9;
            competition->nome = "Competition " + std::to_string(7 + i);
            league->competizioni.append(competition);
        }
        RealmManager::shared().saveObject(league);
    }

    // The server clock with the deadline `secondsLeft` from now.
    static void setDeadline(double secondsLeft) {
        auto db = database();
        auto timer = RLM_Timer::latest(db);
        ASSERT_TRUE(timer);
        RealmManager::updateFields(db, [&] { timer->termine_inserimento = secondsLeft * 1000; });
        TimerManager::shared().setServerDate(fnd::Date::now());
        TimerManager::shared().setServerDateRelativeUptime(dispatch::Clock::uptime());
    }

    // The whole stored setting of a coach who may open the editor.
    void storeOpenable(const LineupLeagueOptions& options = {}) {
        storeLeague(options);
        storeTeam();
        storeCompetition();
        storeCompetitions(1);
        // The server clock an earlier reply may have set: the deadline an hour ahead.
        setDeadline(3600);
        server.route("/v1_legaFormazioni/visualizza", Route(200, {}, lineupScreenRosterReply(), "application/json"));
    }

    // The editor made and pushed as its callers do, its load answered.
    std::shared_ptr<SetLineupViewModel> open(bool isAdmin = false, std::optional<std::int64_t> day = 12) {
        auto made = SetLineupViewModel::make(7, 42, day, isAdmin);
        EXPECT_TRUE(made.isSuccess()) << (made.isFailure() ? made.error().domain() : "");
        if (made.isFailure()) return nullptr;
        screen = SetLineupController::make(made.value());
        navigation->pushViewController(screen, false);
        const auto vm = made.value();
        EXPECT_TRUE(pumpUntil([&] { return vm->loadedFormation() != nullptr; }));
        dispatch::TestMode::runUntilIdle();
        return vm;
    }

    // Runs what is due, then lays the key window out as a display refresh
    // would (the program does after each settle).
    static void settle(double seconds = 1) {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        if (auto key = ui::Application::shared().keyWindow()) key->layoutIfNeeded();
    }

    static std::string toastText() {
        auto toast = ToastView::currentBanner();
        if (!toast) return "";
        auto label = toast->descriptionLabel.lock();
        return label && label->text() ? *label->text() : "";
    }

    // The screen presented over the stack, none when nothing is.
    std::shared_ptr<ui::ViewController> presented() const {
        if (auto over = navigation->presentedViewController()) return over;
        return screen ? screen->presentedViewController() : nullptr;
    }
    // The player chooser open over the editor: the navigation stack in its bottom sheet.
    std::shared_ptr<ui::NavigationController> presentedChooserStack() const {
        auto sheet = std::dynamic_pointer_cast<BottomSheetController>(presented());
        return sheet ? std::dynamic_pointer_cast<ui::NavigationController>(sheet->injectedController) : nullptr;
    }

    std::size_t requestsTo(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests())
            if (r.path == path) ++n;
        return n;
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::ViewController> home;
    std::shared_ptr<MainNavigationController> navigation;
    std::shared_ptr<SetLineupController> screen;
};

} // namespace drovo::test
