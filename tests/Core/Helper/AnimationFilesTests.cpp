// The application's vector animations against the sources: every name the
// code plays (a literal at a call, a constant, a name built from the patterns
// of composed-animations.txt) has its file in Core/Resources/Animations, and
// each file is drawn: something a person sees, moving as it plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "support/SourceScan.hpp"

namespace animation_files {

using drovo::test::readFile;
using drovo::test::sourceRoot;
using drovo::test::trimmed;
using drovo::test::withoutComments;

std::filesystem::path animationsFolder() { return sourceRoot() / "Core" / "Resources" / "Animations"; }

// Every name the application's sources play, with where it is named.
std::map<std::string, std::string> playedNames(std::vector<std::string>& faults) {
    std::map<std::string, std::string> names;
    const std::regex sites[] = {
        // A literal handed to the player.
        std::regex(R"re((?:setAnimationNamed|VectorAnimation::named|AnimationView>|setAnimation)\(\s*"([^"]+)")re"),
        // Constants and members that hold a name ("offAnimation", "animationName"), ternaries included.
        std::regex(R"re([aA]nimation(?:Name)?\s*=\s*(?:[^;"]*\?\s*)?"([^"]+)")re"),
        std::regex(R"re([aA]nimation(?:Name)?\s*=\s*[^;"]*\?\s*"[^"]+"\s*:\s*"([^"]+)")re"),
        // Names a function answers.
        std::regex(R"re(return\s+"([A-Za-z0-9_-]+_animation)")re"),
    };
    const auto root = sourceRoot();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Core")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
        const std::string text = withoutComments(readFile(entry.path()));
        if (text.find("nimation") == std::string::npos) continue;
        const auto where = std::filesystem::relative(entry.path(), root).generic_string();
        for (const auto& site : sites)
            for (std::sregex_iterator it(text.begin(), text.end(), site), end; it != end; ++it) names.emplace((*it)[1], where);
    }
    // Names built from a fixed part and a varying one.
    std::istringstream composed(readFile(root / "Core" / "Resources" / "composed-animations.txt"));
    for (std::string line; std::getline(composed, line);) {
        const auto entry = trimmed(line);
        if (entry.empty() || entry.front() == '#') continue;
        const auto colon = entry.find(": ");
        const auto star = entry.find('*');
        if (colon == std::string::npos || star == std::string::npos || star > colon) {
            faults.push_back("composed-animations.txt: not a pattern with a \"*\" and its values: " + entry);
            continue;
        }
        std::istringstream values(entry.substr(colon + 2));
        for (std::string v; values >> v;)
            names.emplace(entry.substr(0, star) + v + entry.substr(star + 1, colon - star - 1), "composed-animations.txt");
    }
    return names;
}

// Pixels that differ between two frames of the same size.
int changedPixels(const ui::Bitmap& a, const ui::Bitmap& b) {
    int changed = 0;
    for (std::size_t i = 0; i + 3 < a.pixels.size() && i + 3 < b.pixels.size(); i += 4)
        for (int c = 0; c < 4; ++c)
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > 24) {
                ++changed;
                break;
            }
    return changed;
}

int coveredPixels(const ui::Bitmap& b) {
    int covered = 0;
    for (std::size_t i = 3; i < b.pixels.size(); i += 4) covered += b.pixels[i] > 32 ? 1 : 0;
    return covered;
}

TEST(AnimationFiles, EveryNameTheCodePlaysHasAFileThatIsDrawnAndMoves) {
    std::vector<std::string> faults;
    const auto names = playedNames(faults);
    // The loader, the bells and the cards are among them: the scan finds its sites.
    for (const char* known :
         {"activity_indicator", "notifica-on", "notifica-off", "matchWin", "liveSerieA", "restingTeam_animation"})
        EXPECT_TRUE(names.count(known)) << known << " was not found in the sources";
    for (const auto& [name, where] : names) {
        const auto file = animationsFolder() / (name + ".json");
        if (!std::filesystem::exists(file)) {
            faults.push_back(name + " (" + where + "): no file " + file.filename().string());
            continue;
        }
        const auto read = ui::VectorAnimation::fromJSON(readFile(file), name);
        if (read.isFailure()) {
            faults.push_back(name + ": " + read.error().localizedDescription());
            continue;
        }
        const auto& animation = read.value();
        if (!animation.drawable()) {
            faults.push_back(name + ": cannot be drawn");
            continue;
        }
        const int w = static_cast<int>(animation.size.width), h = static_cast<int>(animation.size.height);
        const double quarter = animation.inFrame + (animation.outFrame - animation.inFrame) * 0.25;
        const double half = animation.inFrame + (animation.outFrame - animation.inFrame) * 0.5;
        const auto a = animation.render(quarter, w, h), b = animation.render(half, w, h);
        if (coveredPixels(b) < w * h / 50) faults.push_back(name + ": hardly anything drawn");
        if (changedPixels(a, b) < 8) faults.push_back(name + ": does not move between a quarter and a half of its course");
    }
    // And no file that nothing plays.
    for (const auto& entry : std::filesystem::directory_iterator(animationsFolder()))
        if (entry.path().extension() == ".json" && !names.count(entry.path().stem().string()))
            faults.push_back(entry.path().filename().string() + ": no code plays it");
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
}

} // namespace animation_files
