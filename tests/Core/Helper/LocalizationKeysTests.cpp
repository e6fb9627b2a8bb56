// The Italian table against the sources: every key the code asks for has a
// text whose placeholders fit what the call passes, every key the code builds
// is listed with the values it takes, and the table holds nothing the code
// no longer uses. The sources are read from the checkout.
#include <gtest/gtest.h>
#include "support/FixturesDir.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "support/LocalizedTexts.hpp"
#include "support/SourceScan.hpp"
#include "support/TempDir.hpp"

namespace {

using drovo::test::bracketedItems;
using drovo::test::isLiteral;
using drovo::test::literalsIn;
using drovo::test::readFile;
using drovo::test::sourceRoot;
using drovo::test::trimmed;
using drovo::test::withoutComments;

// A call's argument that is certainly a text: a literal or a text built in place.
bool isTextArgument(const std::string& argument) {
    std::string a = argument;
    const std::string argumentType = "fnd::StringFormat::Argument(";
    // Unwraps the argument type by cutting its prefix and the closing parenthesis:
    // fnd::StringFormat::Argument("x") becomes "x" with its quotes, which then counts as a
    // literal.
    if (a.rfind(argumentType, 0) == 0) a = trimmed(a.substr(argumentType.size(), a.size() - argumentType.size() - 1));
    // A variable or any other call gives false, meaning "not known to be a text". Such arguments
    // are passed over by the check and not reported.
    return isLiteral(a) || a.rfind("std::to_string(", 0) == 0 || a.rfind("std::string(", 0) == 0;
}

struct Placeholder {
    std::size_t position = 0; // 1-based
    bool isText = false;      // "%@" / "%s", else a number
};

// The placeholders of a text, as the platform's formatting reads them.
std::vector<Placeholder> placeholdersOf(const std::string& text) {
    std::vector<Placeholder> found;
    // The position the next unnumbered placeholder takes. Numbered ones do not advance it.
    std::size_t next = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        // Steps onto the character after the percent sign. A percent sign that ends the text
        // starts no placeholder.
        if (++i >= text.size()) break;
        // "%%" is a literal percent sign. Both characters are consumed here, so the second cannot
        // open a placeholder.
        if (text[i] == '%') continue;
        // Digits are read ahead with j, because they are a position only if "$" follows. "%2$@"
        // gives position 2 and moves i on to "@", while "%05d" leaves i where it was and the loops
        // below skip "05" as flag and width.
        std::size_t j = i, n = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) n = n * 10 + std::size_t(text[j++] - '0');
        std::size_t position = 0;
        if (j > i && j < text.size() && text[j] == '$') {
            position = n;
            i = j + 1;
        }
        while (i < text.size() && std::string("-+ 0#'").find(text[i]) != std::string::npos) ++i;
        while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
        while (i < text.size() && std::string("hlqLzjt").find(text[i]) != std::string::npos) ++i;
        if (i >= text.size()) break;
        const char conversion = text[i];
        // An unknown conversion letter yields no placeholder. A space counts as a flag, so "20%
        // di" reads as "% d", a number. A percent sign in such a text has to be written "%%".
        if (std::string("@sSdiDuUoOxXcfFeEgGaA").find(conversion) == std::string::npos) continue;
        // Position 0 stands for "unnumbered". In "%2$@ %d" the first placeholder gets 2 and the
        // second gets 1, since only unnumbered ones use up the counter.
        found.push_back({position ? position : next++, conversion == '@' || conversion == 's' || conversion == 'S'});
    }
    return found;
}

// One call of localizedString in the sources. An empty argument list means the call passes no
// values, so its text may have no placeholders. No list at all means the number of values cannot
// be read from the source.
struct CallSite {
    std::string where; // "Core/…/X.cpp:12"
    std::string keyExpression;
    std::optional<std::vector<std::string>> arguments; // none when passed as one expression
};

// The literals come from all scanned code, not just from the calls, so a key that reaches
// localizedString through a variable still counts as used.
struct Sources {
    std::vector<CallSite> calls;
    std::set<std::string> literals;
};

const Sources& sources() {
    // Scanned on first use and kept for the whole run, so the tests share one pass over the source
    // tree.
    static const Sources scanned = [] {
        Sources s;
        const auto root = sourceRoot();
        for (const char* top : {"Core", "App"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
                const auto extension = entry.path().extension();
                if (!entry.is_regular_file() || (extension != ".hpp" && extension != ".cpp")) continue;
                const auto file = std::filesystem::relative(entry.path(), root).generic_string();
                // Comments go first, so a key or call mentioned only in a comment is not counted.
                // The line numbers below are counted in this stripped text and match the file only
                // as long as its line breaks are kept.
                const auto text = withoutComments(readFile(entry.path()));
                for (const auto& literal : literalsIn(text)) s.literals.insert(literal);
                const std::string name = "localizedString";
                for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + name.size())) {
                    // Skips a match that is the tail of a longer identifier. A qualified call such
                    // as drovo::localizedString still passes, because ":" is not part of a name.
                    if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
                    auto open = at + name.size();
                    while (open < text.size() && std::isspace(static_cast<unsigned char>(text[open]))) ++open;
                    // Requires an opening parenthesis after optional white space, which also rules
                    // out longer names that merely begin with localizedString.
                    if (open >= text.size() || text[open] != '(') continue;
                    const auto items = bracketedItems(text, open);
                    if (items.empty() || items[0].rfind("const ", 0) == 0) continue; // the declaration
                    CallSite call{file + ":" + std::to_string(std::count(text.begin(), text.begin() + long(at), '\n') + 1),
                                  items[0], std::vector<std::string>{}};
                    // A braced second argument is split into one item per value. Anything else,
                    // such as a variable, hides the count, so the list is dropped and only the
                    // text's existence can be checked.
                    if (items.size() > 1) {
                        if (items[1].front() == '{') call.arguments = bracketedItems(items[1], 0);
                        else call.arguments.reset();
                    }
                    s.calls.push_back(std::move(call));
                }
            }
        }
        return s;
    }();
    return scanned;
}

// Layout faults are collected and not asserted at once, so one run reports them all.
struct TableFile {
    std::vector<std::string> keys; // in file order
    std::vector<std::string> faults;
};

// The table's keys as the file lists them, one entry a line, with what breaks that layout.
TableFile tableFile() {
    TableFile table;
    std::istringstream in(withoutComments(readFile(drovo::test::localizationTableSource())));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto entry = trimmed(line);
        if (entry.empty()) continue;
        const auto items = literalsIn(entry);
        // An entry has exactly two literals, key and text, starts with the key's quote and ends
        // with a semicolon. A faulty line adds no key, so it does not disturb the order check of
        // the lines after it.
        if (items.size() != 2 || entry.front() != '"' || entry.back() != ';') {
            table.faults.push_back("line " + std::to_string(number) + " is not one entry: " + entry);
            continue;
        }
        // "<=" catches a duplicate as well as a wrong order. The comparison is by bytes, so upper
        // case sorts before lower case. Each key is compared only with the one before it: for a,
        // c, b, d only b is reported.
        if (!table.keys.empty() && items[0] <= table.keys.back())
            table.faults.push_back("\"" + items[0] + "\" is out of order after \"" + table.keys.back() + "\"");
        table.keys.push_back(items[0]);
    }
    return table;
}

// One line of composed-keys.txt. For example, "a.*.b: x y" has head "a.", tail ".b" and values x
// and y, and key("x") gives "a.x.b". The whole line is kept for the messages.
struct ComposedPattern {
    std::string head, tail; // the fixed parts around "*"
    std::vector<std::string> values;
    std::string line;
    std::string key(const std::string& value) const { return head + value + tail; }
};

// Faults are appended to the caller's list. A malformed line yields no pattern, while a pattern
// without values is reported and still returned.
std::vector<ComposedPattern> composedPatterns(std::vector<std::string>& faults) {
    std::vector<ComposedPattern> patterns;
    std::istringstream in(readFile(sourceRoot() / "Core" / "Resources" / "composed-keys.txt"));
    std::string line;
    while (std::getline(in, line)) {
        const auto entry = trimmed(line);
        if (entry.empty() || entry.front() == '#') continue;
        const auto colon = entry.find(": ");
        // Without a colon this takes the whole line, which does no harm because the check below
        // rejects it before the position is used again.
        const auto pattern = entry.substr(0, colon);
        const auto star = pattern.find('*');
        if (colon == std::string::npos || star == std::string::npos || pattern.find('*', star + 1) != std::string::npos) {
            faults.push_back("not a pattern with one \"*\" and its values: " + entry);
            continue;
        }
        ComposedPattern p{pattern.substr(0, star), pattern.substr(star + 1), {}, entry};
        std::istringstream values(entry.substr(colon + 2));
        for (std::string v; values >> v;) p.values.push_back(v);
        if (p.values.empty()) faults.push_back("a pattern without values: " + entry);
        patterns.push_back(std::move(p));
    }
    return patterns;
}

// Accepts an optional leading minus sign. The empty string is rejected first, since front() needs
// a character.
bool isNumber(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin() + (s.front() == '-' ? 1 : 0), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

class LocalizationKeys : public ::testing::Test {
protected:
    // Every test gets a freshly loaded table of its own, apart from the application's main one. A
    // failed assertion here keeps the test body from running on an empty table.
    void SetUp() override { ASSERT_TRUE(texts.load(drovo::test::localizationTableSource())) << "the table does not load"; }
    fnd::LocalizationTable texts;
};

TEST_F(LocalizationKeys, TheTableIsOneSortedEntryALine) {
    const auto file = tableFile();
    EXPECT_TRUE(file.faults.empty()) << ::testing::PrintToString(file.faults);
    // Ties the two readers together: each key found by the line-based reader must also be known to
    // the real loader.
    for (const auto& key : file.keys) EXPECT_TRUE(texts.find(key)) << key;
}

TEST_F(LocalizationKeys, EveryKeyTheCodeAsksForHasATextThatFitsTheCall) {
    std::vector<std::string> faults;
    // Guards against a scan that finds nothing, which would otherwise pass with no faults. The
    // login button's key serves as the known sample.
    bool sawLogin = false;
    for (const auto& call : sources().calls) {
        // Expressions with "+" build their key and belong to the next test. Those without a
        // literal name no key that could be looked up here.
        if (call.keyExpression.find('+') != std::string::npos || call.keyExpression.find('"') == std::string::npos) continue;
        // A literal, or a choice between literals: each one is a key.
        for (const auto& key : literalsIn(call.keyExpression)) {
            sawLogin = sawLogin || key == "login_button";
            const auto text = texts.find(key);
            if (!text) {
                faults.push_back(call.where + ": \"" + key + "\" has no text");
                continue;
            }
            if (!call.arguments) continue;
            const auto placeholders = placeholdersOf(*text);
            // A set, so a text may use the same value twice. "%1$@ %1$@" needs one value, not two.
            std::set<std::size_t> positions;
            for (const auto& p : placeholders) positions.insert(p.position);
            // Positions start at 1, so the highest equals the size of the set only when there is
            // no gap. "%1$@ %3$@" gives 3 against 2 and is reported even for a call with three
            // values.
            const std::size_t wanted = positions.empty() ? 0 : *positions.rbegin();
            if (wanted != call.arguments->size() || positions.size() != wanted) {
                faults.push_back(call.where + ": \"" + key + "\" has " + std::to_string(positions.size()) + " placeholders for " +
                                 std::to_string(call.arguments->size()) + " values: " + *text);
                continue;
            }
            // Indexing is in range, because the check above has matched the highest position to
            // the number of arguments. Only a text passed to a number placeholder is reported, not
            // a number passed to a text one.
            for (const auto& p : placeholders)
                if (!p.isText && isTextArgument((*call.arguments)[p.position - 1]))
                    faults.push_back(call.where + ": \"" + key + "\" reads value " + std::to_string(p.position) +
                                     " as a number, the call passes a text: " + *text);
        }
    }
    EXPECT_TRUE(sawLogin) << "the scan missed the login button's call: it no longer reads the sources";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
}

TEST_F(LocalizationKeys, EveryComposedKeyIsListedWithItsValuesAndHasTexts) {
    std::vector<std::string> faults;
    const auto patterns = composedPatterns(faults);
    // Holds addresses of elements in patterns, which is const and outlives the set, so they stay
    // valid.
    std::set<const ComposedPattern*> matched;
    for (const auto& call : sources().calls) {
        const auto& e = call.keyExpression;
        if (e.find('+') == std::string::npos || e.find('"') == std::string::npos) continue;
        // The fixed parts the code writes: the leading literal and the trailing one.
        std::string lead = e;
        const std::string textType = "std::string(";
        // With the wrapper cut off, std::string("a.") + x starts with its literal and can be
        // matched by head.
        if (lead.rfind(textType, 0) == 0) lead = lead.substr(textType.size());
        const auto literals = literalsIn(e);
        const bool startsWithLiteral = !lead.empty() && lead.front() == '"';
        const bool endsWithLiteral = e.back() == '"';
        // The loop does not stop at the first match: every fitting pattern counts as used and must
        // list the literals chosen in between. A key that starts or ends with a variable leaves
        // that side unchecked, so several patterns may fit.
        const ComposedPattern* found = nullptr;
        for (const auto& p : patterns)
            if ((!startsWithLiteral || p.head == literals.front()) && (!endsWithLiteral || p.tail == literals.back())) {
                found = &p;
                matched.insert(&p);
                // Literals chosen in between are values the pattern must list.
                for (std::size_t i = startsWithLiteral ? 1 : 0; i + (endsWithLiteral ? 1 : 0) < literals.size(); ++i)
                    if (std::find(p.values.begin(), p.values.end(), literals[i]) == p.values.end())
                        faults.push_back(call.where + ": \"" + literals[i] + "\" is not a value of " + p.line);
            }
        if (!found) faults.push_back(call.where + ": the composed key " + e + " is not listed in composed-keys.txt");
    }
    const auto& literals = sources().literals;
    for (const auto& p : patterns) {
        // A pattern that no call matches directly still counts as built when both fixed parts
        // appear as literals somewhere in the code, as when the key is put together before the
        // call.
        const bool written = (p.head.empty() || literals.count(p.head)) && (p.tail.empty() || literals.count(p.tail));
        if (!matched.count(&p) && !written) faults.push_back("no code builds " + p.line);
        for (const auto& v : p.values) {
            if (!texts.find(p.key(v))) faults.push_back("\"" + p.key(v) + "\" has no text");
            // Numbers are exempt, because the code can produce them at run time without ever
            // writing them as literals.
            if (!isNumber(v) && !literals.count(v)) faults.push_back("\"" + v + "\" is a value no code has: " + p.line);
            if (texts.find(p.key(v)) && !placeholdersOf(*texts.find(p.key(v))).empty())
                faults.push_back("\"" + p.key(v) + "\" is composed and takes no values, its text has placeholders");
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
}

TEST_F(LocalizationKeys, TheTableHoldsOnlyKeysTheCodeUses) {
    std::vector<std::string> faults;
    // The full keys that the patterns spell out. They never appear whole in the code, so the
    // literals alone would make their entries look unused.
    std::set<std::string> composed;
    // Faults in the pattern file land in the same list, so a malformed line fails this test too.
    for (const auto& p : composedPatterns(faults))
        for (const auto& v : p.values) composed.insert(p.key(v));
    for (const auto& key : tableFile().keys)
        if (!sources().literals.count(key) && !composed.count(key)) faults.push_back(key);
    EXPECT_TRUE(faults.empty()) << "entries no code uses:\n" << ::testing::PrintToString(faults);
}

TEST(LocalizationTableFile, LoadsIntoTheApplicationTableAndAFaultyFileLeavesTheKeysShown) {
    auto& table = fnd::LocalizationTable::main();
    // The main table is shared by the whole process. It is emptied here and again at the end, so
    // texts left by another test cannot hide a failure and none leak out.
    table.removeAll();
    drovo::test::TempDir dir;
    const auto bad = dir.path() / "it.strings";
    // The repeated key is what makes this file faulty. The stream is a temporary, so it is flushed
    // and closed at the end of the statement, before the file is loaded.
    std::ofstream(bad) << "\"login_button\" = \"Entra\";\n\"login_button\" = \"Doppio\";\n";
    for (const auto& file : {bad, dir.path() / "missing.strings"}) {
        EXPECT_FALSE(drovo::loadLocalizationTable(file)) << file;
        // The key itself comes back and not "Entra", so the valid first entry of a rejected file
        // is not kept either.
        EXPECT_EQ(drovo::localizedString("login_button"), "login_button") << file;
    }
    ASSERT_TRUE(drovo::test::loadItalianTexts());
    EXPECT_EQ(drovo::localizedString("login_button"), "Accedi");
    EXPECT_EQ(drovo::localizedString("leagues_showcase.age_range", {18, 30}), "Da 18 a 30 anni");
    EXPECT_EQ(drovo::localizedString("key.nobody.wrote"), "key.nobody.wrote");
    table.removeAll();
}

} // namespace
