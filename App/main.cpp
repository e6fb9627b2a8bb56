// The drovo program: prepares its private data folder, reads the configuration
// file when given, starts the application as the phone would (the delegate's
// launch, the loading screen in the key window), prints the screen it lands
// on and then takes console commands on standard input in place of the touch
// screen. It ends on "quit", at the end of standard input, or on SIGINT/SIGTERM.
#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "App/ConsoleTrackingAuthorization.hpp"
#include "App/EchoingCrashReporting.hpp"
#include "App/Options.hpp"
#include "App/Window.hpp"
#include "Core/AppDelegate/AppDelegate.hpp"
#include "Core/AppDelegate/StartupResources.hpp"
#include "Core/Drovo.hpp"
#include "Core/Helper/Text/LocalizationTableFile.hpp"
#include "Core/Manager/Adv/AdvertisingSettings.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/VostrelinEnvironment.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/Teams/TeamsArtwork.hpp"
#include "Core/Shell/LoadingScreen/LoadingScreenController.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Audio/AudioDevice.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Dispatch/OutsideWork.hpp"
#include "Platform/Dispatch/RunUntilQuiet.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/HeapRetention.hpp"
#include "Platform/Http/SharedHeaderFields.hpp"
#include "Platform/ObjectStore/WriteStatistics.hpp"
#include "Platform/Services/CaptureSystem.hpp"
#include "Platform/Services/Chat/ChatAudioDevices.hpp"
#include "Platform/Services/Chat/HttpChatClient.hpp"
#include "Platform/Services/HttpMessaging.hpp"
#include "Platform/Services/LogFile.hpp"
#include "Platform/Services/LogFileBindings.hpp"
#include "Platform/Services/LogFileUserNotificationCenter.hpp"
#include "Platform/Services/WebPageHTTPLoader.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ApplicationMain.hpp"
#include "Platform/UI/Console.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "Sellovrin/Host/Screen.hpp"
#include "Sellovrin/Host/WindowScene.hpp"

namespace {

void onStopSignal(int) { dispatch::RunLoop::requestStopFromSignal(); }

// The folder holds session tokens: Foundation creates it private (0700).
bool preparePrivateFolder(const std::filesystem::path& folder, std::string& error) {
    auto prepared = fnd::FileManager::defaultManager().setDataFolder(folder);
    if (prepared.isFailure()) {
        error = "cannot prepare data folder " + folder.string() + ": " + prepared.error().localizedDescription();
        return false;
    }
    return true;
}

// Vendor services never leave the device: what crash reporting, analytics,
// messaging, links, ads, consent, notifications and chat would carry goes to
// Logs/drovo.log in the data folder (chat and topic subscriptions go to the
// configured services when there are some); the tracking question is the console's.
void installServiceStandIns(const drovo::app::Options& options) {
    auto file = services::LogFile::open(services::LogFile::defaultPath());
    if (file.isFailure()) {
        std::fprintf(stderr, "drovo: %s\n", file.error().localizedDescription().c_str());
    } else {
        services::LogFileBindings::install(file.value());
    }
    // The notifications' permission as the person answered it on the phone.
    if (auto center =
            std::dynamic_pointer_cast<services::LogFileUserNotificationCenter>(services::UserNotificationCenter::shared())) {
        using Status = services::NotificationAuthorizationStatus;
        center->setAuthorizationStatus(options.notifications == "denied"       ? Status::denied
                                       : options.notifications == "authorized" ? Status::authorized
                                                                               : Status::notDetermined);
    }
    // A configured chat service (the sample back-end's) takes the chat.
    if (auto chat = fnd::Bundle::main()->infoString(services::HttpChatClient::configurationKey); chat && !chat->empty())
        services::ChatClient::setShared(services::HttpChatClient::make(*chat));
    // A configured messaging service (the sample back-end's) takes the topic subscriptions.
    if (auto messaging = fnd::Bundle::main()->infoString(services::HttpMessaging::configurationKey);
        messaging && !messaging->empty())
        services::Messaging::setShared(services::HttpMessaging::make(*messaging));
    if (options.verbose) {
        services::CrashReporting::setShared(
            std::make_shared<drovo::app::EchoingCrashReporting>(services::CrashReporting::shared()));
        // Each store step's transactions and bytes, the bytes counted as they are written.
        odb::WriteCounting::countBytes(true);
        drovo::RealmManager::setLogsWriteCosts(true);
    }
    drovo::Logger::receiveFoundationLines();
    auto tracking =
        std::make_shared<drovo::app::ConsoleTrackingAuthorization>(fnd::FileManager::defaultManager().dataFolder() / "tracking");
    if (!options.tracking.empty()) tracking->setStatus(*drovo::app::ConsoleTrackingAuthorization::parse(options.tracking));
    services::TrackingAuthorization::setShared(tracking);
    // Web views fetch their pages over the HTTP client.
    services::WebPageHTTPLoader::installShared();
}

// The build places the texts beside the program, wherever it was built.
std::filesystem::path programFile(const char* argv0) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute(argv0, error) : self;
}

std::shared_ptr<ui::Window> keyWindow() { return ui::Application::shared().keyWindow(); }

// The real seconds a settle waits at most for replies under way (--reply-wait).
double replyWaitSeconds = drovo::app::Options{}.replyWaitSeconds;

// Replies still under way when the last settle stopped waiting for them.
std::size_t repliesLeftUnderWay = 0;

// With the virtual clock: runs what is ready until nothing new arrives from
// the HTTP client's thread for a while (requests in flight settle first).
void settleVirtual(double quietSeconds) {
    dispatch::runUntilQuiet(quietSeconds, std::max(quietSeconds, replyWaitSeconds));
    repliesLeftUnderWay = dispatch::OutsideWork::count();
}

// A step that answers before its replies are in says so: a walk reading the
// screen then would take a login still under way for one that did nothing.
std::string repliesLeftUnderWayLine() {
    if (repliesLeftUnderWay == 0) return {};
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", replyWaitSeconds);
    return "error: " + std::to_string(repliesLeftUnderWay) + (repliesLeftUnderWay == 1 ? " reply" : " replies") +
           " still under way after " + seconds + " s: the screen does not show what they bring yet\n";
}

// Settling waits for replies still under way (the HTTP client holds them as
// outside work), so the quiet times only cover work that arrives unannounced.
constexpr double commandQuiet = 0.1;
constexpr double stepQuiet = 0.02;

// The clock jumps over stretches where nothing is due and keeps pace with
// real time while replies are under way (passVirtualTime), so a wait of hours
// costs the work it holds and a slow reply costs its own time, not more. A
// wait of many minutes (until a kick-off, say) lets busy timers run a second
// at a time instead of a quarter.
void waitVirtual(double seconds) {
    dispatch::runUntilQuiet(stepQuiet, commandQuiet);
    dispatch::passVirtualTime(seconds, seconds > 300 ? 1.0 : 0.25);
    settleVirtual(commandQuiet);
}

// The console's own stream: the replies and the program's own lines. Other
// writes on standard output (the libraries' diagnostic lines) go to the log
// file unless --verbose keeps them on the console (keepDiagnosticsOffConsole).
FILE* consoleStream = stdout;

void print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), consoleStream);
    std::fflush(consoleStream);
}

// Points standard output at the log file, keeping the console on a copy of it.
void keepDiagnosticsOffConsole(const std::filesystem::path& logFile) {
    std::fflush(stdout);
    const int console = ::dup(STDOUT_FILENO);
    const int log = ::open(logFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    FILE* stream = console >= 0 ? ::fdopen(console, "w") : nullptr;
    if (!stream || log < 0 || ::dup2(log, STDOUT_FILENO) < 0) {
        if (stream) std::fclose(stream);
        else if (console >= 0) ::close(console);
        if (log >= 0) ::close(log);
        std::fprintf(stderr, "drovo: diagnostic lines stay on the console: %s cannot be written\n", logFile.c_str());
        return;
    }
    ::close(log);
    ::fcntl(console, F_SETFD, FD_CLOEXEC);
    consoleStream = stream;
}

std::string landedText(ui::Console& console) {
    auto window = keyWindow();
    // Printed as a person first sees it: laid out, as the display's first refresh would.
    if (window) window->layoutIfNeeded();
    auto top = window ? ui::topScreen(*window) : nullptr;
    return "landed: " + (top ? top->className() : std::string("(none)")) + "\n" + console.screen() + repliesLeftUnderWayLine();
}

int runVirtual(ui::Console& console) {
    settleVirtual(0.3);
    print(landedText(console));
    std::string line;
    while (std::getline(std::cin, line)) {
        auto reply = console.execute(line);
        if (reply.quit) break;
        print(reply.text);
    }
    return 0;
}

// With the real clock the main run loop runs; a reader thread hands each
// line to the main queue and waits for its answer (a wait sleeps there).
int runReal(ui::Console& console, bool withWindow) {
    auto landed = std::make_shared<std::promise<void>>();
    auto landedFuture = landed->get_future();
    const auto deadline = dispatch::Clock::uptime() + 30;
    auto watcher =
        dispatch::Timer::scheduled(dispatch::Queue::main(), 0.1, true, [&console, landed, deadline](dispatch::Timer& timer) {
            auto window = keyWindow();
            auto top = window ? ui::topScreen(*window) : nullptr;
            if (std::dynamic_pointer_cast<drovo::LoadingScreenController>(top) && dispatch::Clock::uptime() < deadline) return;
            timer.invalidate();
            print(landedText(console));
            landed->set_value();
        });
    std::atomic<bool> stopping{false};
    std::thread reader([&] {
        landedFuture.wait();
        std::string line;
        while (!stopping && std::getline(std::cin, line)) {
            auto done = std::make_shared<std::promise<bool>>();
            auto answered = done->get_future();
            auto [command, rest] = std::pair<std::string, std::string>{};
            {
                const auto first = line.find_first_not_of(" \t");
                const auto trimmed = first == std::string::npos ? std::string() : line.substr(first);
                const auto space = trimmed.find(' ');
                command = trimmed.substr(0, space);
                rest = space == std::string::npos ? std::string() : trimmed.substr(space + 1);
            }
            double seconds = 0;
            if (command == "wait" && ui::Console::parseSeconds(rest, seconds)) {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                line = "dump";
            }
            dispatch::Queue::main()->async([&console, line, done] {
                auto reply = console.execute(line);
                if (!reply.quit) print(reply.text);
                done->set_value(reply.quit);
            });
            if (answered.get()) break;
        }
        dispatch::RunLoop::stop();
    });
    // The desktop window beside the console; closing it leaves the console.
    std::unique_ptr<drovo::app::DesktopWindow> desktop;
    std::shared_ptr<dispatch::Timer> frames;
    if (withWindow) {
        std::string error;
        desktop = drovo::app::DesktopWindow::open(keyWindow, error);
        if (!desktop) {
            std::fprintf(stderr, "drovo: %s\n", error.c_str());
        } else {
            frames = dispatch::Timer::scheduled(dispatch::Queue::main(), 1.0 / 60, true, [&desktop](dispatch::Timer& timer) {
                if (desktop && !desktop->pump()) {
                    timer.invalidate();
                    desktop.reset();
                }
            });
        }
    }
    dispatch::RunLoop::runMain();
    stopping = true;
    watcher->invalidate();
    if (frames) frames->invalidate();
    // Standard input may still be open (a signal stopped the program): the
    // reader is left to the process's end.
    reader.detach();
    return 0;
}

// A finger held on the real clock (the console's press): the main queue goes
// on for the hold, so a recording panel records that long and hears its end
// after it started.
void holdReal(double seconds) {
    dispatch::Queue::main()->asyncAfter(seconds, [] { dispatch::RunLoop::stop(); });
    dispatch::RunLoop::runMain();
}

// The sound card speaks and listens where no file was named; a machine
// without one keeps the files' ways (no microphone, a speaker heard by nobody).
void useSoundCard(const drovo::app::Options& options) {
    auto& device = audio::AudioDevice::shared();
    if (options.audioOut.empty())
        if (auto card = device.useSystemSpeaker(); card.isFailure())
            std::fprintf(stderr, "drovo: %s; the speaker plays to no one\n", card.error().localizedDescription().c_str());
    if (options.audioIn.empty())
        if (auto card = device.useSystemMicrophone(); card.isFailure())
            std::fprintf(stderr, "drovo: %s; voice messages cannot be recorded\n", card.error().localizedDescription().c_str());
}

} // namespace

int main(int argc, char** argv) {
    fnd::retainFreedHeap();
    auto parsed = drovo::app::parseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "drovo: %s\n%s", parsed.error.c_str(), drovo::app::usage());
        return 2;
    }
    const auto& options = parsed.options;
    if (options.showHelp) {
        std::fputs(drovo::app::usage(), stdout);
        return 0;
    }

    std::string error;
    if (!preparePrivateFolder(options.dataDir, error)) {
        std::fprintf(stderr, "drovo: %s\n", error.c_str());
        return 1;
    }
    if (!options.configFile.empty() && !drovo::app::loadConfiguration(options.configFile, error)) {
        std::fprintf(stderr, "drovo: %s\n", error.c_str());
        return 1;
    }
    if (!options.cameraPicture.empty())
        if (auto picture = services::CaptureSystem::shared()->setPictureFile(options.cameraPicture); picture.isFailure()) {
            std::fprintf(stderr, "drovo: cannot use camera picture %s: %s\n", options.cameraPicture.c_str(),
                         picture.error().localizedDescription().c_str());
            return 1;
        }
    if (!options.audioIn.empty())
        if (auto heard = audio::AudioDevice::shared().setInputFile(options.audioIn.string()); heard.isFailure()) {
            std::fprintf(stderr, "drovo: cannot use %s as the microphone's sound: %s\n", options.audioIn.c_str(),
                         heard.error().localizedDescription().c_str());
            return 1;
        }
    if (!options.audioOut.empty()) audio::AudioDevice::shared().setOutputFile(options.audioOut.string());
    if (options.soundCard) useSoundCard(options);
    services::ChatAudioSession::shared().answerRequestsWith(options.microphone == "granted");
    if (options.virtualClock) {
        replyWaitSeconds = options.replyWaitSeconds;
        dispatch::TestMode::enable();
        // The virtual clock starts at today's date, as the back-end's season
        // does, and then moves only by `wait`.
        dispatch::TestMode::setWallClock(
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
        // The sample back-end keeps its time-driven state (auction clocks,
        // delayed answers) on the clock the program sees, which only `wait` moves.
        http::setSharedHeaderFields([] {
            return http::HeaderFields{{"Drovo-Clock", std::to_string(std::llround(dispatch::Clock::now() * 1000))}};
        });
    }

    installServiceStandIns(options);
    if (!options.verbose) keepDiagnosticsOffConsole(services::LogFile::defaultPath());
    const auto texts = drovo::localizationTableBeside(programFile(argv[0]));
    if (!drovo::loadLocalizationTable(texts)) std::fprintf(stderr, "drovo: the texts in %s were not loaded\n", texts.c_str());
    drovo::registerUIKitResources();
    drovo::registerShellResources();
    drovo::registerTeamsArtwork();
    drovo::registerStartupResources();
    drovo::installImageCatalogue();

    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    print(std::string(drovo::applicationName()) + ": started, data folder " + options.dataDir.string() + "\n");

    if (options.tablet) {
        // A tablet's screen, in points at its scale.
        ui::Screen::main().setBounds({0, 0, 820, 1180});
        ui::Screen::main().setScale(2);
        // Its status bar, and its home indicator.
        ui::Screen::main().setSafeAreaInsets({24, 0, 20, 0});
    }
    // The ad and quiz libraries take their deployment from the configuration
    // when it names one (the sample back-end's does). The overlay player binds
    // to the key window, on the device's screen: the program has no window scenes.
    drovo::AdvertisingSettings::configureOverlayLibrary();
    drovo::VostrelinKeys::configureQuizLibrary();
    // The phone's own store application takes its links (the forced update's, the
    // review's): the console prints each as it is handed over.
    // The other apps taken as installed take theirs too.
    std::set<std::string> openable{"itms-apps"};
    openable.insert(options.installedApps.begin(), options.installedApps.end());
    ui::Application::shared().setOpenableSchemes(std::move(openable));
    sellovrin::host::WindowScene::setSystemSupportsScenes(false);
    sellovrin::host::Screen::setMainBounds(ui::Screen::main().bounds());
    ui::applicationMain({[] { return std::make_shared<drovo::AppDelegate>(); },
                         []() -> std::shared_ptr<ui::ViewController> {
                             auto loading = drovo::LoadingScreenController::instantiate();
                             return std::make_shared<drovo::MainNavigationController>(loading);
                         },
                         {}});

    if (auto window = keyWindow(); window && options.tablet) {
        auto traits = window->windowTraits();
        traits.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
        window->setTraits(traits);
        ui::setSizeClasses(*window, {ui::UserInterfaceSizeClass::regular, ui::UserInterfaceSizeClass::regular});
    }

    // Each settle ends with a layout pass of the key window, as a display
    // refresh would: views whose content arrived after their first layout
    // (a list filled by a request) show it.
    auto layOut = [] {
        if (auto window = keyWindow()) window->layoutIfNeeded();
    };
    ui::Console console({keyWindow,
                         [virtualClock = options.virtualClock, layOut] {
                             if (virtualClock) settleVirtual(commandQuiet);
                             layOut();
                         },
                         [virtualClock = options.virtualClock, layOut](double seconds) {
                             if (virtualClock) waitVirtual(seconds);
                             else holdReal(seconds);
                             layOut();
                         },
                         repliesLeftUnderWayLine});
    const int status = options.virtualClock ? runVirtual(console) : runReal(console, options.window);
    print(std::string(drovo::applicationName()) + ": stopped\n");
    // Leaves at once: the application's objects live for the whole process.
    std::_Exit(status);
}
