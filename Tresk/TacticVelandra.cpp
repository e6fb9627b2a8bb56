/*
 * Holds the fixed table of Velandra formations and answers lookups on it. A TacticVelandra carries
 * only its enum entry; name, code and slots are read from the table row at that index. Finding a
 * formation by code goes the other way: the list of entries is scanned and each entry's row is
 * compared. The enum, the table and the entry list therefore have to be changed together.
 */
#include "Tresk/TacticVelandra.hpp"

#include <array>

namespace tresk {

namespace tactic_velandra_detail {

using R = RoleTresk;

// One formation. The two views point at string literals, which outlive the table, while the slots
// are owned by the row.
struct TacticRow {
    std::string_view name;
    std::string_view code;
    std::vector<TacticVelandra::Position> slots;
};

// Rows must stand in the order of TacticVelandra::Entry, because the accessors use the entry as
// the index: _352 has value 3 and must be the fourth row. A swapped pair would compile and
// silently give one formation the roles of another. A missing row would compile too and leave an
// empty one at the end. Each row needs ten slots, in line-up order, since the rebuild copies slot
// k to place k + 1. The table is built on the first call, and the language guarantees that this
// happens once even with several threads.
const std::array<TacticRow, TacticVelandra::count>& rows() {
    static const std::array<TacticRow, TacticVelandra::count> table{{
        {"_343",
         "343",
         {{R::VELANDRA_DC, R::VELANDRA_B},
          {R::VELANDRA_DC},
          {R::VELANDRA_DC},
          {R::VELANDRA_E},
          {R::VELANDRA_C},
          {R::VELANDRA_M, R::VELANDRA_C},
          {R::VELANDRA_E},
          {R::VELANDRA_W, R::VELANDRA_A},
          {R::VELANDRA_A, R::VELANDRA_PC},
          {R::VELANDRA_W, R::VELANDRA_A}}},
        {"_3412",
         "3412",
         {{R::VELANDRA_DC, R::VELANDRA_B},
          {R::VELANDRA_DC},
          {R::VELANDRA_DC},
          {R::VELANDRA_E},
          {R::VELANDRA_C},
          {R::VELANDRA_M, R::VELANDRA_C},
          {R::VELANDRA_E},
          {R::VELANDRA_T},
          {R::VELANDRA_A, R::VELANDRA_PC},
          {R::VELANDRA_A, R::VELANDRA_PC}}},
        {"_3421",
         "3421",
         {{R::VELANDRA_DC, R::VELANDRA_B},
          {R::VELANDRA_DC},
          {R::VELANDRA_DC},
          {R::VELANDRA_E},
          {R::VELANDRA_M, R::VELANDRA_C},
          {R::VELANDRA_M},
          {R::VELANDRA_E, R::VELANDRA_W},
          {R::VELANDRA_T, R::VELANDRA_A},
          {R::VELANDRA_T},
          {R::VELANDRA_A, R::VELANDRA_PC}}},
        {"_352",
         "352",
         {{R::VELANDRA_DC, R::VELANDRA_B},
          {R::VELANDRA_DC},
          {R::VELANDRA_DC},
          {R::VELANDRA_E},
          {R::VELANDRA_C},
          {R::VELANDRA_M},
          {R::VELANDRA_M, R::VELANDRA_C},
          {R::VELANDRA_E, R::VELANDRA_W},
          {R::VELANDRA_A, R::VELANDRA_PC},
          {R::VELANDRA_A, R::VELANDRA_PC}}},
        {"_3511",
         "3511",
         {{R::VELANDRA_DC, R::VELANDRA_B},
          {R::VELANDRA_DC},
          {R::VELANDRA_DC},
          {R::VELANDRA_E, R::VELANDRA_W},
          {R::VELANDRA_M},
          {R::VELANDRA_C},
          {R::VELANDRA_M},
          {R::VELANDRA_E, R::VELANDRA_W},
          {R::VELANDRA_T, R::VELANDRA_A},
          {R::VELANDRA_A, R::VELANDRA_PC}}},
        {"_433",
         "433",
         {{R::VELANDRA_DS},
          {R::VELANDRA_DC},
          {R::VELANDRA_DC},
          {R::VELANDRA_DD},
          {R::VELANDRA_C},
          {R::VELANDRA_M},
          {R::VELANDRA_M, R::VELANDRA_C},
          {R::VELANDRA_W, R::VELANDRA_A},
          {R::VELANDRA_A, R::VELANDRA_PC},
          {R::VELANDRA_W, R::VELANDRA_A}}},
        {"_4312",
         "4312",
         {{R::VELANDRA_DS},
          {R::VELANDRA_DC},
          {R::VELANDRA_DC},
          {R::VELANDRA_DD},
          {R::VELANDRA_C},
          {R::VELANDRA_M},
          {R::VELANDRA_M, R::VELANDRA_C},
          {R::VELANDRA_T},
          {R::VELANDRA_A, R::VELANDRA_PC},
          {R::VELANDRA_T, R::VELANDRA_A, R::VELANDRA_PC}}},
        {"_442",
         "442",
         {{R::VELANDRA_DS},
          {R::VELANDRA_DC},
          {R::VELANDRA_DC},
          {R::VELANDRA_DD},
          {R::VELANDRA_E},
          {R::VELANDRA_C},
          {R::VELANDRA_M, R::VELANDRA_C},
          {R::VELANDRA_E, R::VELANDRA_W},
          {R::VELANDRA_A, R::VELANDRA_PC},
          {R::VELANDRA_A, R::VELANDRA_PC}}},
        {"_4141",
         "4141",
         {{R::VELANDRA_DS},
          {R::VELANDRA_DC},
          {R::VELANDRA_DC},
          {R::VELANDRA_DD},
          {R::VELANDRA_M},
          {R::VELANDRA_W},
          {R::VELANDRA_T},
          {R::VELANDRA_C, R::VELANDRA_T},
          {R::VELANDRA_E, R::VELANDRA_W},
          {R::VELANDRA_A, R::VELANDRA_PC}}},
        {"_4411",
         "4411",
         {{R::VELANDRA_DS},
          {R::VELANDRA_DC},
          {R::VELANDRA_DC},
          {R::VELANDRA_DD},
          {R::VELANDRA_E, R::VELANDRA_W},
          {R::VELANDRA_C},
          {R::VELANDRA_M},
          {R::VELANDRA_E, R::VELANDRA_W},
          {R::VELANDRA_T, R::VELANDRA_A},
          {R::VELANDRA_A, R::VELANDRA_PC}}},
        {"_4231",
         "4231",
         {{R::VELANDRA_DS},
          {R::VELANDRA_DC},
          {R::VELANDRA_DC},
          {R::VELANDRA_DD},
          {R::VELANDRA_M, R::VELANDRA_C},
          {R::VELANDRA_M},
          {R::VELANDRA_W, R::VELANDRA_A},
          {R::VELANDRA_T},
          {R::VELANDRA_W, R::VELANDRA_T},
          {R::VELANDRA_A, R::VELANDRA_PC}}},
    }};
    return table;
}

// The scan order of from and the contents of entries. Unlike the table, a list that is too short
// fails to compile, because TacticVelandra has no default constructor. It is a compile-time
// constant, so it can be used before any dynamic initialisation has run.
constexpr std::array<TacticVelandra, TacticVelandra::count> kEntries{
    TacticVelandra::_343,  TacticVelandra::_3412, TacticVelandra::_3421, TacticVelandra::_352,
    TacticVelandra::_3511, TacticVelandra::_433,  TacticVelandra::_4312, TacticVelandra::_442,
    TacticVelandra::_4141, TacticVelandra::_4411, TacticVelandra::_4231,
};

} // namespace tactic_velandra_detail

// The index is not range-checked; it relies on entry_ being one of the declared enum values.
std::string_view TacticVelandra::name() const { return tactic_velandra_detail::rows()[entry_].name; }
std::string_view TacticVelandra::code() const { return tactic_velandra_detail::rows()[entry_].code; }
// The reference points into the static table and not into this object, so it stays valid after a
// temporary or copied TacticVelandra is gone.
const std::vector<TacticVelandra::Position>& TacticVelandra::slots() const {
    return tactic_velandra_detail::rows()[entry_].slots;
}

// The codes in the table are all different, so at most one entry can match and the scan order does
// not affect the result. An empty code matches no row and gives nothing.
std::optional<TacticVelandra> TacticVelandra::from(std::string_view code) {
    using namespace tactic_velandra_detail;
    for (const TacticVelandra& tactic : kEntries) {
        if (tactic.code() == code) return tactic;
    }
    return std::nullopt;
}

// The span views static storage, so callers may keep it without owning anything.
std::span<const TacticVelandra> TacticVelandra::entries() { return tactic_velandra_detail::kEntries; }

} // namespace tresk
