#pragma once
// Request bodies and query parameters: any type the JSON coding layer can
// encode (a record with a field table whose keys are the JSON names).
#include <tuple>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace drovo {

template <class T>
concept NetworkRequest = fnd::json::Codable<T>;

// What a service without body or query parameters answers.
struct EmptyRequest {
    static constexpr auto fields() { return std::tuple<>{}; }
    bool operator==(const EmptyRequest&) const = default;
};

// The JSON encoding of a body, with the default writer.
template <NetworkRequest T>
fnd::Result<fnd::Data> encodeBody(const T& body) {
    auto text = fnd::json::encode(body);
    if (text.isFailure()) return text.error();
    const auto& json = text.value();
    return fnd::Data(json.begin(), json.end());
}

// Query parameters: the value's JSON form as a map; empty when it is not an
// object (a list, a bare number or text) or cannot be encoded.
template <NetworkRequest T>
fnd::Value::Object asDictionary(const T& value) {
    return fnd::json::asDictionary(value);
}

} // namespace drovo
