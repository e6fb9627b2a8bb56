/*
 * Appends JSON text straight to one output string as write calls arrive, without building a tree
 * first. A stack of flags, one for each open container, and one flag for a pending key decide
 * where commas go. Calls must therefore nest properly: a key before each object member's value,
 * and an end for each begin. The free function at the end walks a Value through an encoder and
 * returns its error or the finished text.
 */
#include "Platform/Foundation/JsonTextEncoder.hpp"

#include <charconv>
#include <cmath>

namespace fnd::json {

namespace {

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is ill-formed.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    std::size_t n;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3;
    else if (c >= 0xF0 && c <= 0xF4) n = 4;
    else return 0;
    // Checked before the continuation bytes are read, so a sequence cut off at the end of the text
    // is ill-formed rather than read past the view.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    unsigned char c1 = b(i + 1);
    if (c == 0xE0 && c1 < 0xA0) return 0; // overlong
    if (c == 0xED && c1 > 0x9F) return 0; // surrogates
    if (c == 0xF0 && c1 < 0x90) return 0; // overlong
    if (c == 0xF4 && c1 > 0x8F) return 0; // beyond U+10FFFF
    return n;
}

} // namespace

void TextEncoder::separate() {
    // The comma was already placed before the key, so the value after it only clears the flag.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void TextEncoder::appendQuoted(std::string_view s) {
    static const char hex[] = "0123456789abcdef";
    out_ += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            std::size_t n = utf8Length(s, i);
            if (n == 0) {
                // Only the bad byte is replaced, and reading resumes at the next one: 0xC3
                // followed by "A" gives U+FFFD and then "A".
                out_ += "\xEF\xBF\xBD";
                ++i;
            } else {
                out_.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (c < 0x20) {
                out_ += "\\u00";
                out_ += hex[c >> 4];
                out_ += hex[c & 0xF];
            } else {
                out_ += static_cast<char>(c);
            }
        }
        ++i;
    }
    out_ += '"';
}

void TextEncoder::writeNull() {
    separate();
    out_ += "null";
}

void TextEncoder::writeBool(bool b) {
    separate();
    out_ += b ? "true" : "false";
}

void TextEncoder::writeInteger(std::int64_t i) {
    separate();
    // The longest 64-bit integer takes 20 characters, sign included. to_chars adds no terminator,
    // so the end comes from r.ptr.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, i);
    out_.append(buf, r.ptr);
}

void TextEncoder::writeUnsigned(std::uint64_t u) {
    separate();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, u);
    out_.append(buf, r.ptr);
}

void TextEncoder::writeFiniteNumber(double d) {
    // Whole numbers are written without a fraction ("3", not "3.0"), as the platform does.
    if (std::floor(d) == d && std::fabs(d) < 9007199254740992.0) {
        // Below 2^53 the cast is exact. writeInteger places the separator itself, so this branch
        // returns before the call below.
        writeInteger(static_cast<std::int64_t>(d));
        return;
    }
    separate();
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    out_.append(buf, r.ptr);
}

void TextEncoder::writeString(std::string_view s) {
    separate();
    appendQuoted(s);
}

void TextEncoder::beginObject() {
    separate();
    out_ += '{';
    // Pushed after separate(), which must consult the parent's flag and not the new one.
    first_.push_back(true);
}

void TextEncoder::writeKey(std::string_view key) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
    appendQuoted(key);
    out_ += ':';
    afterKey_ = true;
}

void TextEncoder::endObject() {
    out_ += '}';
    first_.pop_back();
}

void TextEncoder::beginArray() {
    separate();
    out_ += '[';
    first_.push_back(true);
}

void TextEncoder::endArray() {
    out_ += ']';
    first_.pop_back();
}

Result<std::string> write(const Value& value, const WriterOptions& options) {
    TextEncoder e(options);
    e.writeValue(value);
    if (e.failed()) return e.error();
    return e.take();
}

} // namespace fnd::json
