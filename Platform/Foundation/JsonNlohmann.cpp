#include "Platform/Foundation/JsonNlohmann.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "Platform/Foundation/CodingPath.hpp"
#include "Platform/Foundation/JsonError.hpp"

namespace fnd::json {

nlohmann::json toNlohmann(const Value& value) {
    return std::visit([](const auto& x) -> nlohmann::json {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, Value::Array>) {
            auto a = nlohmann::json::array();
            for (const auto& e : x) a.push_back(toNlohmann(e));
            return a;
        } else if constexpr (std::is_same_v<X, Value::Object>) {
            auto o = nlohmann::json::object();
            for (const auto& [k, e] : x) o[k] = toNlohmann(e);
            return o;
        } else {
            return nlohmann::json(x);
        }
    }, value.storage());
}

namespace {

bool convert(const nlohmann::json& j, Value& out, CodingPath& path, std::optional<Error>& error) {
    using T = nlohmann::json::value_t;
    auto fail = [&](const char* what) {
        error = makeError(decodingCorruptCode, path.text(),
                          std::string(what) + ' ' + describePath(path.text()) + " has no JSON form.");
        return false;
    };
    switch (j.type()) {
    case T::null: out = Value(); return true;
    case T::boolean: out = Value(j.get<bool>()); return true;
    case T::number_integer: out = Value(static_cast<long long>(j.get<std::int64_t>())); return true;
    case T::number_unsigned: {
        auto u = j.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            out = Value(static_cast<long long>(u));
        else
            out = Value(static_cast<double>(u));
        return true;
    }
    case T::number_float: {
        double d = j.get<double>();
        if (!std::isfinite(d)) return fail("A number that is not finite");
        out = Value(d);
        return true;
    }
    case T::string: out = Value(j.get_ref<const std::string&>()); return true;
    case T::array: {
        Value::Array a;
        a.reserve(j.size());
        std::size_t i = 0;
        for (const auto& e : j) {
            CodingPathGuard g(path, i++);
            a.emplace_back();
            if (!convert(e, a.back(), path, error)) return false;
        }
        out = Value(std::move(a));
        return true;
    }
    case T::object: {
        Value::Object o;
        for (auto it = j.begin(); it != j.end(); ++it) {
            CodingPathGuard g(path, std::string_view(it.key()));
            if (!convert(it.value(), o[it.key()], path, error)) return false;
        }
        out = Value(std::move(o));
        return true;
    }
    case T::binary: return fail("A binary value");
    case T::discarded: return fail("A discarded value");
    }
    return fail("A value");
}

} // namespace

Result<Value> fromNlohmann(const nlohmann::json& json) {
    Value out;
    CodingPath path;
    std::optional<Error> error;
    if (!convert(json, out, path, error)) return *error;
    return out;
}

} // namespace fnd::json
