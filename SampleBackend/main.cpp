// drovo-sample-backend: serves the demo season on a free loopback port until
// SIGINT or SIGTERM, and writes the application's configuration file for it,
// so drovo --config FILE runs against it. With --state FILE the users'
// changes last in that file across runs, and so does the port where it is free.
// --kick-off-in MINUTES moves the current matchday's first kick-off (30 by
// default; negative: its matches are under way). --scenario NAME serves one
// of the scenarios --help lists instead of the default season. --write-photos
// DIR draws a few pictures into DIR (the program's photo library, its data
// folder's "Photos"), leaving those already there.
//   drovo-sample-backend [--state FILE] [--fixtures DIR] [--scenario NAME] [--write-config FILE]
//                        [--kick-off-in MINUTES] [--write-photos DIR] [--help]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "SampleBackend/Images.hpp"
#include "SampleBackend/SampleBackend.hpp"

namespace {

volatile std::sig_atomic_t sampleBackendStop = 0;
void sampleBackendOnSignal(int) { sampleBackendStop = 1; }

// A whole number of minutes within a week either way.
bool sampleBackendMinutes(const std::string& text) {
    std::size_t at = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (text.size() == at || text.size() - at > 5 || text.find_first_not_of("0123456789", at) != std::string::npos) return false;
    return std::abs(std::stoi(text)) <= 7 * 24 * 60;
}

} // namespace

void sampleBackendUsage(std::FILE* to) {
    using drovo::sample::SampleBackend;
    std::fprintf(to,
                 "usage: drovo-sample-backend [--state FILE] [--fixtures DIR] [--scenario NAME] "
                 "[--write-config FILE] [--kick-off-in MINUTES] [--write-photos DIR] [--help]\nscenarios:\n");
    for (const auto& s : SampleBackend::scenarios()) std::fprintf(to, "  %-18s %s\n", s.name, s.shows);
}

int main(int argc, char** argv) {
    using drovo::sample::SampleBackend;
    std::string fixtures, scenario, configFile, stateFile, kickOffIn, photosFolder;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        bool ok = false;
        if (arg == "--help" || arg == "-h") {
            sampleBackendUsage(stdout);
            return 0;
        }
        if (arg == "--fixtures") ok = value(fixtures);
        else if (arg == "--scenario") ok = value(scenario);
        else if (arg == "--write-config") ok = value(configFile);
        else if (arg == "--state") ok = value(stateFile);
        else if (arg == "--kick-off-in") ok = value(kickOffIn) && sampleBackendMinutes(kickOffIn);
        else if (arg == "--write-photos") ok = value(photosFolder) && !photosFolder.empty();
        if (!ok) {
            sampleBackendUsage(stderr);
            return 2;
        }
    }
    if (!photosFolder.empty() && !drovo::sample::writeDemoPhotos(photosFolder)) {
        std::fprintf(stderr, "drovo-sample-backend: cannot write the photos into %s\n", photosFolder.c_str());
        return 1;
    }
    SampleBackend::Options options;
    if (!fixtures.empty()) options.fixtures = fixtures;
    if (!stateFile.empty()) options.stateFile = std::filesystem::path(stateFile);
    if (!kickOffIn.empty()) options.kickOffIn = std::stoi(kickOffIn);
    if (!scenario.empty() && !SampleBackend::isScenario(scenario)) {
        std::fprintf(stderr, "drovo-sample-backend: no scenario \"%s\" (--help lists them)\n", scenario.c_str());
        return 1;
    }
    options.scenario = scenario;
    SampleBackend backend(options);
    if (!configFile.empty()) {
        // Written whole under another name, then moved: a reader never sees half of it.
        const std::string partial = configFile + ".partial";
        {
            std::ofstream out(partial, std::ios::trunc);
            out << backend.configurationJson();
            if (!out) {
                std::fprintf(stderr, "drovo-sample-backend: cannot write %s\n", configFile.c_str());
                return 1;
            }
        }
        if (std::rename(partial.c_str(), configFile.c_str()) != 0) return 1;
    }
    std::signal(SIGINT, sampleBackendOnSignal);
    std::signal(SIGTERM, sampleBackendOnSignal);
    std::printf("drovo-sample-backend: serving %s (demo user %s / %s)\n", backend.base().c_str(), SampleBackend::demoUsername,
                SampleBackend::demoPassword);
    std::fflush(stdout);
    while (!sampleBackendStop) pause();
    backend.stop();
    return 0;
}
