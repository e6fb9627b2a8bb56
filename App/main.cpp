// The drovo program: prepares its private data folder, reads the configuration
// file when given, and runs the main run loop until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "App/Options.hpp"
#include "Core/Drovo.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/RLM_Check.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/View/Components/UIKitResources.hpp"
#include "Core/ViewControllers/ShellResources.hpp"
#include "Platform/Services/LogFile.hpp"
#include "Platform/Services/LogFileBindings.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/FileManager.hpp"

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
// messaging, links, ads, consent, tracking, notifications and chat would
// carry goes to Logs/drovo.log in the data folder.
void installServiceStandIns() {
    auto file = services::LogFile::open(services::LogFile::defaultPath());
    if (file.isFailure()) {
        std::fprintf(stderr, "drovo: %s\n", file.error().localizedDescription().c_str());
        return;
    }
    services::LogFileBindings::install(file.value());
    drovo::Logger::receiveFoundationLines();
}

// The last server configuration survives restarts: the stored check is applied
// before anything else reads the configuration.
void applyStoredCheck() {
    auto realm = drovo::RealmManager::shared().realm();
    if (!realm) return;
    if (auto check = realm->objects<drovo::RLM_Check>().first()) drovo::ConfigurationValues::shared().update(*check);
}

} // namespace

int main(int argc, char** argv) {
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

    installServiceStandIns();
    applyStoredCheck();
    drovo::registerUIKitResources();
    drovo::registerShellResources();

    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    std::printf("%s: started, data folder %s\n", drovo::applicationName(), options.dataDir.c_str());
    std::fflush(stdout);
    dispatch::RunLoop::runMain();
    std::printf("%s: stopped\n", drovo::applicationName());
    return 0;
}
