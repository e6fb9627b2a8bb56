// drovo-sample-backend: serves the demo season on a free loopback port until
// SIGINT or SIGTERM, and writes the application's configuration file for it,
// so drovo --config FILE runs against it. With --state FILE the users'
// changes last in that file across runs, and so does the port where it is free.
// --kick-off-in MINUTES moves the current matchday's first kick-off (30 by
// default; negative: its matches are under way). --scenario NAME serves one
// of the scenarios --help lists instead of the default season. --write-photos
// DIR draws a few pictures into DIR (the program's photo library, its data
// folder's "Photos"), leaving those already there. --stall SECONDS stalls the
// back-end that long once, from the first request of --stall-on ROUTE ("METHOD
// PATH-PREFIX", any request without it): what comes meanwhile is answered
// when it ends, in order (only ROUTE's requests with --stall-route-only).
//   drovo-sample-backend [--state FILE] [--fixtures DIR] [--scenario NAME] [--write-config FILE]
//                        [--kick-off-in MINUTES] [--write-photos DIR]
//                        [--stall SECONDS [--stall-on ROUTE] [--stall-route-only]] [--help]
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

// Seconds of a stall: more than 0, at most 600, at most to the millisecond.
bool sampleBackendStallSeconds(const std::string& text, double& seconds) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && seconds > 0 && seconds <= 600;
}

} // namespace

void sampleBackendUsage(std::FILE* to) {
    using drovo::sample::SampleBackend;
    std::fprintf(to,
                 "usage: drovo-sample-backend [--state FILE] [--fixtures DIR] [--scenario NAME] "
                 "[--write-config FILE] [--kick-off-in MINUTES] [--write-photos DIR]\n"
                 "                            [--stall SECONDS [--stall-on ROUTE] [--stall-route-only]] [--help]\n"
                 "  --stall SECONDS     once, the back-end answers nothing for that long (at most 600): what\n"
                 "                      comes meanwhile is answered when it ends, in the order it came, as a\n"
                 "                      server stopped and let go (a request given up on is still carried out)\n"
                 "  --stall-on ROUTE    the stall begins at the first request of ROUTE, \"METHOD PATH-PREFIX\"\n"
                 "                      (\"POST ms/market/v1/team/credits\", \"GET v1_lega\", \"* v1_\"); without\n"
                 "                      it, at the first request of any kind\n"
                 "  --stall-route-only  only the requests of ROUTE wait, the others are answered as ever\n"
                 "scenarios:\n");
    for (const auto& s : SampleBackend::scenarios()) std::fprintf(to, "  %-18s %s\n", s.name, s.shows);
}

int main(int argc, char** argv) {
    using drovo::sample::SampleBackend;
    std::string fixtures, scenario, configFile, stateFile, kickOffIn, photosFolder, stallSeconds, stallOn;
    bool stallRouteOnly = false;
    double stallLength = 0;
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
        else if (arg == "--stall") ok = value(stallSeconds) && sampleBackendStallSeconds(stallSeconds, stallLength);
        else if (arg == "--stall-on") ok = value(stallOn) && drovo::sample::RequestRoute::parse(stallOn).has_value();
        else if (arg == "--stall-route-only") ok = stallRouteOnly = true;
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
    if ((!stallOn.empty() || stallRouteOnly) && stallSeconds.empty()) {
        std::fprintf(stderr, "drovo-sample-backend: --stall-on and --stall-route-only go with --stall SECONDS\n");
        return 2;
    }
    if (!stallSeconds.empty())
        options.stall = drovo::sample::Stall{drovo::sample::RequestRoute::parse(stallOn.empty() ? "*" : stallOn).value(),
                                             stallLength, stallRouteOnly};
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
    if (options.stall)
        std::printf("drovo-sample-backend: stalls %g s from the first request of %s %s%s\n", options.stall->seconds,
                    options.stall->from.method.c_str(),
                    options.stall->from.prefix.empty() ? "(any path)" : options.stall->from.prefix.c_str(),
                    options.stall->routeOnly ? ", that route only" : "");
    std::fflush(stdout);
    while (!sampleBackendStop) pause();
    backend.stop();
    return 0;
}
