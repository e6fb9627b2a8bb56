#pragma once
// The JSON coding layer: decoding, encoding, equality and debug printing driven by each
// type's field description (JsonFields.hpp). Readers and writers are chosen by their
// options (JsonOptions.hpp); failures are fnd::Error values (JsonError.hpp), never
// exceptions.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Foundation/JsonDocument.hpp"
#include "Platform/Foundation/JsonError.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/JsonTextEncoder.hpp"
#include "Platform/Foundation/JsonValueEncoder.hpp"
#include "Platform/Foundation/Result.hpp"

namespace fnd::json {

// ---- decoding

template <Codable T>
Result<T> decodeValue(Node value, const ReaderOptions& options = {}) {
    Decoder d(options);
    T out{};
    if (!decodeNode<T>(value, out, d)) return d.takeError();
    return out;
}

// Parses `text` (any top-level value) and decodes it straight from the parsed document.
// Text that is not JSON fails with 4864.
template <Codable T>
Result<T> decode(std::string_view text, const ReaderOptions& options = {}) {
    auto parsed = Document::parse(text);
    if (parsed.isFailure()) return decodingErrorFromParse(parsed.error());
    return decodeValue<T>(parsed.value().root(), options);
}

// ---- encoding

template <Codable T>
Result<Value> encodeValue(const T& x, const WriterOptions& options = {}) {
    ValueEncoder e(options);
    Coder<T>::encode(x, e);
    if (e.failed()) return e.error();
    return e.take();
}

template <Codable T>
Result<std::string> encode(const T& x, const WriterOptions& options = {}) {
    if (options.keyOrder == WriterOptions::KeyOrder::sorted) {
        auto v = encodeValue(x, options);
        if (v.isFailure()) return v.error();
        return write(v.value(), options);
    }
    TextEncoder e(options);
    Coder<T>::encode(x, e);
    if (e.failed()) return e.error();
    return e.take();
}

// A record as a dictionary, written by the default writer: absent optionals are not in it.
// Empty when encoding fails or the value is not written as an object.
template <Codable T>
Value::Object asDictionary(const T& x) {
    auto v = encodeValue(x);
    if (v.isFailure()) return {};
    if (auto* o = v.value().asObject()) return std::move(*o);
    return {};
}

// ---- equality: field by field for described records, element-wise for containers,
// operator== otherwise. Transient fields take part.

template <class T>
bool equal(const T& a, const T& b);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class X, class A>
struct IsVector<std::vector<X, A>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class X, class C, class A>
struct IsTextMap<std::map<std::string, X, C, A>> : std::true_type {};
} // namespace detail

template <class T>
bool equal(const T& a, const T& b) {
    if constexpr (Described<T>) {
        bool same = true;
        forEachField<T>([&](const auto& f) { same = same && json::equal(f.get(a), f.get(b)); });
        return same;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (a.has_value() != b.has_value()) return false;
        return !a || json::equal(*a, *b);
    } else if constexpr (detail::IsVector<T>::value) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!json::equal<typename T::value_type>(a[i], b[i])) return false;
        return true;
    } else if constexpr (detail::IsTextMap<T>::value) {
        if (a.size() != b.size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i->first != j->first || !json::equal(i->second, j->second)) return false;
        return true;
    } else if constexpr (DateCodable<T> && !requires { a == b; }) {
        return DateCoding<T>::secondsSince2001(a) == DateCoding<T>::secondsSince2001(b);
    } else {
        return a == b;
    }
}

// ---- debug printing: `{id: 3, name: "Rossi", club: none, roles: ["P"]}`, every field of the
// description (transient ones too) in declaration order.

template <class T>
void describeInto(const T& x, std::string& out);

template <class T>
std::string describe(const T& x) {
    std::string out;
    describeInto(x, out);
    return out;
}

template <class T>
void describeInto(const T& x, std::string& out) {
    if constexpr (Described<T>) {
        out += '{';
        bool first = true;
        forEachField<T>([&](const auto& f) {
            if (!first) out += ", ";
            first = false;
            out += f.key;
            out += ": ";
            describeInto(f.get(x), out);
        });
        out += '}';
    } else if constexpr (detail::IsOptional<T>::value) {
        if (x) describeInto(*x, out);
        else out += "none";
    } else if constexpr (detail::IsVector<T>::value) {
        out += '[';
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (i) out += ", ";
            describeInto<typename T::value_type>(x[i], out);
        }
        out += ']';
    } else if constexpr (detail::IsTextMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [k, m] : x) {
            if (!first) out += ", ";
            first = false;
            out += Value(k).dump();
            out += ": ";
            describeInto(m, out);
        }
        out += '}';
    } else if constexpr (std::is_same_v<T, bool>) {
        out += x ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        if constexpr (std::is_floating_point_v<T>) {
            auto text = write(Value(static_cast<double>(x)));
            out += text.isSuccess() ? text.value() : (x != x ? "nan" : (x > 0 ? "inf" : "-inf"));
        } else if constexpr (std::is_signed_v<T>) out += std::to_string(static_cast<long long>(x));
        else out += std::to_string(static_cast<unsigned long long>(x));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out += Value(x).dump();
    } else if constexpr (std::is_same_v<T, Value>) {
        out += x.dump();
    } else if constexpr (RawRepresentable<T>) {
        describeInto(toRaw(x), out);
    } else if constexpr (DateCodable<T>) {
        out += "date(";
        describeInto(static_cast<double>(DateCoding<T>::secondsSince2001(x)), out);
        out += ')';
    } else {
        // A type with its own coder: print its JSON form.
        auto v = encodeValue(x);
        out += v.isSuccess() ? v.value().dump() : std::string("<unprintable>");
    }
}

} // namespace fnd::json
