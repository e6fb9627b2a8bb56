#pragma once
// How one C++ type travels as JSON: `Coder<T>` with
//
//     static bool decode(Node v, T& out, Decoder& d);   // false: d holds the error
//     static void encode(const T& x, Encoder& e);
//
// A node (JsonNode.hpp) is a Value or a value inside a parsed document, so one decode
// serves both. A coder may take `const Value&` instead: called with a node of a document,
// it gets that value built as a Value first (`decodeNode` does the choosing).
//
// Given here for bool, every integer width (range-checked), float and double, std::string,
// fnd::Value (any JSON), std::optional, std::vector, std::map with text keys, enumerations
// with raw values and dates. Described records get theirs in JsonFields.hpp. Any other type
// specialises Coder itself.
//
// Numbers follow the platform's decoder: an integral number (3 or 3.0) decodes into an
// integer, a fractional one (3.5) or one out of the member's range does not; booleans are not
// numbers and numbers are not texts.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Foundation/CodingPath.hpp"
#include "Platform/Foundation/JsonDecoder.hpp"
#include "Platform/Foundation/JsonEncoder.hpp"
#include "Platform/Foundation/JsonNode.hpp"
#include "Platform/Foundation/Value.hpp"

namespace fnd::json {

template <class T>
struct Coder;

template <class T>
concept Codable = requires(const Value& v, T& out, const T& in, Decoder& d, Encoder& e) {
    { Coder<T>::decode(v, out, d) } -> std::same_as<bool>;
    Coder<T>::encode(in, e);
};

// Decodes through T's coder, whichever form of value it takes.
template <class T>
bool decodeNode(Node v, T& out, Decoder& d) {
    if constexpr (requires { Coder<T>::decode(v, out, d); }) {
        return Coder<T>::decode(v, out, d);
    } else {
        if (const Value* value = v.value()) return Coder<T>::decode(*value, out, d);
        const Value built = v.toValue();
        return Coder<T>::decode(built, out, d);
    }
}

// ---- booleans, numbers, texts, any JSON

template <>
struct Coder<bool> {
    static bool decode(Node v, bool& out, Decoder& d) {
        if (v.kind() == Node::Kind::boolean) {
            out = v.boolean();
            return true;
        }
        return d.typeMismatch("a boolean", v);
    }
    static void encode(bool x, Encoder& e) { e.writeBool(x); }
};

namespace detail {
template <class I>
const char* integerName() {
    constexpr int bits = std::numeric_limits<I>::digits + (std::is_signed_v<I> ? 1 : 0);
    if constexpr (std::is_signed_v<I>) {
        if constexpr (bits == 8) return "a signed 8-bit integer";
        else if constexpr (bits == 16) return "a signed 16-bit integer";
        else if constexpr (bits == 32) return "a signed 32-bit integer";
        else return "a signed 64-bit integer";
    } else {
        if constexpr (bits == 8) return "an unsigned 8-bit integer";
        else if constexpr (bits == 16) return "an unsigned 16-bit integer";
        else if constexpr (bits == 32) return "an unsigned 32-bit integer";
        else return "an unsigned 64-bit integer";
    }
}
} // namespace detail

template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct Coder<I> {
    static bool decode(Node v, I& out, Decoder& d) {
        using L = std::numeric_limits<I>;
        const Node::Kind kind = v.kind();
        if (kind == Node::Kind::integer) {
            std::int64_t i = v.integer();
            if constexpr (std::is_signed_v<I>) {
                if (i < static_cast<std::int64_t>(L::min()) || i > static_cast<std::int64_t>(L::max()))
                    return d.numberDoesNotFit(detail::integerName<I>(), v);
            } else {
                if (i < 0 || static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(L::max()))
                    return d.numberDoesNotFit(detail::integerName<I>(), v);
            }
            out = static_cast<I>(i);
            return true;
        }
        if (kind == Node::Kind::real) {
            double x = v.real();
            // Bounds are powers of two, exact in a double: [-2^digits, 2^digits).
            const double upper = std::ldexp(1.0, L::digits);
            const double lower = std::is_signed_v<I> ? -upper : 0.0;
            if (!std::isfinite(x) || std::floor(x) != x || x < lower || x >= upper)
                return d.numberDoesNotFit(detail::integerName<I>(), v);
            out = static_cast<I>(x);
            return true;
        }
        return d.typeMismatch("an integer", v);
    }
    static void encode(I x, Encoder& e) {
        if constexpr (std::is_signed_v<I>) e.writeInteger(static_cast<std::int64_t>(x));
        else e.writeUnsigned(static_cast<std::uint64_t>(x));
    }
};

template <class F>
requires std::is_floating_point_v<F>
struct Coder<F> {
    static bool decode(Node v, F& out, Decoder& d) {
        double x;
        const Node::Kind kind = v.kind();
        if (kind == Node::Kind::real) x = v.real();
        else if (kind == Node::Kind::integer) x = static_cast<double>(v.integer());
        else return d.typeMismatch("a number", v);
        if constexpr (sizeof(F) < sizeof(double)) {
            if (std::fabs(x) > static_cast<double>(std::numeric_limits<F>::max()))
                return d.numberDoesNotFit("a 32-bit floating-point number", v);
        }
        out = static_cast<F>(x);
        return true;
    }
    static void encode(F x, Encoder& e) {
        if constexpr (sizeof(F) < sizeof(double)) {
            // Through the float's shortest text, so 0.1f is written "0.1", not 0.100000001490116.
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, x);
            double d = static_cast<double>(x);
            if (r.ec == std::errc()) std::from_chars(buf, r.ptr, d);
            e.writeNumber(d);
        } else {
            e.writeNumber(static_cast<double>(x));
        }
    }
};

template <>
struct Coder<std::string> {
    static bool decode(Node v, std::string& out, Decoder& d) {
        if (v.kind() == Node::Kind::text) {
            out = v.text();
            return true;
        }
        return d.typeMismatch("a text", v);
    }
    static void encode(const std::string& x, Encoder& e) { e.writeString(x); }
};

// Any JSON, kept as it came (null included).
template <>
struct Coder<Value> {
    static bool decode(Node v, Value& out, Decoder&) {
        out = v.toValue();
        return true;
    }
    static void encode(const Value& x, Encoder& e) { e.writeValue(x); }
};

// ---- containers

// Null or absent is none.
template <class X>
struct Coder<std::optional<X>> {
    static bool decode(Node v, std::optional<X>& out, Decoder& d) {
        if (v.isNull()) {
            out.reset();
            return true;
        }
        out.emplace();
        return decodeNode<X>(v, *out, d);
    }
    static void encode(const std::optional<X>& x, Encoder& e) {
        if (x) Coder<X>::encode(*x, e);
        else e.writeNull();
    }
};

template <class X, class A>
struct Coder<std::vector<X, A>> {
    static bool decode(Node v, std::vector<X, A>& out, Decoder& d) {
        if (!v.isArray()) return d.typeMismatch("an array", v);
        out.clear();
        out.reserve(v.size());
        auto elements = v.elements();
        Node e;
        for (std::size_t i = 0; elements.next(e); ++i) {
            CodingPathGuard g(d.path(), i);
            if constexpr (std::is_same_v<X, bool>) {
                bool b = false;
                if (!Coder<bool>::decode(e, b, d)) return false;
                out.push_back(b);
            } else {
                out.emplace_back();
                if (!decodeNode<X>(e, out.back(), d)) return false;
            }
        }
        return true;
    }
    static void encode(const std::vector<X, A>& x, Encoder& e) {
        e.beginArray();
        for (std::size_t i = 0; i < x.size(); ++i) {
            CodingPathGuard g(e.path(), i);
            Coder<X>::encode(x[i], e);
        }
        e.endArray();
    }
};

template <class X, class C, class A>
struct Coder<std::map<std::string, X, C, A>> {
    static bool decode(Node v, std::map<std::string, X, C, A>& out, Decoder& d) {
        if (!v.isObject()) return d.typeMismatch("an object", v);
        // Members are decoded in key order, a key given twice once (its last value): the
        // order of a Value's members, so a document fails at the same member.
        if (!v.value()) {
            const Value built = v.toValue();
            return decode(Node(built), out, d);
        }
        out.clear();
        for (const auto& [k, e] : *v.value()->asObject()) {
            CodingPathGuard g(d.path(), std::string_view(k));
            if (!decodeNode<X>(e, out[k], d)) return false;
        }
        return true;
    }
    static void encode(const std::map<std::string, X, C, A>& x, Encoder& e) {
        e.beginObject();
        for (const auto& [k, m] : x) {
            e.writeKey(k);
            CodingPathGuard g(e.path(), std::string_view(k));
            Coder<X>::encode(m, e);
        }
        e.endObject();
    }
};

// ---- enumerations with raw values
//
// An enumeration takes part by providing, next to itself (found by argument-dependent
// lookup), a pair
//
//     Raw  toRaw(E e);                      // Raw: an integer type or std::string
//     bool fromRaw(const Raw& raw, E& out); // false: no case has this raw value
//
// A raw value that names no case is a decoding error.

template <class E>
concept RawRepresentable = std::is_enum_v<E> && requires(E e) {
    toRaw(e);
} && requires(E& out, const std::decay_t<decltype(toRaw(std::declval<E>()))>& raw) {
    { fromRaw(raw, out) } -> std::convertible_to<bool>;
};

template <class E>
requires RawRepresentable<E>
struct Coder<E> {
    using Raw = std::decay_t<decltype(toRaw(std::declval<E>()))>;
    static bool decode(Node v, E& out, Decoder& d) {
        Raw raw{};
        if (!Coder<Raw>::decode(v, raw, d)) return false;
        if (!fromRaw(raw, out)) return d.invalidRawValue(v);
        return true;
    }
    static void encode(E x, Encoder& e) { Coder<Raw>::encode(toRaw(x), e); }
};

// ---- dates
//
// A date type takes part through DateCoding<D>: seconds since 2001-01-01 00:00:00 UTC in
// both directions. Any type with the members
//
//     double timeIntervalSinceReferenceDate() const;
//     static D fromTimeIntervalSinceReferenceDate(double);
//
// has it already; others specialise DateCoding. The strategy in force (the reader's or
// writer's, or the field's own) decides the JSON form.

inline constexpr double secondsFrom1970To2001 = 978307200.0;

template <class D>
struct DateCoding {};

template <class D>
requires requires(const D& date, double s) {
    { date.timeIntervalSinceReferenceDate() } -> std::convertible_to<double>;
    { D::fromTimeIntervalSinceReferenceDate(s) } -> std::convertible_to<D>;
}
struct DateCoding<D> {
    static double secondsSince2001(const D& date) { return date.timeIntervalSinceReferenceDate(); }
    static D fromSecondsSince2001(double s) { return D::fromTimeIntervalSinceReferenceDate(s); }
};

template <class D>
concept DateCodable = requires(const D& date) {
    { DateCoding<D>::secondsSince2001(date) } -> std::convertible_to<double>;
    { DateCoding<D>::fromSecondsSince2001(0.0) } -> std::convertible_to<D>;
};

template <class D>
requires DateCodable<D>
struct Coder<D> {
    static bool decode(Node v, D& out, Decoder& d) {
        double x;
        const Node::Kind kind = v.kind();
        if (kind == Node::Kind::real) x = v.real();
        else if (kind == Node::Kind::integer) x = static_cast<double>(v.integer());
        else return d.typeMismatch("a date (a number)", v);
        if (d.dateStrategy() == DateStrategy::millisecondsSince1970) x = x / 1000.0 - secondsFrom1970To2001;
        out = DateCoding<D>::fromSecondsSince2001(x);
        return true;
    }
    static void encode(const D& x, Encoder& e) {
        double s = DateCoding<D>::secondsSince2001(x);
        if (e.dateStrategy() == DateStrategy::millisecondsSince1970) s = (s + secondsFrom1970To2001) * 1000.0;
        e.writeNumber(s);
    }
};

} // namespace fnd::json
