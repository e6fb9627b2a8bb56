#include "App/Options.hpp"

#include <cstdlib>
#include <string_view>

#include "Platform/Foundation/Bundle.hpp"

namespace drovo::app {

namespace {

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "drovo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "drovo";
    return std::filesystem::current_path() / "drovo-data";
}

} // namespace

const char* usage() {
    return "usage: drovo [--data-dir DIR] [--config FILE]\n"
           "  --data-dir DIR   folder of the database, caches and preferences\n"
           "  --config FILE    the application's configuration file (JSON)\n";
}

ParsedOptions parseOptions(int argc, char** argv) {
    ParsedOptions result;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto takeValue = [&](std::filesystem::path& into) {
            if (i + 1 >= argc) {
                result.error = std::string(arg) + " needs a value";
                return;
            }
            into = argv[++i];
        };
        if (arg == "--data-dir") takeValue(result.options.dataDir);
        else if (arg == "--config") takeValue(result.options.configFile);
        else if (arg == "--help" || arg == "-h") result.options.showHelp = true;
        else result.error = "unknown option " + std::string(arg);
        if (!result.error.empty()) return result;
    }
    if (result.options.dataDir.empty()) result.options.dataDir = defaultDataDir();
    return result;
}

bool loadConfiguration(const std::filesystem::path& file, std::string& error) {
    auto loaded = fnd::Bundle::loadMain(file);
    if (loaded.isFailure()) {
        error = "cannot use configuration file " + file.string() + ": " + loaded.error().localizedDescription();
        return false;
    }
    return true;
}

} // namespace drovo::app
