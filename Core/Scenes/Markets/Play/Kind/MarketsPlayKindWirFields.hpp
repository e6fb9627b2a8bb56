#pragma once
// A wire record's keys in their written order, as one line of its body:
// `DROVO_MARKETS_FIELDS(Record, keys...)` writes the record's `fields()`, with
// `Self` naming the record in the member pointers (`optional("id", &Self::id)`)
// and fnd::json's field makers in reach; `DROVO_MARKETS_FIELDS_THEN(Record,
// Base, keys...)` writes the base's keys after them, `..._AFTER` before them.
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

#define DROVO_MARKETS_FIELDS(Record, ...)                                                                             \
    static constexpr auto fields() {                                                                                  \
        using namespace fnd::json;                                                                                    \
        using Self = Record;                                                                                          \
        return std::tuple{__VA_ARGS__};                                                                               \
    }
#define DROVO_MARKETS_FIELDS_THEN(Record, Base, ...)                                                                  \
    static constexpr auto fields() {                                                                                  \
        using namespace fnd::json;                                                                                    \
        using Self = Record;                                                                                          \
        return std::tuple_cat(std::tuple{__VA_ARGS__}, Base::fields());                                              \
    }
#define DROVO_MARKETS_FIELDS_AFTER(Record, Base, ...)                                                                 \
    static constexpr auto fields() {                                                                                  \
        using namespace fnd::json;                                                                                    \
        using Self = Record;                                                                                          \
        return std::tuple_cat(Base::fields(), std::tuple{__VA_ARGS__});                                              \
    }
