// The markets' sources read as one vocabulary: every constraint list goes
// through layout::activate (which names its constraints after their lines),
// and the markets' own shapes are called markets_layout::, never under the
// shared shapes' name. And a newcomer can scan each of their folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/FixturesDir.hpp"

namespace {

std::filesystem::path marketsRoot() {
    // The fixtures folder is tests/fixtures under the source root.
    return std::filesystem::path(drovo::test::fixturesDir()).parent_path().parent_path() / "Core" / "Scenes" / "Markets";
}

struct Source {
    std::string path; // under Core/Scenes/Markets
    std::string text;
};

std::vector<Source> marketsSources() {
    std::vector<Source> out;
    const auto root = marketsRoot();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".hpp" && extension != ".cpp")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        out.push_back({std::filesystem::relative(entry.path(), root).generic_string(), {std::istreambuf_iterator<char>(in), {}}});
    }
    return out;
}

// The line of each place `text` holds `needle`.
std::vector<int> linesOf(const std::string& text, const std::string& needle) {
    std::vector<int> lines;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        lines.push_back(1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')));
    return lines;
}

} // namespace

TEST(MarketsSources, ActivateThroughTheLayoutVocabularyAndNameTheMarketsShapesByTheirOwnNamespace) {
    const auto sources = marketsSources();
    ASSERT_GT(sources.size(), 100u) << "the sources are read from " << marketsRoot();
    for (const auto& source : sources) {
        for (int line : linesOf(source.text, "LayoutConstraint::activate("))
            ADD_FAILURE() << source.path << ":" << line << " activates constraints raw, not through layout::activate";
        for (int line : linesOf(source.text, "= markets_layout;"))
            ADD_FAILURE() << source.path << ":" << line << " names the markets' shapes under another name";
    }
}

TEST(MarketsSources, NoFolderHoldsMoreThanFortyFiles) {
    const auto root = marketsRoot();
    std::vector<std::filesystem::path> folders{root};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_directory()) folders.push_back(entry.path());
    ASSERT_GT(folders.size(), 10u) << "the folders are read from " << root;
    for (const auto& folder : folders) {
        std::size_t files = 0;
        for (const auto& inside : std::filesystem::directory_iterator(folder)) files += inside.is_regular_file() ? 1 : 0;
        EXPECT_LE(files, 40u) << "Core/Scenes/Markets/" << std::filesystem::relative(folder, root).generic_string()
                              << " holds more than 40 files: split it into subfolders by screen";
    }
}
