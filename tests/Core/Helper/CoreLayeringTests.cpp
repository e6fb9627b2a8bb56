// The include layers inside Core, read from the sources themselves. Every
// folder lies in one layer, bottom to top: Model, Helper, Persistence,
// Network, Manager, View, ViewControllers, Scenes/Shared, the features
// (Scenes/<Feature>, peers of one layer), then Shell and AppDelegate (the
// composition at the top). A file includes only its own layer and those below
// it; from outside a feature, only the feature's entry header
// (Scenes/<Feature>/<Feature>.hpp) is included. The logging facade and the
// configuration values (with their key type) may be included from every
// layer, so their headers include nothing above Helper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/FixturesDir.hpp"

namespace {

// Bottom to top; a folder's layer is the longest prefix it starts with.
const std::vector<std::vector<std::string>> coreLayerOrder = {
    {"Model"},           {"Helper", "Resources"}, // the asset catalogue includes nothing of Core
    {"Persistence"},     {"Network"},
    {"Manager"},         {"View"},
    {"ViewControllers"}, {"Scenes/Shared"},
    {"Scenes"},                               // each feature's folder
    {"Shell"},           {"AppDelegate", ""}, // the library's own entry, Core/Drovo.hpp, sits with the delegate
};
const int coreFeatureLayer = 8;

const std::set<std::string> coreSharedManagers = {
    "Core/Manager/Logger.hpp",
    "Core/Manager/ConfigurationValues.hpp",
    "Core/Manager/ConfigurationKey.hpp",
};

struct CoreInclude {
    std::string file; // relative to the source root, "Core/Helper/Text/Formatting.cpp"
    int line = 0;
    std::string target; // "Core/Model/Lineup/PlayerRole.hpp"
};

std::filesystem::path coreSourceRoot() {
    // The fixtures folder is tests/fixtures under the source root.
    return std::filesystem::path(drovo::test::fixturesDir()).parent_path().parent_path();
}

std::vector<std::string> coreSources() {
    std::vector<std::string> found;
    const auto root = coreSourceRoot();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Core")) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".hpp" || extension == ".cpp"))
            found.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    }
    return found;
}

std::vector<CoreInclude> coreIncludes() {
    std::vector<CoreInclude> found;
    const auto root = coreSourceRoot();
    for (const auto& file : coreSources()) {
        std::ifstream in(root / file);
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

// The position of the layer a path lies in, or -1 outside every layer.
int coreLayerOf(const std::string& path) {
    const std::string inCore = path.rfind("Core/", 0) == 0 ? path.substr(5) : path;
    int layer = -1;
    std::size_t longest = 0;
    for (std::size_t k = 0; k < coreLayerOrder.size(); ++k)
        for (const auto& folder : coreLayerOrder[k]) {
            const bool matches = folder.empty() ? inCore.find('/') == std::string::npos : inCore.rfind(folder + "/", 0) == 0;
            if (matches && (layer < 0 || folder.size() + 1 > longest)) {
                layer = static_cast<int>(k);
                longest = folder.size() + 1;
            }
        }
    return layer;
}

// The feature a path lies in ("Chat" for "Core/Scenes/Chat/ChatRoute.hpp").
std::optional<std::string> coreFeatureOf(const std::string& path) {
    if (coreLayerOf(path) != coreFeatureLayer) return std::nullopt;
    const std::string rest = path.substr(std::string("Core/Scenes/").size());
    const auto slash = rest.find('/');
    if (slash == std::string::npos) return std::nullopt;
    return rest.substr(0, slash);
}

std::string coreLayerName(int layer) {
    const auto& folder = coreLayerOrder[static_cast<std::size_t>(layer)].front();
    return layer == coreFeatureLayer ? "a feature" : folder;
}

} // namespace

TEST(CoreLayering, EveryFolderLiesInALayer) {
    const auto sources = coreSources();
    ASSERT_GT(sources.size(), 100u) << "the sources are read from " << coreSourceRoot();
    for (const auto& file : sources) {
        EXPECT_GE(coreLayerOf(file), 0) << file << " lies in no layer";
        if (coreLayerOf(file) == coreFeatureLayer) {
            EXPECT_TRUE(coreFeatureOf(file)) << file << " lies in no feature's folder";
        }
    }
}

TEST(CoreLayering, NoLayerIncludesALaterOneAndFeaturesMeetThroughTheirEntryHeaders) {
    const auto includes = coreIncludes();
    ASSERT_GT(includes.size(), 100u) << "the sources are read from " << coreSourceRoot();
    for (const auto& include : includes) {
        const int from = coreLayerOf(include.file);
        const int to = coreLayerOf(include.target);
        if (from < 0 || to < 0 || coreSharedManagers.contains(include.target)) continue;
        std::string fault;
        if (to > from) {
            fault = "(" + coreLayerName(from) + ") includes a later layer: " + include.target;
        } else if (const auto feature = coreFeatureOf(include.target);
                   feature && coreFeatureOf(include.file) != feature &&
                   include.target != "Core/Scenes/" + *feature + "/" + *feature + ".hpp") {
            fault = "includes " + include.target + ", not the entry header of " + *feature;
        }
        if (!fault.empty()) ADD_FAILURE() << include.file << ":" << include.line << " " << fault;
    }
}

TEST(CoreLayering, EachFeatureHasItsEntryHeader) {
    const auto root = coreSourceRoot();
    for (const auto& entry : std::filesystem::directory_iterator(root / "Core" / "Scenes")) {
        if (!entry.is_directory() || entry.path().filename() == "Shared") continue;
        const auto name = entry.path().filename().string();
        EXPECT_TRUE(std::filesystem::exists(entry.path() / (name + ".hpp")))
            << "Core/Scenes/" << name << " has no " << name << ".hpp";
    }
}

TEST(CoreLayering, TheManagersEveryLayerUsesIncludeNothingAboveHelper) {
    const int helper = coreLayerOf("Core/Helper/");
    for (const auto& include : coreIncludes()) {
        if (!coreSharedManagers.contains(include.file) || coreSharedManagers.contains(include.target)) continue;
        EXPECT_LE(coreLayerOf(include.target), helper) << include.file << ":" << include.line << " includes " << include.target;
    }
}
