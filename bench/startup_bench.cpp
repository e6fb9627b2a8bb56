// Launch to landing on the sample back-end (10 teams, 600 players) for a
// stored login, on the virtual clock: the 3-second minimum and the half
// second before the next screen cost no wall time, the requests and the
// storing do.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "Core/AppDelegate/AppDelegate.hpp"
#include "Core/AppDelegate/StartupResources.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/UserSessionManager.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RLM_Calciatori.hpp"
#include "Core/Persistence/RLM_Drovo.hpp"
#include "Core/Persistence/RLM_Login.hpp"
#include "Core/Persistence/RLM_Utenti.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Shell/LoadingScreen/LoadingScreenController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Services/RecordingTrackingAuthorization.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ApplicationMain.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/Window.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "support/TempDir.hpp"

namespace {

std::string startupBenchPlayers() {
    std::string list = "[";
    for (int id = 1; id <= 600; ++id) {
        auto p = std::make_shared<drovo::RLM_Calciatori>();
        p->id = id;
        p->n = "Player " + std::to_string(id);
        p->e = 1;
        if (id > 1) list += ",";
        list += drovo::encodeRecord(*p).value();
    }
    return R"({"success":true,"update":true,"state":1,"data":)" + list + "]}";
}

std::string startupBenchTeams() {
    std::string list = "[";
    for (int i = 0; i < 10; ++i) {
        if (i) list += ",";
        list += R"({"id":)" + std::to_string(70 + i) + R"(,"idu":)" + std::to_string(3 + i) + R"(,"n":"Team )" +
                std::to_string(i) + R"(","nu":"coach","l":"x.png","m":"m.png","ms":"","cal":"","cs":"","c":true,)"
                R"("st":"ok","cr":100,"d":"A","all":[]})";
    }
    return R"({"success":true,"update":true,"state":21,"data":)" + list + "]}";
}

void storeStartupBenchLogin() {
    drovo::RLM_Login::replace(3, "demo", "demo-token", "demo-chat");
    auto user = std::make_shared<drovo::RLM_Utenti>();
    user->id = 3;
    auto league = std::make_shared<drovo::RLM_Drovo>();
    league->id = 7;
    league->nome = "Lega Demo";
    league->visibile = true;
    league->token = "token-7";
    league->id_squadra = 70;
    user->drovo.append(league);
    drovo::RealmManager::shared().saveObject(user);
    drovo::LeagueInfo::loadCurrentLeague(*drovo::RLM_Drovo::find(7), 101);
    drovo::UserSessionManager::shared().restoreSession();
}

bool startupBenchLanded() {
    auto window = ui::Application::shared().keyWindow();
    auto root = window ? std::dynamic_pointer_cast<drovo::MainNavigationController>(window->rootViewController()) : nullptr;
    return root && std::dynamic_pointer_cast<drovo::MainTabBarController>(root->topViewController());
}

void BM_LaunchToLanding(benchmark::State& state) {
    dispatch::TestMode::enable();
    drovo::sample::SampleBackend backend;
    backend.server().route("/v1_calciatori/lista", drovo::test::Route(200, {}, startupBenchPlayers(), "application/json"));
    backend.server().route("/v1_lega/squadre", drovo::test::Route(200, {}, startupBenchTeams(), "application/json"));
    fnd::Bundle::setMain(fnd::Bundle::fromJSON(backend.configurationJson()).value());
    auto tracking = std::make_shared<services::RecordingTrackingAuthorization>();
    tracking->setStatus(services::TrackingAuthorizationStatus::authorized);
    services::TrackingAuthorization::setShared(tracking);
    drovo::registerUIKitResources();
    drovo::registerShellResources();
    drovo::registerStartupResources();
    for (auto _ : state) {
        state.PauseTiming();
        drovo::test::TempDir folder;
        fnd::FileManager::defaultManager().setDataFolder(folder.path());
        storeStartupBenchLogin();
        state.ResumeTiming();
        ui::applicationMain({[] { return std::make_shared<drovo::AppDelegate>(); },
                             []() -> std::shared_ptr<ui::ViewController> {
                                 return std::make_shared<drovo::MainNavigationController>(
                                     drovo::LoadingScreenController::instantiate());
                             },
                             {}});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!startupBenchLanded() && std::chrono::steady_clock::now() < deadline) {
            dispatch::TestMode::runUntilIdle();
            dispatch::TestMode::advance(0.1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!startupBenchLanded()) state.SkipWithError("did not land on the tab bar");
        state.PauseTiming();
        ui::endApplicationMain();
        dispatch::TestMode::advance(30);
        ui::Application::shared().reset();
        drovo::RLM_Login::replace(0, "", "", "");
        drovo::UserSessionManager::shared().restoreSession();
        state.ResumeTiming();
    }
    backend.stop();
    dispatch::TestMode::disable();
}
BENCHMARK(BM_LaunchToLanding)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
