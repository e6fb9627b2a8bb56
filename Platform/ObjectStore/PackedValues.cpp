#include "Platform/ObjectStore/PackedValues.hpp"

#include <cmath>
#include <cstring>
#include <variant>

namespace odb::detail {

namespace {

constexpr unsigned char packedFormat = 1;

enum Tag : unsigned char {
    tagNull = 0,
    tagFalse = 1,
    tagTrue = 2,
    tagInteger = 3,
    tagWholeReal = 4,  // a double holding a whole number, as a varint
    tagReal = 5,
    tagText = 6,
    tagDate = 7,
    tagBytes = 8,
};

void putVarint(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7f) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

// A tag and its varint in one append: lists of numbers are long, and a byte at a
// time costs a capacity check each.
void putTagged(std::string& out, unsigned char tag, std::uint64_t v) {
    char bytes[11];
    std::size_t n = 0;
    bytes[n++] = static_cast<char>(tag);
    while (v >= 0x80) {
        bytes[n++] = static_cast<char>((v & 0x7f) | 0x80);
        v >>= 7;
    }
    bytes[n++] = static_cast<char>(v);
    out.append(bytes, n);
}

std::uint64_t zigzag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
std::int64_t unzigzag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }

void putDouble(std::string& out, double d) {
    char bytes[sizeof d];
    std::memcpy(bytes, &d, sizeof d);
    out.append(bytes, sizeof d);
}

// Whole numbers up to 2^53 in size go as varints; -0.0 keeps its sign as 8 bytes.
bool isWhole(double d) {
    return std::isfinite(d) && std::fabs(d) <= 9007199254740992.0 && std::trunc(d) == d && !(d == 0 && std::signbit(d));
}

struct Reader {
    const unsigned char* at;
    const unsigned char* end;

    bool varint(std::uint64_t& v) {
        v = 0;
        for (int shift = 0; shift < 64 && at < end; shift += 7) {
            const unsigned char b = *at++;
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool real(double& d) {
        if (static_cast<std::size_t>(end - at) < sizeof d) return false;
        std::memcpy(&d, at, sizeof d);
        at += sizeof d;
        return true;
    }
    bool span(const unsigned char*& data, std::size_t& n) {
        std::uint64_t length = 0;
        if (!varint(length) || length > static_cast<std::uint64_t>(end - at)) return false;
        data = at;
        n = static_cast<std::size_t>(length);
        at += n;
        return true;
    }
};

} // namespace

void packValues(const PropertyValue::List& list, std::string& out) {
    out.clear();
    if (list.empty()) return;
    out.reserve(1 + list.size() * 3);
    out.push_back(static_cast<char>(packedFormat));
    for (const auto& element : list) {
        const auto& v = element.storage();
        if (const auto* i = std::get_if<std::int64_t>(&v)) {
            putTagged(out, tagInteger, zigzag(*i));
        } else if (const auto* d = std::get_if<double>(&v)) {
            if (isWhole(*d)) {
                putTagged(out, tagWholeReal, zigzag(static_cast<std::int64_t>(*d)));
            } else {
                out.push_back(static_cast<char>(tagReal));
                putDouble(out, *d);
            }
        } else if (const auto* b = std::get_if<bool>(&v)) {
            out.push_back(static_cast<char>(*b ? tagTrue : tagFalse));
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            out.push_back(static_cast<char>(tagText));
            putVarint(out, s->size());
            out += *s;
        } else if (const auto* date = std::get_if<Date>(&v)) {
            out.push_back(static_cast<char>(tagDate));
            putDouble(out, date->timeIntervalSinceReferenceDate());
        } else if (const auto* bytes = std::get_if<Bytes>(&v)) {
            out.push_back(static_cast<char>(tagBytes));
            putVarint(out, bytes->size());
            out.append(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        } else {
            out.push_back(static_cast<char>(tagNull));  // elements of plain lists are never objects or lists
        }
    }
}

PropertyValue::List unpackValues(const void* data, std::size_t size) {
    PropertyValue::List out;
    if (!data || size < 2 || *static_cast<const unsigned char*>(data) != packedFormat) return out;
    Reader r{static_cast<const unsigned char*>(data) + 1, static_cast<const unsigned char*>(data) + size};
    while (r.at < r.end) {
        const unsigned char tag = *r.at++;
        std::uint64_t n = 0;
        double d = 0;
        const unsigned char* bytes = nullptr;
        std::size_t length = 0;
        switch (tag) {
        case tagNull: out.emplace_back(); break;
        case tagFalse: out.emplace_back(false); break;
        case tagTrue: out.emplace_back(true); break;
        case tagInteger:
            if (!r.varint(n)) return out;
            out.emplace_back(static_cast<long long>(unzigzag(n)));
            break;
        case tagWholeReal:
            if (!r.varint(n)) return out;
            out.emplace_back(static_cast<double>(unzigzag(n)));
            break;
        case tagReal:
            if (!r.real(d)) return out;
            out.emplace_back(d);
            break;
        case tagDate:
            if (!r.real(d)) return out;
            out.emplace_back(Date::fromTimeIntervalSinceReferenceDate(d));
            break;
        case tagText:
            if (!r.span(bytes, length)) return out;
            out.emplace_back(std::string(reinterpret_cast<const char*>(bytes), length));
            break;
        case tagBytes:
            if (!r.span(bytes, length)) return out;
            out.emplace_back(Bytes(bytes, bytes + length));
            break;
        default: return out;
        }
    }
    return out;
}

} // namespace odb::detail
