// Launch to landing on the sample back-end (10 teams, 600 players) for a
// stored login, on the virtual clock: the 3-second minimum and the half
// second before the next screen cost no wall time, the requests and the
// storing do. Each launch starts from a data folder holding only the login,
// so it includes the first synchronisation. Beside it, one full
// synchronisation of the sample season into an empty store, and the same
// again once everything is stored. Every one reports what the database
// writes: bytes (counted by the store's file layer), pages and transactions,
// and the bytes against the database's size.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "App/Window.hpp"
#include "Core/AppDelegate/AppDelegate.hpp"
#include "Core/AppDelegate/StartupResources.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Shell/LoadingScreen/LoadingScreenController.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Dispatch/MainWork.hpp"
#include "Platform/Dispatch/OutsideWork.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/HeapRetention.hpp"
#include "Platform/ObjectStore/WriteStatistics.hpp"
#include "Platform/Services/RecordingTrackingAuthorization.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ApplicationMain.hpp"
#include "Platform/UI/PresentedValues.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/ViewRenderer.hpp"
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
                std::to_string(i) +
                R"(","nu":"coach","l":"x.png","m":"m.png","ms":"","cal":"","cs":"","c":true,)"
                R"("st":"ok","cr":100,"d":"A","all":[]})";
    }
    return R"({"success":true,"update":true,"state":21,"data":)" + list + "]}";
}

void storeStartupBenchLogin(drovo::sample::SampleBackend& backend) {
    const auto session = backend.openSession(drovo::sample::SampleBackend::demoUsername);
    drovo::RLM_Login::replace(3, "demo", session->userToken, session->chatToken);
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

// The bytes the database holds: its pages, read through a connection of its
// own (which sees what the WAL holds as well).
double startupBenchStoredBytes() {
    auto path = fnd::FileManager::defaultManager().documentsDirectory() / drovo::RealmManager::fileName;
    sqlite3* db = nullptr;
    double bytes = 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT page_count * page_size FROM pragma_page_count, pragma_page_size", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            bytes = sqlite3_column_double(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return bytes;
}

// Sums the writes of the timed parts of the iterations; reports them per iteration.
struct StartupBenchWrites {
    odb::WriteStatistics written;
    double storedBytes = 0;
    std::int64_t runs = 0;

    // After a timed part that began at `before`.
    void add(const odb::WriteStatistics& before) {
        written += odb::WriteCounting::process() - before;
        storedBytes += startupBenchStoredBytes();
        ++runs;
    }
    void report(benchmark::State& state) const {
        if (runs == 0) return;
        const double n = static_cast<double>(runs);
        state.counters["written_MB"] = static_cast<double>(written.bytes) / n / 1e6;
        state.counters["pages"] = static_cast<double>(written.pages) / n;
        state.counters["transactions"] = static_cast<double>(written.transactions) / n;
        state.counters["stored_MB"] = storedBytes / n / 1e6;
        state.counters["written_x_stored"] = storedBytes > 0 ? static_cast<double>(written.bytes) / storedBytes : 0;
    }
};

// Drives the virtual clock until `done` holds (30 s of real time at most).
// While a request is under way on the client's thread, the test thread only
// waits for its reply (the virtual clock keeps pace with it, a tenth of a
// second per turn); with nothing under way the clock moves on at once, so
// the timers of the launch (the 3-second minimum, the half second before
// the next screen) cost no real time.
template <class Done>
void startupBenchRunUntil(const Done& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        dispatch::TestMode::runUntilIdle();
        if (done()) break;
        const bool waiting = dispatch::OutsideWork::count() > 0;
        dispatch::TestMode::advance(0.1);
        if (waiting) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

bool startupBenchLanded() {
    auto window = ui::Application::shared().keyWindow();
    auto root = window ? std::dynamic_pointer_cast<drovo::MainNavigationController>(window->rootViewController()) : nullptr;
    return root && std::dynamic_pointer_cast<drovo::MainTabBarController>(root->topViewController());
}

// The program's configuration from the back-end, tracking allowed, the
// resources the launch's screens use.
void startupBenchPrepareProgram(drovo::sample::SampleBackend& backend) {
    fnd::Bundle::setMain(fnd::Bundle::fromJSON(backend.configurationJson()).value());
    auto tracking = std::make_shared<services::RecordingTrackingAuthorization>();
    tracking->setStatus(services::TrackingAuthorizationStatus::authorized);
    services::TrackingAuthorization::setShared(tracking);
    drovo::registerUIKitResources();
    drovo::registerShellResources();
    drovo::registerStartupResources();
}

// The launch as the program makes it: the loading screen first.
void startupBenchLaunch() {
    ui::applicationMain({[] { return std::make_shared<drovo::AppDelegate>(); },
                         []() -> std::shared_ptr<ui::ViewController> {
                             return std::make_shared<drovo::MainNavigationController>(
                                 drovo::LoadingScreenController::instantiate());
                         },
                         {}});
}

void BM_LaunchToLanding(benchmark::State& state) {
    dispatch::TestMode::enable();
    drovo::sample::SampleBackend backend;
    backend.server().route("/v1_calciatori/lista", drovo::test::Route(200, {}, startupBenchPlayers(), "application/json"));
    backend.server().route("/v1_lega/squadre", drovo::test::Route(200, {}, startupBenchTeams(), "application/json"));
    startupBenchPrepareProgram(backend);
    odb::WriteCounting::countBytes(true);
    StartupBenchWrites writes;
    for (auto _ : state) {
        state.PauseTiming();
        drovo::test::TempDir folder;
        fnd::FileManager::defaultManager().setDataFolder(folder.path());
        storeStartupBenchLogin(backend);
        state.ResumeTiming();
        const auto before = odb::WriteCounting::process();
        startupBenchLaunch();
        startupBenchRunUntil(startupBenchLanded);
        if (!startupBenchLanded()) state.SkipWithError("did not land on the tab bar");
        state.PauseTiming();
        writes.add(before);
        ui::endApplicationMain();
        dispatch::TestMode::advance(30);
        ui::Application::shared().reset();
        drovo::RLM_Login::replace(0, "", "", "");
        drovo::UserSessionManager::shared().restoreSession();
        state.ResumeTiming();
    }
    writes.report(state);
    backend.stop();
    dispatch::TestMode::disable();
}
BENCHMARK(BM_LaunchToLanding)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Runs the check and every data set it asks for until it settles.
bool startupBenchSync() {
    bool done = false, succeeded = false;
    drovo::CheckUpdater::shared().check([&](fnd::Result<bool> result) {
        done = true;
        succeeded = result.isSuccess();
    });
    startupBenchRunUntil([&] { return done; });
    dispatch::TestMode::runUntilIdle();
    // Past the updater's throttle, so the next check asks the server again.
    dispatch::TestMode::advance(30);
    return done && succeeded;
}

// One full synchronisation of the sample season (the back-end's own players,
// statistics and clubs) into a store holding only the login. With `again:1`,
// a synchronisation with nothing new: into a store that the same
// synchronisation filled already, its stamps kept, so the stamps answer what
// is still current. With `again:2`, into that filled store with its stamps
// forgotten, so every data set is downloaded again (and only what differs is
// written).
void BM_FullSync(benchmark::State& state) {
    const bool again = state.range(0) != 0;
    const bool forgetStamps = state.range(0) == 2;
    dispatch::TestMode::enable();
    drovo::sample::SampleBackend backend;
    fnd::Bundle::setMain(fnd::Bundle::fromJSON(backend.configurationJson()).value());
    odb::WriteCounting::countBytes(true);
    StartupBenchWrites writes;
    for (auto _ : state) {
        state.PauseTiming();
        drovo::test::TempDir folder;
        fnd::FileManager::defaultManager().setDataFolder(folder.path());
        storeStartupBenchLogin(backend);
        if (again) {
            if (!startupBenchSync()) state.SkipWithError("the first synchronisation failed");
            if (forgetStamps) drovo::RealmManager::shared().deleteAll<drovo::RLM_Update>();
        }
        state.ResumeTiming();
        const auto before = odb::WriteCounting::process();
        const bool synced = startupBenchSync();
        state.PauseTiming();
        writes.add(before);
        if (!synced) state.SkipWithError("the synchronisation failed");
        drovo::RLM_Login::replace(0, "", "", "");
        drovo::UserSessionManager::shared().restoreSession();
        state.ResumeTiming();
    }
    writes.report(state);
    backend.stop();
    dispatch::TestMode::disable();
}
BENCHMARK(BM_FullSync)->ArgName("again")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// A frame of the home on the sample back-end once landed, its header's
// animation playing: drawn whole (arg whole:1), or only what the animation
// moved into the picture the window keeps (whole:0), as the window draws it,
// at the phone's size (tablet:0) or the tablet's (tablet:1). Each frame moves
// the clock on by one of the animation's frames.
void BM_HomeFrame(benchmark::State& state) {
    // The program's own heap policy: a frame's pictures come from the kept heap.
    fnd::retainFreedHeap();
    const bool tablet = state.range(0) != 0;
    const bool whole = state.range(1) != 0;
    auto& screen = ui::Screen::main();
    const ui::Rect phoneBounds = screen.bounds();
    const double phoneScale = screen.scale();
    const ui::EdgeInsets phoneInsets = screen.safeAreaInsets();
    if (tablet) {
        screen.setBounds({0, 0, 820, 1180});
        screen.setScale(2);
        screen.setSafeAreaInsets({24, 0, 20, 0});
    }
    dispatch::TestMode::enable();
    drovo::sample::SampleBackend backend;
    startupBenchPrepareProgram(backend);
    {
        drovo::test::TempDir folder;
        fnd::FileManager::defaultManager().setDataFolder(folder.path());
        storeStartupBenchLogin(backend);
        startupBenchLaunch();
        startupBenchRunUntil(startupBenchLanded);
        auto window = ui::Application::shared().keyWindow();
        if (window && tablet) {
            auto traits = window->windowTraits();
            traits.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
            window->setTraits(traits);
            ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::regular, ui::UserInterfaceSizeClass::regular});
        }
        // What the home loads after landing, and the transitions' end.
        for (int i = 0; i < 50; ++i) {
            startupBenchRunUntil([] { return dispatch::OutsideWork::count() == 0; });
            dispatch::TestMode::advance(0.1);
        }
        dispatch::TestMode::runUntilIdle();
        ui::PlayerFrames seen;
        ui::Bitmap kept = window ? ui::renderWindow(*window, screen.bounds().size, screen.scale()) : ui::Bitmap{};
        // What drawing it started (pictures read in) is in the picture kept.
        dispatch::TestMode::runUntilIdle();
        if (window) kept = ui::renderWindow(*window, screen.bounds().size, screen.scale());
        const auto first = window ? ui::pictureDamageParts(*window, screen.scale(), &seen) : std::nullopt;
        if (!startupBenchLanded() || !window) state.SkipWithError("did not land on the tab bar");
        else if (!first || !ui::pictureMoves(*window)) state.SkipWithError("more than the header's animation moves, or nothing");
        double area = 0;
        std::int64_t frames = 0, parts = 0;
        for (auto _ : state) {
            if (!window) break;
            dispatch::TestMode::advance(1.0 / 25);
            if (whole) {
                kept = ui::renderWindow(*window, screen.bounds().size, screen.scale());
                benchmark::DoNotOptimize(kept.pixels.data());
                continue;
            }
            const auto damage = ui::pictureDamageParts(*window, screen.scale(), &seen);
            if (!damage) {
                state.SkipWithError("a frame moved more than the animation");
                break;
            }
            const auto drawn = ui::redrawWindowRegions(*window, kept, *damage, screen.scale());
            if (!drawn) {
                state.SkipWithError("the kept picture is not the window's");
                break;
            }
            for (const auto& part : *drawn) area += part.width() * part.height();
            parts += static_cast<std::int64_t>(drawn->size());
            ++frames;
        }
        // The pixels unlike a whole picture's after frames drawn as the window
        // draws them (whole after the home's own work), untimed.
        if (!whole && window && frames > 0) {
            std::uint64_t work = dispatch::mainWorkBegun();
            for (int frame = 0; frame < 200; ++frame) {
                dispatch::TestMode::advance(1.0 / 25);
                const auto damage = ui::pictureDamageParts(*window, screen.scale(), &seen);
                if (dispatch::mainWorkBegun() != work || !damage) {
                    kept = ui::renderWindow(*window, screen.bounds().size, screen.scale());
                    (void)ui::pictureDamageParts(*window, screen.scale(), &seen);
                } else if (!damage->empty()) (void)ui::redrawWindowRegions(*window, kept, *damage, screen.scale());
                work = dispatch::mainWorkBegun();
            }
            // Inside the players' rectangles, what the region drawing answers
            // for (a spot of the tablet's home changes outside them with no work
            // on the main queue, drawn whole or not).
            const auto now = ui::renderWindow(*window, screen.bounds().size, screen.scale());
            const auto players = ui::pictureDamage(*window).value_or(ui::Rect{});
            const double f = screen.scale();
            const int x0 = std::max(0, static_cast<int>(players.minX() * f)),
                      y0 = std::max(0, static_cast<int>(players.minY() * f));
            const int x1 = std::min(now.width, static_cast<int>(std::ceil(players.maxX() * f)));
            const int y1 = std::min(now.height, static_cast<int>(std::ceil(players.maxY() * f)));
            double unlike = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) unlike += std::memcmp(now.at(x, y), kept.at(x, y), 4) != 0;
            state.counters["unlike_whole"] = unlike;
        }
        if (frames > 0) {
            state.counters["drawn_share"] = area / frames / (static_cast<double>(kept.width) * kept.height);
            state.counters["parts"] = static_cast<double>(parts) / frames;
        }
        ui::endApplicationMain();
        dispatch::TestMode::advance(30);
        ui::Application::shared().reset();
        drovo::RLM_Login::replace(0, "", "", "");
        drovo::UserSessionManager::shared().restoreSession();
    }
    backend.stop();
    dispatch::TestMode::disable();
    screen.setBounds(phoneBounds);
    screen.setScale(phoneScale);
    screen.setSafeAreaInsets(phoneInsets);
}
BENCHMARK(BM_HomeFrame)
    ->ArgNames({"tablet", "whole"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

// The desktop window's whole frame path on the home once landed, its header's
// animation playing, as `drovo --window` runs it with no other work: each
// frame the clock moves on by one of the animation's frames and the window
// pumps: it asks what the animation changed, draws that into the picture it
// keeps and shows those pixels on its surface (SDL's offscreen driver), at
// the phone's size and scale (tablet:0) or the tablet's (tablet:1); with the
// side menu open over the home (menu:1). With frames:1, the animation's frames
// alone: each rendered and compared with the last, as the frame path asks of
// them, nothing drawn into the window. Counters: the window pixels drawn a
// frame, the time per such pixel, the frames drawn whole (the home's own
// main-queue work), and the pixels shown unlike a whole picture at the end.
void BM_WindowFrame(benchmark::State& state) {
    fnd::retainFreedHeap();
    const bool tablet = state.range(0) != 0;
    const bool menu = state.range(1) != 0;
    const bool framesOnly = state.range(2) != 0;
    auto& screen = ui::Screen::main();
    const ui::Rect phoneBounds = screen.bounds();
    const double phoneScale = screen.scale();
    const ui::EdgeInsets phoneInsets = screen.safeAreaInsets();
    if (tablet) {
        screen.setBounds({0, 0, 820, 1180});
        screen.setScale(2);
        screen.setSafeAreaInsets({24, 0, 20, 0});
    }
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    dispatch::TestMode::enable();
    drovo::sample::SampleBackend backend;
    startupBenchPrepareProgram(backend);
    {
        drovo::test::TempDir folder;
        fnd::FileManager::defaultManager().setDataFolder(folder.path());
        storeStartupBenchLogin(backend);
        startupBenchLaunch();
        startupBenchRunUntil(startupBenchLanded);
        auto window = ui::Application::shared().keyWindow();
        if (window && tablet) {
            auto traits = window->windowTraits();
            traits.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
            window->setTraits(traits);
            ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::regular, ui::UserInterfaceSizeClass::regular});
        }
        auto settle = [] {
            for (int i = 0; i < 50; ++i) {
                startupBenchRunUntil([] { return dispatch::OutsideWork::count() == 0; });
                dispatch::TestMode::advance(0.1);
            }
            dispatch::TestMode::runUntilIdle();
        };
        settle();
        if (window && menu && !ui::ScreenActions(window).tap("MainTabBar.sideMenu").ok)
            state.SkipWithError("no side menu button");
        if (window && menu) settle();
        std::string error;
        auto desktop = window ? drovo::app::DesktopWindow::open([window] { return window; }, error) : nullptr;
        if (!startupBenchLanded() || !window) state.SkipWithError("did not land on the tab bar");
        else if (!desktop) state.SkipWithError(error.c_str());
        std::size_t pixelsBefore = 0, wholeBefore = 0, regionBefore = 0;
        ui::PlayerFrames seen;
        if (desktop) {
            // The screen's own scale: the window made its points times it.
            const auto size = screen.bounds().size;
            SDL_SetWindowSize(desktop->sdlWindow(), static_cast<int>(size.width * screen.scale()),
                              static_cast<int>(size.height * screen.scale()));
            for (int i = 0; i < 5; ++i) {
                (void)desktop->pump();
                (void)desktop->redraw();
                dispatch::TestMode::runUntilIdle();
            }
            if (desktop->factor() != screen.scale()) state.SkipWithError("the window is not at the screen's scale");
            (void)ui::pictureDamageParts(*window, screen.scale(), &seen);
            pixelsBefore = desktop->regionPixelsDrawn();
            wholeBefore = desktop->picturesMade() - desktop->regionPicturesMade();
            regionBefore = desktop->regionPicturesMade();
        }
        std::int64_t frames = 0;
        double changed = 0;
        for (auto _ : state) {
            if (!desktop) break;
            dispatch::TestMode::advance(1.0 / 25);
            ++frames;
            if (framesOnly) {
                const auto damage = ui::pictureDamageParts(*window, screen.scale(), &seen);
                if (damage)
                    for (const auto& part : *damage) changed += part.width() * part.height() * screen.scale() * screen.scale();
                continue;
            }
            if (!desktop->pump()) {
                state.SkipWithError("the window closed");
                break;
            }
        }
        if (desktop && frames > 0) {
            // The pixels the window shows unlike a whole picture of the same moment, untimed.
            if (!framesOnly) {
                const auto whole = ui::renderWindow(*window, screen.bounds().size, screen.scale());
                const auto shown = desktop->shown();
                double unlike = whole.width == shown.width && whole.height == shown.height ? 0 : -1;
                for (int y = 0; unlike >= 0 && y < whole.height; ++y)
                    for (int x = 0; x < whole.width; ++x) unlike += std::memcmp(whole.at(x, y), shown.at(x, y), 4) != 0;
                state.counters["unlike_whole"] = unlike;
            }
            const double pixels = framesOnly ? changed : static_cast<double>(desktop->regionPixelsDrawn() - pixelsBefore);
            state.counters["pixels"] = pixels / static_cast<double>(frames);
            state.counters["per_pixel"] = benchmark::Counter(pixels, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
            state.counters["whole"] = static_cast<double>(desktop->picturesMade() - desktop->regionPicturesMade() - wholeBefore);
            state.counters["regions"] = static_cast<double>(desktop->regionPicturesMade() - regionBefore);
        }
        desktop.reset();
        ui::endApplicationMain();
        dispatch::TestMode::advance(30);
        ui::Application::shared().reset();
        drovo::RLM_Login::replace(0, "", "", "");
        drovo::UserSessionManager::shared().restoreSession();
    }
    backend.stop();
    dispatch::TestMode::disable();
    screen.setBounds(phoneBounds);
    screen.setScale(phoneScale);
    screen.setSafeAreaInsets(phoneInsets);
}
BENCHMARK(BM_WindowFrame)
    ->ArgNames({"tablet", "menu", "frames"})
    ->Args({0, 0, 1})
    ->Args({0, 0, 0})
    ->Args({0, 1, 0})
    ->Args({1, 0, 1})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

} // namespace
