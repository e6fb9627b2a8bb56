/*
 * Writes a league into storage and puts a navigation stack on a key window, so that a screen test
 * starts from the state a signed-in user would have. A test calls storeLeague before it opens a
 * screen, acts through the driver or the controllers, calls settle to let queued work and layout
 * finish, and then reads the toast, the requests or the stack. The league, login, toast and text
 * table live in shared objects, not in the fixture, which is why teardown has an order of its own.
 */
#pragma once
// Fixture of the competitions screens: the current-league fixture (loopback
// server, real database file, virtual time) with league 12 current, its
// profile of competitions, the server's matchday, the kit's, shell's and
// calendar's resources and a key window over a navigation stack.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Manager/LeagueInfo/LeagueTestSupport.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {

// A competition of league 12 with its first and last matchday.
struct CompetitionDays {
    // Tests fill this by position, as in {7, "B"}, which leaves matchdays 1 to 38, not deleted and
    // type 1. Reordering the members would change the meaning of every such list.
    std::int64_t id = 0;
    std::string name;
    std::int64_t start = 1;
    std::int64_t end = 38;
    bool deleted = false;
    std::int64_t tipo = 1;
};

// Gives as a server reply the same competitions that storeLeague writes to storage. Names are
// pasted in unescaped, so a quote in one would break the JSON. An empty list still gives a valid
// body, with an empty "competizioni" array.
inline std::string competitionsProfileJson(const std::vector<CompetitionDays>& competitions) {
    std::string out =
        R"({"lega":{"id":12,"nome":"Lega 12","anno_fondazione":"2010","alias":"L","presidente":"P","logo":"l.png",)"
        R"("parola_ordine":false,"parola":"","tipo":1,"completamento":{"info_principali":true,"tre_confermati":false,)"
        R"("regolamento":true,"mercato_creato":false},"admins":[],"competizioni":[)";
    for (std::size_t i = 0; i < competitions.size(); ++i) {
        const auto& c = competitions[i];
        // The comma goes before each element but the first, so none is left trailing, which JSON
        // does not allow.
        if (i) out += ",";
        out += R"({"id":)" + std::to_string(c.id) + R"(,"id_lega":12,"giornata_fine":)" + std::to_string(c.end) +
               R"(,"vincitore":"","tipo":)" + std::to_string(c.tipo) + R"(,"eliminata":)" + (c.deleted ? "true" : "false") +
               R"(,"nome":")" + c.name + R"(","giornata_inizio":)" + std::to_string(c.start) + R"(,"state":0,"squadre":[]})";
    }
    return out + "]}}";
}

class CompetitionsTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        registerUIKitResources();
        registerShellResources();
        window = std::make_shared<ui::Window>();
        home = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<MainNavigationController>(home);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        settle();
    }
    void TearDown() override {
        // The toast goes first and five seconds of virtual time pass, so that timers still waiting
        // can fire while the window exists. The root is detached before the references are
        // dropped, and the last settle runs what that queued before the base class tears down its
        // own state.
        ToastView::hideBanner(false);
        dispatch::TestMode::advance(5);
        window->setRootViewController(nullptr);
        navigation.reset();
        home.reset();
        window.reset();
        settle();
        // The text table is shared by the whole process, so texts added by one test would
        // otherwise show up in the next.
        fnd::LocalizationTable::main().removeAll();
        LeagueTest::TearDown();
    }

    static void settle(double seconds = 1) {
        // Work is drained twice: once for what is already queued, and again for what the timers
        // queued while the clock moved. The time is virtual, so the default second costs no real
        // waiting.
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }

    // League 12 current, with these competitions, at the server's matchday `day`.
    static void storeLeague(const std::vector<CompetitionDays>& competitions, std::int64_t day = 10, bool admin = true,
                            const std::string& order = "") {
        auto league = std::make_shared<RLM_Lega>();
        league->id = 12;
        league->nome = "Lega 12";
        for (const auto& c : competitions) {
            auto stored = std::make_shared<RLM_Competizioni>();
            stored->id = c.id;
            stored->id_lega = 12;
            stored->nome = c.name;
            stored->giornata_inizio = c.start;
            stored->giornata_fine = c.end;
            stored->eliminata = c.deleted;
            stored->tipo = c.tipo;
            league->competizioni.append(stored);
        }
        RealmManager::shared().saveObject(league);
        auto timer = std::make_shared<RLM_Timer>();
        timer->id_stagione = 2026;
        timer->giornata = day;
        RealmManager::shared().saveObject(timer);
        auto entry = storeEntry(12, order);
        // The first competition given becomes current, so {7, 3, 9} makes 7 current, and an empty
        // list passes -1. This comes after the league has been saved.
        makeCurrent(*entry, competitions.empty() ? -1 : competitions.front().id);
        auto handle = realm();
        // The admin flag is set last because it is written on the current login, which is
        // dereferenced unchecked and so has to exist by now.
        RealmManager::updateFields(handle, [&] { RLM_Login::current(handle)->is_admin = admin; });
    }

    // The text of the older toast on screen, "" when none shows.
    static std::string toastText() {
        auto toast = ToastView::currentBanner();
        if (!toast) return "";
        auto label = toast->descriptionLabel.lock();
        return label && label->text() ? *label->text() : "";
    }

    // The requests that reached the server for a path (without "/").
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        // The path must match exactly, and the query is kept apart from it in each request.
        // Results stay in the order of the server's list, so element 0 is the first one recorded.
        std::vector<RecordedRequest> out;
        for (const auto& request : server.requests())
            if (request.path == "/" + path) out.push_back(request);
        return out;
    }

    UIDriver driver() const { return UIDriver(window); }
    std::shared_ptr<ui::ViewController> top() const { return navigation->topViewController(); }
    // After teardown has reset the stack this gives null, where a plain call would dereference a
    // null pointer.
    std::shared_ptr<ui::ViewController> presented() const { return navigation ? navigation->presentedViewController() : nullptr; }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::ViewController> home;
    std::shared_ptr<MainNavigationController> navigation;
};

} // namespace drovo::test
