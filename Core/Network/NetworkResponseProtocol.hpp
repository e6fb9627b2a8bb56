#pragma once
// The two questions response handling asks of every decoded reply: the error
// it carries, if any, and whether it is new. A response type answers them with
// members `std::optional<fnd::Error> error() const` and `bool isUpdated() const`;
// a type without them (plain records, flags, numbers) carries no error and is
// always new. Lists answer by their elements' back-end.
#include <concepts>
#include <optional>
#include <type_traits>
#include <vector>

#include "Core/Network/NetworkError.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo {

// Marks the payload types of the markets back-end (derive from it, or
// specialise isMarketsNetworkResponse).
struct MarketsNetworkResponse {};

template <class T>
inline constexpr bool isMarketsNetworkResponse = std::is_base_of_v<MarketsNetworkResponse, T>;

template <class R>
struct NetworkResponseTraits {
    static std::optional<fnd::Error> error(const R& response) {
        if constexpr (requires {
                          { response.error() } -> std::convertible_to<std::optional<fnd::Error>>;
                      }) {
            return response.error();
        } else {
            return std::nullopt;
        }
    }
    static bool isUpdated(const R& response) {
        if constexpr (requires {
                          { response.isUpdated() } -> std::convertible_to<bool>;
                      }) {
            return response.isUpdated();
        } else {
            return true;
        }
    }
};

// An empty list of main back-end records is a failure; a markets list never is.
template <class E, class A>
struct NetworkResponseTraits<std::vector<E, A>> {
    static std::optional<fnd::Error> error(const std::vector<E, A>& list) {
        if constexpr (isMarketsNetworkResponse<E>) {
            return std::nullopt;
        } else {
            if (!list.empty()) return std::nullopt;
            return NetworkError::dataReception();
        }
    }
    static bool isUpdated(const std::vector<E, A>&) { return true; }
};

// Every response type of the layer: decodable and encodable.
template <class R>
concept NetworkResponseProtocol = fnd::json::Codable<R>;

} // namespace drovo
