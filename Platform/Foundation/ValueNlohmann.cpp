#include "Platform/Foundation/ValueNlohmann.hpp"

#include <cstdint>

namespace fnd::detail {

nlohmann::json valueToJson(const Value& v) {
    return std::visit(
        [](const auto& x) -> nlohmann::json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, Value::Array>) {
                auto a = nlohmann::json::array();
                for (const auto& e : x) a.push_back(valueToJson(e));
                return a;
            } else if constexpr (std::is_same_v<T, Value::Object>) {
                auto o = nlohmann::json::object();
                for (const auto& [k, e] : x) o[k] = valueToJson(e);
                return o;
            } else {
                return nlohmann::json(x);
            }
        },
        v.storage());
}

Value valueFromJson(const nlohmann::json& j) {
    switch (j.type()) {
    case nlohmann::json::value_t::boolean: return Value(j.get<bool>());
    case nlohmann::json::value_t::number_integer: return Value(j.get<long long>());
    case nlohmann::json::value_t::number_unsigned: {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return Value(static_cast<double>(u));
        return Value(static_cast<long long>(u));
    }
    case nlohmann::json::value_t::number_float: return Value(j.get<double>());
    case nlohmann::json::value_t::string: return Value(j.get<std::string>());
    case nlohmann::json::value_t::array: {
        Value::Array a;
        a.reserve(j.size());
        for (const auto& e : j) a.push_back(valueFromJson(e));
        return Value(std::move(a));
    }
    case nlohmann::json::value_t::object: {
        Value::Object o;
        for (auto it = j.begin(); it != j.end(); ++it) o[it.key()] = valueFromJson(it.value());
        return Value(std::move(o));
    }
    default: return Value();
    }
}

} // namespace fnd::detail
