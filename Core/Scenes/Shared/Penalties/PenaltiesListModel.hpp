/*
 * Holds one register entry and, through its field table, ties each member to its JSON key.
 */
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct CORE_EXPORT PenaltiesListModel {
    std::int64_t id = 0;
    std::int64_t competitionId = 0;
    std::int64_t teamId = 0;
    // The row subtracts this from bonus: malus 3 with bonus 0 shows as -3.
    std::int64_t malus = 0;
    std::int64_t bonus = 0;
    std::string reasonDescription;
    double date = 0; // milliseconds since 1970, UTC
    // Compares all members, unlike the row's equality, which looks at id alone.
    bool operator==(const PenaltiesListModel&) const = default;
    static constexpr auto fields() {
        using namespace fnd::json;
        using M = PenaltiesListModel;
        // Each key pairs with its member here, so a new member needs its own line.
        return std::tuple{required("id", &M::id),
                          required("id_competizione", &M::competitionId),
                          required("id_squadra", &M::teamId),
                          required("malus", &M::malus),
                          required("bonus", &M::bonus),
                          required("motivo", &M::reasonDescription),
                          required("data", &M::date)};
    }
};

} // namespace drovo
