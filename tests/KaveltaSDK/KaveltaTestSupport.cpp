/*
 * Turns the text of a script call back into a function name and typed arguments, so tests can
 * compare values instead of quoted source. parseScriptCall strips the fixed wrapper and walks the
 * arguments, handing each quoted one to readLiteral, which decodes escapes through appendUtf8.
 * Both readers share one index into the body, and a form they don't accept gives an empty result.
 */
#include "KaveltaTestSupport.hpp"

namespace kaveltatest {

namespace {
constexpr const char* scriptCallPrefix = "javascript:(function() {";
constexpr const char* scriptCallSuffix = ");})()";

// Splits the code's bits over one, two or three bytes: 0xE8 gives C3 A8, and 0x20AC gives E2 82
// AC.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A single-quoted literal from `i` (at the quote); moves `i` past it.
std::optional<std::string> readLiteral(const std::string& text, std::size_t& i) {
    std::string out;
    ++i;
    while (i < text.size()) {
        char c = text[i++];
        if (c == '\'') return out;
        if (c == '\n' || c == '\r') return std::nullopt; // a raw line break ends the script's line
        // U+2028 and U+2029 are E2 80 A8 and E2 80 A9 in UTF-8; `i` already stands on the second
        // byte here.
        if (static_cast<unsigned char>(c) == 0xE2 && i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 1]) == 0xA8 || static_cast<unsigned char>(text[i + 1]) == 0xA9))
            return std::nullopt; // so do the line and paragraph separators
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= text.size()) return std::nullopt;
        char e = text[i++];
        // Moves `i` past the digits only when all `n` are there, so a cut-off escape rejects the
        // literal.
        auto hex = [&](std::size_t n) -> std::optional<unsigned> {
            if (i + n > text.size()) return std::nullopt;
            unsigned v = std::stoul(text.substr(i, n), nullptr, 16);
            i += n;
            return v;
        };
        switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x': {
            auto v = hex(2);
            if (!v) return std::nullopt;
            appendUtf8(out, *v);
            break;
        }
        case 'u': {
            auto v = hex(4);
            if (!v) return std::nullopt;
            appendUtf8(out, *v);
            break;
        }
        // An escaped quote or backslash stands for itself and doesn't end the literal.
        default: out += e; break;
        }
    }
    return std::nullopt;
}
} // namespace

std::optional<ScriptCall> parseScriptCall(const std::string& script) {
    std::string prefix = scriptCallPrefix, suffix = scriptCallSuffix;
    // The length check comes first: it keeps prefix and suffix from overlapping and the
    // subtraction below from wrapping.
    if (script.size() < prefix.size() + suffix.size() || script.compare(0, prefix.size(), prefix) != 0 ||
        script.compare(script.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    // The call's own closing parenthesis belongs to the suffix: "javascript:(function()
    // {f('a',true);})()" leaves "f('a',true".
    std::string body = script.substr(prefix.size(), script.size() - prefix.size() - suffix.size());
    auto open = body.find('(');
    if (open == std::string::npos) return std::nullopt;
    ScriptCall call{body.substr(0, open), {}};
    // A call without arguments leaves "f(", so the loop never runs and the list stays empty.
    std::size_t i = open + 1;
    while (i < body.size()) {
        if (body[i] == '\'') {
            auto text = readLiteral(body, i);
            if (!text) return std::nullopt;
            call.arguments.emplace_back(*text);
        } else if (body.compare(i, 4, "true") == 0) {
            call.arguments.emplace_back(true);
            i += 4;
        } else if (body.compare(i, 5, "false") == 0) {
            call.arguments.emplace_back(false);
            i += 5;
        } else {
            return std::nullopt;
        }
        if (i == body.size()) break;
        // The next argument must follow its comma directly; a blank there makes the parse fail.
        if (body[i] != ',') return std::nullopt;
        ++i;
    }
    return call;
}

} // namespace kaveltatest
