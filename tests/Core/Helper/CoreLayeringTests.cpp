// The include layers inside Core, read from the sources themselves: Model,
// Helper, Persistence, Network, Manager, Scenes, each including only its own
// layer and the ones before it. The logging facade and the server
// configuration (with its key type) may be included from every layer, so
// their headers include nothing above Helper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/FixturesDir.hpp"

namespace {

const std::vector<std::string> coreLayerOrder = {"Model", "Helper", "Persistence", "Network", "Manager", "Scenes"};

const std::set<std::string> coreSharedManagers = {
    "Core/Manager/Logger.hpp",
    "Core/Manager/ConfigurationValues.hpp",
    "Core/Manager/ConfigurationKey.hpp",
};

// Includes that still reach a later layer, each with what it needs there.
// An entry that no longer occurs must go too.
const std::set<std::pair<std::string, std::string>> coreKnownUpwardIncludes = {
    // The request headers carry the session's user token.
    {"Core/Network/DrovoService.cpp", "Core/Manager/UserSessionManager.hpp"},
    // The timer reply sets the server clock.
    {"Core/Network/Services/TimerService.cpp", "Core/Manager/TimerManager.hpp"},
    // The markets list's network repository is built on the list feature's types.
    {"Core/Network/NetworkMarketsListRepository.hpp", "Core/Scenes/Markets/List/MarketsListService.hpp"},
    {"Core/Network/DefaultNetworkMarketsListRepository.hpp",
     "Core/Scenes/Markets/List/DefaultMarketsListRepository.hpp"},
    // Interstitials stay off the loading screen, which is recognised by its class.
    {"Core/Manager/Adv/AdvertisingManager.cpp", "Core/Scenes/LoadingScreen/LoadingScreenController.hpp"},
};

struct CoreInclude {
    std::string file;   // relative to the source root, "Core/Helper/Formatting.cpp"
    int line = 0;
    std::string target; // "Core/Model/PlayerRole.hpp"
};

std::filesystem::path coreSourceRoot() {
    // The fixtures folder is tests/fixtures under the source root.
    return std::filesystem::path(drovo::test::fixturesDir()).parent_path().parent_path();
}

std::vector<CoreInclude> coreIncludes() {
    std::vector<CoreInclude> found;
    const auto root = coreSourceRoot();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Core")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".hpp" && extension != ".cpp")) continue;
        const std::string file = std::filesystem::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            const std::string prefix = "#include \"Core/";
            if (text.rfind(prefix, 0) != 0) continue;
            const auto end = text.find('"', prefix.size());
            if (end == std::string::npos) continue;
            found.push_back({file, line, text.substr(prefix.size() - 5, end - (prefix.size() - 5))});
        }
    }
    return found;
}

// The position of the layer a path lies in, or -1 outside the six.
int coreLayerOf(const std::string& path) {
    for (std::size_t k = 0; k < coreLayerOrder.size(); ++k)
        if (path.rfind("Core/" + coreLayerOrder[k] + "/", 0) == 0) return static_cast<int>(k);
    return -1;
}

} // namespace

TEST(CoreLayering, NoLayerIncludesALaterOne) {
    const auto includes = coreIncludes();
    ASSERT_GT(includes.size(), 100u) << "the sources are read from " << coreSourceRoot();
    std::set<std::pair<std::string, std::string>> known;
    for (const auto& include : includes) {
        const int from = coreLayerOf(include.file);
        const int to = coreLayerOf(include.target);
        if (from < 0 || to <= from || coreSharedManagers.contains(include.target)) continue;
        if (coreKnownUpwardIncludes.contains({include.file, include.target})) {
            known.insert({include.file, include.target});
            continue;
        }
        ADD_FAILURE() << include.file << ":" << include.line << " (" << coreLayerOrder[static_cast<std::size_t>(from)]
                      << ") includes " << include.target;
    }
    for (const auto& entry : coreKnownUpwardIncludes)
        if (!known.contains(entry))
            ADD_FAILURE() << entry.first << " no longer includes " << entry.second << ": drop it from the list";
}

TEST(CoreLayering, TheManagersEveryLayerUsesIncludeNothingAboveHelper) {
    const int helper = coreLayerOf("Core/Helper/");
    for (const auto& include : coreIncludes()) {
        if (!coreSharedManagers.contains(include.file) || coreSharedManagers.contains(include.target)) continue;
        EXPECT_LE(coreLayerOf(include.target), helper) << include.file << ":" << include.line << " includes "
                                                       << include.target;
    }
}
