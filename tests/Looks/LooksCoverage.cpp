// Every screen of the program is looked at: each controller in Core (a class
// deriving, directly or not, from ui::ViewController; the popups, sheets and
// menus are controllers too) must be seen on screen by some Looks walk at the
// phone's size and at the tablet's, or be listed in tests/Looks/unreached.txt
// with the reason the demo cannot show it. The walks write what they saw into
// the build tree (LooksWalk.hpp); CTest runs this test after all of them.
//
// unreached.txt: comment lines start with "#"; each entry is one line
// "ClassName: reason". It only shrinks: an entry for a controller the walks
// now see at both sizes, or for one that no longer exists, is a failure.
// While walks are still being written, entries may read
// "no walk opens it yet"; then the list may hold up to
// `unreachedCeiling` entries (lower it as entries go, never raise it). Once no
// such entry is left, the list may hold at most `unreachedAtMost`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "support/BuildPaths.hpp"

#include "Looks/AllowedFaults.hpp"

namespace drovo::looks_coverage {
namespace {

constexpr std::size_t unreachedAtMost = 15;
constexpr std::size_t unreachedCeiling = 14;
constexpr const char* notWalkedYet = "no walk opens it yet";

// One class or struct declaration with bases: its name and its bases' last
// name components ("ui::TabBarController<T>" -> "TabBarController").
struct Declaration {
    std::string name;
    std::vector<std::string> bases;
};

// The source without comments, string and character literals (so a class
// named in a comment or a text is not taken for a declaration).
std::string withoutCommentsAndTexts(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const auto end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
            out += ' ';
        } else if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"') {
            // R"delim( ... )delim"
            const auto open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const auto end = text.find(close, open);
            i = end == std::string::npos ? text.size() : end + close.size() - 1;
            out += "\"\"";
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            // A quote after a hex digit is a digit separator (1'000).
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
            i = j;
            out += "\"\"";
        } else {
            out += c;
        }
    }
    return out;
}

bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The declarations with a base list in one source.
std::vector<Declaration> declarationsIn(const std::string& source) {
    const std::string text = withoutCommentsAndTexts(source);
    std::vector<Declaration> out;
    for (const std::string keyword : {"class", "struct"}) {
        for (auto at = text.find(keyword); at != std::string::npos; at = text.find(keyword, at + 1)) {
            const auto after = at + keyword.size();
            if ((at > 0 && identifierChar(text[at - 1])) || after >= text.size() || identifierChar(text[after])) continue;
            // "enum class X : int {" is no class.
            auto before = text.find_last_not_of(" \t\r\n", at == 0 ? 0 : at - 1);
            if (before != std::string::npos && before >= 3 && text.compare(before - 3, 4, "enum") == 0) continue;
            // The words up to the base list: export macros, the name, "final".
            std::size_t i = after;
            std::vector<std::string> words;
            for (;;) {
                while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
                const auto start = i;
                while (i < text.size() && identifierChar(text[i])) ++i;
                if (i == start) break;
                words.push_back(text.substr(start, i - start));
            }
            if (words.empty() || i >= text.size() || text[i] != ':' || (i + 1 < text.size() && text[i + 1] == ':')) continue;
            if (words.back() == "final") words.pop_back();
            if (words.empty()) continue;
            const auto end = text.find_first_of("{;", i);
            if (end == std::string::npos || text[end] != '{') continue;
            Declaration declaration{words.back(), {}};
            // The bases, split at the commas outside template arguments.
            int depth = 0;
            std::string base;
            auto take = [&] {
                std::string name = trimmed(base.substr(0, base.find('<')));
                for (const char* word : {"public ", "protected ", "private ", "virtual "})
                    for (auto w = name.find(word); w != std::string::npos; w = name.find(word)) name.erase(w, std::strlen(word));
                name = trimmed(name);
                if (const auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
                if (!name.empty()) declaration.bases.push_back(name);
                base.clear();
            };
            for (std::size_t j = i + 1; j < end; ++j) {
                const char c = text[j];
                if (c == '<' || c == '(') ++depth;
                if (c == '>' || c == ')') --depth;
                if (c == ',' && depth == 0) take();
                else base += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
            }
            take();
            out.push_back(std::move(declaration));
        }
    }
    return out;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool isSource(const std::filesystem::path& file) {
    const auto ext = file.extension();
    return ext == ".hpp" || ext == ".cpp" || ext == ".h";
}

// A controller of Core: its class name and its folder under Core.
struct Controller {
    std::string name;
    std::string folder;
};

// Every controller class declared in Core. A class that other Core
// controllers derive from is a base (BaseViewController, BottomSheetController)
// and counts only when Core also makes one of it itself.
std::vector<Controller> coreControllers(const std::filesystem::path& root) {
    std::map<std::string, std::set<std::string>> bases;
    std::map<std::string, std::string> folderOf;
    std::string coreText;
    for (const char* top : {"Platform", "Core"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file() || !isSource(entry.path())) continue;
            const std::string source = readFile(entry.path());
            const bool core = std::string(top) == "Core";
            if (core) coreText += source;
            for (auto& declaration : declarationsIn(source)) {
                bases[declaration.name].insert(declaration.bases.begin(), declaration.bases.end());
                if (core && !folderOf.count(declaration.name))
                    folderOf[declaration.name] =
                        std::filesystem::relative(entry.path().parent_path(), root / "Core").generic_string();
            }
        }
    }
    std::map<std::string, bool> derives{{"ViewController", true}};
    std::set<std::string> visiting;
    auto isController = [&](auto&& self, const std::string& name) -> bool {
        if (auto known = derives.find(name); known != derives.end()) return known->second;
        if (!visiting.insert(name).second) return false;
        bool found = false;
        for (const auto& base : bases[name]) found = found || self(self, base);
        visiting.erase(name);
        return derives[name] = found;
    };
    std::set<std::string> isBase;
    for (const auto& [name, folder] : folderOf)
        if (isController(isController, name))
            for (const auto& base : bases[name]) isBase.insert(base);
    std::vector<Controller> out;
    for (const auto& [name, folder] : folderOf) {
        if (!isController(isController, name)) continue;
        if (isBase.count(name) && coreText.find("make_shared<" + name + ">") == std::string::npos) continue;
        out.push_back({name, folder});
    }
    return out;
}

// The feature folder a report groups by: two levels under Core.
std::string featureOf(const std::string& folder) {
    const auto first = folder.find('/');
    if (first == std::string::npos) return folder;
    return folder.substr(0, folder.find('/', first + 1));
}

// What the walks saw, per size ("phone", "tablet").
std::map<std::string, std::set<std::string>> visitedBySize(const std::filesystem::path& dir, int& files) {
    std::map<std::string, std::set<std::string>> out;
    files = 0;
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) return out;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const auto name = entry.path().filename().string();
        const auto dash = name.find('-');
        if (entry.path().extension() != ".txt" || dash == std::string::npos) continue;
        ++files;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (!trimmed(line).empty()) out[name.substr(0, dash)].insert(trimmed(line));
    }
    return out;
}

struct Unreached {
    std::map<std::string, std::string> reasons;
    std::vector<std::string> errors;
};

Unreached readUnreached(const std::string& text) {
    Unreached out;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const auto colon = line.find(':');
        const std::string name = colon == std::string::npos ? "" : trimmed(line.substr(0, colon));
        const std::string reason = colon == std::string::npos ? "" : trimmed(line.substr(colon + 1));
        const bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(), identifierChar);
        if (!nameOk || reason.empty()) {
            out.errors.push_back("line " + std::to_string(number) + " is not \"ClassName: reason\": " + line);
        } else if (!out.reasons.emplace(name, reason).second) {
            out.errors.push_back("line " + std::to_string(number) + " lists " + name + " a second time");
        }
    }
    return out;
}

TEST(LooksCoverageScan, FindsControllerDeclarationsAsWritten) {
    const std::string source = R"src(
        // class Commented : public ViewController {
        namespace drovo {
        class UI_EXPORT Plain final : public ui::ViewController {};
        class Spread
            : public RowsDataSource<Row, Cell>,
              public BaseViewController {
        };
        struct Tiny : Base {};
        class Forward;
        enum class Kind : int { a };
        template <class T> class Holder : public Wrapper<std::map<int, T>> {};
        const char* text = "class Quoted : public ViewController {";
        }
    )src";
    const auto found = declarationsIn(source);
    std::map<std::string, std::vector<std::string>> byName;
    for (const auto& declaration : found) byName[declaration.name] = declaration.bases;
    const std::map<std::string, std::vector<std::string>> want{
        {"Plain", {"ViewController"}},
        {"Spread", {"RowsDataSource", "BaseViewController"}},
        {"Tiny", {"Base"}},
        {"Holder", {"Wrapper"}},
    };
    EXPECT_EQ(byName, want);
}

TEST(LooksCoverageScan, ReadsTheUnreachedListAndRefusesWhatIsNotAnEntry) {
    const auto list = readUnreached(
        "# comment\n\nPenaltiesController: needs a shoot-out\nNoReason:\n"
        "two words: x\nPenaltiesController: again\n");
    EXPECT_EQ(list.reasons, (std::map<std::string, std::string>{{"PenaltiesController", "needs a shoot-out"}}));
    ASSERT_EQ(list.errors.size(), 3u);
    EXPECT_NE(list.errors[0].find("line 4"), std::string::npos) << list.errors[0];
    EXPECT_NE(list.errors[1].find("line 5"), std::string::npos) << list.errors[1];
    EXPECT_NE(list.errors[2].find("a second time"), std::string::npos) << list.errors[2];
}

TEST(LooksCoverage, EveryControllerIsSeenAtBothSizesOrListedAsUnreached) {
    const std::filesystem::path root = DROVO_SOURCE_DIR;
    const auto controllers = coreControllers(root);
    // The scan itself finds the screens everyone knows.
    std::set<std::string> names;
    for (const auto& controller : controllers) names.insert(controller.name);
    for (const char* known : {"MainTabBarController", "LoginController", "GenericPopupController", "BottomSheetController"})
        EXPECT_TRUE(names.count(known)) << "the scan of Core misses " << known;
    ASSERT_GT(controllers.size(), 100u);

    int files = 0;
    const auto visited = visitedBySize(DROVO_LOOKS_VISITED, files);
    ASSERT_GT(files, 0) << "no walk wrote what it saw into " << DROVO_LOOKS_VISITED
                        << ": run the walks first (ctest -L Looks runs them before this test)";
    const std::filesystem::path listFile = root / "tests" / "Looks" / "unreached.txt";
    const auto unreached = readUnreached(readFile(listFile));
    for (const auto& error : unreached.errors) ADD_FAILURE() << listFile << ": " << error;

    auto seenAt = [&](const std::string& size, const std::string& name) {
        const auto found = visited.find(size);
        return found != visited.end() && found->second.count(name) > 0;
    };
    std::map<std::string, std::vector<std::string>> missing; // by feature folder
    int missingCount = 0;
    for (const auto& controller : controllers) {
        const bool phone = seenAt("phone", controller.name), tablet = seenAt("tablet", controller.name);
        if ((phone && tablet) || unreached.reasons.count(controller.name)) continue;
        missing[featureOf(controller.folder)].push_back(controller.name + (phone    ? " (seen at the phone size only)"
                                                                           : tablet ? " (seen at the tablet size only)"
                                                                                    : ""));
        ++missingCount;
    }
    std::string report;
    for (const auto& [feature, list] : missing) {
        report += "  Core/" + feature + ":\n";
        for (const auto& name : list) report += "    " + name + "\n";
    }
    EXPECT_EQ(missingCount, 0) << missingCount << " controllers no walk shows at both sizes; open them in a walk "
                               << "(tests/Looks), or list them in " << listFile << " as \"ClassName: reason\":\n"
                               << report;

    std::string stale;
    std::size_t placeholders = 0;
    for (const auto& [name, reason] : unreached.reasons) {
        if (reason == notWalkedYet) ++placeholders;
        if (!names.count(name)) stale += "  " + name + ": no such controller in Core now\n";
        else if (seenAt("phone", name) && seenAt("tablet", name)) stale += "  " + name + ": a walk shows it at both sizes\n";
    }
    EXPECT_TRUE(stale.empty()) << "take these entries out of " << listFile << " (the list only shrinks):\n" << stale;

    const auto count = unreached.reasons.size();
    std::printf("unreached.txt: %zu entries (%zu of them \"%s\"); at most %zu once every walk is written\n", count, placeholders,
                notWalkedYet, unreachedAtMost);
    if (placeholders > 0) {
        EXPECT_LE(count, unreachedCeiling) << listFile << " grew past its ceiling: it only shrinks";
    } else {
        EXPECT_LE(count, unreachedAtMost) << listFile << " may list at most " << unreachedAtMost << " controllers";
    }
}

TEST(LooksCoverageScan, ReadsTheAllowedFaultsAndRefusesWhatIsNotAnEntry) {
    const auto list = tour::readAllowedFaults(
        "# comment\n\ninvisible-control Sponsor.ok: white on white, as drawn\n"
        "covered A.b + C.d: the panel lies over its list\nnoview: x\n"
        "covered A.b:\ninvisible-control Sponsor.ok: again\n");
    EXPECT_EQ(list.reasons, (std::map<std::string, std::string>{{"invisible-control Sponsor.ok", "white on white, as drawn"},
                                                                {"covered A.b + C.d", "the panel lies over its list"}}));
    ASSERT_EQ(list.errors.size(), 3u);
    EXPECT_NE(list.errors[0].find("line 5"), std::string::npos) << list.errors[0];
    EXPECT_NE(list.errors[1].find("line 6"), std::string::npos) << list.errors[1];
    EXPECT_NE(list.errors[2].find("a second time"), std::string::npos) << list.errors[2];
}

// Each allowed fault is still met by some walk: the list only shrinks.
TEST(LooksCoverage, EveryAllowedFaultIsStillMet) {
    const std::filesystem::path listFile = std::filesystem::path(DROVO_SOURCE_DIR) / "tests" / "Looks" / "allowed-faults.txt";
    const auto allowed = tour::readAllowedFaults(readFile(listFile));
    for (const auto& error : allowed.errors) ADD_FAILURE() << listFile << ": " << error;
    const auto dir = std::filesystem::path(DROVO_LOOKS_VISITED) / "allowed";
    std::set<std::string> met;
    int files = 0;
    std::error_code error;
    if (std::filesystem::is_directory(dir, error))
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() != ".txt") continue;
            ++files;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);)
                if (!trimmed(line).empty()) met.insert(trimmed(line));
        }
    ASSERT_GT(files, 0) << "no walk wrote the allowed faults it met into " << dir << ": run the walks first";
    std::string stale;
    for (const auto& [fault, reason] : allowed.reasons)
        if (!met.count(fault)) stale += "  " + fault + ": " + reason + "\n";
    EXPECT_TRUE(stale.empty()) << "no walk meets these faults now: take them out of " << listFile << " (the list only shrinks):\n"
                               << stale;
}

} // namespace
} // namespace drovo::looks_coverage
