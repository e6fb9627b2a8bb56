#pragma once
// The error bodies of failed replies: decodable, and able to make the error a
// request fails with from the failure's numeric code.
#include <concepts>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/JsonCoder.hpp"

namespace drovo {

template <class T>
concept ErrorResponse = fnd::json::Codable<T> && requires(const T& body, long statusCode) {
    { body.error(statusCode) } -> std::same_as<fnd::Error>;
};

} // namespace drovo
