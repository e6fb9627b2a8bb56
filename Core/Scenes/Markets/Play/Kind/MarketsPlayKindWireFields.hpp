#pragma once
// A wire record's keys in their written order, as one line of its body:
// `DROVO_MARKETS_FIELDS(Record, keys...)` writes the record's `fields()`, with
// `Self` naming the record in the member pointers (`optional("id", &Self::id)`)
// and fnd::json's field makers in reach; `DROVO_MARKETS_FIELDS_THEN(Record,
// Base, keys...)` writes the base's keys after them, `..._AFTER` before them.
// Also the records of one player of a change and his value ("id", "cost",
// both required each way), as a kind sends it and as the server answers it:
// an answer's element without either key fails the whole answer, and the
// change with it; and the lenient form a kind's item or roster list carries.
#include <cstdint>
#include <optional>
#include <tuple>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Platform/Foundation/JsonFields.hpp"

#define DROVO_MARKETS_FIELDS(Record, ...) \
    static constexpr auto fields() {      \
        using namespace fnd::json;        \
        using Self = Record;              \
        return std::tuple{__VA_ARGS__};   \
    }
#define DROVO_MARKETS_FIELDS_THEN(Record, Base, ...)                    \
    static constexpr auto fields() {                                    \
        using namespace fnd::json;                                      \
        using Self = Record;                                            \
        return std::tuple_cat(std::tuple{__VA_ARGS__}, Base::fields()); \
    }
#define DROVO_MARKETS_FIELDS_AFTER(Record, Base, ...)                   \
    static constexpr auto fields() {                                    \
        using namespace fnd::json;                                      \
        using Self = Record;                                            \
        return std::tuple_cat(Base::fields(), std::tuple{__VA_ARGS__}); \
    }

namespace drovo {

struct MarketsPlayKindPlayerValue {
    std::int64_t id = 0;
    std::int64_t cost = 0;
    bool operator==(const MarketsPlayKindPlayerValue&) const = default;
    DROVO_MARKETS_FIELDS(MarketsPlayKindPlayerValue, required("id", &Self::id), required("cost", &Self::cost))
};

struct MarketsPlayKindPlayerValueAnswer : MarketsNetworkResponse, MarketsPlayKindPlayerValue {};

// A player with a value as a kind's item or a team's roster lists him: both keys optional.
struct MarketsPlayKindPlayerValueRecord : MarketsNetworkResponse {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> cost;
    DROVO_MARKETS_FIELDS(MarketsPlayKindPlayerValueRecord, optional("id", &Self::id), optional("cost", &Self::cost))
};

} // namespace drovo
