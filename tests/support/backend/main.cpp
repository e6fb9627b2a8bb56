// drovo-sample-backend: serves the sample back-end on a free loopback port
// until SIGINT or SIGTERM, and writes the application's configuration file
// for it, so drovo --config FILE runs against it.
//   drovo-sample-backend [--fixtures DIR] [--scenario NAME] [--write-config FILE]
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "support/SampleBackend.hpp"

namespace {

volatile std::sig_atomic_t sampleBackendStop = 0;
void sampleBackendOnSignal(int) { sampleBackendStop = 1; }

} // namespace

int main(int argc, char** argv) {
    std::string fixtures, scenario, configFile;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        bool ok = false;
        if (arg == "--fixtures") ok = value(fixtures);
        else if (arg == "--scenario") ok = value(scenario);
        else if (arg == "--write-config") ok = value(configFile);
        if (!ok) {
            std::fprintf(stderr, "usage: drovo-sample-backend [--fixtures DIR] [--scenario NAME] [--write-config FILE]\n");
            return 2;
        }
    }
    drovo::test::SampleBackend backend(fixtures.empty() ? drovo::test::SampleBackend::defaultFolder()
                                                      : std::filesystem::path(fixtures));
    if (!scenario.empty() && !backend.applyScenario(scenario)) {
        std::fprintf(stderr, "drovo-sample-backend: no scenario \"%s\"\n", scenario.c_str());
        return 1;
    }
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
    std::printf("drovo-sample-backend: serving %s (demo user %s / %s)\n", backend.base().c_str(),
                drovo::test::SampleBackend::demoUsername, drovo::test::SampleBackend::demoPassword);
    std::fflush(stdout);
    while (!sampleBackendStop) pause();
    backend.stop();
    return 0;
}
