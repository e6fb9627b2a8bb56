#include "Platform/ObjectStore/PackedValues.hpp"

#include "Platform/ObjectStore/PackedList.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <variant>

namespace odb::detail {

namespace {

constexpr unsigned char packedFormat = 1;

enum Tag : unsigned char {
    tagNull = 0,
    tagFalse = 1,
    tagTrue = 2,
    tagInteger = 3,
    tagWholeReal = 4, // a double holding a whole number, as a varint
    tagReal = 5,
    tagText = 6,
    tagDate = 7,
    tagBytes = 8,
};

// Writes a varint at `at`, which has room for ten bytes; answers the end.
char* putVarint(char* at, std::uint64_t v) {
    while (v >= 0x80) {
        *at++ = static_cast<char>((v & 0x7f) | 0x80);
        v >>= 7;
    }
    *at++ = static_cast<char>(v);
    return at;
}

std::uint64_t zigzag(std::int64_t v) { return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63); }
std::int64_t unzigzag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }

char* putDouble(char* at, double d) {
    std::memcpy(at, &d, sizeof d);
    return at + sizeof d;
}

// Whole numbers up to 2^53 in size go as varints; -0.0 keeps its sign as 8 bytes.
bool isWhole(double d) {
    // The range test is false for NaN and the infinities, and keeps the cast defined.
    constexpr double limit = 9007199254740992.0;
    return d >= -limit && d <= limit && static_cast<double>(static_cast<std::int64_t>(d)) == d && !(d == 0 && std::signbit(d));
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

// The alternatives packValues switches on, by their place in the value's storage.
template <std::size_t I, typename T>
constexpr bool storedAt = std::is_same_v<std::variant_alternative_t<I, PropertyValue::Storage>, T>;
static_assert(storedAt<1, bool> && storedAt<2, std::int64_t> && storedAt<3, double> && storedAt<4, std::string> &&
              storedAt<5, Date> && storedAt<6, Bytes>);

void packValues(const PropertyValue::List& list, std::string& out) {
    out.clear();
    if (list.empty()) return;
    // Written in place: lists of numbers are long and many, and an append per
    // element costs a capacity check and a copy call each. Room for the format
    // byte and every element's largest number form (a tag and ten varint
    // bytes); a text or bytes element makes room for itself.
    constexpr std::size_t widest = 11;
    out.resize(1 + list.size() * widest);
    char* at = out.data();
    *at++ = static_cast<char>(packedFormat);
    std::size_t left = list.size();
    auto makeRoom = [&](std::size_t payload) {
        // The element's tag, its length's varint and its payload, then the rest at their widest.
        const std::size_t used = static_cast<std::size_t>(at - out.data());
        const std::size_t needed = used + 1 + 10 + payload + (left - 1) * widest;
        if (needed > out.size()) {
            out.resize(std::max(needed, out.size() * 2));
            at = out.data() + used;
        }
    };
    for (const auto& element : list) {
        const auto& v = element.storage();
        switch (v.index()) {
        case 2: // an integer
            *at++ = static_cast<char>(tagInteger);
            at = putVarint(at, zigzag(*std::get_if<std::int64_t>(&v)));
            break;
        case 3: { // a double
            const double d = *std::get_if<double>(&v);
            if (isWhole(d)) {
                *at++ = static_cast<char>(tagWholeReal);
                at = putVarint(at, zigzag(static_cast<std::int64_t>(d)));
            } else {
                *at++ = static_cast<char>(tagReal);
                at = putDouble(at, d);
            }
            break;
        }
        case 1: // a flag
            *at++ = static_cast<char>(*std::get_if<bool>(&v) ? tagTrue : tagFalse);
            break;
        case 4: { // a text
            const auto& s = *std::get_if<std::string>(&v);
            makeRoom(s.size());
            *at++ = static_cast<char>(tagText);
            at = putVarint(at, s.size());
            if (!s.empty()) std::memcpy(at, s.data(), s.size());
            at += s.size();
            break;
        }
        case 5: // a date
            *at++ = static_cast<char>(tagDate);
            at = putDouble(at, std::get_if<Date>(&v)->timeIntervalSinceReferenceDate());
            break;
        case 6: { // bytes
            const auto& b = *std::get_if<Bytes>(&v);
            makeRoom(b.size());
            *at++ = static_cast<char>(tagBytes);
            at = putVarint(at, b.size());
            if (!b.empty()) std::memcpy(at, b.data(), b.size());
            at += b.size();
            break;
        }
        default: // elements of plain lists are never objects or lists
            *at++ = static_cast<char>(tagNull);
            break;
        }
        --left;
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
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

namespace odb {

namespace {
constexpr std::size_t packedWidest = 11; // a tag and ten varint bytes
}

std::uint8_t* PackedList::room(std::size_t count) {
    if (bytes_.empty()) {
        bytes_.resize(1 + std::max(expected_, count) * packedWidest);
        bytes_[0] = detail::packedFormat;
        used_ = 1;
    }
    if (used_ + count * packedWidest > bytes_.size()) bytes_.resize(std::max(bytes_.size() * 2, used_ + count * packedWidest));
    return bytes_.data() + used_;
}

void PackedList::append(const std::int64_t* values, std::size_t count) {
    if (!count) return;
    char* const start = reinterpret_cast<char*>(room(count));
    char* at = start;
    for (std::size_t i = 0; i < count; ++i) {
        *at++ = static_cast<char>(detail::tagInteger);
        at = detail::putVarint(at, detail::zigzag(values[i]));
    }
    used_ += static_cast<std::size_t>(at - start);
    count_ += count;
}

void PackedList::append(const double* values, std::size_t count) {
    if (!count) return;
    char* const start = reinterpret_cast<char*>(room(count));
    char* at = start;
    for (std::size_t i = 0; i < count; ++i) {
        const double value = values[i];
        if (detail::isWhole(value)) {
            *at++ = static_cast<char>(detail::tagWholeReal);
            at = detail::putVarint(at, detail::zigzag(static_cast<std::int64_t>(value)));
        } else {
            *at++ = static_cast<char>(detail::tagReal);
            at = detail::putDouble(at, value);
        }
    }
    used_ += static_cast<std::size_t>(at - start);
    count_ += count;
}

Bytes PackedList::take() && {
    bytes_.resize(count_ ? used_ : 0);
    return std::move(bytes_);
}

} // namespace odb
