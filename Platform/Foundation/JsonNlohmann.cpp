/*
 * Converts between Value trees and nlohmann trees by recursion, one call per nested value. Going
 * to nlohmann has no error path. Coming back, convert carries a key path and an error slot down
 * the tree, and the first value without a JSON form stops the whole conversion, so no partial
 * result is returned.
 */
#include "Platform/Foundation/JsonNlohmann.hpp"

// GCC 12 at -O2 and above reports moves of a freshly made Value (a std::variant) out of a
// std::optional as "may be used uninitialized"; a known false positive of that compiler.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "Platform/Foundation/CodingPath.hpp"
#include "Platform/Foundation/JsonError.hpp"

namespace fnd::json {

nlohmann::json toNlohmann(const Value& value) {
    return std::visit(
        [](const auto& x) -> nlohmann::json {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, Value::Array>) {
                // Starts from an explicit array because a default nlohmann value is null, and an
                // empty list would otherwise turn into null.
                auto a = nlohmann::json::array();
                for (const auto& e : x) a.push_back(toNlohmann(e));
                return a;
            } else if constexpr (std::is_same_v<X, Value::Object>) {
                auto o = nlohmann::json::object();
                for (const auto& [k, e] : x) o[k] = toNlohmann(e);
                return o;
            } else {
                // Scalars pass unchecked, so a non-finite double is stored as it is, though
                // fromNlohmann would refuse it.
                return nlohmann::json(x);
            }
        },
        value.storage());
}

namespace {

// Answers the converted value, or none with `error` set.
std::optional<Value> convert(const nlohmann::json& j, CodingPath& path, std::optional<Error>& error) {
    using T = nlohmann::json::value_t;
    auto fail = [&](const char* what) -> std::optional<Value> {
        error = makeError(decodingCorruptCode, path.text(),
                          std::string(what) + ' ' + describePath(path.text()) + " has no JSON form.");
        return std::nullopt;
    };
    switch (j.type()) {
    case T::null: return Value();
    case T::boolean: return Value(j.get<bool>());
    case T::number_integer: return Value(static_cast<long long>(j.get<std::int64_t>()));
    case T::number_unsigned: {
        auto u = j.get<std::uint64_t>();
        // 9223372036854775807 still fits and stays an integer; 9223372036854775808 becomes a
        // double, and large values may be rounded: 18446744073709551615 reads as
        // 18446744073709551616.0.
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return Value(static_cast<long long>(u));
        return Value(static_cast<double>(u));
    }
    case T::number_float: {
        double d = j.get<double>();
        if (!std::isfinite(d)) return fail("A number that is not finite");
        return Value(d);
    }
    case T::string: return Value(j.get_ref<const std::string&>());
    case T::array: {
        Value::Array a;
        a.reserve(j.size());
        std::size_t i = 0;
        for (const auto& e : j) {
            // The guard lives for one iteration, so the path names this element, counted from 0,
            // while its value is converted.
            CodingPathGuard g(path, i++);
            auto v = convert(e, path, error);
            // The nested call has already set error with the deeper path, so it is passed up
            // untouched.
            if (!v) return std::nullopt;
            a.push_back(std::move(*v));
        }
        return Value(std::move(a));
    }
    case T::object: {
        Value::Object o;
        for (auto it = j.begin(); it != j.end(); ++it) {
            CodingPathGuard g(path, std::string_view(it.key()));
            auto v = convert(it.value(), path, error);
            if (!v) return std::nullopt;
            o.emplace(it.key(), std::move(*v));
        }
        return Value(std::move(o));
    }
    case T::binary: return fail("A binary value");
    case T::discarded: return fail("A discarded value");
    }
    return fail("A value");
}

} // namespace

Result<Value> fromNlohmann(const nlohmann::json& json) {
    CodingPath path;
    std::optional<Error> error;
    auto v = convert(json, path, error);
    // An empty result comes only from fail, directly or through a nested call, so error is set
    // whenever it is dereferenced here.
    if (!v) return *error;
    return std::move(*v);
}

} // namespace fnd::json
