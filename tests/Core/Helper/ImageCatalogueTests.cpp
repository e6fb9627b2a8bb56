// The asset catalogue against the icon font and the sources: every entry
// draws a picture, every glyph is the font's own (its code point as the
// font's codepoint list names it), and every image name the code asks for,
// writes in a registration or builds from a pattern of composed-images.txt
// resolves to pixels once the catalogue is installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Core/AppDelegate/StartupResources.hpp"
#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/Calculation/CalculationResources.hpp"
#include "Core/Scenes/Chat/ChatResources.hpp"
#include "Core/Scenes/Communications/Documents/DocumentRecords.hpp"
#include "Core/Scenes/Markets/List/MarketsListController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidMarketTabBar.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieController.hpp"
#include "Core/Scenes/Teams/TeamsArtwork.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageAssets.hpp"
#include "Platform/UI/Screen.hpp"
#include "support/SourceScan.hpp"

namespace {

using drovo::test::bracketedItems;
using drovo::test::literalsIn;
using drovo::test::readFile;
using drovo::test::sourceRoot;
using drovo::test::trimmed;
using drovo::test::withoutComments;

// The font package's list of its glyphs: "name": code point, in hexadecimal.
const char* const fontCodepointList = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

int coveredPixels(const ui::Bitmap& b) {
    int count = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) count += b.at(x, y)[3] > 32 ? 1 : 0;
    return count;
}

TEST(ImageCatalogue, EveryEntryDrawsAPictureOfItsSize) {
    const auto& entries = drovo::imageCatalogue();
    ASSERT_GT(entries.size(), 200u);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        if (i > 0 && !(entries[i - 1].name < e.name)) faults.push_back(e.name + ": not sorted after " + entries[i - 1].name);
        if (drovo::imageCatalogueEntry(e.name) != &e) faults.push_back(e.name + ": not found by name");
        const auto art = drovo::imageCatalogueArtwork(e.name);
        if (!art || !art->draw) {
            faults.push_back(e.name + ": no artwork");
            continue;
        }
        if (art->size != e.size || art->isTemplate != e.isTemplate) faults.push_back(e.name + ": artwork unlike its entry");
        const auto picture = ui::renderImage(art->size, 2, false, art->draw);
        const auto& b = *picture->bitmap();
        if (b.width != int(std::lround(e.size.width * 2)) || b.height != int(std::lround(e.size.height * 2)))
            faults.push_back(e.name + ": drawn at " + std::to_string(b.width) + " × " + std::to_string(b.height));
        // Something a person sees (a chevron's strokes cover a twentieth of its square).
        const double side = std::min(e.size.width, e.size.height) * 2;
        if (coveredPixels(b) < side * side / 40) faults.push_back(e.name + ": hardly anything drawn");
    }
    EXPECT_FALSE(drovo::imageCatalogueEntry("no_such_image"));
    EXPECT_FALSE(drovo::imageCatalogueArtwork("no_such_image"));
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
}

// The shared shirt's watermark is laid over the whole picture: the shirt must
// read through it, so it is mostly clear and what it draws is light.
TEST(ImageCatalogue, TheShareWatermarkIsLightAndMostlyClear) {
    const auto art = drovo::imageCatalogueArtwork("WzFiligranaShare");
    ASSERT_TRUE(art && art->draw);
    const auto picture = ui::renderImage(art->size, 1, false, art->draw);
    const auto& b = *picture->bitmap();
    int clear = 0, dark = 0, opaque = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const auto p = b.pixel(x, y);
            if (p.alpha < 0.05) ++clear;
            if (p.alpha > 0.1 && (p.red < 0.8 || p.green < 0.8 || p.blue < 0.8)) ++dark;
            if (p.alpha > 0.8) ++opaque;
        }
    const int all = b.width * b.height;
    EXPECT_GT(clear, all * 9 / 10) << "the shirt shows through most of it";
    EXPECT_EQ(dark, 0) << "nothing dark over the shirt";
    EXPECT_EQ(opaque, 0) << "nothing hides the shirt";
    EXPECT_GT(all - clear, all / 100) << "still a mark to see";
}

// The suggested formations' pitch holds four to seven equal rows of figures,
// each with its name under it: inside its frame, no white line crosses the
// pitch below the shallow areas along its goal line.
TEST(ImageCatalogue, TheSuggestedFormationsPitchDrawsNoLineWhereANameCanFall) {
    const auto art = drovo::imageCatalogueArtwork("suggested_formation_field");
    ASSERT_TRUE(art && art->draw);
    const auto picture = ui::renderImage(art->size, 1, false, art->draw);
    const auto& b = *picture->bitmap();
    const auto white = [&](int x, int y) {
        const auto p = b.pixel(x, y);
        return p.red > 0.7 && p.green > 0.7 && p.blue > 0.7;
    };
    int lines = 0;
    for (int y = b.height * 7 / 100; y < b.height * 94 / 100; ++y)
        for (int x = b.width / 10; x < b.width * 9 / 10; ++x) lines += white(x, y) ? 1 : 0;
    EXPECT_EQ(lines, 0);
    // Still a pitch: its frame and its goal's area at the top.
    bool area = false;
    for (int y = b.height * 6 / 100; y < b.height * 7 / 100; ++y) area = area || white(b.width * 35 / 100, y);
    EXPECT_TRUE(area) << "the goal's area";
    int frame = 0;
    for (int y = 0; y < b.height; ++y) frame += white(b.width * 5 / 100, y) ? 1 : 0;
    EXPECT_GT(frame, b.height * 8 / 10) << "the frame's side";
}

TEST(ImageCatalogue, GlyphsAreTheIconFontsOwnAndItsFaceIsInstalled) {
    std::map<std::string, char32_t> font;
    std::istringstream in(readFile(fontCodepointList));
    const std::regex line(R"re(^\s*"([a-z0-9_]+)":\s*([0-9a-f]+),?\s*$)re");
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (std::regex_match(text, m, line)) font.emplace(m[1], static_cast<char32_t>(std::stoul(m[2], nullptr, 16)));
    }
    ASSERT_GT(font.size(), 1000u) << fontCodepointList << " is not the font's codepoint list";
    std::vector<std::string> faults;
    int glyphs = 0;
    for (const auto& e : drovo::imageCatalogue()) {
        if (e.draw) {
            if (!e.glyph.empty()) faults.push_back(e.name + ": both a glyph and a drawing");
            continue;
        }
        ++glyphs;
        const auto it = font.find(e.glyph);
        if (it == font.end()) faults.push_back(e.name + ": the font has no glyph \"" + e.glyph + "\"");
        else if (it->second != e.codePoint) faults.push_back(e.name + ": \"" + e.glyph + "\" is not at its code point");
    }
    EXPECT_GT(glyphs, 200);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
    EXPECT_NE(ui::GraphicsContext::resolvedFace(ui::Font(drovo::imageCatalogueFontFamily, 24)).find("Material Icons"),
              std::string::npos)
        << "the icon font is not installed (fonts-material-design-icons-iconfont)";
}

struct ComposedImages {
    std::string head, tail, line;
    std::vector<std::string> values;
};

std::vector<ComposedImages> composedImages(std::vector<std::string>& faults) {
    std::vector<ComposedImages> patterns;
    std::istringstream in(readFile(sourceRoot() / "Core" / "Resources" / "composed-images.txt"));
    for (std::string line; std::getline(in, line);) {
        const auto entry = trimmed(line);
        if (entry.empty() || entry.front() == '#') continue;
        const auto colon = entry.find(": ");
        const auto pattern = entry.substr(0, colon);
        const auto star = pattern.find('*');
        if (colon == std::string::npos || star == std::string::npos) {
            faults.push_back("not a pattern with a \"*\" and its values: " + entry);
            continue;
        }
        ComposedImages p{pattern.substr(0, star), pattern.substr(star + 1), entry, {}};
        std::istringstream values(entry.substr(colon + 2));
        for (std::string v; values >> v;) p.values.push_back(v);
        patterns.push_back(std::move(p));
    }
    return patterns;
}

struct SourceFile {
    std::string path, text;
};

struct NameSite {
    std::string where, expression;
    bool symbol = false; // a system symbol's name (Image::systemNamed)
    const SourceFile* file = nullptr;
    std::size_t at = 0;
};

// The application's sources, comments blanked.
std::vector<SourceFile> applicationSources() {
    std::vector<SourceFile> files;
    const auto root = sourceRoot();
    for (const char* top : {"Core", "App"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".hpp" && extension != ".cpp")) continue;
            files.push_back(
                {std::filesystem::relative(entry.path(), root).generic_string(), withoutComments(readFile(entry.path()))});
        }
    return files;
}

std::string lineOf(const SourceFile& file, std::size_t at) {
    return file.path + ":" + std::to_string(std::count(file.text.begin(), file.text.begin() + long(at), '\n') + 1);
}

// The first argument of every call that names an image, in the application's sources.
std::vector<NameSite> imageNameSites(const std::vector<SourceFile>& files, std::set<std::string>& literals) {
    std::vector<NameSite> sites;
    for (const auto& file : files) {
        const auto& text = file.text;
        for (const auto& l : literalsIn(text)) literals.insert(l);
        for (const std::string call : {"Image::named", "Image::registerNamed", "Image::systemNamed"})
            for (auto at = text.find(call); at != std::string::npos; at = text.find(call, at + call.size())) {
                auto open = at + call.size();
                if (open >= text.size() || text[open] != '(') continue;
                const auto items = bracketedItems(text, open);
                if (items.empty() || items[0].rfind("const ", 0) == 0) continue; // the declaration
                sites.push_back({lineOf(file, at), items[0], call == "Image::systemNamed", &file, at});
            }
    }
    return sites;
}

// -- Following a name to where it is made --
// A name held in a variable, a member or a function's result is made
// elsewhere: in an assignment, an initialiser or a function's return
// statements (a switch, a ternary). The scan follows the identifiers an
// expression's value comes from to those places and reads their literals.

bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The partner of the bracket at `open` (the text's end when unmatched).
std::size_t closingBracket(const std::string& s, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < s.size();) {
        if (drovo::test::opensQuote(s, i)) {
            i = drovo::test::skipQuoted(s, i);
            continue;
        }
        if (s[i] == '(' || s[i] == '[' || s[i] == '{') ++depth;
        else if ((s[i] == ')' || s[i] == ']' || s[i] == '}') && --depth == 0) return i;
        ++i;
    }
    return s.size();
}

// Where the expression starting at `from` ends: a ";" or "," at its own
// level, or the bracket that closes around it.
std::size_t expressionEnd(const std::string& s, std::size_t from) {
    for (std::size_t i = from; i < s.size();) {
        if (drovo::test::opensQuote(s, i)) {
            i = drovo::test::skipQuoted(s, i);
            continue;
        }
        const char c = s[i];
        if (c == '(' || c == '[' || c == '{') i = closingBracket(s, i);
        else if (c == ')' || c == ']' || c == '}' || c == ';' || c == ',') return i;
        ++i;
    }
    return s.size();
}

// The branches of a conditional expression (its condition left out), or the expression itself.
std::vector<std::string> conditionalBranches(const std::string& e) {
    std::vector<std::string> parts{""};
    for (std::size_t i = 0; i < e.size();) {
        if (drovo::test::opensQuote(e, i)) {
            const auto end = drovo::test::skipQuoted(e, i);
            parts.back().append(e, i, end - i);
            i = end;
            continue;
        }
        if (e[i] == '(' || e[i] == '[' || e[i] == '{') {
            const auto end = std::min(closingBracket(e, i) + 1, e.size());
            parts.back().append(e, i, end - i);
            i = end;
            continue;
        }
        if (e.compare(i, 2, "::") == 0) {
            parts.back() += "::";
            i += 2;
            continue;
        }
        if (e[i] == '?' || e[i] == ':') parts.emplace_back();
        else parts.back() += e[i];
        ++i;
    }
    if (parts.size() > 1) parts.erase(parts.begin());
    return parts;
}

// The identifiers an expression's value comes from: in "a.b.name(x)" the
// function "name", in "*model.iconName" the member "iconName", one a branch.
std::vector<std::string> valueSources(const std::string& e) {
    std::vector<std::string> out;
    for (auto branch : conditionalBranches(e)) {
        branch = trimmed(branch);
        for (bool cut = true; cut && !branch.empty();) {
            cut = false;
            const char last = branch.back();
            if (last == ')' || last == ']') {
                // Back to the bracket's partner: the call's or the index's.
                int depth = 0;
                std::size_t i = branch.size();
                while (i-- > 0) {
                    if (branch[i] == ')' || branch[i] == ']') ++depth;
                    else if ((branch[i] == '(' || branch[i] == '[') && --depth == 0) break;
                }
                if (i >= branch.size()) break;
                branch = trimmed(branch.substr(0, i));
                cut = true;
            }
            const std::string fallback = ".value_or";
            if (branch.size() > fallback.size() &&
                branch.compare(branch.size() - fallback.size(), fallback.size(), fallback) == 0) {
                branch.resize(branch.size() - fallback.size());
                cut = true;
            }
        }
        std::size_t start = branch.size();
        while (start > 0 && isIdentifierChar(branch[start - 1])) --start;
        if (start < branch.size() && !std::isdigit(static_cast<unsigned char>(branch[start])))
            out.push_back(branch.substr(start));
    }
    return out;
}

// An identifier whose own name says it holds an image's name; others
// ("name", "image") are followed only inside the function that uses them.
bool namesAnImage(const std::string& id) {
    std::string lower;
    for (char c : id) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "image" || lower == "icon" || lower == "symbol" || lower == "flag" || lower == "images" || lower == "icons")
        return false;
    for (const char* other : {"url", "view", "views", "hidden", "color", "colour", "size", "frame", "constraint"})
        if (lower.size() > std::strlen(other) && lower.compare(lower.size() - std::strlen(other), std::string::npos, other) == 0)
            return false;
    for (const char* word : {"image", "icon", "symbol", "flag", "thumbnail"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// Where the function body or class around `at` opens, namespaces aside (0: none).
std::size_t enclosingBlock(const std::string& s, std::size_t at) {
    std::vector<std::pair<std::size_t, bool>> open; // where, a namespace's
    std::size_t statement = 0;
    for (std::size_t i = 0; i < at && i < s.size();) {
        if (drovo::test::opensQuote(s, i)) {
            i = drovo::test::skipQuoted(s, i);
            continue;
        }
        if (s[i] == '{') {
            const auto head = trimmed(s.substr(statement, i - statement));
            open.emplace_back(i, head.rfind("namespace", 0) == 0 || head.rfind("extern \"C\"", 0) == 0);
        } else if (s[i] == '}' && !open.empty()) {
            open.pop_back();
        }
        if (s[i] == '{' || s[i] == '}' || s[i] == ';') statement = i + 1;
        ++i;
    }
    for (const auto& [where, isNamespace] : open)
        if (!isNamespace) return where;
    return 0;
}

// "maker<Type>(...)": an object made from its type (a view that carries its
// identifier), not a text; a member of that name elsewhere is another thing.
bool makesAnObject(const std::string& e) {
    std::size_t i = 0;
    while (i < e.size() && (isIdentifierChar(e[i]) || e[i] == ':')) ++i;
    if (i == 0 || i >= e.size() || e[i] != '<') return false;
    int depth = 0;
    for (; i < e.size(); ++i) {
        if (e[i] == '<') ++depth;
        else if (e[i] == '>' && --depth == 0) break;
    }
    ++i;
    while (i < e.size() && e[i] == ' ') ++i;
    return i < e.size() && e[i] == '(';
}

struct Making {
    std::string where, expression;
};

// The expressions that give `id` its value in text[from, to): assignments
// and initialisers, and the return statements of a function of that name.
void makingsOf(const std::string& id, const SourceFile& file, std::size_t from, std::size_t to, bool assignmentsOnly,
               std::vector<Making>& out) {
    const auto& s = file.text;
    for (auto at = s.find(id, from); at != std::string::npos && at < to; at = s.find(id, at + id.size())) {
        if ((at > 0 && isIdentifierChar(s[at - 1])) || (at + id.size() < s.size() && isIdentifierChar(s[at + id.size()])))
            continue;
        auto next = at + id.size();
        while (next < s.size() && (s[next] == ' ' || s[next] == '\t' || s[next] == '\n')) ++next;
        if (next >= s.size()) break;
        const char c = s[next];
        if (c == '=' && s.compare(next, 2, "==") != 0) {
            out.push_back({lineOf(file, at), s.substr(next + 1, expressionEnd(s, next + 1) - next - 1)});
        } else if (assignmentsOnly) {
            continue;
        } else if (c == '{') {
            out.push_back({lineOf(file, at), s.substr(next + 1, closingBracket(s, next) - next - 1)});
        } else if (c == '(') {
            const auto close = closingBracket(s, next);
            // A definition: the parameters, then its qualifiers and the body.
            auto body = close + 1;
            while (body < s.size() && s[body] != '{' && s[body] != ';' && s[body] != '=' && s[body] != ')' && s[body] != ',' &&
                   s[body] != '(' && s[body] != '.')
                ++body;
            const auto qualifiers = trimmed(s.substr(close + 1, std::min(body, s.size()) - close - 1));
            const bool definition =
                body < s.size() && s[body] == '{' &&
                (qualifiers.empty() || qualifiers.rfind("const", 0) == 0 || qualifiers.rfind("noexcept", 0) == 0 ||
                 qualifiers.rfind("override", 0) == 0 || qualifiers.rfind("->", 0) == 0);
            if (definition) {
                const auto end = closingBracket(s, body);
                for (auto r = s.find("return", body); r < end; r = s.find("return", r + 6)) {
                    if (isIdentifierChar(s[r - 1]) || isIdentifierChar(s[r + 6])) continue;
                    out.push_back({lineOf(file, r), s.substr(r + 6, expressionEnd(s, r + 6) - r - 6)});
                }
                continue;
            }
            // A member's initialiser: "Type::Type(...) : a(x), id(y) {".
            auto before = at;
            while (before > 0 && (s[before - 1] == ' ' || s[before - 1] == '\n' || s[before - 1] == '\t')) --before;
            auto after = close + 1;
            while (after < s.size() && (s[after] == ' ' || s[after] == '\n' || s[after] == '\t')) ++after;
            const bool afterList =
                before > 0 && (s[before - 1] == ',' || (s[before - 1] == ':' && (before < 2 || s[before - 2] != ':')));
            if (afterList && after < s.size() && (s[after] == ',' || s[after] == '{'))
                out.push_back({lineOf(file, at), s.substr(next + 1, close - next - 1)});
        }
    }
}

// Every name the sites' expressions get from elsewhere, followed to where
// it is made, as a "site" of its own (a literal, or a name built from parts).
std::vector<NameSite> followedNames(const std::vector<SourceFile>& files, const std::vector<NameSite>& sites) {
    struct Pending {
        std::string id;
        bool symbol;
        const SourceFile* file; // for a name followed in one function only
        std::size_t at;
    };
    std::vector<Pending> pending;
    for (const auto& site : sites)
        if (site.expression.find('+') == std::string::npos)
            for (const auto& id : valueSources(site.expression)) pending.push_back({id, site.symbol, site.file, site.at});
    std::vector<NameSite> found;
    std::set<std::string> followed;
    while (!pending.empty()) {
        const auto p = pending.back();
        pending.pop_back();
        const bool local = !namesAnImage(p.id);
        if (local && !p.file) continue;
        const std::string key = p.id + (p.symbol ? "#symbol" : "") + (local ? "@" + lineOf(*p.file, p.at) : "");
        if (!followed.insert(key).second) continue;
        std::vector<Making> makings;
        if (local) {
            makingsOf(p.id, *p.file, enclosingBlock(p.file->text, p.at), p.at, true, makings);
        } else {
            for (const auto& f : files) makingsOf(p.id, f, 0, f.text.size(), false, makings);
        }
        for (const auto& m : makings) {
            const auto e = trimmed(m.expression);
            if (e.empty() || makesAnObject(e)) continue;
            const auto names = literalsIn(e);
            if (std::all_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); })) {
                // No name here: where this value comes from in turn (names that say so).
                for (const auto& id : valueSources(e)) pending.push_back({id, p.symbol, nullptr, 0});
                continue;
            }
            found.push_back({m.where + " (" + p.id + ")", e, p.symbol});
        }
    }
    return found;
}

class ImageNames : public ::testing::Test {
protected:
    void SetUp() override {
        fnd::LogSink::set([](const std::string&, const std::string&) {});
        // What the program registers at start-up and the screens when they first show.
        drovo::registerUIKitResources();
        drovo::registerShellResources();
        drovo::registerTeamsArtwork(60, 1);
        drovo::registerStartupResources();
        drovo::registerCalculationResources();
        drovo::registerChatResources();
        drovo::registerMarketsListResources();
        drovo::registerMarketsPlaySealedBidResources();
        drovo::registerMarketsPlayBidMarketResources();
        drovo::registerMarketsPlayTokenResources();
        drovo::registerMarketsPlayTradesResources();
        drovo::registerMatchDetailSceneResources();
        ui::Screen::main().setScale(1);
        drovo::MatchDetailSelfieController::registerIcons();
        drovo::installImageCatalogue();
    }
    void TearDown() override {
        ui::ImageAssets::setArtworkTable({});
        ui::Image::removeAllNamed();
        ui::Screen::main().reset();
        fnd::LogSink::set({});
    }
    static bool drawn(const std::string& name, bool symbol = false) {
        const auto image = symbol ? ui::Image::systemNamed(name) : ui::Image::named(name);
        return image && image->bitmap() && !image->bitmap()->empty();
    }
};

TEST_F(ImageNames, EveryNameTheCodeAsksForOrRegistersHasArtwork) {
    std::vector<std::string> faults;
    std::set<std::string> literals;
    const auto files = applicationSources();
    auto sites = imageNameSites(files, literals);
    const auto followed = followedNames(files, sites);
    // Names found only by following them: returned from a switch, from an
    // if, held in a class's constant.
    std::set<std::string> followedLiterals;
    for (const auto& site : followed)
        for (const auto& name : literalsIn(site.expression)) followedLiterals.insert(name);
    for (const char* name : {"competition_calendar_icon", "Sostituzione2", "match_detail_selfie_back", "injured-icon"})
        EXPECT_TRUE(followedLiterals.count(name)) << "the scan no longer follows names to where they are made: " << name;
    if (std::getenv("IMAGE_NAMES_LIST_FOLLOWED"))
        for (const auto& site : followed) std::printf("%s: %s\n", site.where.c_str(), site.expression.c_str());
    sites.insert(sites.end(), followed.begin(), followed.end());
    auto patterns = composedImages(faults);
    bool sawTabBarIcon = false;
    for (const auto& site : sites) {
        const auto& e = site.expression;
        const auto names = literalsIn(e);
        if (names.empty()) continue; // a name held elsewhere: the registrations below cover it
        if (e.find('+') == std::string::npos) {
            // A literal, or a choice between literals: each one is a name.
            for (const auto& name : names) {
                if (name.empty()) continue; // no image: a fallback for an absent name
                sawTabBarIcon = sawTabBarIcon || name == "tab_bar_hamburger_icon";
                if (!drawn(name, site.symbol)) faults.push_back(site.where + ": \"" + name + "\" has no artwork");
            }
            continue;
        }
        // A name built from parts: its leading or trailing literal names a pattern.
        const bool leads = e.front() == '"' || e.rfind("std::string(\"", 0) == 0;
        const bool trails = e.back() == '"';
        const auto found = std::find_if(patterns.begin(), patterns.end(), [&](const ComposedImages& p) {
            return (leads ? p.head == names.front() : p.head.empty()) && (trails ? p.tail == names.back() : true);
        });
        if (found == patterns.end()) faults.push_back(site.where + ": " + e + " is not listed in composed-images.txt");
    }
    EXPECT_TRUE(sawTabBarIcon) << "the scan missed the tab bar's menu button: it no longer reads the sources";
    for (const auto& p : patterns) {
        if ((!p.head.empty() && !literals.count(p.head)) || (!p.tail.empty() && !literals.count(p.tail)))
            faults.push_back("no code builds " + p.line);
        for (const auto& v : p.values)
            if (!drawn(p.head + v + p.tail)) faults.push_back("\"" + p.head + v + p.tail + "\" has no artwork: " + p.line);
    }
    // The system symbols the screens hold in tables and models, and those of
    // the system's own set: drawn from the catalogue, not as placeholders.
    for (const char* symbol : {"magnifyingglass",
                               "x.circle.fill",
                               "plus",
                               "trash",
                               "lock",
                               "xmark",
                               "chevron.left",
                               "chevron.right",
                               "chevron.down",
                               "chevron.up",
                               "checkmark",
                               "info.circle",
                               "square.and.arrow.up",
                               "ellipsis",
                               "cart",
                               "calendar",
                               "clock",
                               "dollarsign.circle",
                               "person.2",
                               "bell.fill",
                               "nosign",
                               "exclamationmark.bubble.fill",
                               "pencil",
                               "play.circle",
                               "pause.circle",
                               "xmark.circle",
                               "power",
                               "checkmark.circle",
                               "arrowtriangle.up.fill",
                               "arrowtriangle.down.fill",
                               "pause.fill",
                               "play.fill"})
        if (!drawn(symbol, true)) faults.push_back("symbol \"" + std::string(symbol) + "\" has no artwork");
    // The documents' format icons, named from the format.
    for (auto format :
         {drovo::DocumentFormat::pdf, drovo::DocumentFormat::doc, drovo::DocumentFormat::docx, drovo::DocumentFormat::xls,
          drovo::DocumentFormat::xlsx, drovo::DocumentFormat::jpg, drovo::DocumentFormat::png, drovo::DocumentFormat::jpeg})
        if (!drawn(drovo::documentFormatIconName(format)))
            faults.push_back("\"" + drovo::documentFormatIconName(format) + "\" has no artwork");
    // Names registered by code (held in models, tables and constants) are shown too.
    for (const auto& name : ui::ImageAssets::registeredNames())
        if (!drawn(name)) faults.push_back("\"" + name + "\" is registered and has no artwork");
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
}

// What the look check's walks read in the program's log: a name the catalogue
// lacks, reported once; no name at all is no image and nothing to report.
TEST_F(ImageNames, AnUnknownNameIsReportedOnceAndAnEmptyOneIsNoImage) {
    std::vector<std::string> logged;
    fnd::LogSink::set([&logged](const std::string& tag, const std::string& line) { logged.push_back("[" + tag + "] " + line); });
    EXPECT_EQ(ui::Image::named(""), nullptr);
    EXPECT_TRUE(logged.empty()) << ::testing::PrintToString(logged);
    EXPECT_EQ(ui::Image::named("no_such_image"), nullptr);
    EXPECT_EQ(ui::Image::named("no_such_image"), nullptr);
    EXPECT_EQ(logged, std::vector<std::string>{"[UI] image \"no_such_image\" is not in the asset catalogue"});
}

TEST_F(ImageNames, TemplatesAndColouredPicturesResolveAtTheScreensScale) {
    ui::Screen::main().setScale(3);
    struct Case {
        const char* name;
        ui::ImageRenderingMode mode;
        ui::Size size;
    };
    const Case cases[] = {
        {"tab_bar_home", ui::ImageRenderingMode::alwaysTemplate, {24, 24}},
        {"menu_icon_markets", ui::ImageRenderingMode::alwaysTemplate, {24, 24}},
        {"GolSubito", ui::ImageRenderingMode::automatic, {24, 24}},
        {"fullFlag_ITA", ui::ImageRenderingMode::automatic, {30, 20}},
        {"set_lineup_field", ui::ImageRenderingMode::automatic, {375, 400}},
    };
    for (const auto& c : cases) {
        const auto image = ui::Image::named(c.name);
        ASSERT_TRUE(image && image->bitmap()) << c.name;
        EXPECT_EQ(image->renderingMode(), c.mode) << c.name;
        EXPECT_EQ(image->size(), c.size) << c.name;
        EXPECT_EQ(image->bitmap()->width, int(c.size.width * 3)) << c.name;
    }
    // The Italian tricolour: green, white and red from left to right.
    const auto flag = ui::Image::named("fullFlag_ITA")->bitmap();
    const auto near = [](ui::RGBA a, ui::RGBA b) {
        return std::abs(a.red - b.red) < 0.02 && std::abs(a.green - b.green) < 0.02 && std::abs(a.blue - b.blue) < 0.02 &&
               std::abs(a.alpha - b.alpha) < 0.02;
    };
    EXPECT_TRUE(near(flag->pixel(5, 30), {0, 0x92 / 255.0, 0x46 / 255.0, 1}));
    EXPECT_TRUE(near(flag->pixel(45, 30), {1, 1, 1, 1}));
    EXPECT_TRUE(near(flag->pixel(85, 30), {0xCE / 255.0, 0x2B / 255.0, 0x37 / 255.0, 1}));
    // A coloured glyph keeps its colour: the goal conceded is red.
    const auto conceded = ui::Image::named("GolSubito")->bitmap();
    bool sawRed = false;
    for (int y = 0; y < conceded->height && !sawRed; ++y)
        for (int x = 0; x < conceded->width && !sawRed; ++x) {
            const auto p = conceded->pixel(x, y);
            sawRed = p.alpha > 0.9 && p.red > 0.8 && p.green < 0.3;
        }
    EXPECT_TRUE(sawRed);
    // A team's half pitch has its goal area at the top, where its goalkeeper's
    // line stands, and the halfway line at the foot: the penalty box's lower
    // edge crosses x = 110 at y = 127.5, and nothing crosses its mirror.
    const auto half = ui::Image::named("set_lineup_field")->bitmap();
    const auto whiteAround = [&](double x, double y) {
        for (int dy = -3; dy <= 3; ++dy) {
            const auto p = half->pixel(int(x * 3), int(y * 3) + dy);
            if (p.red > 0.8 && p.green > 0.8 && p.blue > 0.8) return true;
        }
        return false;
    };
    EXPECT_TRUE(whiteAround(110, 127.5));
    EXPECT_FALSE(whiteAround(110, 400 - 127.5));
}

} // namespace
