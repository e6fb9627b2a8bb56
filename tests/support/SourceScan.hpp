#pragma once
// Reading the application's own sources in tests: the checkout's root, a
// file's text, comments blanked out, bracketed argument lists and string
// literals, so a test can check what the code asks for (texts, images)
// against the tables that answer it.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/FixturesDir.hpp"

namespace drovo::test {

inline std::filesystem::path sourceRoot() {
    return std::filesystem::path(drovo::test::fixturesDir()).parent_path().parent_path();
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The end of the literal or character constant opening at `at` (a raw
// literal R"x(...)x" included).
inline std::size_t skipQuoted(const std::string& s, std::size_t at) {
    const char quote = s[at];
    if (quote == '"' && at > 0 && s[at - 1] == 'R') {
        const auto open = s.find('(', at);
        if (open != std::string::npos) {
            const auto end = s.find(")" + s.substr(at + 1, open - at - 1) + "\"", open);
            if (end != std::string::npos) return end + open - at + 1;
        }
    }
    std::size_t i = at + 1;
    while (i < s.size() && s[i] != quote) i += s[i] == '\\' ? 2 : 1;
    return std::min(i + 1, s.size());
}

// A quote opening a literal or character constant; not a digit separator (86'400).
inline bool opensQuote(const std::string& s, std::size_t i) {
    return s[i] == '"' || (s[i] == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))));
}

// Comments become blanks (lines kept), so that keys named in comments count for nothing.
inline std::string withoutComments(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (opensQuote(s, i)) {
            const auto end = skipQuoted(s, i);
            out.append(s, i, end - i);
            i = end;
        } else if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (s.compare(i, 2, "/*") == 0) {
            const auto end = std::min(s.find("*/", i + 2), s.size() - 2) + 2;
            for (; i < end && i < s.size(); ++i) out.push_back(s[i] == '\n' ? '\n' : ' ');
        } else {
            out.push_back(s[i++]);
        }
    }
    return out;
}

inline std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The top-level pieces between the bracket at `open` and its partner.
inline std::vector<std::string> bracketedItems(const std::string& s, std::size_t open, std::size_t* close = nullptr) {
    std::vector<std::string> items;
    std::string current;
    int depth = 0;
    for (std::size_t i = open; i < s.size();) {
        const char c = s[i];
        if (opensQuote(s, i)) {
            const auto end = skipQuoted(s, i);
            current.append(s, i, end - i);
            i = end;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            if (depth++ == 0) {
                ++i;
                continue;
            }
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                if (!trimmed(current).empty() || !items.empty()) items.push_back(trimmed(current));
                if (close) *close = i;
                return items;
            }
        } else if (c == ',' && depth == 1) {
            items.push_back(trimmed(current));
            current.clear();
            ++i;
            continue;
        }
        current.push_back(c);
        ++i;
    }
    return items;
}

// The string literals of an expression, in order (escapes left as written).
inline std::vector<std::string> literalsIn(const std::string& expression) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < expression.size();) {
        if (expression[i] == '\'' && opensQuote(expression, i)) {
            i = skipQuoted(expression, i);
        } else if (expression[i] == '"') {
            const auto end = skipQuoted(expression, i);
            found.push_back(expression.substr(i + 1, end - i - 2));
            i = end;
        } else {
            ++i;
        }
    }
    return found;
}

inline bool isLiteral(const std::string& expression) {
    return expression.size() >= 2 && expression.front() == '"' && skipQuoted(expression, 0) == expression.size();
}

} // namespace drovo::test
