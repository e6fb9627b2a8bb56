#pragma once
// The field tables of the coupon game's records and the parameters of its
// two requests. Included by .cpp files only (it brings the JSON layer).
#include <cstdint>
#include <string>
#include <tuple>

#include "Core/Scenes/Bet/BetArchiveElement.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace fnd::json {

template <>
struct Fields<drovo::BetArchiveElement> {
    static constexpr auto get() {
        using T = drovo::BetArchiveElement;
        return std::tuple{required("id", &T::identifier),
                          required("id_squadra", &T::teamIdentifier),
                          required("giornata", &T::day),
                          required("colonna", &T::column),
                          required("colonna_vincente", &T::winningColumn),
                          required("vincente", &T::isWinning),
                          required("pagato", &T::payedAmount),
                          required("calcolata", &T::isCalculated),
                          required("vincita", &T::winningAmount)};
    }
};

} // namespace fnd::json

namespace drovo {

// The parameters of a coupon save, sent in the query.
struct BetPlayRequest {
    std::int64_t competitionIdentifier = 0;
    // The league matchday (`giornata_lega` of the current calendar day).
    std::int64_t day = 0;
    // The complete column.
    std::string column;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id_competizione", &BetPlayRequest::competitionIdentifier),
                          required("giornata", &BetPlayRequest::day), required("colonna", &BetPlayRequest::column)};
    }
    bool operator==(const BetPlayRequest&) const = default;
};

// The parameter of the archive load, sent in the query.
struct BetArchiveRequest {
    std::int64_t competitionIdentifier = 0;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id_competizione", &BetArchiveRequest::competitionIdentifier)};
    }
    bool operator==(const BetArchiveRequest&) const = default;
};

} // namespace drovo
