#pragma once
// One archived coupon of one team for one league matchday, as the archive
// reply carries it. Every key is required; the field table is in
// BetRecords.hpp, which only .cpp files include.
#include <cstdint>
#include <string>

namespace drovo {

struct BetArchiveElement {
    // "id": carried.
    std::int64_t identifier = 0;
    // "id_squadra": the fantasy team that played the coupon.
    std::int64_t teamIdentifier = 0;
    // "giornata": the league matchday (`giornata_lega` of a calendar day).
    std::int64_t day = 0;
    // "colonna": the played column.
    std::string column;
    // "colonna_vincente": the matchday's winning column; carried.
    std::string winningColumn;
    // "vincente".
    bool isWinning = false;
    // "pagato".
    std::int64_t payedAmount = 0;
    // "calcolata": 0 while the matchday is not calculated, any other value once it is.
    std::int64_t isCalculated = 0;
    // "vincita".
    std::int64_t winningAmount = 0;

    bool calculated() const { return isCalculated != 0; }
    bool operator==(const BetArchiveElement&) const = default;
};

} // namespace drovo
