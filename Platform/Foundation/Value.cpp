#include "Platform/Foundation/Value.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "Platform/Foundation/JsonNlohmann.hpp"

namespace fnd {

std::optional<bool> Value::asBool() const {
    if (auto b = std::get_if<bool>(&storage_)) return *b;
    return std::nullopt;
}

std::optional<std::int64_t> Value::asInteger() const {
    if (auto i = std::get_if<std::int64_t>(&storage_)) return *i;
    if (auto d = std::get_if<double>(&storage_)) {
        if (std::isfinite(*d) && std::floor(*d) == *d && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0)
            return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

std::optional<double> Value::asDouble() const {
    if (auto d = std::get_if<double>(&storage_)) return *d;
    if (auto i = std::get_if<std::int64_t>(&storage_)) return static_cast<double>(*i);
    return std::nullopt;
}

const Value* Value::find(const std::string& key) const {
    auto o = asObject();
    if (!o) return nullptr;
    auto it = o->find(key);
    return it == o->end() ? nullptr : &it->second;
}

std::string Value::dump() const { return json::toNlohmann(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

} // namespace fnd
