/*
 * Formats printf-style text from a list of typed arguments instead of C varargs. The format is
 * scanned once; each directive is split into position, flags, width, precision and conversion,
 * then rebuilt as a pattern with a length modifier chosen here and given to snprintf with a value
 * cast to match. Arguments are converted to whatever the conversion needs, so a mismatch between
 * directive and argument gives a defined value rather than a misread one.
 */
#include "Platform/Foundation/StringFormat.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace fnd {

namespace {

// Bounds keep a hostile format ("%999999999d") from asking for huge buffers.
constexpr int maxWidth = 1024;

// The pattern must hold exactly one conversion that fits the type of value. snprintf returns the
// full length even when it truncates, so a result of 128 characters or more, such as "%200d", is
// formatted again into a buffer of the right size. The extra byte is for the terminator and is
// trimmed off afterwards.
std::string printfOne(const std::string& pattern, auto value) {
    char small[128];
    int n = std::snprintf(small, sizeof small, pattern.c_str(), value);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), pattern.c_str(), value);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string describe(const StringFormat::Argument& a) {
    const auto& v = a.value();
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    double d = std::get<double>(v);
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
    char buf[64];
    // Gives the shortest text that reads back as the same double, so 0.1 prints as "0.1", without
    // regard to the C locale.
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

// A missing argument or a string counts as 0, and a double is truncated toward zero.
std::int64_t asInteger(const StringFormat::Argument* a) {
    if (!a) return 0;
    const auto& v = a->value();
    if (auto i = std::get_if<std::int64_t>(&v)) return *i;
    if (auto d = std::get_if<double>(&v)) {
        if (!std::isfinite(*d)) return 0;
        // Converting a double outside the int64 range is undefined, so values are clamped a little
        // before the limits of about 9.22e18.
        if (*d >= 9.2e18) return INT64_MAX;
        if (*d <= -9.2e18) return INT64_MIN;
        return static_cast<std::int64_t>(*d);
    }
    return 0;
}

double asDouble(const StringFormat::Argument* a) {
    if (!a) return 0;
    const auto& v = a->value();
    if (auto d = std::get_if<double>(&v)) return *d;
    if (auto i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    return 0;
}

} // namespace

std::string StringFormat::format(std::string_view fmt, const std::vector<Argument>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    std::size_t next = 0; // next sequential argument
    // Only unnumbered directives advance the counter: "%2$d %d" reads args[1] and then args[0]. A
    // null result means there is no such argument; the conversions then print zero or an empty
    // string.
    auto take = [&](std::size_t position) -> const Argument* {
        // position is 1-based for "%n$", 0 for the next one in order.
        std::size_t index = position ? position - 1 : next++;
        return index < args.size() ? &args[index] : nullptr;
    };

    std::size_t i = 0;
    while (i < fmt.size()) {
        char c = fmt[i];
        if (c != '%') {
            out.push_back(c);
            ++i;
            continue;
        }
        // Remembered so that a directive that cannot be formatted can be copied out exactly as
        // written.
        std::size_t start = i++;
        if (i < fmt.size() && fmt[i] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }
        // Position "n$".
        std::size_t position = 0;
        {
            // Looks ahead with j only, because the digits may turn out to be a width: in "%5d" no
            // "$" follows, so i stays put and the 5 is read again below. The limit on n keeps a
            // long digit run from overflowing.
            std::size_t j = i, n = 0;
            while (j < fmt.size() && fmt[j] >= '0' && fmt[j] <= '9' && n < 100000) n = n * 10 + std::size_t(fmt[j++] - '0');
            if (j > i && j < fmt.size() && fmt[j] == '$') {
                position = n;
                i = j + 1;
                if (position == 0) position = args.size() + 1; // "%0$" names nothing
            }
        }
        std::string flags;
        while (i < fmt.size() && std::strchr("-+ 0#'", fmt[i])) {
            // The grouping flag is accepted but not passed on, so digits are not grouped.
            if (fmt[i] != '\'') flags.push_back(fmt[i]);
            ++i;
        }
        std::string width;
        if (i < fmt.size() && fmt[i] == '*') {
            // The width is taken from the arguments before the value, so the order matters: "%*d"
            // with 5 and 42 reads 5 as the width and pads 42 to five columns.
            auto w = asInteger(take(0));
            if (w < 0) {
                flags.push_back('-');
                w = -w;
            }
            width = std::to_string(w > maxWidth ? maxWidth : w);
            ++i;
        } else {
            int w = 0;
            while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') {
                w = w * 10 + (fmt[i++] - '0');
                // Clamping after each digit, not at the end, keeps w * 10 far from overflow
                // however many digits follow.
                if (w > maxWidth) w = maxWidth;
            }
            if (w) width = std::to_string(w);
        }
        std::string precision;
        if (i < fmt.size() && fmt[i] == '.') {
            ++i;
            int p = 0;
            if (i < fmt.size() && fmt[i] == '*') {
                auto pv = asInteger(take(0));
                p = pv < 0 ? 0 : (pv > maxWidth ? maxWidth : static_cast<int>(pv));
                ++i;
            } else {
                while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') {
                    p = p * 10 + (fmt[i++] - '0');
                    if (p > maxWidth) p = maxWidth;
                }
            }
            // A "." without digits becomes ".0", which printf treats the same way.
            precision = ".";
            precision += std::to_string(p);
        }
        while (i < fmt.size() && std::strchr("hlqLzjt", fmt[i])) ++i; // sizes: every integer is 64-bit here
        if (i >= fmt.size()) {
            out.append(fmt.substr(start)); // a dangling "%..." is kept as written
            break;
        }
        char conv = fmt[i++];
        std::string base = "%" + flags + width + precision;
        switch (conv) {
        case '@':
        case 's':
        case 'S': {
            const Argument* a = take(position);
            std::string text = a ? describe(*a) : std::string();
            out += printfOne("%" + flags + width + precision + "s", text.c_str());
            break;
        }
        case 'd':
        case 'i':
        // The "ll" matches the cast to long long, whatever size the format named; the two must
        // change together.
        case 'D': out += printfOne(base + "lld", static_cast<long long>(asInteger(take(position)))); break;
        case 'u':
        case 'U':
        case 'o':
        case 'O':
        case 'x':
        case 'X': {
            // The upper-case forms of u and o are mapped to the standard letters, while "X" is
            // kept for upper-case digits. Negative values print as their 64-bit two's complement:
            // -1 with "%x" gives sixteen f's.
            char k = conv == 'U' ? 'u' : conv == 'O' ? 'o' : conv;
            out += printfOne(base + "ll" + k, static_cast<unsigned long long>(asInteger(take(position))));
            break;
        }
        case 'c': {
            auto v = asInteger(take(position));
            // Only the low byte is used, so 321 prints as "A" (321 - 256 = 65). The precision is
            // left out of this pattern.
            out += printfOne("%" + flags + width + "c", static_cast<int>(static_cast<unsigned char>(v)));
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A': out += printfOne(base + conv, asDouble(take(position))); break;
        // Unknown conversions are copied through and take no value argument. "%n" ends up here as
        // plain text, so it never reaches snprintf.
        default: out.append(fmt.substr(start, i - start)); break;
        }
    }
    return out;
}

} // namespace fnd
